-- The installation's name, the user who may only look, and the accounts that may issue boletos.

INSERT INTO TALVO.PARAMETROS_SISTEMA (NOME_BANCO_DADOS)
VALUES ('Jatoba');

INSERT INTO TALVO.RESTRICAO_USUARIO (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE)
VALUES ('CONSULTA', 1, 1, 1);

INSERT INTO TALVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO)
SELECT ID_CONTA_CORRENTE_ESPECIE, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, 1
  FROM TALVO_FIN.CONTA_CORRENTE_ESPECIE;

-- What each user's work promises: the administrator and the user who may only look reach every screen; the manager
-- everything but finance; sales its orders, price releases, credit requests and returns; the representative his own
-- orders; finance its titles, bank files and banks. The host refuses the rest.
INSERT INTO TALVO.PROGRAMA_USUARIO (USERNAME, AREA, PROGRAMA)
SELECT 'ADMIN', '*', NULL FROM DUAL UNION ALL
SELECT 'CONSULTA', '*', NULL FROM DUAL UNION ALL
SELECT 'GERENTE', 'Vendas', NULL FROM DUAL UNION ALL
SELECT 'GERENTE', 'Fiscal', NULL FROM DUAL UNION ALL
SELECT 'GERENTE', 'Compras', NULL FROM DUAL UNION ALL
SELECT 'GERENTE', 'Cadastros', 'Motivos de devolução' FROM DUAL UNION ALL
SELECT 'VENDAS', 'Vendas', 'Pedidos' FROM DUAL UNION ALL
SELECT 'VENDAS', 'Vendas', 'Liberação de preço' FROM DUAL UNION ALL
SELECT 'VENDAS', 'Vendas', 'Solicitações de limite de crédito' FROM DUAL UNION ALL
SELECT 'VENDAS', 'Vendas', 'Devolução de produtos' FROM DUAL UNION ALL
SELECT 'AGENTE', 'Vendas', 'Pedidos' FROM DUAL UNION ALL
SELECT 'FINANCEIRO', 'Financeiro', NULL FROM DUAL UNION ALL
SELECT 'FINANCEIRO', 'Cadastros', 'Bancos' FROM DUAL;
