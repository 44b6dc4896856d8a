-- The factoring companies that buy receivable titles.
CREATE TABLE TALVO_FIN.FACTORING (
    CODIGO_FACTORING NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(60)
);
