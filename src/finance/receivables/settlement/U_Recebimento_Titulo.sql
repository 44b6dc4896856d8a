-- name: Q_Local
SELECT codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social descricao
  FROM TALVO_FIS.EMPRESA
 WHERE TALVO.PERMISSAO_EMPRESA(codigo_empresa) = 1
 ORDER BY 2

-- name: Q_Empresa
SELECT 0 codigo_empresa, '(0) <Todas> ' descricao FROM DUAL
UNION ALL
SELECT codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social descricao
  FROM TALVO_FIS.EMPRESA
 WHERE TALVO.PERMISSAO_EMPRESA(codigo_empresa) = 1
 ORDER BY 2

-- name: Q_Titulo_Aberto
SELECT V.*,
       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,
       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,
       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO
  FROM TALVO_FIN.V_TITULO_RECEBER_ABERTO V
 WHERE V.CODIGO_EMPRESA = decode(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)
   AND V.CODIGO_EMPRESA_LOCAL = :LOCAL
   AND TALVO.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1
/*CHAVES*/
/*PERIODO(I)*/   AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL)/*PERIODO(F)*/
 ORDER BY V.DATA_VENCIMENTO, V.NUMERO_TITULO

-- name: TituloDaChave
select sequencial_titulo_receber
  from talvo_fin.titulo_receber
 where sequencial_titulo_receber = :chave
   and codigo_empresa = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)
   and codigo_empresa_local = :codigo_empresa_local
   and data_baixa is null

-- name: DescricaoTipo
SELECT DESCRICAO
  FROM TALVO_FIN.TIPO_BAIXA
 WHERE CODIGO_TIPO_BAIXA = :TIPO_BAIXA
   AND RECEBER = 1 AND talvo_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1

-- name: PermiteCancelar
select cancelar_liquidacao from talvo_rh.funcionario
 where username = user

-- name: HistoricoEmpresa
SELECT E.codigo_historico_recebimento, I.DESCRICAO
  FROM TALVO_FIS.EMPRESA E, TALVO_FIN.INDICE I
 WHERE I.CODIGO_INDICE(+) = E.CODIGO_INDICE
   AND E.CODIGO_EMPRESA = :EMPRESA

-- name: PesquisaTipoBaixa
SELECT Descricao "Descrição", Codigo_Tipo_Baixa "Código",
       DECODE(TIPO, 'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'F', 'Desconto Folha',
              'D', 'A Vista', 'V', 'Conversão', '') "Tipo"
  FROM TALVO_FIN.Tipo_Baixa
 WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V')
   AND RECEBER = 1 AND talvo_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1
   AND UPPER(Descricao) LIKE UPPER(:WORDSEARCH)
