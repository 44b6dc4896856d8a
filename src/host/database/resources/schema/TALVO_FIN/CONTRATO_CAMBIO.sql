-- Exchange contracts that fix the rate of a payable title in foreign currency.
CREATE TABLE TALVO_FIN.CONTRATO_CAMBIO (
    ID_CONTRATO_CAMBIO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    DATA DATE,
    VALOR NUMBER(15,2),
    VALOR_CAMBIO NUMBER(15,4)
);
