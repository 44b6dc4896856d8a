-- The ledger accounts of a material group in each company; CONTA_DESPESA_ESTOQUE is the stock-expense account's key.
CREATE TABLE TALVO_MAT.GRUPO_CONTA_CONTABIL (
    CODIGO_EMPRESA NUMBER(10),
    CODIGO_FAMILIA NUMBER(10),
    CODIGO_GRUPO NUMBER(10),
    CONTA_DESPESA_ESTOQUE NUMBER(10)
);
