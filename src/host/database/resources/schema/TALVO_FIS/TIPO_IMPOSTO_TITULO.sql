-- How a tax withheld at source becomes a payable title in each company.
CREATE TABLE TALVO_FIS.TIPO_IMPOSTO_TITULO (
    CODIGO_TIPO_IMPOSTO NUMBER(3),
    CODIGO_EMPRESA NUMBER(10),
    CODIGO_FORNECEDOR NUMBER(10),
    SEQUENCIAL_ESPECIE_TITULO NUMBER(10),
    DIAS_VENCIMENTO NUMBER(5)
);
-- One configuration for each tax in each company: a second would give the note's tax a second title.
CREATE UNIQUE INDEX TALVO_FIS.UK_TIPO_IMPOSTO_TITULO ON TALVO_FIS.TIPO_IMPOSTO_TITULO (CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA);
