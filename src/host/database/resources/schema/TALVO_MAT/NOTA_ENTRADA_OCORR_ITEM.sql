-- The divergences that a purchase occurrence took up. TIPO NO note against order, NF note against reception;
-- SITUACAO P pending, N awaiting approval, A approved, R refused.
CREATE TABLE TALVO_MAT.NOTA_ENTRADA_OCORR_ITEM (
    ID_NOTA_ENTRADA_OCORR_ITEM NUMBER(10) PRIMARY KEY,
    ID_NOTA_ENTRADA_OCORRENCIA NUMBER(10) NOT NULL,
    ID_NOTA_ENTRADA_DIVERGENCIA NUMBER(10),
    TIPO VARCHAR2(2),
    SITUACAO VARCHAR2(1)
);
