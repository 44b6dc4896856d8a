-- The lines of an entry note that a return invoice of the company gives back (the entry note is the one that
-- TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO ties to the return).
CREATE TABLE TALVO_PEC.ITEM_NOTA_DEVOLUCAO (
    ID_ITEM_NOTA_DEVOLUCAO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL
);
