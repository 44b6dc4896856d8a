-- Customer returns, whose incoming invoices are handled by the return screens. SITUACAO I printed, C cancelled;
-- TIPO_NOTA T when the entry note is the customer's own invoice.
CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE (
    ID_DEVOLUCAO_CLIENTE NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    CODIGO_CLIENTE NUMBER(10),
    SITUACAO VARCHAR2(1),
    NUMERO_NOTA_ENTRADA NUMBER(10),
    TIPO_NOTA VARCHAR2(1),
    OBSERVACAO VARCHAR2(4000)
);
