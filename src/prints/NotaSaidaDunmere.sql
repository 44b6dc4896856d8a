-- name: EmpresaNota
 SELECT /*PRG#6197*/ codigo_empresa
   FROM talvo_mat.nota_saida
  WHERE sequencial_nota_saida = :nota_saida

-- name: TabelaPauta
SELECT /*PRG#6197*/ C.tabela_pauta
  FROM talvo.config_talvo C

-- name: PortaImpressora
 SELECT /*PRG#6197*/ porta_impressora FROM TALVO_VEN.TIPO_FATURAMENTO
  WHERE id_tipo_faturamento = :tipo_faturamento

-- name: Classificacoes
 SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,
        CF.CODIGO_NCM Classificacao_Fiscal
   FROM Talvo_Fis.Classificacao_Fiscal CF,
        TALVO_VEN.PRODUTO P,
        TALVO_VEN.ITEM_SAIDA_PRODUTO NS
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal
    AND P.Sequencial_Produto                = NS.Sequencial_Produto
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA

-- name: CorpoPedido
SELECT /*PRG#6197*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,85) OBSERVACAO
  FROM TALVO_VEN.PEDIDO, TALVO_MAT.NOTA_SAIDA
 WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida

-- name: NumeroContrato
SELECT /*PRG#6197*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO
  FROM TALVO_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida

-- name: ObservacaoNota
 select /*PRG#6197*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido
  where sequencial_pedido = :sequencial

-- name: Cotacao
SELECT /*PRG#6197*/ 'COTACAO ' || m.descricao || ' R$' desc_cotacao, C.valor_taxa_cambio valor_cotacao
  FROM talvo_ven.container_produto CP, talvo_ven.invoice I, talvo_ven.container C, talvo_ven.ordem_venda O,
       talvo_fin.indice m
 WHERE CP.id_container = C.id_container
   AND C.id_invoice = I.id_invoice
   AND I.id_ordem_venda = O.id_ordem_venda
   AND O.codigo_moeda = m.codigo_indice
   AND C.sequencial_pedido = :sequencial_pedido

-- name: SerieEmpresa
select /*PRG#6197*/ controla_numeracao_nota, serie from talvo_ven.parametros
 where codigo_empresa = :empresa

-- name: RegistraImpressao
 BEGIN
 UPDATE /*PRG#6197*/ TALVO_MAT.NOTA_SAIDA
    SET SITUACAO = 'I',
        SERIE    = :serie
  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
 UPDATE /*PRG#6197*/ TALVO_VEN.PEDIDO
    SET DATA_IMPRESSAO_NOTA = SYSDATE
  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;
 END;
