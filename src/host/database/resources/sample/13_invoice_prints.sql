-- Load list 1 travels with its driver, whom the invoice prints name.
UPDATE TALVO_VEN.ROMANEIO
   SET CODIGO_MOTORISTA = 11
 WHERE SEQUENCIAL_ROMANEIO = 1;
