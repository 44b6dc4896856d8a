-- The number of each numbered outgoing invoice, kept by the invoices' trigger with its company, species and series:
-- within them a number names one invoice, cancelled as it may be, whichever road numbers it. An empty species or
-- series is kept as "-", so that the key holds alike wherever it runs.
CREATE TABLE TALVO_MAT.NOTA_SAIDA_NUMERO (
    SEQUENCIAL_NOTA_SAIDA NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    ESPECIE VARCHAR2(5) NOT NULL,
    SERIE VARCHAR2(3) NOT NULL,
    NOTA_SAIDA NUMBER(10) NOT NULL,
    CONSTRAINT UK_NOTA_SAIDA_NUMERO UNIQUE (CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_SAIDA)
);
