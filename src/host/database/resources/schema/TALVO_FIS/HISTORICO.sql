-- Accounting histories: the standard texts of a booking, typed by their code.
CREATE TABLE TALVO_FIS.HISTORICO (
    ID_HISTORICO NUMBER(10) PRIMARY KEY,
    CODIGO_HISTORICO NUMBER(10),
    DESCRICAO VARCHAR2(100)
);
