-- How the value of an incoming invoice is spread over expense accounts and cost objects.
CREATE TABLE TALVO_MAT.NOTA_ENTRADA_CUSTO (
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10),
    VALOR NUMBER(15,2)
);
