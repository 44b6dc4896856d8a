-- The payment forms of the point of sale, with the authority's code of the means of payment.
CREATE TABLE TALVO_PDV.FORMA_PAGAMENTO (
    SEQUENCIAL_FORMA_PAGAMENTO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    CODIGO_FORMA_PGTO_SEFAZ VARCHAR2(2),
    ATIVO NUMBER(1) DEFAULT 1
);
