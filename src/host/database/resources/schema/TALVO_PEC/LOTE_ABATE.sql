-- A slaughter lot: the animals of a cattle purchase order slaughtered on a day by a company.
CREATE TABLE TALVO_PEC.LOTE_ABATE (
    ID_LOTE_ABATE NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10),
    SEQUENCIAL_LOTE NUMBER(10),
    DATA_ABATE DATE,
    ID_ORDEM_COMPRA_GADO NUMBER(10)
-- Slaughter batches, by the day they were slaughtered.
CREATE TABLE TALVO_PEC.LOTE_ABATE (
    ID_LOTE_ABATE NUMBER(10) PRIMARY KEY,
    DATA_ABATE DATE
);
