-- How a cattle settlement is paid: the payable titles it made.
CREATE TABLE TALVO_PEC.ACERTO_FORMA_PAGAMENTO (
    ID_ACERTO NUMBER(10),
    SEQUENCIAL_TITULO_PAGAR NUMBER(10)
);
