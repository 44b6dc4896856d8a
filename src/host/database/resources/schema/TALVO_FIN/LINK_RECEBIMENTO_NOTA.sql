-- The settlements that a promissory note replaces: the note is a receivable title of its own.
CREATE TABLE TALVO_FIN.LINK_RECEBIMENTO_NOTA (
    SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL,
    ID_RECEBIMENTO_TITULO NUMBER(10) NOT NULL
);
