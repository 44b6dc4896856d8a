-- The relationships of an entity with the company: customer, supplier, carrier, employee and so on.
CREATE TABLE TALVO_VEN.RELACIONAMENTO_ENTIDADE (
    ID_ENTIDADE NUMBER(10) NOT NULL,
    CODIGO_TIPO_RELACIONAMENTO NUMBER(10) NOT NULL
);
