-- The components of a freight price (freight by weight, toll, unloading), each a service material.
CREATE TABLE TALVO_FIS.CTE_COMPONENTE_TRANSPORTE (
    ID_CTE_COMPONENTE_TRANSPORTE NUMBER(10) PRIMARY KEY,
    CODIGO_MATERIAL NUMBER(10)
);
