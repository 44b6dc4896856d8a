-- Transport operation types of the load lists, with the code that the freight platform knows them by.
CREATE TABLE TALVO_VEN.TIPO_OPERACAO_TRANSP (
    ID_TIPO_OPERACAO_TRANSP NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    CODIGO_INTEGRACAO_MULTICTE VARCHAR2(30)
);
