-- The export invoices behind an incoming invoice, with the expense that the note charges to each.
CREATE TABLE TALVO_MAT.NOTA_ENTRADA_INVOICE (
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    ID_INVOICE NUMBER(10),
    ID_NOTA_ENTRADA_INVOICE NUMBER(10),
    VALOR NUMBER(15,2)
);
