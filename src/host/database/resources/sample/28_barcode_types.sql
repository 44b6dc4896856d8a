-- How Itaú's boletos are cut, so that a payable title can be given the bar code or the typed line of a supplier's
-- Itaú boleto on the payment modality screen: the bank's default type "Padrão", with the pieces of the bar code
-- (TIPO 0: bank, currency, general check digit, due-date factor, value and the 25 digits of the free field) and of the
-- typed line (TIPO 1: the free field in three fields that carry their own check digits).
INSERT INTO TALVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
SELECT 501, 341, 'Padrão', 1 FROM DUAL;

INSERT INTO TALVO_FIN.CONFIG_BOLETO
       (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, CODIGO_BANCO)
SELECT 600, 501, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 341 FROM DUAL UNION ALL
SELECT 601, 501, 0, 2, 'MOEDA', 'Moeda', 4, 1, 341 FROM DUAL UNION ALL
SELECT 602, 501, 0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1, 341 FROM DUAL UNION ALL
SELECT 603, 501, 0, 4, 'FATOR_VENCIMENTO', 'Fator', 6, 4, 341 FROM DUAL UNION ALL
SELECT 604, 501, 0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 341 FROM DUAL UNION ALL
SELECT 605, 501, 0, 6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25, 341 FROM DUAL UNION ALL
SELECT 606, 501, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 341 FROM DUAL UNION ALL
SELECT 607, 501, 1, 2, 'MOEDA', 'Moeda', 4, 1, 341 FROM DUAL UNION ALL
SELECT 608, 501, 1, 3, 'CAMPO_LIVRE', 'Campo Livre', 5, 5, 341 FROM DUAL UNION ALL
SELECT 609, 501, 1, 4, 'CAMPO_LIVRE', 'Campo Livre', 11, 10, 341 FROM DUAL UNION ALL
SELECT 610, 501, 1, 5, 'CAMPO_LIVRE', 'Campo Livre', 22, 10, 341 FROM DUAL UNION ALL
SELECT 611, 501, 1, 6, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1, 341 FROM DUAL UNION ALL
SELECT 612, 501, 1, 7, 'FATOR_VENCIMENTO', 'Fator', 34, 4, 341 FROM DUAL UNION ALL
SELECT 613, 501, 1, 8, 'VALOR_DOCUMENTO', 'Valor', 38, 10, 341 FROM DUAL;
