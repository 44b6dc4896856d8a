-- Apportionment tables: a fixed split of an amount over budget items and cost objects.
CREATE TABLE TALVO_GER.TABELA_RATEIO (
    ID_TABELA_RATEIO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    ATIVO NUMBER(1) DEFAULT 1
);
