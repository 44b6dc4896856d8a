-- The lines of a cattle-purchase entry note written as free descriptions.
CREATE TABLE TALVO_PEC.ITEM_DESCRICAO_NOTA (
    ID_ITEM_DESCRICAO_NOTA NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL
);
