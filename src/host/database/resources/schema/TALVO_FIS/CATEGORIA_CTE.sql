-- The categories of the company's CT-e: a manual transport document is never sent, and one issued outside this
-- system is cancelled in the database only.
CREATE TABLE TALVO_FIS.CATEGORIA_CTE (
    ID_CATEGORIA_CTE NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    DOCUMENTO_MANUAL NUMBER(1) DEFAULT 0,
    DOCUMENTO_EMITIDO_FORA_SISTEMA NUMBER(1) DEFAULT 0
);
