-- name: Fornecedores
SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia"
  FROM TALVO_MAT.Fornecedor

-- The supplier's notes in the header's company, newest first.
-- name: NotasFornecedor
SELECT nota_entrada "Nota Entrada", serie "Série", especie "Espécie", data_entrada "Data Entrada"
  FROM talvo_mat.nota_entrada
 WHERE codigo_fornecedor = :CODIGO_FORNECEDOR
   AND codigo_empresa = :CODIGO_EMPRESA
 ORDER BY data_emissao DESC

-- name: ContaNotas
SELECT COUNT(*)
  FROM TALVO_MAT.Nota_Entrada
 WHERE nota_entrada = :NOTA_ENTRADA
   AND codigo_fornecedor = :CODIGO_FORNECEDOR
   AND codigo_empresa = :CODIGO_EMPRESA

-- name: NotasDoNumero
SELECT nota_entrada "Nota Entrada", serie "Série", especie "Espécie", data_entrada "Data Entrada",
       data_emissao "Data Emissão", sequencial_nota_entrada "Sequencial"
  FROM TALVO_MAT.Nota_Entrada
 WHERE nota_entrada = :NOTA_ENTRADA
   AND codigo_fornecedor = :CODIGO_FORNECEDOR
   AND codigo_empresa = :CODIGO_EMPRESA
 ORDER BY data_emissao DESC

-- name: SequencialDoNumero
SELECT sequencial_nota_entrada
  FROM TALVO_MAT.Nota_Entrada
 WHERE nota_entrada = :NOTA_ENTRADA
   AND codigo_fornecedor = :CODIGO_FORNECEDOR
   AND codigo_empresa = :CODIGO_EMPRESA
