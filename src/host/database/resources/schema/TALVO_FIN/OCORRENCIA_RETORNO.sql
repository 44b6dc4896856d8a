-- What the occurrence codes of each bank's payment return files mean.
CREATE TABLE TALVO_FIN.OCORRENCIA_RETORNO (
    CODIGO_BANCO NUMBER(10),
    CODIGO VARCHAR2(3),
    DESCRICAO VARCHAR2(200)
);
