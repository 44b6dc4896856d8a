-- Slaughter batches, by the day they were slaughtered: the animals of a cattle purchase order that a company slaughtered.
CREATE TABLE TALVO_PEC.LOTE_ABATE (
    ID_LOTE_ABATE NUMBER(10) PRIMARY KEY,
    DATA_ABATE DATE,
    CODIGO_EMPRESA NUMBER(10),
    SEQUENCIAL_LOTE NUMBER(10),
    ID_ORDEM_COMPRA_GADO NUMBER(10)
);
