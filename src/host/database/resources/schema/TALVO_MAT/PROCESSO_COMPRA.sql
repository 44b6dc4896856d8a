-- Purchase processes, known by their year and number: the requests that one quotation serves.
CREATE TABLE TALVO_MAT.PROCESSO_COMPRA (
    ANO_PROCESSO NUMBER(4) NOT NULL,
    NUMERO_PROCESSO NUMBER(10) NOT NULL,
    DATA_ABERTURA DATE,
    DESCRICAO VARCHAR2(100)
);
