-- name: PesquisaBanco
SELECT NOME "Banco", CODIGO_BANCO "Código"
  FROM TALVO_FIN.Banco
 WHERE UPPER(NOME) LIKE UPPER(:WORDSEARCH)

-- name: PesquisaEspecie
SELECT DESCRICAO "Descrição", CODIGO_ESPECIE "Código"
  FROM TALVO_FIN.especie_titulo
 ORDER BY DESCRICAO
