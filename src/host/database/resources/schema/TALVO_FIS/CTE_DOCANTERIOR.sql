-- The access keys of the documents of a previous carriage of a CT-e that belongs to no trip order.
CREATE TABLE TALVO_FIS.CTE_DOCANTERIOR (
    ID_CTE_DOCANTERIOR NUMBER(10) PRIMARY KEY,
    ID_CTE NUMBER(10),
    CHAVE_ACESSO VARCHAR2(44)
);
