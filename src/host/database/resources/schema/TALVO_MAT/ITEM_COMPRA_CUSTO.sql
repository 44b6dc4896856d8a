-- How the value of an item of a direct purchase order is split among commitments and cost objects.
CREATE TABLE TALVO_MAT.ITEM_COMPRA_CUSTO (
    ID_ITEM_COMPRA_CUSTO NUMBER(10) PRIMARY KEY,
    ID_ITEM_COMPRA NUMBER(10),
    CODIGO_EMPENHO NUMBER(10),
    CODIGO_OBJETO_CUSTO NUMBER(10),
    VALOR NUMBER(15,2)
);
