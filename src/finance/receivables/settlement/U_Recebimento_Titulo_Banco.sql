-- name: PropostaDoTipo
SELECT cc.numero_conta, t.permite_alterar_conta, t.codigo_historico_bancario, t.permite_alterar_historico
  FROM TALVO_FIN.TIPO_BAIXA t, TALVO_FIN.CONTA_CORRENTE cc
 WHERE cc.sequencial_conta_corrente(+) = t.sequencial_conta_corrente
   AND t.codigo_tipo_baixa = :tipo_baixa

-- name: PesquisaConta
select C.numero_conta "Conta", C.nome "Nome", A.codigo_agencia "Agência"
  from TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A
 where A.sequencial_agencia = C.sequencial_agencia
   and C.Ativa = 'S'
   and UPPER(C.nome) LIKE UPPER(:WORDSEARCH)
   AND talvo_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
/*EMPRESA_LOCAL(I)*/
  AND (    (c.codigo_empresa = :codigo_empresa)
        OR (c.codigo_empresa IN (SELECT e.codigo_empresa FROM TALVO_FIS.FILIAL e
                                  WHERE e.codigo_empresa_filial = :codigo_empresa)))
/*EMPRESA_LOCAL(F)*/

-- name: Historico
select descricao, codigo_especie_movimento, permite_alterar_especie
  from TALVO_FIN.HISTORICO_BANCARIO
 where codigo_historico_bancario = :codigo

-- name: PesquisaHistorico
select descricao "Descrição", codigo_historico_bancario "Código"
  from TALVO_FIN.HISTORICO_BANCARIO
 where UPPER(descricao) LIKE UPPER(:WORDSEARCH)

-- name: PesquisaEspecie
select codigo_especie_movimento "Espécie", tipo "Tipo"
  from TALVO_FIN.ESPECIE_MOVIMENTO
 where tipo = 'C'

-- name: DocumentoRepetido
select 1 from talvo_fin.movimento_bancario
 where sequencial_conta_corrente = :conta
   and documento = :documento
   and codigo_especie_movimento = :especie
