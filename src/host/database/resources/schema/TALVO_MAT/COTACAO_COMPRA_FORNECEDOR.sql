-- The suppliers that a quotation asked, with the payment condition each offered.
CREATE TABLE TALVO_MAT.COTACAO_COMPRA_FORNECEDOR (
    ID_COTACAO_COMPRA NUMBER(10) NOT NULL,
-- What each supplier offered in a quotation, with its payment condition.
CREATE TABLE TALVO_MAT.COTACAO_COMPRA_FORNECEDOR (
    SEQUENCIAL_COTACAO_COMPRA NUMBER(10) NOT NULL,
    CODIGO_FORNECEDOR NUMBER(10) NOT NULL,
    CODIGO_CONDICAO_PAGAMENTO NUMBER(10)
);
