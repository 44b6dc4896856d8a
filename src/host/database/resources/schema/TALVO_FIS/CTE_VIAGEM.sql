-- The trips of the company's own freight documents.
CREATE TABLE TALVO_FIS.CTE_VIAGEM (
    ID_CTE_VIAGEM NUMBER(10) PRIMARY KEY,
    DATA_EMISSAO DATE
);
