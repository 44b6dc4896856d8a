-- Texts written once and sent many times, such as the body of the e-mail that carries a boleto.
CREATE TABLE TALVO.AUTO_TEXTO (
    ID_AUTO_TEXTO NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(60),
    ASSUNTO VARCHAR2(200),
    TEXTO VARCHAR2(4000)
);
-- Subject and message templates of the e-mails; placeholders such as <CLIENTE_RAZAO_SOCIAL> are filled per entity.
CREATE TABLE TALVO.AUTO_TEXTO (
    ID_AUTO_TEXTO NUMBER(10) PRIMARY KEY,
    ID_PROCESSO_NOTIFICACAO NUMBER(10),
    ASSUNTO VARCHAR2(500),
    MENSAGEM VARCHAR2(4000)
);

CREATE SEQUENCE TALVO.SQ_AUTO_TEXTO START WITH 100;
