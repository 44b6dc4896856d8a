-- name: Classificacoes
 SELECT /*PRG#7592*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,
        CF.CODIGO_NCM Classificacao_Fiscal
   FROM Talvo_Fis.Classificacao_Fiscal CF,
        TALVO_VEN.PRODUTO P,
        TALVO_VEN.ITEM_SAIDA_PRODUTO NS
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal
    AND P.Sequencial_Produto                = NS.Sequencial_Produto
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA

-- name: NumeroContrato
SELECT /*PRG#7592*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO
  FROM TALVO_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida

-- name: ObservacaoNota
 select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido
  where sequencial_pedido = :sequencial

-- name: SerieEmpresa
select /*PRG#7592*/ controla_numeracao_nota, serie from talvo_ven.parametros
 where codigo_empresa = :empresa

-- name: RegistraImpressao
 BEGIN
 UPDATE /*PRG#7592*/ TALVO_MAT.NOTA_SAIDA
    SET SITUACAO = 'I',
        SERIE    = :serie
  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
 UPDATE /*PRG#7592*/ TALVO_VEN.PEDIDO
    SET DATA_IMPRESSAO_NOTA = SYSDATE
  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;
 END;
