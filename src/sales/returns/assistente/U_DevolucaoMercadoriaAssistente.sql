-- name: Q_Motivos
SELECT CODIGO_MOTIVO_DEVOLUCAO_VENDA "Código", DESCRICAO "Descrição"
  FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA

-- name: DescricaoMotivo
SELECT DESCRICAO FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :CODIGO

-- Orders of the customer and of the returned order's agent that still have a receivable title to settle: all of
-- them, or the one asked for.
-- name: Q_PedidosAbatimento
SELECT DISTINCT P.SEQUENCIAL_PEDIDO "Pedido", P.CODIGO_EMPRESA "Empresa", P.SEQUENCIAL_ROMANEIO "Romaneio",
       P.DATA_EMISSAO "Emissão"
  FROM TALVO_VEN.PEDIDO P, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T
 WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND T.DATA_BAIXA IS NULL
   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND (:SEQUENCIAL_PEDIDO IS NULL OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)

-- The invoices of the distribution order that holds the returned order, when it has receivable titles.
-- name: Q_PedidoAgrupado
SELECT N.SEQUENCIAL_NOTA_SAIDA, D.SEQUENCIAL_PEDIDO
  FROM TALVO_VEN.DISTRIBUICAO_PEDIDO D, TALVO_VEN.ITEM_DISTRIBUICAO_PEDIDO I, TALVO_MAT.NOTA_SAIDA N
 WHERE I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO
   AND N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA

-- name: Q_Verifica_Categoria
SELECT C.DESCRICAO DESCRICAO_CATEGORIA, C.OPERACAO OPERACAO_CATEGORIA
  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO

-- name: IncluiDevolucao
BEGIN
    TALVO_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(P_SEQUENCIAL_PEDIDO => :P_SEQUENCIAL_PEDIDO,
                                                   P_SEQUENCIAL_NOTA_SAIDA => :P_SEQUENCIAL_NOTA_SAIDA,
                                                   P_CODIGO_MOTIVO_DEVOLUCAO => :P_CODIGO_MOTIVO_DEVOLUCAO,
                                                   P_SEQUENCIAL_PEDIDO_ABATIMENTO => :P_SEQUENCIAL_PEDIDO_ABATIMENTO,
                                                   P_TIPO_DEVOLUCAO => :P_TIPO_DEVOLUCAO,
                                                   P_ID_DEVOLUCAO_PEDIDO => :P_ID_DEVOLUCAO_PEDIDO);
END;

-- name: AtualizaPedido
BEGIN
    talvo_ven.pkg_devolucao_pedido.atualiza_pedido(id_devolucao_pedido => :id_devolucao_pedido,
                                                   sequencial_pedido => :sequencial_pedido,
                                                   codigo_motivo_devolucao => :codigo_motivo_devolucao,
                                                   sequencial_produto => :sequencial_produto,
                                                   tipo_devolucao => :tipo_devolucao,
                                                   desconto => :desconto,
                                                   quantidade_devolvida => :quantidade_devolvida,
                                                   sequencial_pedido_abatimento => :sequencial_pedido_abatimento);
END;

-- name: RepresentantePedido
SELECT CODIGO_REPRESENTANTE FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO


-- The return screen's statement of the order's receivable titles: the instruction screen's own, narrowed to them.
-- name: TitulosDoPedido
-- fragment: appended to the instruction screen's Q_Titulo
   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                        WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)

-- The company's collection parameters of a return.
-- name: ParametrosCobranca
SELECT CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, CODIGO_BONIFICACAO, CLASSIFICACAO_SEM_ENVIO,
       DEVOLUCAO_OUTRA_VENDA_S_ENVIO
  FROM TALVO_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: TituloPagarGravado
SELECT 1 FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE

-- name: VinculaTituloPagar
INSERT INTO TALVO_VEN.DEVOLUCAO_PEDIDO_PAGAR (ID_DEVOLUCAO_PEDIDO_PAGAR, ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_TITULO_PAGAR)
VALUES (TALVO_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR.NEXTVAL, :ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_TITULO_PAGAR)
