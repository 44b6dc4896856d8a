-- Payment conditions of purchases.
-- The payment conditions that suppliers quote.
CREATE TABLE TALVO_MAT.CONDICAO_PAGAMENTO_COMPRA (
    CODIGO_CONDICAO_PAGAMENTO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100)
);
