-- The lots in which the goods of an occurrence bulletin come back; finished when the return's entry note closes.
CREATE TABLE TALVO_VEN.LOTE_DEVOLUCAO (
    ID_LOTE_DEVOLUCAO NUMBER(10) PRIMARY KEY,
    ID_BOLETIM_OCORRENCIA_DEV NUMBER(10),
    DATA_FIM_PROCESSO DATE,
    USUARIO_FIM_PROCESSO VARCHAR2(30)
);
