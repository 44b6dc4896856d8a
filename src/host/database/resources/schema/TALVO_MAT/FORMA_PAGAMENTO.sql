-- The payment forms of purchases: the days after the note's issue that a payment falls due.
CREATE TABLE TALVO_MAT.FORMA_PAGAMENTO (
    CODIGO_FORMA_PAGAMENTO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    DIAS NUMBER(5)
);
