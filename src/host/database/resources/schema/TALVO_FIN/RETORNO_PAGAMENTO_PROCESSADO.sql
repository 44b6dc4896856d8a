-- The payment return files whose write-offs the host has booked, by their content, so that a file read again is told.
CREATE TABLE TALVO_FIN.RETORNO_PAGAMENTO_PROCESSADO (
    HASH_ARQUIVO VARCHAR2(64) PRIMARY KEY,
    NOME_ARQUIVO VARCHAR2(500),
    CODIGO_BANCO NUMBER(5),
    DATA_PROCESSAMENTO DATE,
    USUARIO VARCHAR2(30)
);
