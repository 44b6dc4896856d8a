-- Customer returns, whose incoming invoices are handled by the return screens.
CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE (
    ID_DEVOLUCAO_CLIENTE NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    CODIGO_CLIENTE NUMBER(10)
);
