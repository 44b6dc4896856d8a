-- The ledger account that a line's account code names in the note's company or in its head company, with what it
-- asks of the cost object: POSSUI_CENTRO_CUSTO 1 when it needs one, POSSUI_OBJETO_CUSTO how many are its own, and
-- the only one when there is one.
-- name: ContaDaLinha
SELECT X.*, (SELECT O.DESCRICAO FROM TALVO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO)
       DESCRICAO
  FROM (
SELECT /*PRG #7093*/ C.CONTA CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(O.CODIGO_OBJETO_CUSTO) END FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,
       C.CODIGO_CONTA_CONTABIL, C.CONTA
  FROM TALVO_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) X

-- An active cost object among the account's own.
-- name: ObjetoDaConta
SELECT 1
  FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, TALVO_GER.OBJETO_CUSTO O
 WHERE X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
   AND O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO
   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND NVL(O.ATIVO, 0) = 1

-- The accounts that finance books in the unified chart: active financial accounts of an expense or non-operating
-- group, each the number of a last-level ledger account of the note's company or of its head company. A note that
-- references others (1) takes only the accounts of their distribution; one whose items go to stock (2) only the
-- stock-expense accounts of its items' groups, or of the item's own when a material is given; with ESTOQUE_DA_MATRIZ 1
-- also those configured for a company that the note's company is a branch of. With MESMO_GRUPO 1 the ledger account is
-- also of the account's group.
-- name: ContasFinanceiras
SELECT DISTINCT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Conta Contábil"
  FROM TALVO_GER.EMPENHO E, TALVO_GER.GRUPO_EMPENHO G, TALVO_FIS.CONTA_CONTABIL C, TALVO_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('D', 'I')
   AND NVL(E.ATIVO, 0) = 1
   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND C.CONTA = E.CODIGO_EMPENHO
   AND (:MESMO_GRUPO = 0 OR C.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO)
   AND (C.CODIGO_EMPRESA = N.CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = N.CODIGO_EMPRESA))
   AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (:REFERENCIADA NOT IN (1, 2)
        OR (:REFERENCIADA = 1
            AND C.CODIGO_CONTA_CONTABIL IN (SELECT R.CODIGO_CONTA_CONTABIL
                                              FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_ENTRADA_CUSTO R
                                             WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                                               AND R.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA))
        OR (:REFERENCIADA = 2
            AND C.CODIGO_CONTA_CONTABIL IN (SELECT GC.CONTA_DESPESA_ESTOQUE
                                              FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.MATERIAL M,
                                                   TALVO_MAT.GRUPO_CONTA_CONTABIL GC
                                             WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                                               AND (:CODIGO_MATERIAL IS NULL OR I.CODIGO_MATERIAL = :CODIGO_MATERIAL)
                                               AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                                               AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                                               AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO
                                               AND (GC.CODIGO_EMPRESA = N.CODIGO_EMPRESA
                                                    OR :ESTOQUE_DA_MATRIZ = 1
                                                       AND GC.CODIGO_EMPRESA IN
                                                           (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F
                                                             WHERE F.CODIGO_EMPRESA_FILIAL = N.CODIGO_EMPRESA)))))
   AND (:CODIGO_EMPENHO IS NULL OR E.CODIGO_EMPENHO = :CODIGO_EMPENHO)
 ORDER BY 1

-- The cost objects that the user may charge: in the classic chart those the company books under the line's account
-- (EMPENHO given), in the unified chart those of an account that has several (CODIGO_CONTA_CONTABIL given).
-- name: ObjetosDoUsuario
SELECT DISTINCT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código", NVL(O.ATIVO, 0) ATIVO
  FROM TALVO_GER.OBJETO_CUSTO O, TALVO_GER.OBJETO_CUSTO_FUNCIONARIO OCF, TALVO_RH.FUNCIONARIO F
 WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
   AND F.USERNAME = USER
   AND (:SO_ATIVOS = 0 OR NVL(O.ATIVO, 0) = 1)
   AND (:EMPENHO IS NULL
        OR O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM TALVO_GER.EMPENHO_CONTA EC
                                      WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA))
   AND (:CODIGO_CONTA_CONTABIL IS NULL
        OR O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
                                      WHERE X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL))
   AND (:CODIGO_OBJETO_CUSTO IS NULL OR O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO)
 ORDER BY 1
