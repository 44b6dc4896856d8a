-- The plants of the group; DBLINK names the database link through which another plant's tables are read.
CREATE TABLE TALVO.UNIDADE (
    CODIGO_EMPRESA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    DBLINK VARCHAR2(30)
);
