-- Stock transfers between companies, with the sales order that each generated.
CREATE TABLE TALVO_PCP.ORDEM_TRANSFERENCIA (
    ID_ORDEM_TRANSFERENCIA NUMBER(10) PRIMARY KEY,
    TRANSF_SEQUENCIAL_PEDIDO NUMBER(10)
);
