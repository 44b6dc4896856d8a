-- How far each order has gone with the route planner. SITUACAO_INTEGRACAO P: pending; E: sent; R: returned.
CREATE TABLE TALVO_VEN.PEDIDO_INTEGRACAO (
    SEQUENCIAL_PEDIDO NUMBER(10) PRIMARY KEY,
    SITUACAO_INTEGRACAO VARCHAR2(1)
);
