-- Who may download the XML of every NF-e of a company, such as its accountant: a firm's CNPJ or a person's CPF.
CREATE TABLE TALVO_NFE.AUTORIZACAO_XML (
    ID_AUTORIZACAO_XML NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10),
    CPF_CNPJ VARCHAR2(18)
);
