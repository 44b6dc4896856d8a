-- The collection instructions that a company gives its bank, and the web service's movement code of each.
CREATE TABLE TALVO_FIN.INSTRUCAO_COBRANCA (
    CODIGO_INSTRUCAO_COBRANCA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    OCORRENCIA_BOLETOWEB NUMBER(10)
);
