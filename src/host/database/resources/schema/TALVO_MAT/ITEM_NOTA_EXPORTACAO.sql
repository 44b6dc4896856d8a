-- What an outgoing service invoice exported of the material bought with an incoming invoice.
CREATE TABLE TALVO_MAT.ITEM_NOTA_EXPORTACAO (
    ID_ITEM_NOTA_SERVICO NUMBER(10) NOT NULL,
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL,
    CODIGO_MATERIAL NUMBER(10),
    QUANTIDADE NUMBER(15,4)
);
