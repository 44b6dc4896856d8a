-- How a bank takes each collection instruction. NAO_ENVIAR 1: the instruction is not sent to that bank, and its
-- rebate is not printed on the bank's boletos.
CREATE TABLE TALVO_FIN.INSTRUCAO_BANCO (
    CODIGO_INSTRUCAO_COBRANCA NUMBER(10) NOT NULL,
    CODIGO_BANCO NUMBER(10) NOT NULL,
    CODIGO_INSTRUCAO_BANCO VARCHAR2(10),
    NAO_ENVIAR NUMBER(1) DEFAULT 0
);
