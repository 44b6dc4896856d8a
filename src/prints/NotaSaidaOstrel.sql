-- name: TabelaPauta
SELECT /*PRG#7869*/ C.tabela_pauta
  FROM talvo.config_talvo C

-- name: Classificacoes
 SELECT /*PRG#7869*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,
        CF.CODIGO_NCM Classificacao_Fiscal
   FROM Talvo_Fis.Classificacao_Fiscal CF,
        TALVO_VEN.PRODUTO P,
        TALVO_VEN.ITEM_SAIDA_PRODUTO NS
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal
    AND P.Sequencial_Produto                = NS.Sequencial_Produto
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA
