-- The products of a FIFO campaign, and the least price at which the campaign sells each.
CREATE TABLE TALVO_VEN.CAMPANHA_FIFO_ITEM (
    ID_CAMPANHA_FIFO NUMBER(10) NOT NULL,
    SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,
    PRECO NUMBER(15,4)
);
