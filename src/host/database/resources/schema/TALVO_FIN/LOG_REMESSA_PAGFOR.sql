-- The titles that a payment file could not take, and why. A transfer has title 0.
CREATE TABLE TALVO_FIN.LOG_REMESSA_PAGFOR (
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    CODIGO_FORNECEDOR NUMBER(10),
    OBSERVACAO VARCHAR2(500)
);
