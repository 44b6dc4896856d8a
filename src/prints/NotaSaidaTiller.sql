-- name: FormataInscricao
Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL

-- name: CobrancaEmCarteira
Select 1
  from talvo_ven.pedido p,
       talvo_fin.especie_cobranca e
 where p.sequencial_pedido = :sequencial_pedido
   and p.id_especie_cobranca = e.id_especie_cobranca
   and e.tipo = 'CO'
