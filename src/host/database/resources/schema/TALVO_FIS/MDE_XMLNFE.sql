-- The stored XML of the documents found by the distribution service.
CREATE TABLE TALVO_FIS.MDE_XMLNFE (
    ID_MDE_XMLNFE NUMBER(10) PRIMARY KEY,
    CHAVE VARCHAR2(44),
    CODIGO_EMPRESA NUMBER(10),
    ARQUIVO_XML CLOB
);
