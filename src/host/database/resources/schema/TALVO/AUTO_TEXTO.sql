-- Texts written once and sent many times, such as the body of the e-mail that carries a boleto.
CREATE TABLE TALVO.AUTO_TEXTO (
    ID_AUTO_TEXTO NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(60),
    ASSUNTO VARCHAR2(200),
    TEXTO VARCHAR2(4000)
);
