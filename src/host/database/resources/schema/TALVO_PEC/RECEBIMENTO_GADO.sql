-- The receptions of the cattle of a purchase order, with the freight paid for them.
CREATE TABLE TALVO_PEC.RECEBIMENTO_GADO (
    ID_RECEBIMENTO_GADO NUMBER(10) PRIMARY KEY,
    ID_ORDEM_COMPRA_GADO NUMBER(10),
    DATA_EMISSAO DATE,
    VALOR_FRETE NUMBER(15,2)
);
