-- Parameters of an expense account under a company's financial parameters: the shortest term of its titles.
CREATE TABLE TALVO_FIN.PARAMETROS_EMPENHO (
    ID_PARAMETRO NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    DIAS_MINIMO_VENCIMENTO NUMBER(5)
);
