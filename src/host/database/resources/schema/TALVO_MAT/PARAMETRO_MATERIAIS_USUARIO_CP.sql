-- The users of a company who may write an incoming invoice's divergences off.
CREATE TABLE TALVO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    USUARIO VARCHAR2(30) NOT NULL
);
