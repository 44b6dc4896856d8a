-- name: SituacaoChave
SELECT talvo_fis.pkg_mde.fn_situacao_chave(:pn_cod_empresa, :pv_tipo_consulta,:pv_chave) vv_retorno FROM DUAL

-- name: ConfirmacaoRegistrada
select historico_manifesto.* from talvo_nfe.historico_manifesto
 where evento = 1
   and chave_acesso = :chave

-- name: ManifestaConfirmacao
Begin
   Talvo_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta,:pv_chave, :pv_codigo_empresa, :pv_justificativa);
COMMIT;
END;

-- name: ManifestaConfirmacaoImportacao
Begin
   Talvo_fis.pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta,:pv_chave, :pv_codigo_empresa, :pv_justificativa);
END;

-- name: BoletimQuebraPeso
SELECT NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA, NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO
  FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV B, TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA M
 WHERE M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA

-- name: DiferencaAjusteManual
SELECT 1 FROM TABLE(TALVO_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA))
 WHERE DIFERENCA_AJUSTE_MANUAL >= 1

-- name: SituacaoDevolucao
SELECT nfe.situacao situacao_devolucao
  FROM talvo_mat.entrada_nota_devolucao e, talvo_mat.nota_devolucao ne, talvo_mat.nota_saida ns,
       talvo_nfe.nota_fiscal nfe
 WHERE ne.id_nota_devolucao = e.id_nota_devolucao
   AND ns.sequencial_nota_saida = ne.sequencial_nota_saida
   AND nfe.id_nota_fiscal = ns.id_nota_fiscal
   AND e.sequencial_nota_entrada = :seq_nota_entrada

-- name: LotesDevolucao
SELECT L.ID_LOTE_DEVOLUCAO
  FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV B, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.LOTE_DEVOLUCAO L
 WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

-- name: FinalizaLotes
BEGIN
 UPDATE TALVO_VEN.LOTE_DEVOLUCAO
  SET DATA_FIM_PROCESSO    = SYSDATE
     ,USUARIO_FIM_PROCESSO = USER
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 80);
END;

-- name: ReabreLotes
BEGIN
 UPDATE TALVO_VEN.LOTE_DEVOLUCAO
  SET DATA_FIM_PROCESSO    = NULL
     ,USUARIO_FIM_PROCESSO = NULL
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 80);
END;

-- name: ApagaItensObsTitulo
BEGIN
 TALVO.PKG_RPL.ENABLE_REPLICATION_MODE;
 TALVO_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);
 TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;
END;

-- name: ReabreRecepcao
-- The reception of the note's own issuer in the note's company; the number is the reception's NUMERO_NOTA_ENTRADA.
BEGIN
 UPDATE TALVO_VEN.RECEPCAO_PRODUTO
    SET DATA_FIM_PROCESSO    = NULL
       ,USUARIO_FIM_PROCESSO = NULL
  WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA
    AND SERIE = :SERIE
    AND CODIGO_EMPRESA = :CODIGO_EMPRESA
    AND ID_ENTIDADE = :ID_ENTIDADE;
 TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;
END;

-- name: EntidadeEmitente
SELECT NVL(F.ID_ENTIDADE, C.ID_ENTIDADE) ID_ENTIDADE
  FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.FORNECEDOR F, TALVO_FIN.CLIENTE C
 WHERE F.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE
   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

-- name: Q_ParametrosFinanceiro
SELECT NVL(P.APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,
       NVL(P.PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR
  FROM TALVO_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: TitulosDaNota
SELECT t.sequencial_titulo_pagar, t.sequencial_especie_titulo, nvl(e.Necessita_Aprovacao,0) Necessita_Aprovacao
  FROM talvo_mat.vencimentos_nota v, talvo_fin.titulo_pagar t, talvo_fin.especie_titulo e
 WHERE t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
   AND e.sequencial_especie_titulo(+) = t.sequencial_especie_titulo
   AND v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND nvl(t.situacao_aprovacao, 'N') <> 'C'
   AND nvl(t.origem, 'M') NOT IN ('A', 'T')
UNION
SELECT t.sequencial_titulo_pagar, t.sequencial_especie_titulo, nvl(e.Necessita_Aprovacao,0) Necessita_Aprovacao
  FROM talvo_fin.titulo_pagar t, talvo_fin.especie_titulo e
 WHERE e.sequencial_especie_titulo(+) = t.sequencial_especie_titulo
   AND t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM talvo_mat.vencimentos_nota v
                    WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                      AND v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
   AND nvl(t.situacao_aprovacao, 'N') <> 'C'
   AND nvl(t.origem, 'M') NOT IN ('A', 'T')

-- name: TitulosAprovados
SELECT 1 FROM talvo_fin.titulo_pagar
 WHERE situacao_aprovacao IN ('V', 'A')
   AND sequencial_titulo_pagar IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 10)

-- name: AlcadaDoUsuario
SELECT h.tipo
  FROM talvo_fin.titulo_pagar t, talvo_fin.especie_titulo e, talvo_ger.tipo_alcada ta, talvo_ger.alcada a,
       talvo_ger.alcada_hierarquia h, talvo_rh.funcionario f
 WHERE e.sequencial_especie_titulo = t.sequencial_especie_titulo
   AND ta.id_tipo_alcada = e.id_tipo_alcada
   AND a.id_tipo_alcada = ta.id_tipo_alcada
   AND h.id_alcada = a.id_alcada
   AND f.codigo_funcionario = h.codigo_funcionario
   AND f.username = USER
   AND h.tipo IN ('V', 'A')
   AND t.sequencial_titulo_pagar IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 10)

-- name: ApuracoesFechadas
SELECT (SELECT COUNT(*)
          FROM TALVO_FIS.V_NOTA_ENTRADA_ICMS V, TALVO_FIS.APURACAO_ICMS A
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND A.CODIGO_EMPRESA = V.CODIGO_EMPRESA
           AND A.DATA_FECHAMENTO IS NOT NULL
           AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL) APURACAO_ICMS_IPI,
       (SELECT COUNT(*)
          FROM TALVO_FIS.V_NOTA_ENTRADA_PIS_COFINS V, TALVO_FIS.APURACAO_PIS_COFINS A
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND A.CODIGO_EMPRESA = V.CODIGO_EMPRESA
           AND A.DATA_FECHAMENTO IS NOT NULL
           AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL) APURACAO_PIS_COFINS
  FROM DUAL

-- name: InventariosFinalizados
SELECT DISTINCT I.ID_INVENTARIO, TRUNC(I.DATA_BASE_ESTOQUE) DATA_BASE_ESTOQUE, I.DATA_FIM_CONTAGEM,
       NVL(PP.UTILIZA_DATA_BASE_INVENTARIO, 0) UTILIZA_DATA_BASE_INVENTARIO, TRUNC(NE.DATA_ENTRADA) DATA_ENTRADA,
       NE.DATA_CRIACAO
  FROM TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C, TALVO_MAT.ITEM_ENTRADA IE,
       TALVO_VEN.PRODUTO P, TALVO_PCP.INVENTARIO_PRODUTO IP, TALVO_PCP.INVENTARIO I, TALVO_MAT.ALMOXARIFADO A,
       TALVO_PCP.PARAMETROS PP
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NVL(C.ATUALIZA_ESTOQUE_ENTRADA, 'S') = 'N'
   AND IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
   AND P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND I.ID_INVENTARIO = IP.ID_INVENTARIO
   AND I.SITUACAO = 2
   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
   AND PP.CODIGO_EMPRESA(+) = NE.CODIGO_EMPRESA
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_INVENTARIO

-- name: ValidarNota
BEGIN
 TALVO_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);
END;

-- name: ConcatenaItensObsTitulo
BEGIN
 TALVO.PKG_RPL.ENABLE_REPLICATION_MODE;
 TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);
 TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;
END;

-- name: ContaDivergencias
SELECT /*PRG #1754*/ COUNT(*) TOTAL
  FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND TIPO = :TIPO
   AND SITUACAO <> 'R'

-- name: UsuarioBanco
select /*PRG #1754*/ user from dual

-- name: OrdemCompraEntregue
SELECT 1 FROM TALVO_MAT.V_ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
