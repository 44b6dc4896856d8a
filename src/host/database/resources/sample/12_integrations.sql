-- The outside APIs, with the resources that the libraries call. None has an address until the installation gives it
-- one, so nothing is sent; the card checkout is set up but no charge species uses it yet.

INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, USUARIO, SENHA)
SELECT 1, 'BrantovaWebhooks', 'webhooks', 'webhooks' FROM DUAL UNION ALL
SELECT 2, 'Checkout Cartão', 'loja', 'loja' FROM DUAL;

INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)
SELECT 1, 1, 'Reclassificacao', 'api/reclassificacao' FROM DUAL UNION ALL
SELECT 10, 2, 'Token', 'oauth/token' FROM DUAL UNION ALL
SELECT 11, 2, 'CriarLinkPagamento', 'api/links' FROM DUAL UNION ALL
SELECT 12, 2, 'AtualizarLinkPagamento', 'api/links' FROM DUAL UNION ALL
SELECT 13, 2, 'ExcluirLinkPagamento', 'api/links' FROM DUAL UNION ALL
SELECT 14, 2, 'ConsultarLinkPagamento', 'api/links' FROM DUAL UNION ALL
SELECT 15, 2, 'ConsultarPagamentoIDLink', 'api/links' FROM DUAL UNION ALL
SELECT 16, 2, 'ConsultarPagamentoCheckoutOrderNumber', 'api/orders' FROM DUAL UNION ALL
SELECT 17, 2, 'CapturarTransacao', 'api/orders' FROM DUAL UNION ALL
SELECT 18, 2, 'CancelarTransacao', 'api/orders' FROM DUAL;

UPDATE TALVO_FIN.ESPECIE_COBRANCA
   SET ID_INTEGRACAO_API = 2, TIPO_INTEGRACAO_API = 0, PREC_ACRESC_PRE_AUTORIZADO = 0
 WHERE ID_ESPECIE_COBRANCA = 6;

INSERT INTO TALVO_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (CODIGO_RESPOSTA, SIGNIFICADO)
SELECT '00', 'Transação autorizada' FROM DUAL UNION ALL
SELECT '05', 'Não autorizada' FROM DUAL UNION ALL
SELECT '57', 'Cartão expirado' FROM DUAL;
