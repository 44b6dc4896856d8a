-- name: ManifestoIndividual
Begin
   talvo_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta, :pv_chave, :pv_codigo_empresa, :pv_justificativa);
COMMIT;
END;

-- name: Q_ResultadoCiencia
SELECT H.WEBSERVICE_RETORNO
  FROM TALVO_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = :CHAVE
   AND H.ID_HISTORICO_MANIFESTO = (SELECT MAX(U.ID_HISTORICO_MANIFESTO) FROM TALVO_NFE.HISTORICO_MANIFESTO U
                                    WHERE U.CHAVE_ACESSO = :CHAVE)
