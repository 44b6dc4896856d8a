-- The owners of the fleet's vehicles, the company itself or the carriers that it hires.
CREATE TABLE TALVO_FRO.PROPRIETARIO (
    CODIGO_PROPRIETARIO NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(60),
    CNPJ_CPF VARCHAR2(18),
    ID_INTEGRACAO_RAVEX VARCHAR2(20),
    DESCRICAO VARCHAR2(60)
);
