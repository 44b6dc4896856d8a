-- The users who may give an instruction; an instruction that lists none is open to every user.
CREATE TABLE TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO (
    CODIGO_INSTRUCAO_COBRANCA NUMBER(10) NOT NULL,
    USUARIO VARCHAR2(30) NOT NULL
);
