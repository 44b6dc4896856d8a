-- The database users who may reprint a freight letter as a valid copy.
CREATE TABLE TALVO_FIS.PARAMETROS_USUARIO_2VIA (
    USUARIO VARCHAR2(30)
);
