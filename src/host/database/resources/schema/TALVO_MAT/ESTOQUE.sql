-- The warehouses in which a material is kept; ATIVO 0 closes one to the material.
CREATE TABLE TALVO_MAT.ESTOQUE (
    CODIGO_MATERIAL NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO NUMBER(10) NOT NULL,
    ATIVO NUMBER(1) DEFAULT 1
);
