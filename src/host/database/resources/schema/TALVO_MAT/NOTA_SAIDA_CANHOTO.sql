-- The signed stubs of outgoing invoices that came back: an invoice without a stub number still waits for its stub.
CREATE TABLE TALVO_MAT.NOTA_SAIDA_CANHOTO (
    ID_NOTA_SAIDA_CANHOTO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA NUMBER(10) NOT NULL,
    NUMERO_CANHOTO NUMBER(10),
    DATA_RECEBIMENTO DATE,
    USUARIO VARCHAR2(30)
);
