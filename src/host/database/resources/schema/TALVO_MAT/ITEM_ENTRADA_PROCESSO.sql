-- The amounts of an item's social-security retention not withheld because of a suspended administrative or judicial
-- process. TIPO P: of the main retention; A: of the additional one.
CREATE TABLE TALVO_MAT.ITEM_ENTRADA_PROCESSO (
    ID_ITEM_ENTRADA_PROCESSO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_ITEM_ENTRADA NUMBER(10) NOT NULL,
    TIPO VARCHAR2(1) NOT NULL,
    ID_REINF_PROCESSO_SUSPENSAO NUMBER(10),
    VALOR NUMBER(15,2)
);
CREATE SEQUENCE TALVO_MAT.SQ_ITEM_ENTRADA_PROCESSO START WITH 1000;
