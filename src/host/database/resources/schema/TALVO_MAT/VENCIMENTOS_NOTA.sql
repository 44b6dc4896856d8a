-- The instalments of a payable title and what was paid of each.
CREATE TABLE TALVO_MAT.VENCIMENTOS_NOTA (
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    DATA_VENCIMENTO DATE,
    VALOR NUMBER(15,2),
    VALOR_PAGO NUMBER(15,2)
);
