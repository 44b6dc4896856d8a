-- The declarations that a payer of freight asks of the carrier: document models printed with its CT-e.
CREATE TABLE TALVO_VEN.DOCUMENTOS_TRANSPORTADORA (
    CODIGO_EMPRESA NUMBER(10),
    ID_ENTIDADE NUMBER(10),
    ID_MODELO_DOCUMENTO NUMBER(10)
);
