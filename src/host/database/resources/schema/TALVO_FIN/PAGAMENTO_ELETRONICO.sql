-- Electronic payments: the titles and transfers paid on one date from one account. SITUACAO A: approved; E: sent.
-- NUMERO_PAGAMENTO is the sequence that the payment's file gives the bank: one payment's within its company. The name
-- of the file sent is one payment's, so that a return names the payment that it answers (TALVO_FIN.PAGAMENTO_ARQUIVO
-- holds it as the bank reads it).
CREATE TABLE TALVO_FIN.PAGAMENTO_ELETRONICO (
    SEQUENCIAL_PAGAMENTO NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10),
    NUMERO_PAGAMENTO NUMBER(10),
    DATA_PAGAMENTO DATE,
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
    NOME_ARQUIVO VARCHAR2(100),
    SITUACAO VARCHAR2(1),
    REMESSA_PIX NUMBER(1) DEFAULT 0,
    CONSTRAINT UK_PAGAMENTO_NUMERO UNIQUE (CODIGO_EMPRESA, NUMERO_PAGAMENTO)
);
CREATE SEQUENCE TALVO_FIN.SQ_PAGAMENTO_ELETRONICO START WITH 1000;
