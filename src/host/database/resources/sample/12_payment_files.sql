-- The banks' payment files: the layout version of the standard one, and what the codes of their returns mean.

UPDATE TALVO_FIN.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '089' WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL;

INSERT INTO TALVO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, CODIGO, DESCRICAO)
SELECT B.CODIGO_BANCO, O.CODIGO, O.DESCRICAO
  FROM TALVO_FIN.BANCO B,
       (SELECT '00' CODIGO, 'Crédito ou débito efetivado' DESCRICAO FROM DUAL UNION ALL
        SELECT 'BD', 'Inclusão efetuada com sucesso' FROM DUAL UNION ALL
        SELECT 'AE', 'Tipo ou número de inscrição inválido' FROM DUAL UNION ALL
        SELECT 'AG', 'Agência, conta corrente ou dígito inválido' FROM DUAL UNION ALL
        SELECT 'AH', 'Número sequencial do registro no lote inválido' FROM DUAL UNION ALL
        SELECT 'AI', 'Código de segmento de detalhe inválido' FROM DUAL) O
 WHERE B.RETORNO_PAGAMENTO_ELETRONICO IS NOT NULL;
