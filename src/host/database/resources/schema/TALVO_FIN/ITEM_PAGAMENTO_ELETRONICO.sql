-- The titles of an electronic payment, one row for each payable modality sent. RETORNO: O paid, R rejected.
-- The titles of an electronic payment, each by the modality row that says how it is paid. RETORNO R: rejected.
CREATE TABLE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (
    SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_PAGAMENTO NUMBER(10),
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    ID_TITULO_PAGAR_MODALIDADE NUMBER(10),
    RETORNO VARCHAR2(1)
);
CREATE SEQUENCE TALVO_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO START WITH 1000;
