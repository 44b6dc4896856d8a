-- The issuers of the supplier NF-e that the authority hands out for the company: a medical supplier in Recife, which
-- issued NF-e 1687, and a distributor in São Paulo.
INSERT INTO TALVO_VEN.ENTIDADE
       (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, CEP, NUMERO, ENDERECO,
        BAIRRO, CIDADE, UF, ATIVA)
SELECT 5404, 404, 'Teste Produtos Médicos Ltda - ME', 'Produtos Médicos', 'J', '75335849000115', '306412330',
       '50070123', '1', 'Avenida Manoel', 'Boa Vista', 'Recife', 'PE', 1 FROM DUAL UNION ALL
SELECT 5405, 405, 'Distribuidora Paulista de Insumos Ltda', 'Paulista Insumos', 'J', '34128745000152',
       '111222333444', '01311000', '900', 'Avenida Paulista', 'Bela Vista', 'São Paulo', 'SP', 1 FROM DUAL;

INSERT INTO TALVO_MAT.FORNECEDOR
       (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO,
        NUMERO, BAIRRO, CIDADE, UF, CEP, SITUACAO, TIPO_CONTA)
SELECT CODIGO_ENTIDADE, ID_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, ENDERECO, NUMERO, BAIRRO,
       CIDADE, UF, CEP, 'A', '1'
  FROM TALVO_VEN.ENTIDADE
 WHERE CODIGO_ENTIDADE IN (404, 405);

-- The XML store of the document server, from which the XML import downloads an NF-e by its key.
UPDATE TALVO_NFE.PARAMETROS
   SET XML_HOST = '127.0.0.1', XML_PORTA = 8090, XML_GRUPO = 'JATOBA', XML_USUARIO = 'xml', XML_SENHA = 'xml-jatoba';
