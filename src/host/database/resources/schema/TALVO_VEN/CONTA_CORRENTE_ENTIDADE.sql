-- The movements of an entity's current account, with the document that caused each one. A closing of purchase
-- commissions (TIPO CG) or of purchase freight (FG) is paid by an incoming invoice, or by a title of its own.
CREATE TABLE TALVO_VEN.CONTA_CORRENTE_ENTIDADE (
    ID_CONTA_CORRENTE_ENTIDADE NUMBER(10) PRIMARY KEY,
    ID_ENTIDADE NUMBER(10),
    SEQUENCIAL_NOTA_SAIDA NUMBER(10),
    DOCUMENTO VARCHAR2(30),
    DATA_MOVIMENTO DATE,
    VALOR NUMBER(15,2),
    TIPO VARCHAR2(2),
    SEQUENCIAL_ESPECIE_COMISSAO NUMBER(10),
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    DATA_CRIACAO DATE DEFAULT SYSDATE,
    ID_HISTORICO_COMISSAO_ENTIDADE NUMBER(10),
    ORIGEM VARCHAR2(1)
);
