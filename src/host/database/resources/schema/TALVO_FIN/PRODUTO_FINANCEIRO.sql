-- The banks' financial products under which titles are negotiated.
CREATE TABLE TALVO_FIN.PRODUTO_FINANCEIRO (
    ID_PRODUTO_FINANCEIRO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60)
);
