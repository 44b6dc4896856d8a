-- The layouts of the expedition and reception files that customers take. FORMATO: T "," P ";" F fixed widths,
-- I "|", J JSON, E spreadsheet with a header line. EXPEDICAO 1 for an expedition layout, 0 for a reception one.
CREATE TABLE TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (
    ID_LAYOUT_ARQUIVO_EXP_REC NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    FORMATO VARCHAR2(1),
    ATIVO NUMBER(1) DEFAULT 1,
    EXPEDICAO NUMBER(1) DEFAULT 1
);

CREATE SEQUENCE TALVO_VEN.SQ_LAYOUT_ARQUIVO_EXP_REC START WITH 1;
