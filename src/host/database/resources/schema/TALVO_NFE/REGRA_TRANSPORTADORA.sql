-- A carrier that may not take a company's notes, with the reason given to whoever sends one.
CREATE TABLE TALVO_NFE.REGRA_TRANSPORTADORA (
    CODIGO_EMPRESA NUMBER(10) NOT NULL,
    SEQUENCIAL_TRANSPORTADORA NUMBER(10) NOT NULL,
    MENSAGEM VARCHAR2(400) NOT NULL
);
