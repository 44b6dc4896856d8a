-- The materials as the standalone-invoice prints read them: whether each is under batch and expiry control.
CREATE OR REPLACE VIEW TALVO_MAT.V_MATERIAL AS
SELECT CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, NVL(UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE,
       SITUACAO,
       -- Whether the IPI goes into the ICMS base of an imported item.
       DESTACA_IPI_BASE_CALCULO_ICMS,
       -- The code under which a material that is sold is known, for the look-ups of the XML import.
       (SELECT MIN(P.CODIGO_PRODUTO) FROM TALVO_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)
       CODIGO_PRODUTO_IMPORTACAO
  FROM TALVO_MAT.MATERIAL M;
