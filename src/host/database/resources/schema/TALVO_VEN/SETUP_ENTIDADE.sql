-- The kinds of relationship whose entities a database user may pick.
CREATE TABLE TALVO_VEN.SETUP_ENTIDADE (
    USERNAME VARCHAR2(30) NOT NULL,
    CODIGO_TIPO_RELACIONAMENTO NUMBER(10) NOT NULL
);
