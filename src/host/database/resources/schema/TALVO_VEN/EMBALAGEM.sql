-- Packagings of the products, with their own weight.
CREATE TABLE TALVO_VEN.EMBALAGEM (
    ID_EMBALAGEM NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    PESO NUMBER(15,4)
);
