-- A goods return taken off what the company owes the supplier: the invoice payment that rebates the return invoice.
CREATE TABLE TALVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO (
    ID_NOTA_DEVOLUCAO_ABATIMENTO NUMBER(10) PRIMARY KEY,
    ID_NOTA_DEVOLUCAO NUMBER(10),
    SEQUENCIAL_PAGAMENTO_FATURA NUMBER(10)
);
