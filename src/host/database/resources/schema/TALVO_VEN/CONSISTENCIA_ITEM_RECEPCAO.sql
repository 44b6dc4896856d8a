-- The check of a received product against what its origin plant sent: the plant that slaughtered or produced it.
CREATE TABLE TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO (
    ID_CONSISTENCIA_ITEM_RECEPCAO NUMBER(10) PRIMARY KEY,
    ID_ITEM_RECEPCAO_PRODUTO NUMBER(10) NOT NULL,
    CODIGO_EMPRESA_ORIGEM NUMBER(10) NOT NULL
);
