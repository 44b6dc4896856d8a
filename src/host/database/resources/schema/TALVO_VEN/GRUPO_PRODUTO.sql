-- Products sold as a group of others, and the product that each one may stand in for.
CREATE TABLE TALVO_VEN.GRUPO_PRODUTO (
    ID_GRUPO_PRODUTO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,
    PRODUTO_SUBSTITUIDO NUMBER(10)
);
