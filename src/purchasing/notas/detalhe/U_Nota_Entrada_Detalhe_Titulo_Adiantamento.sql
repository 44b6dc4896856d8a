--The advance and contract titles of the supplier family that still have something to pay,
    in the company group.--name : Q_Titulo_Adiantamento SELECT /*PRG 1766*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR,
    T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, T.DATA_BAIXA, T.CODIGO_FORNECEDOR,
    T.VALOR -
        (NVL((SELECT SUM(V.VALOR_PAGO)
                  FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR),
             0) +
         NVL(TALVO_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(T.SEQUENCIAL_TITULO_PAGAR), 0) +
         NVL(TALVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0)) VALOR_ABERTO,
    NVL((SELECT SUM(TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))
             FROM TALVO_FIN.ADIANTAMENTO_RESARCIMENTO AR,
         TALVO_FIN.TITULO_RECEBER R WHERE AR.ID_ADIANTAMENTO_FORNECEDOR =
             A.ID_ADIANTAMENTO_FORNECEDOR AND R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER),
        0) RESSARCIMENTO_ABERTO,
    DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P',
           'Previsões') DESCRICAO_ORIGEM,
    F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
    CASE WHEN NVL(A.ANO_ORDEM_COMPRA, 0)<> 0 AND NVL(A.NUMERO_ORDEM_COMPRA, 0)<> 0 THEN A.ANO_ORDEM_COMPRA ||
        '/' || A.NUMERO_ORDEM_COMPRA END OC,
    A.ANO_ORDEM_COMPRA, A.NUMERO_ORDEM_COMPRA FROM TALVO_FIN.TITULO_PAGAR T, TALVO_MAT.FORNECEDOR F,
    TALVO_FIN.ADIANTAMENTO_FORNECEDOR A WHERE T.ORIGEM
    IN('A', 'T') AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR AND A.SEQUENCIAL_TITULO_PAGAR(+) =
        T.SEQUENCIAL_TITULO_PAGAR
            AND(F.CGC =
                    : CGC_FORNECEDOR OR F.CGC_MATRIZ = (SELECT MAX(X.CGC_MATRIZ)
                                                            FROM TALVO_MAT.FORNECEDOR X WHERE X.CGC =
                                                            : CGC_FORNECEDOR)
                                                           OR F.CGC = (SELECT MAX(X.CGC_MATRIZ)
                                                                           FROM TALVO_MAT.FORNECEDOR X WHERE X.CGC =
                                                                           : CGC_FORNECEDOR) OR F.CGC_MATRIZ =
                        : CGC_FORNECEDOR)
                AND((NOT EXISTS(SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR =
                                    T.SEQUENCIAL_TITULO_PAGAR) AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL) OR T.VALOR >
                    NVL((SELECT SUM(V.VALOR_PAGO) FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR =
                             T.SEQUENCIAL_TITULO_PAGAR),
                        0) +
                        NVL(TALVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0))
                    AND(T.CODIGO_EMPRESA =
                            : CODIGO_EMPRESA OR
                                  T.CODIGO_EMPRESA IN(SELECT FL.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL FL WHERE
                                                          FL.CODIGO_EMPRESA_FILIAL =
                                                          : CODIGO_EMPRESA)
                                      OR T.CODIGO_EMPRESA IN(SELECT FL.CODIGO_EMPRESA_FILIAL FROM
                                                                 TALVO_FIS.FILIAL FL WHERE FL.CODIGO_EMPRESA =
                                                                 : CODIGO_EMPRESA OR FL.CODIGO_EMPRESA IN(
                                                                     SELECT FM.CODIGO_EMPRESA FROM TALVO_FIS
                                                                         .FILIAL FM WHERE FM.CODIGO_EMPRESA_FILIAL =
                                                                         : CODIGO_EMPRESA))) AND T.VALOR
            - (NVL((SELECT SUM(V.VALOR_PAGO)
                        FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR),
                   0) +
               NVL(TALVO_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(T.SEQUENCIAL_TITULO_PAGAR), 0) +
               NVL(TALVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0)) >
        0 ORDER BY A.ANO_ORDEM_COMPRA,
                     A.NUMERO_ORDEM_COMPRA

                     -- name : VinculaTitulo UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA =
    : SEQUENCIAL_NOTA_ENTRADA WHERE SEQUENCIAL_TITULO_PAGAR = : SEQUENCIAL_TITULO_PAGAR
