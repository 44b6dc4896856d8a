-- The fiscal text that an outgoing invoice prints for a tax under a nature of operation.
CREATE TABLE TALVO_MAT.OBSERVACAO_IMPOSTO (
    SEQUENCIAL_NATUREZA_OPERACAO VARCHAR2(10) NOT NULL,
    CODIGO_TIPO_IMPOSTO NUMBER(3) NOT NULL,
    OBSERVACAO VARCHAR2(1000)
);
