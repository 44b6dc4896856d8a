-- Why orders are cancelled. Reason 1 is the system's own, for orders cancelled automatically.
CREATE TABLE TALVO_VEN.MOTIVO_CANCELAMENTO (
    SEQUENCIAL_MOTIVO_CANCELAMENTO NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100)
);
