-- The purchase requests behind the items of purchase orders: the commitment and cost object that each is for.
CREATE TABLE TALVO_MAT.SOLICITACAO_COMPRA (
    ID_SOLICITACAO_COMPRA NUMBER(10) PRIMARY KEY,
    ID_ITEM_COMPRA NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10)
);
