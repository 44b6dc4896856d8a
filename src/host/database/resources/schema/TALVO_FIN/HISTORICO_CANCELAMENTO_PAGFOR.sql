-- Electronic payments of a payable title that were cancelled: which payment and modality row, with its return, and
-- who cancelled it when. RETORNO: E sent, O ok, R rejected, F finished.
CREATE TABLE TALVO_FIN.HISTORICO_CANCELAMENTO_PAGFOR (
    ID_HISTORICO_CANCELAMENTO NUMBER(10) PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    SEQUENCIAL_PAGAMENTO NUMBER(10),
    ID_TITULO_PAGAR_MODALIDADE NUMBER(10),
    RETORNO VARCHAR2(1),
    DATA_BAIXA DATE,
    USUARIO VARCHAR2(30),
    DATA DATE
);
