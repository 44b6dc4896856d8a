-- The layouts on which companies without NF-e print their invoices, one for each order category that names it.
-- LAYOUT holds a report model (docs/report-models.md) that reads the sources RBpp_NotaFiscal and RBpp_ItemNota.
CREATE TABLE TALVO_FIS.LAYOUT_NOTA_FISCAL (
    ID_LAYOUT_NOTA_FISCAL NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    LAYOUT CLOB
);

CREATE SEQUENCE TALVO_FIS.SQ_LAYOUT_NOTA_FISCAL START WITH 1;
