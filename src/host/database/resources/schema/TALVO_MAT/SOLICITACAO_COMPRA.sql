-- Purchase requests, gathered in a purchase process; a request for a maintenance order names it.
CREATE TABLE TALVO_MAT.SOLICITACAO_COMPRA (
    ID_SOLICITACAO_COMPRA NUMBER(10) PRIMARY KEY,
    ANO_PROCESSO NUMBER(4),
    NUMERO_PROCESSO NUMBER(10),
    SEQUENCIAL_ORDEM_SERVICO NUMBER(10)
);
