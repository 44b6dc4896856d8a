-- name: ConsultaChaveAcessoSefaz
select nvl(consulta_chave_acesso_sefaz,0)consulta_chave_acesso_sefaz 
  from talvo_mat.nota_entrada_parametros
 where codigo_empresa = :CODIGO_EMPRESA
