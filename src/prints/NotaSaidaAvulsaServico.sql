-- name: AutorizaNotaFiscal
 UPDATE talvo_nfe.nota_fiscal t
    SET t.situacao = 'A'
  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal
                                 FROM talvo_mat.nota_saida s
                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida )
