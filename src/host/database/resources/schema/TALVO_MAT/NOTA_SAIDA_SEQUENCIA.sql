-- The last fiscal number given to an outgoing invoice, for each company.
CREATE TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA (
    CODIGO_EMPRESA NUMBER(10) PRIMARY KEY,
    SEQUENCIA_NOTA NUMBER(10)
);
