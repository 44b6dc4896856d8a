-- The outside credit-analysis services, with the logo that the order screen shows.
CREATE TABLE TALVO_FIN.TIPO_ANALISE_CREDITO (
    ID_TIPO_ANALISE_CREDITO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    SUPPLIER_LOGOTIPO BLOB
);
