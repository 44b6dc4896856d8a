-- The source lines whose NF-e items were written again, in the order asked, with the note's origin.
CREATE TABLE TALVO_NFE.GERACAO_ITEM_NFE (
    SEQUENCIAL_ITEM NUMBER(10),
    ORIGEM VARCHAR2(3)
);
