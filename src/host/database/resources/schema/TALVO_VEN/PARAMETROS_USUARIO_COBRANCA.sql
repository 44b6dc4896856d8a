-- The users of a company's credit and collection, who may delete other users' collection comments.
CREATE TABLE TALVO_VEN.PARAMETROS_USUARIO_COBRANCA (
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    USUARIO VARCHAR2(30) NOT NULL
);
