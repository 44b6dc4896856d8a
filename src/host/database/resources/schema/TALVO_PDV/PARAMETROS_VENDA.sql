-- The sales parameters of the point of sale: the NF-e series of each company.
CREATE TABLE TALVO_PDV.PARAMETROS_VENDA (
    CODIGO_EMPRESA NUMBER(10) PRIMARY KEY,
    SERIE VARCHAR2(3)
);
