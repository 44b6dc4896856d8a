-- name: ItensAlteradosManual
SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual, COUNT(tributacao_alterada_manual) qtd_itens FROM talvo_mat.item_entrada WHERE sequencial_nota_entrada = :sequencial_nota_entrada

-- name: DescontoItens
select nvl(sum(valor_desconto_item),0) desc_item from talvo_mat.item_entrada where sequencial_nota_entrada = :sequencial_nota_entrada

-- name: Q_Atualiza_Item
BEGIN
  UPDATE /*PRG #1754*/ TALVO_MAT.ITEM_ENTRADA
     SET despesas_acessorias = :despesas_acessorias,
         acrescimo_nota = :despesas_acessorias,
         icms = :icms,
         reducao_icms = :reducao_icms,
         base_calculo_icms = :base_calculo_icms,
         valor_icms_nfe = :valor_icms_nfe,
         tributacao_alterada_manual = 0,
         desconto_nota = :desconto_nota,
         liberado_valor_icms_nfe = 0,
         liberado_valor_ipi_nfe = 0,
         liberado_valor_pis_nfe = 0,
         liberado_valor_cofins_nfe = 0,
         liberado_valor_iss = 0
   WHERE sequencial_item_entrada = :sequencial_item_entrada;
  COMMIT;
END;

-- name: AtualizaDistribuicaoFinanceira
BEGIN TALVO_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA, :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS); COMMIT; END;

-- name: ResiduoRateioNota
SELECT nvl(t.descontos,0) - nvl(t.desconto_nota,0) diferenca_desconto,
       nvl(t.despesas_acessorias,0) - nvl(t.acrescimo_nota,0) diferenca_despesas_acessorias,
       t.sequencial_item_entrada, t.codigo_material
  FROM (SELECT /*PRG #1754*/ :p_desconto_nota descontos, :p_acrescimo_nota despesas_acessorias,
               SUM(ie.desconto_nota)  over() desconto_nota,
               SUM(ie.acrescimo_nota) over() acrescimo_nota,
               nvl(ne.total_produtos,0) + nvl(ne.valor_servico,0) total_produtos_nota,
               SUM(ie.valor_total)    over() total_produtos_item,
               ie.sequencial_item_entrada, ie.codigo_material
          FROM talvo_mat.nota_entrada ne, talvo_mat.item_entrada ie
         WHERE ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
           AND ne.sequencial_nota_entrada = :p_sequencial_nota_entrada
         ORDER BY ie.valor_total DESC) t
 WHERE t.total_produtos_nota = t.total_produtos_item
   AND (nvl(t.descontos,0) > 0 OR nvl(t.despesas_acessorias,0) > 0)
   AND ROWNUM = 1

-- name: AjustaResiduoItem
BEGIN
  UPDATE talvo_mat.item_entrada
     set desconto_nota  = desconto_nota + :diferenca_desconto,
         acrescimo_nota = acrescimo_nota + :diferenca_acrescimo,
         despesas_acessorias = despesas_acessorias + :diferenca_acrescimo
   WHERE sequencial_item_entrada = :sequencial_item_entrada;
  COMMIT;
END;

-- name: ResiduoObjetoCusto
SELECT (I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) + NVL(I.VALOR_ICMS_ST_RETIDO, 0)) - SUM(O.VALOR) DIFERENCA, MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA, I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, TALVO_MAT.ITEM_ENTRADA I WHERE O.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND I.SEQUENCIAL_ITEM_ENTRADA = :P_SEQUENCIAL_ITEM_ENTRADA GROUP BY I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO HAVING(I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0)) <> SUM(O.VALOR)

-- name: AjustaObjetoCusto
BEGIN UPDATE TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA o SET o.valor = o.valor + :diferenca WHERE o.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada; COMMIT; END;

-- name: Q_ItemNota
SELECT I.SEQUENCIAL_ITEM_ENTRADA,
       TALVO_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA,I.CODIGO_MATERIAL,:DESCONTO_NOTA, :TOTAL_PRODUTOS)/DECODE(NVL(I.QUANTIDADE_UND,0),0,1,I.QUANTIDADE_UND) VALOR_UNITARIO_CORRIGIDO
  FROM TALVO_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

-- name: AtualizaValorUnitario
BEGIN UPDATE TALVO_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA; COMMIT; END;
