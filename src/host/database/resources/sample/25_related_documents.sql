-- Documents that incoming invoices refer to: the kinds of entity relationship and the cattle farmer who issues with his
-- CPF.

INSERT INTO TALVO_VEN.TIPO_ENTIDADE (CODIGO_TIPO_ENTIDADE, DESCRICAO)
SELECT 1, 'Cliente' FROM DUAL UNION ALL
SELECT 2, 'Empresa' FROM DUAL UNION ALL
SELECT 3, 'Fornecedor' FROM DUAL UNION ALL
SELECT 5, 'Pecuarista' FROM DUAL;

-- Supplier 403 is the farmer Benedito Faria Toledo, who issues with his CPF.
INSERT INTO TALVO_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, CODIGO_TIPO_RELACIONAMENTO) VALUES (5403, 5);
UPDATE TALVO_PEC.PECUARISTA SET CPF_CNPJ = '05381649215', POSSUI_CNPJ = 0 WHERE ID_PECUARISTA = 3;

-- The freight notes of entry category 3 relate the documents that they carried.
UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3;
