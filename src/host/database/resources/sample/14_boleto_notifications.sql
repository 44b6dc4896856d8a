-- The boleto e-mail: the finance department sends it, with a template that names the customer and the due date.
-- Companies send it only once their parameters say so.

INSERT INTO TALVO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
SELECT 1, 'Envio de Boleto', 'cobranca@boacarne.example' FROM DUAL UNION ALL
SELECT 2, 'Compras', NULL FROM DUAL;

INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)
VALUES (1, 1, 'Boleto <EMPRESA_RAZAO_SOCIAL>',
        'Prezado cliente <CLIENTE_RAZAO_SOCIAL>, segue o boleto com vencimento em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>');

UPDATE TALVO_FIN.PARAMETROS
   SET ID_AUTO_TEXTO = 1
 WHERE CODIGO_EMPRESA = 1;
