-- Commercial invoices of export sales, with the vessel that carries them and their incoterm.
CREATE TABLE TALVO_VEN.INVOICE (
    ID_INVOICE NUMBER(10) PRIMARY KEY,
    ID_ORDEM_VENDA NUMBER(10),
    NUMERO_INVOICE VARCHAR2(30),
    NAVIO VARCHAR2(60),
    INCOTERMS VARCHAR2(10)
);
