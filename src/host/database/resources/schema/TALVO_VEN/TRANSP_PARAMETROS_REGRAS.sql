-- A carrier's rule for splitting its freight notes into instalments; T approves them all alike, S the first at once.
CREATE TABLE TALVO_VEN.TRANSP_PARAMETROS_REGRAS (
    ID_TRANSP_PARAMETROS_REGRAS NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    CRITERIO_APROVACAO_PARCELAS VARCHAR2(1)
);
