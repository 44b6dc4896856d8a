-- The kinds of approval level that a title species asks for.
CREATE TABLE TALVO_GER.TIPO_ALCADA (
    ID_TIPO_ALCADA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(60)
);
