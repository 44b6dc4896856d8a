-- What the on-line accounting refused in a user's last operation.
CREATE TABLE TALVO_FIS.INCONSISTENCIA_CONTABIL (
    USUARIO VARCHAR2(30) NOT NULL,
    MENSAGEM VARCHAR2(2000)
);
