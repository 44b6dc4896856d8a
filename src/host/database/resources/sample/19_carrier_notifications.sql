-- The refrigerated carrier wants to know which notes travel on each load list it takes.

INSERT INTO TALVO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (3, 'Notas do Romaneio para a Transportadora', NULL);

INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME, ASSUNTO, MENSAGEM)
VALUES (2, 3, 'Transportadora', 'Romaneio <SEQUENCIAL_ROMANEIO> - <razao_social_empresa>',
        'Prezada <razao_social_transportadora>,' || CHR(13) || CHR(10) || 'seguem as notas do romaneio '
        || '<sequencial_romaneio>, veículo <placa_veiculo>:' || CHR(13) || CHR(10) || CHR(13) || CHR(10)
        || '<lista_dados_notas>');

UPDATE TALVO_VEN.TRANSPORTADORA
   SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 2
 WHERE SEQUENCIAL_TRANSPORTADORA = 301;
