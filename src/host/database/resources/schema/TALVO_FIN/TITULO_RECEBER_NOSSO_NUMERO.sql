-- The our-number of each receivable title that has one, kept by the titles' trigger with the bank and the account
-- that gave it (the bank's default account for a title without its own): within them a number names one title,
-- whichever road writes it. Leading zeros do not make another number.
CREATE TABLE TALVO_FIN.TITULO_RECEBER_NOSSO_NUMERO (
    SEQUENCIAL_TITULO_RECEBER NUMBER(10) PRIMARY KEY,
    CODIGO_BANCO NUMBER(10),
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
    NOSSO_NUMERO VARCHAR2(30) NOT NULL,
    CONSTRAINT UK_NOSSO_NUMERO_CONTA UNIQUE (CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, NOSSO_NUMERO)
);
