-- The accounts of each family and group of materials, by company: where their stock is kept, and the stock-expense
-- account's key.
CREATE TABLE TALVO_MAT.GRUPO_CONTA_CONTABIL (
    CODIGO_FAMILIA NUMBER(10) NOT NULL,
    CODIGO_GRUPO NUMBER(10) NOT NULL,
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    CONTA_ESTOQUE NUMBER(10),
    CONTA_DESPESA_ESTOQUE NUMBER(10)
);
