-- The places where fixed assets stand; a place may belong to a cost object.
CREATE TABLE TALVO_FIS.LOCAL (
    ID_LOCAL NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    CODIGO_OBJETO_CUSTO NUMBER(10)
);
