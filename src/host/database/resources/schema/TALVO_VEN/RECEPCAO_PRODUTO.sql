-- Goods received from a supplier, by the number and series of its invoice.
CREATE TABLE TALVO_VEN.RECEPCAO_PRODUTO (
    ID_RECEPCAO_PRODUTO NUMBER(10) PRIMARY KEY,
    NOTA_FISCAL NUMBER(10),
    SERIE VARCHAR2(3),
    ID_ENTIDADE NUMBER(10),
    DATA DATE
);
