-- The collection instructions that a title may be given and a company sends its bank, with the web service's
-- movement code of each. CAMPO_MODIFICACAO: A the instruction changes the rebate (taken off when TIPO_MODIFICACAO is
-- S), V the due date, I the charge species. TIPO_COMPLEMENTO: N number, D date, C text, V a value filled by the system.
CREATE TABLE TALVO_FIN.INSTRUCAO_COBRANCA (
    CODIGO_INSTRUCAO_COBRANCA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    OCORRENCIA_BOLETOWEB NUMBER(10),
    GERA_REMESSA NUMBER(1) DEFAULT 1,
    CAMPO_MODIFICACAO VARCHAR2(1),
    TIPO_COMPLEMENTO VARCHAR2(1),
    TIPO_MODIFICACAO VARCHAR2(1),
    COMPLEMENTO NUMBER(1) DEFAULT 0,
    NECESSITA_APROVACAO NUMBER(1) DEFAULT 0,
    VISIVEL_TITULO_RECEBER NUMBER(1) DEFAULT 1,
    ATUALIZA_TITULO NUMBER(1) DEFAULT 0
);
