-- The products that one product is made of and how many of each (the part is SEQUENCIAL_PRODUTO_COMPONENTE; the
-- return screens also fill SEQUENCIAL_PRODUTO_FILHO with it), and the warehouse where it is composed.
CREATE TABLE TALVO_VEN.COMPOSICAO (
    SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,
    SEQUENCIAL_PRODUTO_FILHO NUMBER(10),
    QUANTIDADE NUMBER(15,4),
    CODIGO_ALMOXARIFADO NUMBER(10),
    SEQUENCIAL_PRODUTO_COMPONENTE NUMBER(10) NOT NULL
);
