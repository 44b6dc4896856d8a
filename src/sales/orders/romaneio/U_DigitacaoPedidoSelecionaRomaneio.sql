-- The load lists that orders may be added to: not sealed, of the last 90 days, of the owner's sales team or region.
-- name: RomaneiosEquipe
select /*PRG# 0274*/ distinct r.sequencial_romaneio "Romaneio", r.data "Data", eqp.descricao "Equipe de Venda"
  from talvo_ven.romaneio r, talvo_ven.pedido p, talvo_ven.equipe_venda eqp, talvo_ven.equipe_venda_usuario u
 where p.sequencial_romaneio = r.sequencial_romaneio
   and eqp.id_equipe_venda = p.id_equipe_venda
   and u.id_equipe_venda = eqp.id_equipe_venda
   and u.username = r.usuario_visto
   and r.numero_lacre is null
   and trunc(r.data) >= trunc(sysdate) - 90
/*ROMANEIO(I)*/ and r.sequencial_romaneio = :sequencial_romaneio /*ROMANEIO(F)*/

-- name: RomaneiosRegiao
select /*PRG# 0274*/ r.sequencial_romaneio "Romaneio", r.data "Data", re.nome "Região de Venda"
  from talvo_ven.romaneio r, talvo_fin.regiao_venda re, talvo_fin.regiao_usuario ru
 where re.sequencial_regiao_venda = r.sequencial_regiao_venda
   and ru.sequencial_regiao_venda = re.sequencial_regiao_venda
   and ru.usuario = r.usuario_visto
   and r.numero_lacre is null
   and trunc(r.data) >= trunc(sysdate) - 90
/*ROMANEIO(I)*/ and r.sequencial_romaneio = :sequencial_romaneio /*ROMANEIO(F)*/
