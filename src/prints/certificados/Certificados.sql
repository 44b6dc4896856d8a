-- name: EmpresaRemetente
Select Razao_Social
  from talvo_fis.empresa
 where codigo_empresa = 3
