-- How the value of an incoming invoice is spread over expense accounts and cost objects. ORIGEM M typed on the
-- financial tab, A generated from the items' own distribution.
CREATE TABLE TALVO_MAT.NOTA_ENTRADA_CUSTO (
    ID_NOTA_ENTRADA_CUSTO NUMBER(10),
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10),
    CODIGO_CONTA_CONTABIL NUMBER(10),
    VALOR NUMBER(15,2),
    ORIGEM VARCHAR2(1)
);
CREATE SEQUENCE TALVO_MAT.SQ_NOTA_ENTRADA_CUSTO START WITH 1000;
