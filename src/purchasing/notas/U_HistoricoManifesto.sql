-- name: Q_Historico
SELECT H.*,
       CASE WHEN H.EVENTO IN ('1', 'CO') THEN 'Confirmação da Operação'
            WHEN H.EVENTO IN ('2', 'CC') THEN 'Ciência da Operação'
            WHEN H.EVENTO IN ('3', 'DO') THEN 'Desconhecimento'
            WHEN H.EVENTO IN ('4', 'OR') THEN 'Operação não Realizada'
            WHEN H.EVENTO = 'X' THEN 'Desacordo'
       END DESCR_EVENTO
  FROM TALVO_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = :CHAVE
 ORDER BY H.DATA_EVENTO DESC
