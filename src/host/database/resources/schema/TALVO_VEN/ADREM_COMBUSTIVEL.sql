-- The ad rem ICMS rate (money per taxable unit) and blend index of a fuel material, each in force from its date.
CREATE TABLE TALVO_VEN.ADREM_COMBUSTIVEL (
    CODIGO_MATERIAL NUMBER(10) NOT NULL,
    DATA_INICIO DATE NOT NULL,
    ALIQUOTA_ADREM NUMBER(15,4),
    INDICE_MISTURA NUMBER(15,4)
);
