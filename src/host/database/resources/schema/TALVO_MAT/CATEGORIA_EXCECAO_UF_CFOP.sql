-- The states in which an entry category takes any entry CFOP, inside the state or not.
CREATE TABLE TALVO_MAT.CATEGORIA_EXCECAO_UF_CFOP (
    SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL,
    UF VARCHAR2(2) NOT NULL
);
