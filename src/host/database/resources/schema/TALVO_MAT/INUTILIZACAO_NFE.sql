-- Invoice numbers set aside, voided or reserved for an order.
CREATE TABLE TALVO_MAT.INUTILIZACAO_NFE (
    SEQUENCIAL_PEDIDO NUMBER(10)
);
