-- The kinds of tax of the output taxation: 1 ICMS, 2 IPI, 11 ISS, and the federal taxes withheld.
CREATE TABLE TALVO_FIS.TIPO_IMPOSTO (
    CODIGO_TIPO_IMPOSTO NUMBER(3) PRIMARY KEY,
    DESCRICAO VARCHAR2(30)
);
