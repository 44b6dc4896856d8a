-- The users that may record a kind of occurrence; a kind without rows is open to every user.
CREATE TABLE TALVO_FIN.OCORRENCIA_PAGAR_USUARIO (
    ID_OCORRENCIA_PAGAR NUMBER(10),
    USUARIO VARCHAR2(30)
);
