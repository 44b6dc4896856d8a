-- name: TabelasDoCliente
SELECT T.SEQUENCIAL_TABELA_PRECO, T.Numero_Tabela, T.Descricao, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA
  FROM TALVO_FIN.CLIENTE_TABELA_PRECO C
     , TALVO_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND T.CANCELADO <> 1
/*EMPRESA(R) AND T.CODIGO_EMPRESA = ::CODIGO_EMPRESA EMPRESA(R)*/
 ORDER BY NVL(C.PADRAO,0) DESC

-- name: TabelasDoRepresentante
SELECT T.SEQUENCIAL_TABELA_PRECO, T.Numero_Tabela, T.Descricao,
       COUNT(1) over() qtde_tabela,
       T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA
  FROM TALVO_VEN.TABELA_PRECO_REPRESENTANTE R
     , TALVO_VEN.TABELA_PRECO T
 WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND T.CANCELADO <> 1
/*EMPRESA(R) AND T.CODIGO_EMPRESA = ::CODIGO_EMPRESA EMPRESA(R)*/

-- name: CondicoesDoCliente
SELECT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO
  FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CONDICAO_SITUACAO S, TALVO_VEN.CONDICAO_PAGAMENTO P
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
/*PRINCIPAL(R)   AND S.PRINCIPAL = 1 PRINCIPAL(R)*/
   AND EXISTS (SELECT 1
                 FROM TALVO_VEN.TABELA_PRECO_CONDICAO TC, TALVO_VEN.TABELA_PRECO T
                WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'CA'
               UNION ALL
               SELECT 1
                 FROM TALVO_VEN.ITEM_PRECO I, TALVO_VEN.TABELA_PRECO T
                WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'CO'
               UNION ALL
               SELECT 1
                 FROM TALVO_VEN.TABELA_PRECO T
                WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'UN')

-- name: TabelaPeloNumero
SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TALVO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA  = :NUMERO_TABELA
/*EMPRESA(R) AND CODIGO_EMPRESA = ::CODIGO_EMPRESA EMPRESA(R)*/

-- name: qryAcordoComercial
SELECT desconto_fixo, desconto_acrescido
  FROM (SELECT a.* FROM (
        SELECT d.desconto_instrucao desconto_fixo, d.desconto_instrucao_acrescido desconto_acrescido,
               d.codigo_empresa, d.codigo_cliente, d.codigo_representante, d.sequencial_especie_cobranca,
               d.sequencial_condicao_pagamento
          FROM talvo_ven.condicao_desconto d
         WHERE decode(d.codigo_empresa,                 NULL,nvl(:p_codigo_empresa,0),        d.codigo_empresa)         = nvl(:p_codigo_empresa,0)
           AND decode(d.codigo_cliente,                 NULL,nvl(:p_codigo_cliente,0),        d.codigo_cliente)         = nvl(:p_codigo_cliente,0)
           AND decode(d.codigo_representante,           NULL,nvl(:p_codigo_representante,0),  d.codigo_representante)   = nvl(:p_codigo_representante,0)
           AND decode(d.sequencial_condicao_pagamento,  NULL,nvl(:p_condicao_pagamento,0),    d.sequencial_condicao_pagamento) = nvl(:p_condicao_pagamento,0)
        UNION ALL
        SELECT d.desconto_instrucao desconto_fixo, d.desconto_instrucao_acrescido desconto_acrescido,
               d.codigo_empresa, d.codigo_cliente, d.codigo_representante, d.sequencial_especie_cobranca,
               d.sequencial_condicao_pagamento
          FROM talvo_ven.condicao_desconto d
         WHERE nvl(d.incluir_rede, 0) = 1
           AND decode(d.codigo_empresa,                 NULL,nvl(:p_codigo_empresa,0),        d.codigo_empresa)         = nvl(:p_codigo_empresa,0)
           AND decode(d.codigo_cliente,                 NULL,nvl(:p_codigo_cliente,0),        d.codigo_cliente)         = nvl(:p_codigo_cliente,0)
           AND decode(d.codigo_representante,           NULL,nvl(:p_codigo_representante,0),  d.codigo_representante)   = nvl(:p_codigo_representante,0)
           AND decode(d.sequencial_condicao_pagamento,  NULL,nvl(:p_condicao_pagamento,0),    d.sequencial_condicao_pagamento) = nvl(:p_condicao_pagamento,0)
           AND EXISTS (SELECT 1
                         FROM talvo_fin.cliente matriz, talvo_fin.cliente filial
                        WHERE filial.cgc_matriz = matriz.cgc
                          AND filial.codigo_cliente = nvl(:p_codigo_cliente,0))
        ) a
         ORDER BY NVL(a.codigo_empresa, 0) DESC, NVL(a.codigo_cliente, 0) DESC, NVL(a.codigo_representante, 0) DESC,
                  NVL(a.sequencial_especie_cobranca, 0) DESC, NVL(a.sequencial_condicao_pagamento, 0) DESC)
 WHERE rownum = 1

-- name: PesquisaRepresentantes
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM TALVO_VEN.V_ENTIDADE E, TALVO_FIN.REPRESENTANTE R
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE

-- name: PesquisaClientes
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.V_ENTIDADE E
 WHERE CR.Codigo_Cliente =  C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
 ORDER BY E.FANTASIA

-- name: PesquisaTabelas
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM TALVO_VEN.TABELA_PRECO T, TALVO_VEN.TABELA_PRECO_REPRESENTANTE TP
 WHERE T.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO
   AND TP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CANCELADO <> 1
/*EMPRESA(R) AND T.CODIGO_EMPRESA = ::CODIGO_EMPRESA EMPRESA(R)*/

-- name: PesquisaCondicoes
SELECT DISTINCT P.descricao "Descrição", P.Codigo_Condicao_Pagamento "Código"
  FROM TALVO_VEN.Condicao_Pagamento P , TALVO_FIN.Condicao_Situacao S, TALVO_FIN.Cliente C
 Where C.Codigo_Cliente = :CODIGO_CLIENTE
   and C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente
   and S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento
   and EXISTS (SELECT 1
                 FROM TALVO_VEN.TABELA_PRECO_CONDICAO TC, TALVO_VEN.TABELA_PRECO T
                WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'CA'
               UNION ALL
               SELECT 1
                 FROM TALVO_VEN.ITEM_PRECO I, TALVO_VEN.TABELA_PRECO T
                WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                  AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                  AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'CO'
               UNION ALL
               SELECT 1
                 FROM TALVO_VEN.TABELA_PRECO T
                WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND T.TIPO_PRECO = 'UN')

-- name: PesquisaProdutos
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM TALVO_VEN.PRODUTO P
 WHERE EXISTS (SELECT 1
                 FROM TALVO_VEN.ITEM_PRECO I
                WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                  AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)
