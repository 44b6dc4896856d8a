-- The families of cuts that production tables work on (forequarter, hindquarter, ...).
CREATE TABLE TALVO_PCP.FAMILIA (
    ID_FAMILIA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60)
);
