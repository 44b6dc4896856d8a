-- Named parameters of the accounting module, by NOME; a number in VALOR_N.
CREATE TABLE TALVO_FIS.PARAMETRO_CONTABIL (
    NOME VARCHAR2(60) PRIMARY KEY,
    VALOR_N NUMBER,
    VALOR_C VARCHAR2(250)
);
