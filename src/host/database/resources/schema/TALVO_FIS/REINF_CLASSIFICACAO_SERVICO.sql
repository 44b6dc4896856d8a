-- The classification of the services that retain the social-security contribution, of the EFD-REINF tables.
CREATE TABLE TALVO_FIS.REINF_CLASSIFICACAO_SERVICO (
    CODIGO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(200)
);
