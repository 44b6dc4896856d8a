-- name: Permissoes
SELECT Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta, Rec_Desconto1_Permite_Conta,
       Rec_Desconto2_Permite_Conta, Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor,
       Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor
  FROM TALVO_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA

-- name: NomeConta
SELECT MAX(Descricao)
  FROM TALVO_FIS.Conta_Contabil
 WHERE Conta = :CONTA
   AND (    (codigo_empresa = :EMPRESA)
         OR (codigo_empresa IN (SELECT e.codigo_empresa FROM TALVO_FIS.FILIAL e
                                 WHERE e.codigo_empresa_filial = :EMPRESA)))

-- name: PesquisaConta
SELECT Descricao "Descrição", Conta "Conta Contábil"
  FROM TALVO_FIS.Conta_Contabil
 WHERE descricao like :wordsearch
   AND (    (codigo_empresa = :empresa)
         OR (codigo_empresa IN (SELECT e.codigo_empresa FROM TALVO_FIS.FILIAL e
                                 WHERE e.codigo_empresa_filial = :empresa)))
