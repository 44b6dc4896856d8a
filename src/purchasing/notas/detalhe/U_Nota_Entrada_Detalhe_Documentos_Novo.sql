-- name: q_DocumentosRelacionados
SELECT T.*
  FROM (SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Entrada') TIPO, NE.ESPECIE, NE.SERIE,
               NE.NOTA_ENTRADA NUMERO_DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA, C.RAZAO_SOCIAL CLIENTE_FORNECEDOR,
               NE.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC CODIGO_FORNECEDOR,
               CAST(NULL AS NUMBER(10)) CODIGO_ENTIDADE, CAST(NULL AS VARCHAR2(100)) DESCRICAO_FORNECEDOR,
               CAST(NULL AS VARCHAR2(60)) DESCRICAO_NOTA, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
               D.SEQUENCIAL_NOTA_ENTRADA, CAST(NULL AS NUMBER(10)) SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA,
               D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, CAST(0 AS NUMBER(15,2)) VALOR_FRETE,
               NF.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO, D.NP_MODELO_DOCUMENTO_FISCAL,
               D.NP_ID_PROPRIEDADE_RURAL, CAST(NULL AS VARCHAR2(100)) DESC_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_ENTRADA NE, TALVO_FIN.CLIENTE C,
               TALVO_NFE.NOTA_FISCAL NF
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
           AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
           AND NF.ID_NOTA_FISCAL(+) = NE.ID_NOTA_FISCAL
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Entrada'), NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA,
               NE.DATA_EMISSAO, NE.DATA_ENTRADA, F.RAZAO_SOCIAL, NE.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, F.CGC,
               NULL, F.RAZAO_SOCIAL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
               NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
               (SELECT NVL(SUM(OC.FRETE), 0)
                  FROM TALVO_MAT.ORDEM_COMPRA OC
                 WHERE OC.SEQUENCIAL_ORDEM_COMPRA IN
                       (SELECT OE.SEQUENCIAL_ORDEM_COMPRA
                          FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE OE, TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS R
                         WHERE OE.SEQUENCIAL_NOTA_ENTRADA = R.NOTA_ENTRADA_RELACIONADA
                           AND R.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA)),
               NF.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,
               D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.FORNECEDOR F,
               TALVO_NFE.NOTA_FISCAL NF
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
           AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
           AND NF.ID_NOTA_FISCAL(+) = NE.ID_NOTA_FISCAL
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Saída'), NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA, NS.DATA_EMISSAO,
               NS.DATA_SAIDA, C.RAZAO_SOCIAL, NS.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC, NULL, NULL, NULL,
               D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NS.SEQUENCIAL_NOTA_SAIDA,
               D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
               NVL(P.VALOR_FRETE_PAGAR, 0), NF.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
               D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C,
               TALVO_NFE.NOTA_FISCAL NF, TALVO_VEN.PEDIDO P
         WHERE NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA
           AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE
           AND NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL
           AND P.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NP.ESPECIE, NP.SERIE, NP.NUMERO_NOTA_FISCAL_PRODUTOR,
               NP.DATA_EMISSAO, NP.DATA_EMISSAO, F.RAZAO_SOCIAL, NP.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
               TO_CHAR(F.CODIGO_FORNECEDOR), NULL, F.RAZAO_SOCIAL,
               NP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NP.DATA_EMISSAO, 'DD/MM/YYYY'), D.ID_RECEBIMENTO_GADO,
               D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA,
               D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
               NVL((SELECT MIN(RG.VALOR_FRETE) KEEP (DENSE_RANK FIRST ORDER BY RG.ID_RECEBIMENTO_GADO)
                      FROM TALVO_PEC.RECEBIMENTO_GADO RG
                     WHERE RG.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO), 0),
               NULL, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,
               D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_PEC.NOTA_FISCAL_PRODUTOR NP, TALVO_MAT.FORNECEDOR F
         WHERE NP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
           AND F.ID_ENTIDADE(+) = NP.ID_ENTIDADE
           AND D.ID_RECEBIMENTO_GADO IS NULL
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NP.ESPECIE, NP.SERIE, NP.NUMERO_NOTA_FISCAL_PRODUTOR,
               NP.DATA_EMISSAO, RG.DATA_EMISSAO, F.RAZAO_SOCIAL, NP.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
               TO_CHAR(F.CODIGO_FORNECEDOR), NULL, F.RAZAO_SOCIAL,
               NP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NP.DATA_EMISSAO, 'DD/MM/YYYY'), D.ID_RECEBIMENTO_GADO,
               D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA,
               D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, NVL(RG.VALOR_FRETE, 0), NULL, NVL(D.VALOR_RATEIO, 0),
               D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_PEC.NOTA_FISCAL_PRODUTOR NP, TALVO_MAT.FORNECEDOR F,
               TALVO_PEC.RECEBIMENTO_GADO RG
         WHERE NP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
           AND RG.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO
           AND F.ID_ENTIDADE(+) = NP.ID_ENTIDADE
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        -- An import leftover holds the document as the supplier's XML named it (model, series, number, date as
        -- text, key).
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NVL(D.MODELO, D.NP_ESPECIE),
               NVL(D.SERIE, D.NP_SERIE), TO_NUMBER(D.NUMERO_DOCUMENTO), TO_DATE(D.DATA_EMISSAO, 'DD/MM/YYYY'), NULL,
               NULL, 0, D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL,
               DECODE(NVL(D.MODELO, D.NP_ESPECIE), 'NFP', 'NFP não encontrada', 'nfe não encontrada'), NULL,
               D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,
               D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0,
               NVL(D.CHAVE_ACESSO, D.NP_CHAVE_ACESSO), NVL(D.VALOR_RATEIO, 0),
               D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D
         WHERE D.NOTA_ENTRADA_RELACIONADA IS NULL
           AND D.NOTA_SAIDA_RELACIONADA IS NULL
           AND D.ID_NOTA_FISCAL_PRODUTOR IS NULL
           AND D.ID_CTE IS NULL
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
           AND NVL(D.TIPO, 'X') <> 'C'
        UNION ALL
        SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Nota Fiscal Produtor'), D.NP_ESPECIE, D.NP_SERIE,
               D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_DATA_EMISSAO, NULL, E.NOME, 0, D.ID_NOTA_ENTRADA_DOCUMENTOS,
               E.CPF_CNPJ, E.CODIGO_ENTIDADE, NULL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
               D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,
               D.SEQUENCIAL_ROMANEIO, 0, D.NP_CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
               D.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_VEN.ENTIDADE E, TALVO_PEC.PROPRIEDADE_RURAL PR
         WHERE E.ID_ENTIDADE(+) = D.NP_ID_ENTIDADE
           AND PR.ID_PROPRIEDADE_RURAL(+) = D.NP_ID_PROPRIEDADE_RURAL
           AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NOT NULL
           AND D.TIPO IN ('P', 'I')
        UNION ALL
        SELECT 'CT-e', CT.ESPECIE, CT.SERIE, CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO, NULL,
               NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
               NVL(F.CGC, C.CGC), NULL, NULL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
               D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,
               D.SEQUENCIAL_ROMANEIO, 0, CT.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
               D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
          FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_FIS.CTE CT, TALVO_MAT.NOTA_ENTRADA N,
               TALVO_MAT.FORNECEDOR F, TALVO_FIN.CLIENTE C
         WHERE CT.ID_CTE = D.ID_CTE
           AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
           AND F.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR
           AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE
           AND D.TIPO = 'C') T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA

-- name: InsereDocumento
INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS
       (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA,
        ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, TIPO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO,
        NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE,
        NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO, ID_CTE)
VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL,
        :NOTA_ENTRADA_RELACIONADA), DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA),
        :ID_NOTA_FISCAL_PRODUTOR, :ID_RECEBIMENTO_GADO, :TIPO, :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO,
        DECODE(:TIPO, 'P', :NP_MODELO_DOCUMENTO_FISCAL), DECODE(:TIPO, 'P', :ESPECIE),
        DECODE(:TIPO, 'P', :CHAVE_ACESSO), DECODE(:TIPO, 'P', :NUMERO_DOCUMENTO), DECODE(:TIPO, 'P', :SERIE),
        DECODE(:TIPO, 'P', :NP_ID_PROPRIEDADE_RURAL), DECODE(:TIPO, 'P', :NP_ID_ENTIDADE),
        DECODE(:TIPO, 'P', :DATA_EMISSAO), :ID_CTE)

-- name: AlteraDocumento
UPDATE TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS
   SET NOTA_ENTRADA_RELACIONADA = DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL, :NOTA_ENTRADA_RELACIONADA),
       NOTA_SAIDA_RELACIONADA = DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA),
       ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,
       VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       NP_MODELO_DOCUMENTO_FISCAL = DECODE(TIPO, 'P', :NP_MODELO_DOCUMENTO_FISCAL),
       NP_ESPECIE = DECODE(TIPO, 'P', :ESPECIE), NP_CHAVE_ACESSO = DECODE(TIPO, 'P', :CHAVE_ACESSO),
       NP_NUMERO_NOTA_FISCAL_PRODUTOR = DECODE(TIPO, 'P', :NUMERO_DOCUMENTO), NP_SERIE = DECODE(TIPO, 'P', :SERIE),
       NP_ID_PROPRIEDADE_RURAL = DECODE(TIPO, 'P', :NP_ID_PROPRIEDADE_RURAL),
       NP_ID_ENTIDADE = DECODE(TIPO, 'P', :NP_ID_ENTIDADE), NP_DATA_EMISSAO = DECODE(TIPO, 'P', :DATA_EMISSAO),
       ID_CTE = :ID_CTE
 WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS

-- name: ExcluiDocumento
begin delete from talvo_mat.nota_entrada_documentos where id_nota_entrada_documentos = :id; commit; end;

-- name: ValorPendente
SELECT NE.VALOR_TOTAL - SUM(NVL(T.VALOR_RATEIO, 0)) VALOR_RATEIO
  FROM TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA(+) = NE.SEQUENCIAL_NOTA_ENTRADA
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 GROUP BY NE.VALOR_TOTAL

-- name: RateioOutros
SELECT NVL(SUM(T.VALOR_RATEIO), 0)
  FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.ID_NOTA_ENTRADA_DOCUMENTOS <> :ID_NOTA_ENTRADA_DOCUMENTOS

-- name: FechamentoFreteFaturamento
SELECT NVL(P.FECHAMENTO_FRETE_FATURAMENTO, 0) FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: NotasRomaneio
select n.sequencial_nota_saida, n.sequencial_romaneio, r.transbordo_carga, r.possui_romaneio_transbordo,
       r.sequencial_romaneio_mestre
  from talvo_mat.nota_saida n, talvo_ven.romaneio r
 where r.sequencial_romaneio = n.sequencial_romaneio
   and ((nvl(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = :sequencial_romaneio)
        or (n.sequencial_romaneio = :sequencial_romaneio))
   and n.sequencial_nota_saida not in (select nvl(nota_saida_relacionada, -1)
                                         from talvo_mat.nota_entrada_documentos
                                        where sequencial_nota_entrada = :sequencial_nota_entrada)
   and (:nf_frete <> 1
        or not exists (select 1
                         from talvo_mat.nota_entrada_documentos d, talvo_mat.nota_entrada ne,
                              talvo_mat.categoria_nota_entrada cn
                        where d.nota_saida_relacionada = n.sequencial_nota_saida
                          and d.tipo = 'S'
                          and ne.sequencial_nota_entrada = d.sequencial_nota_entrada
                          and ne.sequencial_nota_entrada <> :sequencial_nota_entrada
                          and cn.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
                          and nvl(cn.frete, 0) = 1))
   and n.situacao not in ('C', 'R')
 order by n.sequencial_nota_saida

-- name: Q_InsereNotasRomaneioRef
begin
  insert into talvo_mat.nota_entrada_documentos
         (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada, tipo,
          sequencial_romaneio)
  values (talvo_mat.sq_nota_entrada_documentos.nextval, :sequencial_nota_entrada, null, :nota_saida_relacionada, 'S',
          :sequencial_romaneio);
end;

-- name: FreteJaReferenciado
select ne.especie, ne.nota_entrada, ne.serie, ne.data_entrada
  from talvo_mat.nota_entrada_documentos d, talvo_mat.nota_entrada ne, talvo_mat.categoria_nota_entrada cn
 where d.nota_saida_relacionada = :nota_saida_relacionada
   and d.tipo = 'S'
   and ne.sequencial_nota_entrada = d.sequencial_nota_entrada
   and ne.sequencial_nota_entrada <> :sequencial_nota_entrada
   and cn.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
   and nvl(cn.frete, 0) = 1

-- name: PropriedadeDoPecuarista
SELECT P.id_propriedade_rural
  FROM TALVO_VEN.RELACIONAMENTO_ENTIDADE R, TALVO_VEN.ENTIDADE E, TALVO_VEN.TIPO_ENTIDADE T,
       TALVO_PEC.PROPRIEDADE_RURAL P, TALVO_PEC.PECUARISTA PC
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = R.CODIGO_TIPO_RELACIONAMENTO
   AND T.CODIGO_TIPO_ENTIDADE = :codigo_entidade
   AND PC.ID_ENTIDADE = E.ID_ENTIDADE
   AND P.ID_PECUARISTA = PC.ID_PECUARISTA
   AND E.CODIGO_ENTIDADE = :pecuarista
   AND P.ID_PROPRIEDADE_RURAL = :id_propriedade_rural

-- name: DocumentoPropriedade
SELECT est.codigo_orgao_sefaz,
       nvl(p.cnpj_propriedade, nvl(decode(pec.possui_cnpj,0,pec.cpf_cnpj, pec.cnpj), talvo.so_numero(en.cpf_cnpj))) cpf_cnpj
  FROM TALVO_PEC.PROPRIEDADE_RURAL P, TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE CID, TALVO_MAT.ESTADO EST,
       TALVO_PEC.PECUARISTA PEC, TALVO_VEN.ENTIDADE EN
 WHERE CEP.CEP(+) = P.CEP
   AND CID.ID_CIDADE(+) = CEP.CODIGO_CIDADE
   AND EST.UF(+) = CID.UF
   AND PEC.ID_PECUARISTA(+) = P.ID_PECUARISTA
   AND EN.ID_ENTIDADE(+) = PEC.ID_ENTIDADE
   AND P.ID_PROPRIEDADE_RURAL = :id_propriedade_rural

-- A series or species left blank matches any: a number typed by hand leaves them empty (their edits are filled only by
-- the look-up), and compared as they stand they would match no note at all, so that a typed number could never be
-- related nor told why not (cancelled, denied, the note itself).
-- name: ContaNotasEntrada
SELECT COUNT(*) QUANTIDADE, MAX(X.SEQUENCIAL_NOTA_ENTRADA) SEQUENCIAL_NOTA_ENTRADA, MAX(X.SITUACAO) SITUACAO
  FROM (SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
          FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_FIN.CLIENTE C
         WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
           AND (c.cgc = :cgc or :cgc = 'null')
           AND N.NOTA_ENTRADA = :numero
           AND N.SERIE = NVL(:serie, N.SERIE)
           AND N.ESPECIE = NVL(:especie, N.ESPECIE)
        UNION ALL
        SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
          FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.FORNECEDOR F
         WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND (f.cgc = :cgc or :cgc = 'null')
           AND N.NOTA_ENTRADA = :numero
           AND N.SERIE = NVL(:serie, N.SERIE)
           AND N.ESPECIE = NVL(:especie, N.ESPECIE)) X

-- name: ContaNotasSaida
SELECT COUNT(*) QUANTIDADE, MAX(N.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA_SAIDA, MAX(N.SITUACAO) SITUACAO
  FROM TALVO_MAT.NOTA_SAIDA N
 WHERE n.nota_saida = :nota_saida
   AND N.SEQUENCIAL_ROMANEIO = decode(:romaneio, '', n.sequencial_romaneio, :romaneio)
   AND N.SERIE = decode(:serie, '', n.serie, :serie)
   AND N.ESPECIE = decode(:especie, '', n.especie, :especie)

-- name: JaRelacionadaEntrada
select 1 from talvo_mat.nota_entrada_documentos
 where sequencial_nota_entrada = :sequencial_nota_entrada and nota_entrada_relacionada = :nota_relacionada

-- name: JaRelacionadaSaida
select 1 from talvo_mat.nota_entrada_documentos
 where sequencial_nota_entrada = :sequencial_nota_entrada and nota_saida_relacionada = :nota_relacionada
