-- The ledger accounts of an account code: its own account, else the one that its link to the company and the cost
-- object books to (as the database finds it), and the account of the same number.
-- name: Q_ConsultaConta
SELECT /*PRG# 7093*/ C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO
  FROM TALVO_GER.EMPENHO E, TALVO_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.CODIGO_CONTA_CONTABIL IS NOT NULL
   AND C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL
UNION
SELECT C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO
  FROM TALVO_GER.EMPENHO E, TALVO_GER.EMPENHO_CONTA EC, TALVO_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.CODIGO_CONTA_CONTABIL IS NULL
   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND C.CONTA = TALVO_FIN.PROCURA_CONTA_EMPENHO(EC.CODIGO_EMPENHO, EC.CODIGO_EMPRESA, EC.CODIGO_OBJETO_CUSTO)
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
UNION
SELECT C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO
  FROM TALVO_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CODIGO_EMPENHO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- What the referenced-invoice indicator allows of the accounts above (X): the accounts of the related invoices'
-- distribution (1), or the stock-expense accounts of the groups of the invoice's materials (2), as the invoice's
-- company sets them, or with GRUPO_EMPRESAS 1 also as a company of which it is a branch sets them.
-- name: FiltroContaReferenciada
-- fragment
 WHERE (TALVO_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) = 1
        AND X.CODIGO_CONTA_CONTABIL IN (SELECT R.CODIGO_CONTA_CONTABIL
                                          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_ENTRADA_CUSTO R
                                         WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                                           AND R.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA))
    OR (TALVO_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) = 2
        AND X.CODIGO_CONTA_CONTABIL IN (SELECT GC.CONTA_DESPESA_ESTOQUE
                                          FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.MATERIAL M,
                                               TALVO_MAT.GRUPO_CONTA_CONTABIL GC
                                         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                                           AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                                           AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                                           AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO
                                           AND (GC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                                OR (:GRUPO_EMPRESAS = 1
                                                    AND GC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                                                                FROM TALVO_FIS.FILIAL F
                                                                               WHERE F.CODIGO_EMPRESA_FILIAL =
                                                                                     :CODIGO_EMPRESA)))))
    OR TALVO_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) NOT IN (1, 2)

-- The active last-level ledger accounts of the company or its head, to be narrowed by FiltroContaReferenciada.
-- name: ContasContabeis
SELECT X.CONTA "Conta", X.CLASSIFICACAO "Classificação", X.DESCRICAO "Descrição"
  FROM (SELECT C.CONTA, C.CLASSIFICACAO, C.DESCRICAO, C.CODIGO_CONTA_CONTABIL
          FROM TALVO_FIS.CONTA_CONTABIL C
         WHERE NVL(C.ATIVA, 0) = 1
           AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
                OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F
                                         WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
           AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0) X

-- name: ContaDaEmpresa
SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO
  FROM TALVO_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND NVL(C.ATIVA, 0) = 1
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
