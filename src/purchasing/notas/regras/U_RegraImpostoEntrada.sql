-- name: ImpostoEntradaAutomatico
SELECT CASE WHEN INICIO_IMPOSTO_ENTRADA_AUTO IS NOT NULL THEN 1 ELSE 0 END imposto_entrada_automatico FROM TALVO.CONFIG_TALVO

-- name: InicioImpostoEntradaAutomatico
select inicio_imposto_entrada_auto from TALVO.CONFIG_TALVO

-- name: RegraICMS
SELECT id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, aliquota_icms_interno,
       MOTIVO_REDUCAO_AD_REM MOTREDADREM,
       CASE WHEN codigo_situacao_tributaria = '015' THEN aliquota ELSE 0 END ADREMICMSRETEN,
       ALIQUOTA_AD_REM_ICMS_RET_ANT ADREMICMSRET, ALIQUOTA_DESTINO PERCENTUAL_DESTINO
  FROM (
        SELECT P.*, 1 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND P.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento
           AND P.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 2 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND P.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento
           AND P.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 3 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND P.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 4 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0
           AND P.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 5 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND P.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 6 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 7 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0
           AND P.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 8 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada AND P.UF_ORIGEM = :uf_origem AND P.UF_DESTINO = :uf_destino
           AND NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
         ORDER BY PRIORIDADE)
 WHERE ROWNUM <= 1

-- name: RegraIPI
SELECT id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi
  FROM (
        SELECT P.*, 1 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_IPI P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND P.ID_ENTIDADE = :id_entidade
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 2 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_IPI P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 3 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_IPI P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
         ORDER BY PRIORIDADE)
 WHERE ROWNUM <= 1

-- name: RegraPisCofins
SELECT id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_pis, credita_cofins
  FROM (
        SELECT P.*, 1 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = NVL(:enquadramento_estabelecimento, 0)
           AND NVL(P.ID_ENTIDADE, 0) = :id_entidade
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 2 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = NVL(:enquadramento_estabelecimento, 0)
           AND NVL(P.ID_ENTIDADE, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 3 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0
           AND P.ID_ENTIDADE = :id_entidade
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 4 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
        UNION
        SELECT P.*, 5 PRIORIDADE
          FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS P
         WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
           AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0
           AND (TRUNC(:Data_entrada) >= TRUNC(P.DATA_INICIAL) OR P.DATA_INICIAL IS NULL)
           AND (TRUNC(:Data_entrada) <= TRUNC(P.DATA_FINAL) OR P.DATA_FINAL IS NULL)
         ORDER BY PRIORIDADE)
 WHERE ROWNUM <= 1
