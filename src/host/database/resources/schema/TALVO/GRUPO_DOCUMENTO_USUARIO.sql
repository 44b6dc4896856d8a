-- The members of a document group. USUARIO is a LIKE pattern of database user names.
CREATE TABLE TALVO.GRUPO_DOCUMENTO_USUARIO (
    ID_GRUPO_DOCUMENTO NUMBER(10),
    USUARIO VARCHAR2(30)
);
