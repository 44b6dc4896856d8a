-- The boleto e-mail's template carries a name, which the collection parameters show beside its code.

UPDATE TALVO.AUTO_TEXTO
   SET NOME = 'Envio de Boleto ao Cliente'
 WHERE ID_AUTO_TEXTO = 1
   AND NOME IS NULL;
