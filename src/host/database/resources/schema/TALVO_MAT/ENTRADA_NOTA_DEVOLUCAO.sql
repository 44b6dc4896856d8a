-- The incoming invoice that a return invoice of the company gave back.
CREATE TABLE TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO (
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL,
    ID_NOTA_DEVOLUCAO NUMBER(10) NOT NULL
);
