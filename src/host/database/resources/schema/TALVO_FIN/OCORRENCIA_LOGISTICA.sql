-- The occurrences of payable titles that the logistics occurrences recorded.
CREATE TABLE TALVO_FIN.OCORRENCIA_LOGISTICA (
    ID_OCORRENCIA_LOGISTICA NUMBER(10) PRIMARY KEY,
    ID_HISTORICO_OCORRENCIA NUMBER(10)
);
