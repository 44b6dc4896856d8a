-- The agribusiness register of customers' rural properties, to which an outgoing invoice may be delivered.
CREATE TABLE TALVO_AGR.PROPRIEDADE_RURAL (
    ID_PROPRIEDADE_RURAL NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(100),
    ENDERECO VARCHAR2(100),
    CIDADE VARCHAR2(60),
    UF VARCHAR2(2),
    CEP VARCHAR2(10),
    INSCRICAO_ESTADUAL VARCHAR2(20)
);
