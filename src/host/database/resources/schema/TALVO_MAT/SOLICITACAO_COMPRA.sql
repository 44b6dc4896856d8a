-- The purchase requests behind the items of purchase orders: the commitment and cost object that each is for. A request
-- gathered in a purchase process (year and number) for a maintenance order names it.
CREATE TABLE TALVO_MAT.SOLICITACAO_COMPRA (
    ID_SOLICITACAO_COMPRA NUMBER(10) PRIMARY KEY,
    ID_ITEM_COMPRA NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10),
    ANO_PROCESSO NUMBER(4),
    NUMERO_PROCESSO NUMBER(10),
    SEQUENCIAL_ORDEM_SERVICO NUMBER(10),
    TIPO NUMBER(2),
    CODIGO_ALMOXARIFADO NUMBER(10),
    CODIGO_MATERIAL NUMBER(10)
);
