-- The production orders of a production table: what is produced, and in which warehouse.
CREATE TABLE TALVO_PCP.ORDEM_PRODUCAO (
    ID_ORDEM_PRODUCAO NUMBER(10) PRIMARY KEY,
    ID_TABELA_PCP NUMBER(10) NOT NULL,
    SEQUENCIAL_PRODUTO NUMBER(10),
    CODIGO_ALMOXARIFADO NUMBER(10)
);
