-- name: LinhasIcms
-- The ICMS lines of the invoice's outgoing taxation, one for each distinct combination.
SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,
       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO
  FROM TALVO_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 1

-- name: Classificacoes
-- The distinct pairs of classification code and NCM code of the invoice's items.
-- The item's code is a number and the product's a text: the number is turned into text, as the server would
-- otherwise turn every product code into a number and fail on the first one that is not.
SELECT DISTINCT CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal
  FROM TALVO_FIS.CLASSIFICACAO_FISCAL CF, TALVO_VEN.PRODUTO P, TALVO_MAT.ITEM_NOTA_SERVICO NS
 WHERE CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL
   AND P.CODIGO_PRODUTO(+) = TO_CHAR(NS.CODIGO_PRODUTO)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA

-- name: InscricaoFormatada
SELECT TALVO.FORMATA_RG_INSCRICAO(:INSCRICAO, :TIPO_PESSOA, :UF) INSCRICAO_ESTADUAL_CLIENTE FROM DUAL

-- name: UnidadeDePeso
-- fragment
NVL(P.CODIGO_UNIDADE_PESO, NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA
