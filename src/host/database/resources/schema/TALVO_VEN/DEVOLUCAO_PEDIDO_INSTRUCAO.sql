-- The collection instructions that a sales return gave the titles of its order.
CREATE TABLE TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (
    ID_DEVOLUCAO_PEDIDO NUMBER(10) NOT NULL,
    SEQUENCIAL_INSTRUCAO_RECEBER NUMBER(10) NOT NULL
);
