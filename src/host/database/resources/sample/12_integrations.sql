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

-- The freight platform, which issues the CT-e and MDF-e of the load lists handed to it. The host gives it the address
-- of the platform that it runs; the token is the one that the platform issued to the shipper.
INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, USUARIO, TOKEN)
VALUES (3, 'MultiCTe', 'frigorifico', '5f1c9e07-3b8a-4d62-9a41-7c2e8b0d6f13');

INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)
SELECT 20, 3, 'AdicionarCarga', 'Cargas.svc' FROM DUAL UNION ALL
SELECT 21, 3, 'EnviarArquivoXMLNFe', 'NFe.svc' FROM DUAL UNION ALL
SELECT 22, 3, 'IntegrarNotasFiscais', 'NFe.svc' FROM DUAL UNION ALL
SELECT 23, 3, 'BuscarCTesPorCarga', 'CTe.svc' FROM DUAL UNION ALL
SELECT 24, 3, 'BuscarMDFesPorCarga', 'MDFe.svc' FROM DUAL UNION ALL
SELECT 25, 3, 'SolicitarCancelamentoDaCarga', 'Cargas.svc' FROM DUAL UNION ALL
SELECT 26, 3, 'ConsultarDetalhesCancelamentoDaCarga', 'Cargas.svc' FROM DUAL;

UPDATE TALVO_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 3, CODIGO_FILIAL_INTEG_MULTI_CTE = 7
 WHERE CODIGO_EMPRESA = 1;

INSERT INTO TALVO_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, DESCRICAO, CODIGO_INTEGRACAO_MULTICTE)
SELECT 1, 'Venda de mercadoria', 'VENDA' FROM DUAL UNION ALL
SELECT 2, 'Transferência entre filiais', 'TRANSF' FROM DUAL;

-- The trip monitoring of the load lists: the risk manager over REST, with the resources that the console calls, and
-- the monitored-trip service over SOAP, which knows the company by its token. The host gives the first its address
-- and makes it the company's provider.
INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, USUARIO, SENHA, TOKEN)
SELECT 4, 'Trafegus', 'frigorifico', 'trafegus', NULL FROM DUAL UNION ALL
SELECT 5, 'ApisulLog', 'frigorifico', 'apisul', '4471' FROM DUAL;

INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)
SELECT 40, 4, 'Authenticate', 'login' FROM DUAL UNION ALL
SELECT 41, 4, 'BuscarVeiculo', 'veiculo/' FROM DUAL UNION ALL
SELECT 42, 4, 'EnviarVeiculo', 'veiculo' FROM DUAL UNION ALL
SELECT 43, 4, 'BuscarMotorista', 'motorista/' FROM DUAL UNION ALL
SELECT 44, 4, 'EnviarMotorista', 'motorista' FROM DUAL UNION ALL
SELECT 45, 4, 'BuscarAjudante', 'ajudante/' FROM DUAL UNION ALL
SELECT 46, 4, 'EnviarAjudante', 'ajudante' FROM DUAL UNION ALL
SELECT 47, 4, 'BuscarTransportador', 'transportador/' FROM DUAL UNION ALL
SELECT 48, 4, 'EnviarTransportador', 'transportador' FROM DUAL UNION ALL
SELECT 49, 4, 'InserirViagem', 'viagem' FROM DUAL UNION ALL
SELECT 50, 4, 'AtualizarViagem', 'viagem/:id_viagem/status' FROM DUAL UNION ALL
SELECT 51, 4, 'cancelarViagem', 'viagem/:id_viagem/status' FROM DUAL UNION ALL
SELECT 52, 5, 'SMP', 'ApisulLog.Integracao.SMP.svc' FROM DUAL;

UPDATE TALVO_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 4, CODIGO_PGR_PADRAO = 1, ID_API_APISUL = 5
 WHERE CODIGO_EMPRESA = 1;
