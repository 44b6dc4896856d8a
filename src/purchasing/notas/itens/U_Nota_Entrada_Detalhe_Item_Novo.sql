-- name: Q_Categoria
SELECT /*PRG# 1757*/ controle_patrimonial, operacao_controle_patrimonial, solicitar_boletim_ocorrencia, nota_complemento,
       importacao, NOTA_TRANSFERENCIA_ICMS, NVL(POSSUI_REGIME_ESPECIAL,0) POSSUI_REGIME_ESPECIAL,
       NVL(objeto_custo_item_nota_entrada, 0) objeto_custo_item_nota_entrada, utiliza_quantidade_caixa, devolucao
  FROM talvo_mat.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada

-- name: CreditoCategoria
select nvl(credita_ipi,0)credita_ipi,nvl(credita_icms,0)credita_icms
  from talvo_mat.categoria_nota_entrada
 where sequencial_categoria_entrada = :sequencial_categoria_entrada

-- name: CalculaDifalCte
SELECT TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(:SEQUENCIAL_NOTA_ENTRADA)CALCULA FROM DUAL

-- name: Q_Unidade
SELECT /*PRG #1757*/ Unidade_Medida.codigo_unidade_medida, Unidade_Medida.descricao
  FROM TALVO_MAT.Unidade_Medida, TALVO_MAT.Conversao_Unidade
 WHERE Conversao_Unidade.Unidade_Medida_Conversao = Unidade_Medida.codigo_unidade_medida
   AND Conversao_Unidade.Codigo_Material = :material
UNION
SELECT U.codigo_unidade_medida, U.descricao
  FROM TALVO_MAT.Unidade_Medida U, TALVO_MAT.Material M
 WHERE U.codigo_unidade_medida = M.codigo_unidade_medida
   AND M.Codigo_Material = :material
 ORDER BY 1

-- name: FatorConversao
SELECT /*PRG #1757*/ talvo_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual

-- name: Redonda
select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual

-- name: DescontoItens
SELECT  SUM(coalesce(i.valor_desconto_item,0)) desconto FROM talvo_mat.item_entrada i
 WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
   and ((i.sequencial_item_entrada <> :sequencial_item_entrada) OR (:sequencial_item_entrada = 0))

-- name: Q_NF_Complementar
SELECT ne2.sequencial_nota_entrada, ne2.codigo_empresa, ne2.nota_entrada, ne2.serie, ne2.codigo_fornecedor,
       ne2.codigo_cliente, DECODE(NVL(c.devolucao, 0), 0, ne2.codigo_fornecedor, ne2.codigo_cliente) cod_cli_for,
       NVL(c.devolucao, 0) devolucao
  FROM talvo_mat.nota_entrada ne, talvo_mat.nota_entrada ne2, talvo_mat.categoria_nota_entrada c
 WHERE ne.sequencial_nota_entrada = :sequencial_nota_entrada
   AND ne2.codigo_empresa = :empresa
   AND ne2.nota_complemento = ne.nota_entrada
   AND ne2.serie_complemento = ne.serie
   AND c.sequencial_categoria_entrada = ne2.sequencial_categoria_entrada
   AND ((:devolucao = 0 AND ne2.codigo_fornecedor = :cli_for) OR (:devolucao <> 0 AND ne2.codigo_cliente = :cli_for))
   AND ne2.sequencial_nota_entrada <> ne.sequencial_nota_entrada

-- name: Q_NF_Origem
SELECT ne.sequencial_nota_entrada, ne.codigo_empresa, ne.nota_entrada, ne.serie, ne.codigo_fornecedor,
       ne.codigo_cliente, DECODE(NVL(c.devolucao, 0), 0, ne.codigo_fornecedor, ne.codigo_cliente) cod_cli_for,
       NVL(c.devolucao, 0) devolucao
  FROM talvo_mat.nota_entrada ne2, talvo_mat.nota_entrada ne, talvo_mat.categoria_nota_entrada c
 WHERE ne2.sequencial_nota_entrada = :sequencial_nota_entrada
   AND ne.codigo_empresa = :empresa
   AND ne.nota_entrada = ne2.nota_complemento
   AND ne.serie = ne2.serie_complemento
   AND c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
   AND ((:devolucao = 0 AND ne.codigo_fornecedor = :cli_for) OR (:devolucao <> 0 AND ne.codigo_cliente = :cli_for))
   AND ne.sequencial_nota_entrada <> ne2.sequencial_nota_entrada

-- name: Q_NF_Item
SELECT i.*, n.codigo_indice, n.data_emissao, n.codigo_empresa, n.total_produtos total_produtos_nota,
       n.descontos descontos_nota, n.despesas_acessorias despesas_acessorias_nota, n.frete frete_nota
  FROM talvo_mat.item_entrada i, talvo_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = i.sequencial_nota_entrada
   AND i.sequencial_nota_entrada = :sequencial_nota_entrada
   AND i.codigo_material = :codigo_material
 ORDER BY i.sequencial_item_entrada

-- name: SituacaoIcms
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) CODIGO_TIPO_TRIBUTACAO, NVL(SUBSTITUICAO_TRIBUTARIA, 0) SUBSTITUICAO_TRIBUTARIA,
       NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO, NVL(DIFERIMENTO, 0) DIFERIMENTO
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO

-- name: SituacaoIpi
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) CODIGO_TIPO_TRIBUTACAO
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :SITUACAO

-- name: SituacaoPisCofins
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) CODIGO_TIPO_TRIBUTACAO, NVL(INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO

-- name: TipoNatureza
SELECT TIPO_NATUREZA FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO

-- name: CategoriaDaNota
SELECT NVL(C.IMPORTACAO, 0) IMPORTACAO, NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

-- name: RateiosOutrosItens
SELECT NVL(SUM(I.DESCONTO_NOTA), 0) DESCONTO, NVL(SUM(I.DESPESAS_ACESSORIAS), 0) DESPESAS,
       NVL(SUM(I.VALOR_MERCADORIA), 0) MERCADORIA,
       NVL(MAX(CASE WHEN I.VALOR_MERCADORIA > :VALOR_MERCADORIA
                      OR (I.VALOR_MERCADORIA = :VALOR_MERCADORIA AND I.SEQUENCIAL_ITEM_ENTRADA < :SEQUENCIAL_ITEM_ENTRADA)
                    THEN 1 ELSE 0 END), 0) HA_MAIOR
  FROM TALVO_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA

-- name: ExisteMaterial
SELECT 1 FROM TALVO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL

-- name: DadosMaterial
SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(M.DESTACA_IPI_BASE_CALCULO_ICMS, 0) DESTACA_IPI_BASE_CALCULO_ICMS,
       M.ID_CLASSIFICACAO_FISCAL, TALVO.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM,
       (SELECT SIGN(COUNT(*)) FROM TALVO_VEN.PRODUTO P, TALVO_VEN.COMPOSICAO C
         WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) POSSUI_COMPOSICAO,
       (SELECT MAX(P.DESCRICAO_FATURAMENTO)
          FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV B, TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, TALVO_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA
           AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
           AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) DESCRICAO_FATURAMENTO,
       0 INDICE_MISTURA, M.CODIGO_PRODUTO_ANP, M.SITUACAO, NVL(M.UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE,
       M.TIPO_MATERIAL, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA
  FROM TALVO_MAT.MATERIAL M, TALVO_FIS.CLASSIFICACAO_FISCAL CF
 WHERE CF.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND M.CODIGO_MATERIAL = :P_CODIGO_MATERIAL

-- name: UnidadeCompra
SELECT TALVO_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) UNIDADE FROM DUAL

-- name: AlmoxarifadoMaterial
SELECT /*PRG #1757*/ nvl(M.CODIGO_ALMOXARIFADO,-1)CODIGO_ALMOXARIFADO
  FROM TALVO_MAT.MATERIAL M, talvo_mat.v_almoxarifado A
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: MenorAlmoxarifado
SELECT /*PRG #1757*/ nvl((SELECT min(e.codigo_almoxarifado)
                            FROM talvo_mat.estoque e, talvo_mat.v_almoxarifado a
                           WHERE e.codigo_material = m.codigo_material
                             AND a.codigo_almoxarifado = e.codigo_almoxarifado
                             AND (a.codigo_empresa = :CODIGO_EMPRESA OR a.codigo_empresa IS NULL)
                             AND e.ativo = '1'),m.Codigo_Almoxarifado ) codigo_almoxarifado
  FROM TALVO_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL

-- name: DescontoCusto
select /*PRG #1757*/ p.substituicao_pis_cofins, c.desconto_automatico_custo, c.percentual_desconto_custo
  from talvo_ven.produto p, talvo_mat.material m, talvo_mat.parametro_materiais c
 where p.codigo_material = m.codigo_material
   and p.codigo_unidade_medida = m.codigo_unidade_medida
   and m.codigo_material = :codigo_material
   and c.codigo_empresa = :codigo_empresa

-- name: Materiais
SELECT M.NOME "Nome", M.CODIGO_MATERIAL "Código", P.CODIGO_PRODUTO "Código Produto",
       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') "Situação"
  FROM TALVO_MAT.Material M, TALVO_VEN.PRODUTO P
 WHERE P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND (UPPER(M.NOME) LIKE '%' || UPPER(:WORDSEARCH) || '%' OR TO_CHAR(M.CODIGO_MATERIAL) LIKE :WORDSEARCH || '%')

-- name: MateriaisFornecedor
SELECT M.NOME "Nome", M.CODIGO_MATERIAL "Código", MF.CODIGO_MATERIAL_FORNECEDOR "Código Fornecedor",
       P.CODIGO_PRODUTO "Código Produto", DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') "Situação"
  FROM TALVO_MAT.MATERIAL M, TALVO_MAT.MATERIAL_FORNECEDOR MF, TALVO_VEN.PRODUTO P
 WHERE MF.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND NVL(MF.CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR
   AND (UPPER(M.NOME) LIKE '%' || UPPER(:WORDSEARCH) || '%' OR TO_CHAR(M.CODIGO_MATERIAL) LIKE :WORDSEARCH || '%')

-- name: Almoxarifados
SELECT A.nome "Nome", A.Codigo_Almoxarifado "Código"
  FROM TALVO_MAT.v_Almoxarifado A, talvo_mat.estoque E
 WHERE A.codigo_almoxarifado = E.codigo_almoxarifado
   AND A.codigo_empresa = :codigo_empresa
   AND E.codigo_material = :codigo_material
   AND E.ativo = 1

-- name: MaterialFornecedor
SELECT /*PRG #1757*/ M.NOME, M.CODIGO_MATERIAL
  FROM TALVO_MAT.MATERIAL M, TALVO_MAT.MATERIAL_FORNECEDOR MF
 WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR

-- name: TipoMaterial
SELECT /*PRG #1757*/ TIPO_MATERIAL, APLICACAO_DIRETA FROM TALVO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL

-- name: CategoriaDevolucao
SELECT N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO, DEVOLUCAO
  FROM TALVO_MAT.CATEGORIA_NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA

-- name: ExigeBeneficioFiscal
SELECT NVL(MAX(NVL(exige_beneficio_fiscal_icms, 0)), 0) FROM TALVO_FIS.EMPRESA WHERE codigo_empresa = :codigo_empresa

-- name: BeneficioIcms
SELECT codigo_beneficio FROM talvo_fis.empresa_beneficio_icms
 WHERE codigo_empresa = :codigo_empresa AND codigo_situacao_tributaria = :codigo_situacao_tributaria

-- name: CodigoAjusteDesonerado
SELECT codigo_ajuste cod_ajuste_icms_desonerado, id_historico_icms
  FROM talvo_mat.categoria_ajustes_efd
 WHERE uf = :uf AND finalidade = 'ID' AND sequencial_categoria_entrada = :sequencial_categoria_entrada

-- name: Q_BaseCreditoCFOP
SELECT B.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO
  FROM (SELECT MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM TALVO_FIS.BASE_CREDITO_CFOP
         WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) B,
       (SELECT MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM TALVO_FIS.TIPO_CREDITO_CFOP
         WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) T,
       TALVO_FIS.BASE_CREDITO_PIS_COFINS BC, TALVO_FIS.TIPO_CREDITO_PIS_COFINS TC
 WHERE BC.CODIGO_BASE_CREDITO(+) = B.CODIGO_BASE_CREDITO
   AND TC.CODIGO_TIPO_CREDITO(+) = T.CODIGO_TIPO_CREDITO
   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)

-- name: NaturezaCfop
SELECT TIPO_NATUREZA, DESCRICAO NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO

-- name: SituacaoDescricao
SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM TALVO_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO

-- name: LiminarExclusaoIcms
SELECT NVL(MAX(NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0)), 0) FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR

-- name: DeducoesEmpresa
SELECT NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: PesquisaSituacaoIcms
SELECT DESCRICAO "Descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA
 ORDER BY DESCRICAO

-- name: PesquisaSituacaoIpi
SELECT DESCRICAO "Descrição", CODIGO_SITUACAO_IPI "Código"
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'E'
 ORDER BY DESCRICAO

-- name: PesquisaSituacaoPisCofins
SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição"
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
 ORDER BY CODIGO_SITUACAO_TRIBUTARIA

-- name: PesquisaBaseCredito
SELECT B.CODIGO_BASE_CREDITO "Código", B.DESCRICAO "Descrição"
  FROM TALVO_FIS.BASE_CREDITO_PIS_COFINS B, TALVO_FIS.BASE_CREDITO_CFOP C
 WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:CFOP)
 ORDER BY B.CODIGO_BASE_CREDITO

-- name: PesquisaTipoCredito
SELECT T.CODIGO_TIPO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM TALVO_FIS.TIPO_CREDITO_PIS_COFINS T, TALVO_FIS.TIPO_CREDITO_CFOP C
 WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:CFOP)
 ORDER BY T.CODIGO_TIPO_CREDITO

-- name: SituacaoPisCofinsEmpresa
SELECT S.CODIGO_TIPO_TRIBUTACAO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO ELSE E.ALIQ_PIS_CUMULATIVO END ALIQUOTA_PIS,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQUOTA_COFINS,
       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, TALVO_FIS.EMPRESA E
 WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: AliquotaObservacaoImposto
SELECT ALIQUOTA
  FROM TALVO_MAT.OBSERVACAO_IMPOSTO
 WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND CODIGO_TIPO_IMPOSTO = :TIPO
   AND NVL(CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA
   AND ROWNUM = 1

-- name: CreditoPresumido
SELECT NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) CREDITO_PRESUMIDO
  FROM TALVO_MAT.MATERIAL M, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CM, TALVO_FIS.CLASSIFICACAO_FISCAL CP
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL
   AND CM.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL
   AND CP.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL

-- name: MaterialCombustivel
SELECT 1
  FROM TALVO_MAT.MATERIAL M, TALVO_FRO.PARAMETRO_EMPRESA P
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL
   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: ProdutoMaterial
SELECT SEQUENCIAL_PRODUTO FROM TALVO_VEN.PRODUTO WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL

-- name: GrupoIcmsMonofasico
SELECT NVL(I.ALIQUOTA, 0) ADREM_RETEN, NVL(I.ADREMICMSRET, 0) ADREMICMSRET, NVL(I.REDUCAO, 0) REDUCAO,
       I.ALIQUOTA, NVL(I.MOTREDADREM, 9) MOTREDADREM, NVL(I.ICMS_DIFERIDO, 0) ICMS_DIFERIDO,
       NVL(I.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO, NVL(PR.INDICE_MISTURA, 0) INDICE_MISTURA
  FROM TALVO_VEN.ITEM_GRUPO_ICMS I, TALVO_VEN.PRODUTO PR, TALVO_MAT.MATERIAL MA
 WHERE I.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND PR.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
   AND MA.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.DESTINO = :DESTINO
   AND I.CODIGO_SITUACAO_TRIBUTARIA = :CST

-- name: PesquisaCfop
SELECT DESCRICAO "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM TALVO_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:TIPO IS NULL OR TIPO_NATUREZA = :TIPO)
 ORDER BY DESCRICAO

-- name: MarcaAutomaticaDifal
SELECT NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) FROM TALVO_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: TipoNaturezaCfop
SELECT TIPO_NATUREZA FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO

-- name: EntidadeFornecedor
SELECT ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR

-- name: Q_FormatoICMSSTRetido
SELECT NULL CODIGO, '' DESCRICAO FROM DUAL
UNION ALL
SELECT CODIGO, DESCRICAO FROM TALVO_FIS.VW_FORMATO_ICMS_ST_RETIDO

-- The storage remittances issued to the supplier, as a customer, that carried the material; with its number, the key
-- of that one.
-- name: NotasRemessa
SELECT DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída" /*CHAVE(R) , NS.SEQUENCIAL_NOTA_SAIDA CHAVE(R)*/
  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_FIN.CLIENTE C, TALVO_MAT.FORNECEDOR F,
       TALVO_VEN.ITEM_SAIDA_PRODUTO ISP, TALVO_VEN.PRODUTO P
 WHERE NS.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   /*CHAVE(R) AND NS.NOTA_SAIDA = ::NOTA_SAIDA CHAVE(R)*/
 ORDER BY NS.DATA_SAIDA
