-- What a company pays for the freight to a city, by kind of freight.
CREATE TABLE TALVO_PEC.PRECO_FRETE (
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    CIDADE VARCHAR2(60) NOT NULL,
    UF VARCHAR2(2),
    TIPO_FRETE NUMBER(1),
    FRETE NUMBER(15,2)
);
