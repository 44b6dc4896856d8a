-- The document models that users print: a report model (TIPO 'R') or an office document, kept in a folder whose
-- group decides who may use it.
CREATE TABLE TALVO.MODELO_DOCUMENTO (
    ID_MODELO_DOCUMENTO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    TIPO VARCHAR2(1),
    NOME_ARQUIVO VARCHAR2(255),
    MODELO BLOB,
    ID_GRUPO_DOCUMENTO_PASTA NUMBER(10)
);
