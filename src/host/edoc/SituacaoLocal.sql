-- name: Guardados
-- The documents of other issuers that the distribution handed a company out, whole.
SELECT ARQUIVO_XML
  FROM TALVO_FIS.MDE_XMLNFE
 WHERE ARQUIVO_XML IS NOT NULL
