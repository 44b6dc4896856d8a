-- Slaughter batches, by the day they were slaughtered.
CREATE TABLE TALVO_PEC.LOTE_ABATE (
    ID_LOTE_ABATE NUMBER(10) PRIMARY KEY,
    DATA_ABATE DATE
);
