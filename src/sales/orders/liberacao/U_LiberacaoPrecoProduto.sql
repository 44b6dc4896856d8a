-- name: QEmpresa
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL
UNION ALL
SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM TALVO_FIS.EMPRESA
 WHERE TALVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1
 ORDER BY 2

-- name: Q_Parametros
SELECT /*PRG #6575*/ LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM TALVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: Q_Produtos
SELECT * FROM (
SELECT lp.sequencial_produto, pr.codigo_produto,
       to_number(substr(talvo.so_numero(pr.codigo_produto), 1, 50)) ordem,
       pr.descricao,
       MIN(lp.preco_anterior) preco_anterior,
       MIN(lp.preco_liberado) preco_liberado,
       MAX(lp.altera_comissao) altera_comissao,
       MAX(lp.comissao) comissao,
       MAX(lp.peso_minimo_liberacao) peso_minimo_liberacao,
       lp.sequencial_condicao_pagamento,
       nvl(lp.venda_liberada,0) venda_liberada,
       1 padrao
  FROM talvo_ven.liberacao_preco lp, talvo_ven.produto pr
 WHERE lp.sequencial_produto = pr.sequencial_produto
   AND EXISTS (SELECT 1 FROM talvo_ven.liberacao_preco_produto d WHERE d.sequencial_produto = lp.sequencial_produto)
   AND lp.codigo_empresa = :empresa
   AND :data_vencimento BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
   AND :data_vencimento_final BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
   AND lp.codigo_representante = :representante
   AND lp.codigo_cliente = :cliente
   AND lp.sequencial_tabela_preco = :tabela_preco
   AND nvl(lp.sequencial_condicao_pagamento,0) = :condicao_pagamento
 GROUP BY lp.sequencial_produto, pr.codigo_produto, pr.descricao, lp.sequencial_condicao_pagamento,
          nvl(lp.venda_liberada,0)
UNION ALL
SELECT pr.sequencial_produto, pr.codigo_produto,
       to_number(substr(talvo.so_numero(pr.codigo_produto), 1, 50)) ordem,
       pr.descricao,
       talvo_ven.pkg_tabela_preco.preco_minimo( :tabela_preco, pr.sequencial_produto, :empresa, :cliente,
                                                :condicao_pagamento, :data_vencimento, pr.sequencial_linha,
                                                (SELECT c.sequencial_regiao_venda
                                                   FROM talvo_fin.cliente c
                                                  WHERE c.codigo_cliente = :cliente),
                                                :representante) preco_anterior,
       0 preco_liberado, 0 altera_comissao, 0 comissao, 0 peso_minimo_liberacao,
       0 sequencial_condicao_pagamento, 0 venda_liberada, 1 padrao
  FROM talvo_ven.liberacao_preco_produto d, talvo_ven.produto pr
 WHERE d.sequencial_produto = pr.sequencial_produto
   AND NOT EXISTS (SELECT 1
                     FROM talvo_ven.liberacao_preco lp
                    WHERE lp.sequencial_produto = pr.sequencial_produto
                      AND lp.codigo_empresa = :empresa
                      AND :data_vencimento BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
                      AND :data_vencimento_final BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
                      AND lp.codigo_representante = :representante
                      AND lp.codigo_cliente = :cliente
                      AND lp.sequencial_tabela_preco = :tabela_preco
                      AND nvl(lp.sequencial_condicao_pagamento,0) = :condicao_pagamento)
UNION ALL
SELECT lp.sequencial_produto, pr.codigo_produto,
       to_number(substr(talvo.so_numero(pr.codigo_produto), 1, 50)) ordem,
       pr.descricao,
       MIN(lp.preco_anterior) preco_anterior,
       MIN(lp.preco_liberado) preco_liberado,
       MAX(lp.altera_comissao) altera_comissao,
       MAX(lp.comissao) comissao,
       MAX(lp.peso_minimo_liberacao) peso_minimo_liberacao,
       lp.sequencial_condicao_pagamento,
       nvl(lp.venda_liberada,0) venda_liberada,
       0 padrao
  FROM talvo_ven.liberacao_preco lp, talvo_ven.produto pr
 WHERE lp.sequencial_produto = pr.sequencial_produto
   AND NOT EXISTS (SELECT 1 FROM talvo_ven.liberacao_preco_produto d WHERE d.sequencial_produto = lp.sequencial_produto)
   AND lp.codigo_empresa = :empresa
   AND :data_vencimento BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
   AND :data_vencimento_final BETWEEN lp.data_vencimento AND NVL(lp.data_vencimento_final, lp.data_vencimento)
   AND lp.codigo_representante = :representante
   AND lp.codigo_cliente = :cliente
   AND lp.sequencial_tabela_preco = :tabela_preco
   AND nvl(lp.sequencial_condicao_pagamento,0) = :condicao_pagamento
 GROUP BY lp.sequencial_produto, pr.codigo_produto, pr.descricao, lp.sequencial_condicao_pagamento,
          nvl(lp.venda_liberada,0))
 ORDER BY ordem

-- name: Q_Atualiza
BEGIN
    IF :preco_liberado <> 0 THEN
        UPDATE talvo_ven.liberacao_preco
           SET preco_anterior                        = :preco_anterior,
               preco_liberado                        = :preco_liberado,
               peso_minimo_liberacao                 = decode(:rede, 1, null, :peso_minimo_liberacao),
               data_vencimento                       = :data_vencimento,
               data_vencimento_final                 = :data_vencimento_final,
               comissao                              = :comissao,
               altera_comissao                       = :altera_comissao,
               rede                                  = :rede,
               venda_liberada                        = :venda_liberada,
               liberado_preco_fora_alcada            = :liberado_preco_fora_alcada
         WHERE sequencial_produto = :sequencial_produto
           AND codigo_empresa = :codigo_empresa
           AND codigo_representante = :codigo_representante
           AND codigo_cliente = :codigo_cliente
           AND sequencial_tabela_preco = :sequencial_tabela_preco
           AND nvl(sequencial_condicao_pagamento, 0) = :sequencial_condicao_pagamento
           AND :data_vencimento BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)
           AND :data_vencimento_final BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento);
        IF SQL%NOTFOUND THEN
            INSERT INTO talvo_ven.liberacao_preco
                   (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante, sequencial_tabela_preco,
                    sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
                    peso_minimo_liberacao, data_vencimento, data_vencimento_final, comissao, altera_comissao, rede,
                    venda_liberada, liberado_preco_fora_alcada)
            VALUES (:id_liberacao_preco, :codigo_cliente, :codigo_empresa, :codigo_representante,
                    :sequencial_tabela_preco, decode(:sequencial_condicao_pagamento, 0, null, :sequencial_condicao_pagamento),
                    :sequencial_produto, :preco_anterior, :preco_liberado,
                    decode(:rede, 1, null, :peso_minimo_liberacao), :data_vencimento, :data_vencimento_final,
                    :comissao, :altera_comissao, :rede, :venda_liberada, :liberado_preco_fora_alcada);
        END IF;
    END IF;
    COMMIT;
END;

-- name: ExcluiLiberacoes
 DELETE talvo_ven.liberacao_preco
  WHERE codigo_empresa = :codigo_empresa
    AND codigo_cliente = :codigo_cliente
    AND codigo_representante = :codigo_representante
    AND sequencial_tabela_preco = :sequencial_tabela_preco
    AND nvl(sequencial_condicao_pagamento, 0) = :sequencial_condicao_pagamento
    AND sequencial_produto = :sequencial_produto
    AND :data_vencimento BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)
    AND :data_vencimento_final BETWEEN data_vencimento AND NVL(data_vencimento_final, data_vencimento)

-- name: CarregaProduto
SELECT sequencial_produto,
       descricao,
       talvo_ven.pkg_tabela_preco.preco_minimo( :tabela_preco, sequencial_produto, :empresa, :cliente,
                                                :condicao_pagamento, :DATA, sequencial_linha,
                                                (SELECT c.sequencial_regiao_venda
                                                   FROM talvo_fin.cliente c
                                                  WHERE c.codigo_cliente = :cliente)) preco_anterior
  FROM talvo_ven.produto
 WHERE codigo_produto = :codigo_produto

-- name: RepresentantesDoCliente
 SELECT /*PRG #6575*/ distinct E.CODIGO_ENTIDADE
   FROM TALVO_FIN.REPRESENTANTE R, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.ENTIDADE E
  WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
    AND R.ID_ENTIDADE = E.ID_ENTIDADE
    AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
    AND CR.DATA_EXCLUSAO IS NULL
    AND CR.USUARIO_EXCLUSAO IS NULL
  ORDER BY 1 DESC

-- name: PrimeiraTabelaDoRepresentante
SELECT /*PRG #6575*/ T.NUMERO_TABELA
  FROM TALVO_VEN.TABELA_PRECO T, TALVO_VEN.TABELA_PRECO_REPRESENTANTE TP
 WHERE T.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO
   AND T.CODIGO_EMPRESA          = :CODIGO_EMPRESA
   AND TP.CODIGO_REPRESENTANTE   = :REPRESENTANTE
   AND T.CANCELADO <> 1
 ORDER BY T.NUMERO_TABELA

-- name: TabelaDaEmpresa
SELECT /*PRG #6575*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,
       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM TALVO_VEN.TABELA_PRECO
 WHERE CODIGO_EMPRESA  = :CODIGO_EMPRESA
   AND NUMERO_TABELA   = :NUMERO_TABELA

-- name: CondicaoDoCliente
SELECT /*PRG #6575*/ P.CODIGO_CONDICAO_PAGAMENTO
  FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CONDICAO_SITUACAO S, TALVO_VEN.CONDICAO_PAGAMENTO P
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY NVL(S.PRINCIPAL, 0) DESC, P.CODIGO_CONDICAO_PAGAMENTO

-- name: TabelaDoCliente
SELECT /*PRG #6575*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM TALVO_FIN.CLIENTE C, TALVO_VEN.TABELA_PRECO T
 WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CANCELADO <> 1

-- name: PesquisaClientes
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY E.FANTASIA

-- name: PesquisaRepresentantes
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM TALVO_FIN.REPRESENTANTE R, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.V_ENTIDADE E
 WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL
   AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY E.FANTASIA

-- name: PesquisaTabelas
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM TALVO_VEN.TABELA_PRECO T, TALVO_VEN.TABELA_PRECO_REPRESENTANTE TP
 WHERE T.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND TP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CANCELADO <> 1

-- name: PesquisaProdutos
SELECT p.codigo_produto "Código", p.descricao "Descrição"
  FROM talvo_ven.produto p
 WHERE NOT EXISTS (SELECT 1 FROM talvo_ven.liberacao_preco_produto l WHERE l.sequencial_produto = p.sequencial_produto)

-- name: Q_ProdutosPadrao
SELECT p.sequencial_produto, p.codigo_produto, p.descricao,
       to_number(substr(talvo.so_numero(p.codigo_produto), 1, 50)) ordem
  FROM talvo_ven.produto p, talvo_ven.liberacao_preco_produto l
 WHERE p.sequencial_produto = l.sequencial_produto
 order by ordem

-- name: IncluiProdutoPadrao
INSERT INTO talvo_ven.liberacao_preco_produto(id_liberacao_preco_produto, sequencial_produto)
SELECT talvo_ven.sq_liberacao_preco_produto.nextval, sequencial_produto
  FROM talvo_ven.produto
 WHERE codigo_produto = :codigo_produto

-- name: ExcluiProdutoPadrao
DELETE talvo_ven.liberacao_preco_produto
 WHERE sequencial_produto = :sequencial_produto
