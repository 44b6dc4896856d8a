-- Freight letters: what a company pays a carrier for a trip, against the carrier's CT-e, which an incoming invoice
-- of the CT-e then references.
CREATE TABLE TALVO_VEN.CARTA_FRETE (
    SEQUENCIAL_CARTA_FRETE NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10),
    NUMERO_CARTA_FRETE NUMBER(10),
    VALOR_CARTA_FRETE NUMBER(15,2),
    CHAVE_CTE VARCHAR2(44),
    SERIE_CTE NUMBER(5),
    NUMERO_CTE NUMBER(10),
    VALOR_CTE NUMBER(15,2)
);
