-- The number of each numbered NF-e, kept by the notes' trigger: a company's model, series and number name one note,
-- cancelled or denied as it may be, whichever road numbers it.
CREATE TABLE TALVO_NFE.NOTA_FISCAL_NUMERO (
    ID_NOTA_FISCAL NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10),
    ID_MODELO_DOCUMENTO_EFD NUMBER(10),
    SERIE VARCHAR2(3),
    NUMERO_DOCUMENTO NUMBER(10) NOT NULL,
    CONSTRAINT UK_NOTA_FISCAL_NUMERO UNIQUE (CODIGO_EMPRESA, ID_MODELO_DOCUMENTO_EFD, SERIE, NUMERO_DOCUMENTO)
);
