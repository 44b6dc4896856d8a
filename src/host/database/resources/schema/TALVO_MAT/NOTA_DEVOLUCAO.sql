-- A return invoice issued by the company, by its outgoing note.
CREATE TABLE TALVO_MAT.NOTA_DEVOLUCAO (
    ID_NOTA_DEVOLUCAO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA NUMBER(10)
);
