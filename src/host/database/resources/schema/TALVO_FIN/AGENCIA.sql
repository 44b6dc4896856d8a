-- Bank agencies. CNPJ and UF are the agency's own tax number and state, which an NF-e paid by boleto names.
CREATE TABLE TALVO_FIN.AGENCIA (
    SEQUENCIAL_AGENCIA NUMBER(10) PRIMARY KEY,
    CODIGO_BANCO NUMBER(10),
    CODIGO_AGENCIA NUMBER(10),
    DIGITO_AGENCIA VARCHAR2(2),
    NOME VARCHAR2(60),
    CNPJ VARCHAR2(14),
    UF VARCHAR2(2)
);
