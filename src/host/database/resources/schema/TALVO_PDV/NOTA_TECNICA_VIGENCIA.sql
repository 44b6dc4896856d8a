-- From when each version of a technical note of the tax authority applies. A row without company, model or
-- environment applies to all of them.
CREATE TABLE TALVO_PDV.NOTA_TECNICA_VIGENCIA (
    CODIGO VARCHAR2(10) NOT NULL,
    VERSAO NUMBER(5,2) NOT NULL,
    CODIGO_EMPRESA NUMBER(10),
    MODELO_DOCUMENTO VARCHAR2(2),
    AMBIENTE VARCHAR2(1),
    DATA_VIGENCIA DATE NOT NULL
);
