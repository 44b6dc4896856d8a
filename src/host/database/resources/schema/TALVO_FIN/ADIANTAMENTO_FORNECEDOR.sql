-- Advances paid to suppliers, through a payable title, and reimbursed by receivable titles; an advance may be paid
-- on a purchase order.
CREATE TABLE TALVO_FIN.ADIANTAMENTO_FORNECEDOR (
    ID_ADIANTAMENTO_FORNECEDOR NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    VALOR_ADIANTAMENTO NUMBER(15,2),
    DATA_CRIACAO DATE,
    ANO_ORDEM_COMPRA NUMBER(4),
    NUMERO_ORDEM_COMPRA NUMBER(10)
);
