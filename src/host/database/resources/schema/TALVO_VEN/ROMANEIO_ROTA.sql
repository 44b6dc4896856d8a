-- The route of the route service that each imported load list was made for, as the service's id reads (blanks and
-- characters that show nothing aside), kept by the load lists' trigger: one route of a company makes one load list,
-- whichever workstation imports it.
CREATE TABLE TALVO_VEN.ROMANEIO_ROTA (
    SEQUENCIAL_ROMANEIO NUMBER(10) PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    ID_ROTA VARCHAR2(40) NOT NULL,
    CONSTRAINT UK_ROMANEIO_ROTA UNIQUE (CODIGO_EMPRESA, ID_ROTA)
);
