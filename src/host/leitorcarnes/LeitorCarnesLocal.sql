-- The head office reports its load lists to the traceability service on this machine.
-- name: Rastreabilidade
UPDATE TALVO_VEN.PARAMETROS
   SET URL_SAFE_TRACE = :URL, USUARIO_SAFE_TRACE = :USUARIO, SENHA_SAFE_TRACE = :SENHA,
       DESTINATARIO_SAFE_TRACE = 'rastreabilidade@valejatoba.example', INTEGRA_SAFE_TRACE = 1
 WHERE CODIGO_EMPRESA = 1

-- name: ClientesRastreados
-- The customers of the head office's load list 470 take part in the traceability.
UPDATE TALVO_FIN.CLIENTE
   SET ATIVO_SAFE_TRACE = 1
 WHERE CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM TALVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = 470)
