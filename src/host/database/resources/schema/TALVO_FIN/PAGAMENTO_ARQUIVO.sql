-- The name of each payment's file as the bank and the payment writers read it, in capitals, kept by the payments'
-- trigger: one name is one payment's, however its letters were typed.
CREATE TABLE TALVO_FIN.PAGAMENTO_ARQUIVO (
    SEQUENCIAL_PAGAMENTO NUMBER(10) PRIMARY KEY,
    NOME_ARQUIVO VARCHAR2(100) NOT NULL,
    CONSTRAINT UK_PAGAMENTO_ARQUIVO UNIQUE (NOME_ARQUIVO)
);
