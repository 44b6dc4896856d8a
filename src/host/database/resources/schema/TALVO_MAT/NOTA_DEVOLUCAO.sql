-- A return invoice issued by the company, by its outgoing note. TIPO_DEVOLUCAO V: a return of value alone, in which
-- no goods travel.
CREATE TABLE TALVO_MAT.NOTA_DEVOLUCAO (
    ID_NOTA_DEVOLUCAO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA NUMBER(10),
    TIPO_DEVOLUCAO VARCHAR2(1)
);
