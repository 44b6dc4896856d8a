-- name: Classificacoes
 SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,
        CF.CODIGO_NCM Classificacao_Fiscal
   FROM Talvo_Fis.Classificacao_Fiscal CF,
        TALVO_VEN.PRODUTO P,
        TALVO_VEN.ITEM_SAIDA_PRODUTO NS
  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal
    AND P.Sequencial_Produto                = NS.Sequencial_Produto
    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA

-- name: SerieEmpresa
select controla_numeracao_nota, serie from talvo_ven.parametros
 where codigo_empresa = :empresa

-- name: RegistraImpressao
 BEGIN
 UPDATE TALVO_MAT.NOTA_SAIDA
    SET SITUACAO = 'I',
        SERIE    = :serie
  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
 UPDATE TALVO_VEN.PEDIDO
    SET DATA_IMPRESSAO_NOTA = SYSDATE
  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;
 END;

-- name: IcmsDescontado
 SELECT SUM(V.VALOR_ICMS) VALOR_ICMS
   FROM (
          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * (IG.ALIQUOTA / 100 )),2) VALOR_ICMS
            FROM TALVO_VEN.ITEM_GRUPO_ICMS IG,
                 TALVO_MAT.ESTADO ES,
                 TALVO_VEN.ITEM_SAIDA_PRODUTO IP,
                 TALVO_MAT.NOTA_SAIDA NS,
                 TALVO_VEN.PEDIDO PE,
                 TALVO_FIN.CLIENTE CL,
                 TALVO_VEN.PRODUTO PR
           WHERE IP.SEQUENCIAL_NOTA_SAIDA       = :sequencial_nota_saida
             AND PR.SEQUENCIAL_PRODUTO          = IP.SEQUENCIAL_PRODUTO
             AND NS.SEQUENCIAL_NOTA_SAIDA       = IP.SEQUENCIAL_NOTA_SAIDA
             AND ES.UF                          = CL.UF
             AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO
             AND IG.SEQUENCIAL_GRUPO_ICMS       = PR.SEQUENCIAL_GRUPO_ICMS
             AND CL.CODIGO_CLIENTE              = NS.CODIGO_CLIENTE
             AND IG.DESTINO                     = ES.CODIGO_REGIAO_UF
             AND NS.SEQUENCIAL_PEDIDO           = PE.SEQUENCIAL_PEDIDO
             AND IG.ALIQUOTA                     > 0
        )V

-- name: BaseReduzida
 SELECT V.ALIQUOTA,
        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO,
        SUM(V.BASE_CALCULO) BASE_CALCULO
   FROM (
          SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO
            FROM TALVO_VEN.ITEM_GRUPO_ICMS,
                 TALVO_MAT.ESTADO,
                 TALVO_VEN.ITEM_SAIDA_PRODUTO,
                 TALVO_MAT.NOTA_SAIDA,
                 TALVO_VEN.PEDIDO,
                 TALVO_FIN.CLIENTE,
                 TALVO_VEN.PRODUTO,
                 TALVO_FIS.TRIBUTACAO_SAIDA
           WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
             AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO
             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA
             AND ESTADO.UF                                   = CLIENTE.UF
             AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
             AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS
             AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE
             AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF
             AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO
             AND RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES) IS NOT NULL
             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA
             AND TRIBUTACAO_SAIDA.ALIQUOTA > 0
             AND ITEM_GRUPO_ICMS.REDUCAO   > 0
        )V GROUP BY ALIQUOTA
