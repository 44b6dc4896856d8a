-- The card operators, each with the entity that holds its tax number, and the network it belongs to.
CREATE TABLE TALVO_PDV.CARTAO_OPERADORA (
    ID_CARTAO_OPERADORA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    ID_ENTIDADE NUMBER(10),
    REDE VARCHAR2(60)
);
