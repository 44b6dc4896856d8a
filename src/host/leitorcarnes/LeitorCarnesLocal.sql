-- The head office reports its load lists to the traceability service on this machine, once reporting is switched on.
-- name: Rastreabilidade
UPDATE TALVO_VEN.PARAMETROS
   SET URL_SAFE_TRACE = :URL, USUARIO_SAFE_TRACE = :USUARIO, SENHA_SAFE_TRACE = :SENHA,
       DESTINATARIO_SAFE_TRACE = 'rastreabilidade@valejatoba.example'
 WHERE CODIGO_EMPRESA = 1
