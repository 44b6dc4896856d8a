-- The card-terminal operations of a receipt. TIPO: CRT a sale, CNC its cancellation.
CREATE TABLE TALVO_PDV.TEF_OPERACAO (
    ID_TEF_OPERACAO NUMBER(15) PRIMARY KEY,
    ID_CUPOM_RECEBIMENTO NUMBER(15) NOT NULL,
    TIPO VARCHAR2(3)
);
