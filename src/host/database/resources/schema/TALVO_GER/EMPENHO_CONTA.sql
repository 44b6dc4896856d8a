-- The cost objects that a company books under each budget item.
CREATE TABLE TALVO_GER.EMPENHO_CONTA (
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_EMPRESA NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10)
);
