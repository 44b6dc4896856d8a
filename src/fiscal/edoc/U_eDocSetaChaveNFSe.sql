-- name: AplicaChaveNFSe
-- fragment
-- On the document server's own database: the rejected RPS of that number is sent, with the key the user read.
UPDATE TKitNFSe
   SET SITUACAO = 'ENVIADA', PROTOCOLO = :CHAVE, DATA_AUTORIZACAO = TRUNC(SYSDATE)
 WHERE NRPS = :NRPS
   AND SITUACAO = 'REJEITADA'
