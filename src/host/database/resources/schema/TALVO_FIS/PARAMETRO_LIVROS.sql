-- The fiscal books' parameters of a company: CAMINHO_BASE, the folder under which the stored XML of its incoming
-- invoices is exported.
CREATE TABLE TALVO_FIS.PARAMETRO_LIVROS (
    CODIGO_EMPRESA NUMBER(10) PRIMARY KEY,
    CAMINHO_BASE VARCHAR2(250)
);
