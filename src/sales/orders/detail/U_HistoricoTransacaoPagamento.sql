-- name: Q_HistoricoTransacaoPagamento
SELECT DECODE(H.OPERACAO, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento', 'P', 'Consulta Pré-Autorização',
              'F', 'Consulta Faturamento', 'V', 'Captura de Valor') OPERACAO,
       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,
       DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado', 6, 'Não Finalizado',
              7, 'Autorizado', 'Chargeback') STATUS,
       M.SIGNIFICADO MOTIVO
  FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO H, TALVO_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND M.CODIGO_RESPOSTA (+) = H.MOTIVO
 ORDER BY H.DATA, H.DATA_EVENTO

-- name: Q_EspecieCobranca
SELECT TIPO, ID_INTEGRACAO_API, TIPO_INTEGRACAO_API, ID_AUTO_TEXTO_INTEGRACAO
  FROM TALVO_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
