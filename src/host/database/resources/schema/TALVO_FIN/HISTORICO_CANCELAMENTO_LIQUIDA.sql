-- Settlements that were cancelled: of a payable ("P") or receivable title, the settlement's date and value, and who
-- cancelled it when.
CREATE TABLE TALVO_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (
    ID_HISTORICO_CANCELAMENTO NUMBER(10) PRIMARY KEY,
    TIPO VARCHAR2(1),
    ID_DOCUMENTO NUMBER(10),
    DATA DATE,
    VALOR NUMBER(15,2),
    USUARIO VARCHAR2(30),
    DATA_CRIACAO DATE
);
