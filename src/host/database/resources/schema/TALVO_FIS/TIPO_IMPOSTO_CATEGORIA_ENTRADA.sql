-- The entry categories under which a kind of tax that does not serve every category may be used.
CREATE TABLE TALVO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (
    CODIGO_TIPO_IMPOSTO NUMBER(3) NOT NULL,
    SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL
);
