-- name: Q_Total
SELECT SUM(VALOR_LIQUIDO) FROM WORK_RECEBIMENTO

-- name: ContaDoTipo
SELECT cc.numero_conta, t.permite_alterar_conta
  FROM TALVO_FIN.TIPO_BAIXA t, TALVO_FIN.CONTA_CORRENTE cc
 WHERE cc.sequencial_conta_corrente(+) = t.sequencial_conta_corrente
   AND t.codigo_tipo_baixa = :tipo_baixa

-- name: Q_Sequence
select talvo_fin.sq_recebimento_titulo_cheque.nextval sequence from dual

-- name: InsereRecebimentoCheque
INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE
       (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,
        VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,
        CONTA_DESCONTO2)
VALUES (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,
        :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,
        :CONTA_DESCONTO2)

-- name: InsereLink
INSERT INTO TALVO_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE,
       SEQUENCIAL_CHEQUE_PRE)
VALUES (TALVO_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_CHEQUE_PRE)

-- name: PesquisaConta
select C.numero_conta "Conta", C.nome "Nome", A.codigo_agencia "Agência", A.codigo_banco "Banco"
  from TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A
 where A.sequencial_agencia = C.sequencial_agencia
   and C.Ativa = 'S'
   and UPPER(C.nome) LIKE UPPER(:WORDSEARCH)
/*EMPRESA_LOCAL(I)*/
  AND (    (c.codigo_empresa = :codigo_empresa)
        OR (c.codigo_empresa IN (SELECT e.codigo_empresa FROM TALVO_FIS.FILIAL e
                                  WHERE e.codigo_empresa_filial = :codigo_empresa)))
/*EMPRESA_LOCAL(F)*/
   AND talvo_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
