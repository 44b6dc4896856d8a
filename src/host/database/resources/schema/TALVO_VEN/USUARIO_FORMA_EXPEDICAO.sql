-- The users who may change a line's shipping mode where the company locks it.
CREATE TABLE TALVO_VEN.USUARIO_FORMA_EXPEDICAO (
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    USERNAME VARCHAR2(30) NOT NULL
);
