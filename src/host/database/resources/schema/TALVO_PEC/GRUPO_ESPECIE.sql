-- The species groups of received cattle, as the traceability service names the protein.
CREATE TABLE TALVO_PEC.GRUPO_ESPECIE (
    ID_GRUPO_ESPECIE NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60)
);
