-- The title species that each database user may use.
CREATE TABLE TALVO_FIN.ESPECIE_TITULO_USUARIO (
    ID_ESPECIE_TITULO NUMBER(10),
    USUARIO VARCHAR2(30)
);
