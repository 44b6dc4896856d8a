-- Kinds of fleet vehicle, which are the platform's vehicle models.
CREATE TABLE TALVO_FRO.TIPO_FROTA (
    CODIGO_TIPO_FROTA NUMBER(10) PRIMARY KEY,
    CODIGO_TIPO VARCHAR2(10),
    DESCRICAO VARCHAR2(60)
);
