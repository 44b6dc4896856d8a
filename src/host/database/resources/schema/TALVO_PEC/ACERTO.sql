-- The settlements of cattle purchases: what a purchase order came to, less the advance already paid.
CREATE TABLE TALVO_PEC.ACERTO (
    ID_ACERTO NUMBER(10) PRIMARY KEY,
    NUMERO_ORDEM_COMPRA NUMBER(10),
    DATA_ACERTO DATE,
    VALOR_ADIANTAMENTO NUMBER(15,2) DEFAULT 0
);
