-- The settlement transactions that offset receivable titles against payable ones.
CREATE TABLE TALVO_FIN.TRANSACAO_RECEBER_PAGAR (
    ID_TRANSACAO_LIQUIDACAO NUMBER(10),
    SEQUENCIAL_TITULO_PAGAR NUMBER(10)
);
