-- How a product is kept while it travels: chilled, frozen, at room temperature.
CREATE TABLE TALVO_VEN.TIPO_CONSERVACAO (
    ID_TIPO_CONSERVACAO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(30) NOT NULL
);
