-- Each number of a range voided at the authority (USO I, by the year of the voiding) or reserved for an order (USO R,
-- ANO 0), kept by the ranges' trigger: a company's series, as the authority reads it, voids a number once in a year and
-- reserves it for one order, whichever road records the range.
CREATE TABLE TALVO_MAT.INUTILIZACAO_NFE_NUMERO (
    ID_INUTILIZACAO_NFE NUMBER(10) NOT NULL,
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    USO VARCHAR2(1) NOT NULL,
    ANO NUMBER(4) NOT NULL,
    SERIE VARCHAR2(3) NOT NULL,
    NUMERO NUMBER(10) NOT NULL,
    CONSTRAINT UK_INUTILIZACAO_NFE_NUMERO UNIQUE (CODIGO_EMPRESA, USO, ANO, SERIE, NUMERO)
);
