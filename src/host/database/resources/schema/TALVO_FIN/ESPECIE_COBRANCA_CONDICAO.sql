-- The charge species that a payment condition admits; one that lists none admits all.
CREATE TABLE TALVO_FIN.ESPECIE_COBRANCA_CONDICAO (
    SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10) NOT NULL,
    ID_ESPECIE_COBRANCA NUMBER(10) NOT NULL
);
