-- The states that a manifest's route crosses, in their order.
CREATE TABLE TALVO_FIS.MDFE_UF_PERCURSO (
    ID_MDFE_UF_PERCURSO NUMBER(10) PRIMARY KEY,
    ID_MDFE NUMBER(10) NOT NULL,
    UF VARCHAR2(2)
);
