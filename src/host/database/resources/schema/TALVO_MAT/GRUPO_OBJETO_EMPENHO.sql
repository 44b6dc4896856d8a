-- The budget items that the materials of a group may be charged to.
CREATE TABLE TALVO_MAT.GRUPO_OBJETO_EMPENHO (
    CODIGO_FAMILIA NUMBER(10),
    CODIGO_GRUPO NUMBER(10),
    CODIGO_EMPENHO NUMBER(10)
);
