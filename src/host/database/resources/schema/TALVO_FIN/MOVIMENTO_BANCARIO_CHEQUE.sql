-- The number of each issued cheque that has one, kept by the bank movements' trigger with its account: within an
-- account a number names one cheque, whichever road writes it. "000120" and "120" are one number.
CREATE TABLE TALVO_FIN.MOVIMENTO_BANCARIO_CHEQUE (
    SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10) NOT NULL,
    NUMERO_CHEQUE NUMBER(10) NOT NULL,
    CONSTRAINT UK_CHEQUE_CONTA_NUMERO UNIQUE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CHEQUE)
);
