-- name: Classificacoes
 SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,
        CF.CODIGO_NCM Classificacao_Fiscal
   FROM Talvo_Fis.Classificacao_Fiscal CF,
        TALVO_VEN.PRODUTO P,
        TALVO_VEN.ITEM_SAIDA_PRODUTO NS
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal
    AND P.Sequencial_Produto                = NS.Sequencial_Produto
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA

-- name: SerieEmpresa
select controla_numeracao_nota, serie from talvo_ven.parametros
 where codigo_empresa = :empresa

-- name: RegistraImpressao
 BEGIN
 UPDATE TALVO_MAT.NOTA_SAIDA
    SET SITUACAO = 'I',
        SERIE    = :serie
  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
 UPDATE TALVO_VEN.PEDIDO
    SET DATA_IMPRESSAO_NOTA = SYSDATE
  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;
 END;
