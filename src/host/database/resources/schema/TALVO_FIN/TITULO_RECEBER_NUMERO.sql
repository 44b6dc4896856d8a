-- The number of each numbered receivable title, kept by the titles' trigger with what the instalments' generator
-- tells titles apart by: within a company, species, customer and issue date a number names one title, whichever road
-- writes it. An empty column is kept as a value of its own, so that the key holds alike wherever it runs. The titles
-- of an invoice not numbered yet bear its order's number until the invoice is printed and numbers them after itself:
-- those bearing it are told apart from the others by PROVISORIO, as an order's number and an invoice's may be the
-- same.
CREATE TABLE TALVO_FIN.TITULO_RECEBER_NUMERO (
    SEQUENCIAL_TITULO_RECEBER NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    SEQUENCIAL_ESPECIE_TITULO NUMBER(10) NOT NULL,
    CODIGO_CLIENTE NUMBER(10) NOT NULL,
    DATA_EMISSAO DATE NOT NULL,
    NUMERO_TITULO VARCHAR2(30) NOT NULL,
    PROVISORIO NUMBER(1) NOT NULL,
    CONSTRAINT UK_TITULO_RECEBER_NUMERO UNIQUE (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, NUMERO_TITULO, PROVISORIO)
);
