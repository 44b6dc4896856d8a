-- The social-security retentions that the note's entry category may use.
-- name: TiposImposto
SELECT I.CODIGO_TIPO_IMPOSTO "Código", I.DESCRICAO "Nome"
  FROM TALVO_FIS.TIPO_IMPOSTO I
 WHERE I.ENTRADA = 1
   AND I.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(I.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM TALVO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))
 ORDER BY I.CODIGO_TIPO_IMPOSTO

-- name: TipoImposto
SELECT I.DESCRICAO, I.REINF_ALIQUOTA_PRINCIPAL, I.REINF_ALIQUOTA_CPRB, I.REINF_ALIQUOTA_15_ANOS,
       I.REINF_ALIQUOTA_20_ANOS, I.REINF_ALIQUOTA_25_ANOS, NVL(I.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS
  FROM TALVO_FIS.TIPO_IMPOSTO I
 WHERE I.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND I.ENTRADA = 1
   AND I.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(I.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM TALVO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))

-- name: TiposServico
SELECT S.CODIGO "Código", S.DESCRICAO "Descrição" FROM TALVO_FIS.V_REINF_CLASSIFICACAO_SERVICOS S ORDER BY S.CODIGO

-- name: CalculaRetencao
BEGIN
  TALVO_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(:p_prev_base_calculo, :p_prev_aliquota, :p_valor_principal,
                                                           :p_prev_base_15_anos, :p_prev_aliquota_15_anos,
                                                           :p_prev_base_20_anos, :p_prev_aliquota_20_anos,
                                                           :p_prev_base_25_anos, :p_prev_aliquota_25_anos,
                                                           :p_valor_adicional);
END;
