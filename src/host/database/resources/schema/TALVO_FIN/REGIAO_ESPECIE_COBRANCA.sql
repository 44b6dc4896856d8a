-- The charge species a sales region admits; a region without rows admits every species, and species 0 any.
CREATE TABLE TALVO_FIN.REGIAO_ESPECIE_COBRANCA (
    SEQUENCIAL_REGIAO_VENDA NUMBER(10) NOT NULL,
    ID_ESPECIE_COBRANCA NUMBER(10) NOT NULL
);
