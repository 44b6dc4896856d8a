-- Invoicing a load list: its orders become outgoing invoices, with their lines and their receivable titles.

CREATE OR REPLACE PACKAGE BODY TALVO_VEN.PKG_NOTA_SAIDA AS
    -- The taxes of the lines of an invoice, or of its one line P_ITEM, from what each line holds: its value less its
    -- discount, its ICMS situation, rate and base reduction, the rule's ST margin and rate, its IPI rate and its
    -- PIS/COFINS situation and rates.
    PROCEDURE CALCULAR_TRIBUTOS(P_NOTA NUMBER, P_ITEM NUMBER) IS
    BEGIN
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           -- IPI is levied on the line's value by the product's rate: taxed (50) when it has one.
           SET CST_IPI = CASE WHEN ALIQUOTA_IPI > 0 THEN '50' END,
               BASE_IPI = CASE WHEN ALIQUOTA_IPI > 0 THEN TOTAL_ITEM - VALOR_DESCONTO ELSE 0 END,
               VALOR_IPI = ROUND((TOTAL_ITEM - VALOR_DESCONTO) * ALIQUOTA_IPI / 100, 2)
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           SET BASE_ICMS = TOTAL_ITEM - VALOR_DESCONTO
                           - ROUND((TOTAL_ITEM - VALOR_DESCONTO) * REDUCAO_BASE_ICMS / 100, 2)
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           SET VALOR_ICMS = ROUND(BASE_ICMS * ALIQUOTA_ICMS / 100, 2)
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
        -- A line under substitution (situations 10, 30 and 70) bears the ST of its value with IPI, raised by the
        -- rule's margin, at the destination's rate, less its own ICMS. A reduced base relieves the ICMS of the
        -- part that it leaves out, which the rule names the reason of.
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           SET BASE_ICMS_ST = CASE WHEN SUBSTR(CODIGO_SITUACAO_TRIBUTARIA, 2, 2) IN ('10', '30', '70')
                                    AND MVA_ICMS_ST IS NOT NULL
                                   THEN ROUND((TOTAL_ITEM - VALOR_DESCONTO + VALOR_IPI)
                                              * (1 + MVA_ICMS_ST / 100), 2)
                                   ELSE 0 END,
               VALOR_ICMS_DESONERADO = CASE WHEN MOTIVO_DESONERACAO_ICMS IS NOT NULL
                                             AND SUBSTR(CODIGO_SITUACAO_TRIBUTARIA, 2, 2) IN ('20', '70')
                                            THEN ROUND((TOTAL_ITEM - VALOR_DESCONTO) * ALIQUOTA_ICMS / 100, 2)
                                                 - VALOR_ICMS
                                            ELSE 0 END
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           SET VALOR_ICMS_ST = GREATEST(ROUND(BASE_ICMS_ST * NVL(ALIQUOTA_ICMS_ST, 0) / 100, 2) - VALOR_ICMS, 0)
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA)
           AND BASE_ICMS_ST > 0;
        -- PIS and COFINS of a taxed situation fall on the line's value, less its ICMS where the situation
        -- deducts it.
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA I
           SET BASE_PIS = CASE WHEN ALIQUOTA_PIS > 0 THEN TOTAL_ITEM - VALOR_DESCONTO
                               - NVL((SELECT DECODE(S.DEDUZ_ICMS_BASE_PIS, 1, I.VALOR_ICMS, 0)
                                        FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
                                       WHERE S.CODIGO_SITUACAO_PIS_COFINS = I.CST_PIS), 0) ELSE 0 END,
               BASE_COFINS = CASE WHEN ALIQUOTA_COFINS > 0 THEN TOTAL_ITEM - VALOR_DESCONTO
                                  - NVL((SELECT DECODE(S.DEDUZ_ICMS_BASE_COFINS, 1, I.VALOR_ICMS, 0)
                                           FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
                                          WHERE S.CODIGO_SITUACAO_PIS_COFINS = I.CST_COFINS), 0) ELSE 0 END
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
        UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
           SET VALOR_PIS = ROUND(BASE_PIS * ALIQUOTA_PIS / 100, 2),
               VALOR_COFINS = ROUND(BASE_COFINS * ALIQUOTA_COFINS / 100, 2)
         WHERE SEQUENCIAL_NOTA_SAIDA = P_NOTA
           AND SEQUENCIAL_ITEM_NOTA_SAIDA = NVL(P_ITEM, SEQUENCIAL_ITEM_NOTA_SAIDA);
    END;

    -- Invoices the approved orders of one load list, with their lines and taxes, and marks them and the list invoiced. Each instalment of the
    -- order's payment condition becomes a title numbered "order-instalment" in the company's form ("4931-01"): the
    -- print gives it the invoice's number in place of the order's. The invoice travels on the list's vehicle. The caller's
    -- transaction makes it all or nothing.
    PROCEDURE FATURAMENTO(P_SEQUENCIAL_ROMANEIO NUMBER) IS
        V_FATURADO NUMBER;
        V_NOTA NUMBER;
        V_TITULO NUMBER;
        V_TOTAL NUMBER;
        V_IPI NUMBER;
        V_RESTO NUMBER;
        V_FRETE NUMBER;
        V_DIFAL NUMBER;
        V_VALOR NUMBER;
        V_PARCELAS NUMBER;
        V_REGIAO NUMBER;
        V_VALOR_NOTA NUMBER;
    BEGIN
        SELECT NVL(MAX(FATURADO), -1)
          INTO V_FATURADO
          FROM TALVO_VEN.ROMANEIO
         WHERE SEQUENCIAL_ROMANEIO = P_SEQUENCIAL_ROMANEIO;
        IF V_FATURADO = -1 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Romaneio não encontrado!');
        ELSIF V_FATURADO = 1 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Romaneio já faturado!');
        END IF;

        FOR P IN (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,
                         P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_CATEGORIA_PEDIDO,
                         P.TIPO_FRETE, P.ID_ESPECIE_COBRANCA, P.CODIGO_REPRESENTANTE, NVL(P.VALOR_FRETE, 0) FRETE,
                         NVL(P.COBRAR_FRETE_VENDA, 0) COBRAR_FRETE, NVL(P.VALOR_SEGURO, 0) SEGURO,
                         P.OBSERVACAO_NOTA, P.OBSERVACAO_CORPO_NOTA,
                         NVL(P.DESCONTO_PROMOCIONAL, 0) + NVL(P.DESCONTO_CONCEDIDO, 0) + NVL(P.DESCONTO_ESPECIAL, 0)
                             DESCONTO
                    FROM TALVO_VEN.PEDIDO P
                   WHERE P.SEQUENCIAL_ROMANEIO = P_SEQUENCIAL_ROMANEIO
                     AND P.SITUACAO = 'A'
                   ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO) LOOP
            SELECT TALVO_MAT.SQ_NOTA_SAIDA.NEXTVAL INTO V_NOTA FROM DUAL;
            INSERT INTO TALVO_MAT.NOTA_SAIDA
                   (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,
                    SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, ESPECIE, SERIE, DATA_EMISSAO,
                    DATA_SAIDA, TIPO_FRETE, FRETE, OBSERVACOES, OBSERVACOES_CORPO, ESPECIE_VOLUMES, MARCA, ORIGEM,
                    ID_ESPECIE_COBRANCA, PLACA_VEICULO)
            SELECT V_NOTA, P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P_SEQUENCIAL_ROMANEIO, P.CODIGO_CLIENTE,
                   P.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_CATEGORIA_PEDIDO, 'F', 'NF', '1', TRUNC(SYSDATE),
                   TRUNC(SYSDATE), P.TIPO_FRETE, P.FRETE, P.OBSERVACAO_NOTA, P.OBSERVACAO_CORPO_NOTA, 'CAIXAS',
                   'PROPRIA', 'A', P.ID_ESPECIE_COBRANCA, R.PLACA_VEICULO
              FROM TALVO_VEN.ROMANEIO R
             WHERE R.SEQUENCIAL_ROMANEIO = P_SEQUENCIAL_ROMANEIO;

            -- A company that issues NF-e gets the electronic record of the invoice, in typing and in normal
            -- emission; the console numbers it when it is sent.
            INSERT INTO TALVO_NFE.NOTA_FISCAL
                   (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, ESPECIE, SERIE,
                    CODIGO_EMPRESA, ORIGEM, ID_ENTIDADE_DEST, DATA_EMISSAO, CATEGORIA)
            SELECT TALVO_NFE.SQ_NOTA_FISCAL.NEXTVAL, V_NOTA, 1, 'D', 1, 'NFE', NVL(VP.SERIE, '1'), P.CODIGO_EMPRESA,
                   'S', (SELECT MAX(C.ID_ENTIDADE) FROM TALVO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE),
                   SYSDATE, P.SEQUENCIAL_CATEGORIA_PEDIDO
              FROM TALVO_VEN.PARAMETROS VP
             WHERE VP.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND VP.UTILIZA_NFE = 1;
            UPDATE TALVO_MAT.NOTA_SAIDA
               SET ID_NOTA_FISCAL = (SELECT MAX(F.ID_NOTA_FISCAL)
                                       FROM TALVO_NFE.NOTA_FISCAL F
                                      WHERE F.SEQUENCIAL_NOTA = V_NOTA
                                        AND F.TIPO_DOCUMENTO = 1)
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;

            -- Each line is taxed by the ICMS rule of its product's group for the order's category and the region of
            -- the customer's state: its tax situation, its rate and its base reduction. A line without a rule bears
            -- no ICMS.
            SELECT MAX(E.CODIGO_REGIAO_UF)
              INTO V_REGIAO
              FROM TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E
             WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
               AND E.UF = C.UF;
            INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA
                   (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,
                    CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, TIPO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO,
                    VALOR_UNITARIO, ALIQUOTA_ICMS, ALIQUOTA_IPI, REDUCAO_BASE_ICMS, MVA_ICMS_ST, ALIQUOTA_ICMS_ST,
                    MOTIVO_DESONERACAO_ICMS, CODIGO_BENEFICIO_FISCAL, CST_PIS, CST_COFINS, ALIQUOTA_PIS,
                    ALIQUOTA_COFINS)
            SELECT TALVO_MAT.SQ_ITEM_NOTA_SAIDA.NEXTVAL, V_NOTA, IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PRODUTO,
                   NVL(G.CODIGO_SITUACAO_TRIBUTARIA, '000'),
                   NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA), IT.TIPO_UNIDADE_MEDIDA,
                   IT.QUANTIDADE,
                   DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0,
                          DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0), IT.QUANTIDADE),
                          IT.QUANTIDADE_PESO),
                   ROUND(IT.VALOR_UNITARIO * (1 - NVL(IT.DESCONTO, 0) / 100), 4),
                   NVL(G.ALIQUOTA, 0), NVL(PR.ALIQUOTA_IPI, 0), NVL(G.REDUCAO, 0),
                   -- The rule's ST margin and the destination's rate, its relief's reason and its benefit code; the
                   -- product's PIS/COFINS situation, whose rates a taxed one (01, 02) bears.
                   G.MVA_ICMS_ST, G.ALIQUOTA_DESTINO, G.MOTIVO_DESONERACAO_ICMS, G.CODIGO_BENEFICIO_FISCAL,
                   PR.CST_PIS_COFINS_SAIDA, PR.CST_PIS_COFINS_SAIDA,
                   CASE WHEN PR.CST_PIS_COFINS_SAIDA IN ('01', '02') THEN NVL(S.ALIQ_PIS_NAO_CUMULATIVO, 0)
                        ELSE 0 END,
                   CASE WHEN PR.CST_PIS_COFINS_SAIDA IN ('01', '02') THEN NVL(S.ALIQ_COFINS_NAO_CUMULATIVO, 0)
                        ELSE 0 END
              FROM TALVO_VEN.ITEM_PEDIDO IT, TALVO_VEN.PRODUTO PR, TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S,
                   (SELECT SEQUENCIAL_GRUPO_ICMS, MAX(CODIGO_SITUACAO_TRIBUTARIA) CODIGO_SITUACAO_TRIBUTARIA,
                           MAX(ALIQUOTA) ALIQUOTA, MAX(REDUCAO) REDUCAO, MAX(MVA_ICMS_ST) MVA_ICMS_ST,
                           MAX(ALIQUOTA_DESTINO) ALIQUOTA_DESTINO, MAX(MOTIVO_DESONERACAO_ICMS) MOTIVO_DESONERACAO_ICMS,
                           MAX(CODIGO_BENEFICIO_FISCAL) CODIGO_BENEFICIO_FISCAL
                      FROM TALVO_VEN.ITEM_GRUPO_ICMS
                     WHERE SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
                       AND DESTINO = V_REGIAO
                     GROUP BY SEQUENCIAL_GRUPO_ICMS) G
             WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
               AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
               AND G.SEQUENCIAL_GRUPO_ICMS(+) = PR.SEQUENCIAL_GRUPO_ICMS
               AND S.CODIGO_SITUACAO_PIS_COFINS(+) = PR.CST_PIS_COFINS_SAIDA;

            -- Priced by the kilogram unless sold by the unit of a product that is not measured in kilograms, as
            -- the order's own total is: a box of picanha is sold by the box and priced by its weight. The order's
            -- promotional, conceded and special discounts come off each line's value, which its taxes are levied on.
            UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
               SET TOTAL_ITEM = ROUND(CASE WHEN TIPO_UNIDADE_MEDIDA = 'U' AND CODIGO_UNIDADE_MEDIDA <> 'KG'
                                           THEN QUANTIDADE ELSE PESO_LIQUIDO END * VALOR_UNITARIO, 2)
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;
            UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
               SET VALOR_DESCONTO = ROUND(TOTAL_ITEM * P.DESCONTO / 100, 2)
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;
            TALVO_VEN.PKG_NOTA_SAIDA.CALCULAR_TRIBUTOS(V_NOTA, NULL);

            -- Freight that the order charges to the customer is paid with the goods: each line bears its share by
            -- its value, the last line what the rounding of the others left, and the invoice's value and its titles
            -- hold it. Freight that the order does not charge is in the price of the goods, as the invoice prints
            -- say ("FRETE INCLUSO NO VALOR DA MERCADORIA"): no line bears it and the value stays the goods'. The
            -- order's insurance is shared and held the same way.
            SELECT NVL(SUM(TOTAL_ITEM), 0) INTO V_TOTAL FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;
            V_FRETE := 0;
            IF P.COBRAR_FRETE = 1 THEN
                V_FRETE := P.FRETE;
            END IF;
            IF (V_FRETE > 0 OR P.SEGURO > 0) AND V_TOTAL > 0 THEN
                UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
                   SET VALOR_FRETE = ROUND(V_FRETE * TOTAL_ITEM / V_TOTAL, 2),
                       VALOR_SEGURO = ROUND(P.SEGURO * TOTAL_ITEM / V_TOTAL, 2)
                 WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;
                UPDATE TALVO_MAT.ITEM_NOTA_SAIDA I
                   SET VALOR_FRETE = V_FRETE - (SELECT NVL(SUM(O.VALOR_FRETE), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA O
                                                 WHERE O.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                                                   AND O.SEQUENCIAL_ITEM_NOTA_SAIDA <> I.SEQUENCIAL_ITEM_NOTA_SAIDA),
                       VALOR_SEGURO = P.SEGURO - (SELECT NVL(SUM(O.VALOR_SEGURO), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA O
                                                   WHERE O.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                                                     AND O.SEQUENCIAL_ITEM_NOTA_SAIDA <> I.SEQUENCIAL_ITEM_NOTA_SAIDA)
                 WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA
                   AND SEQUENCIAL_ITEM_NOTA_SAIDA = (SELECT MAX(L.SEQUENCIAL_ITEM_NOTA_SAIDA)
                                                       FROM TALVO_MAT.ITEM_NOTA_SAIDA L
                                                      WHERE L.SEQUENCIAL_NOTA_SAIDA = V_NOTA);
            END IF;

            -- A sale to a final consumer who pays no ICMS, in another state, owes that state the difference between
            -- its internal rate (the rule's destination rate) and the interstate one, on the whole value of the line.
            SELECT COUNT(*)
              INTO V_DIFAL
              FROM TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E
             WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
               AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND C.UF <> E.UF
               AND C.UF <> 'EX'
               AND TALVO.SO_NUMERO(C.INSCRICAO_ESTADUAL) IS NULL
               AND (C.TIPO_PESSOA = 'F' OR NVL(C.CONSUMIDOR_FINAL, 0) = 1);
            IF V_DIFAL > 0 THEN
                UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
                   SET BASE_ICMS_UF_DESTINO = TOTAL_ITEM - NVL(VALOR_DESCONTO, 0) + NVL(VALOR_IPI, 0)
                                              + NVL(VALOR_FRETE, 0) + NVL(VALOR_SEGURO, 0),
                       ALIQUOTA_ICMS_UF_DESTINO = ALIQUOTA_ICMS_ST
                 WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA
                   AND ALIQUOTA_ICMS - NVL(ALIQUOTA_FCP, 0) IN (4, 7, 12)
                   AND NVL(ALIQUOTA_ICMS_ST, 0) > ALIQUOTA_ICMS - NVL(ALIQUOTA_FCP, 0);
                UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
                   SET VALOR_ICMS_UF_DESTINO = ROUND(BASE_ICMS_UF_DESTINO
                                                     * (ALIQUOTA_ICMS_UF_DESTINO - ALIQUOTA_ICMS + NVL(ALIQUOTA_FCP, 0))
                                                     / 100, 2)
                 WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA
                   AND ALIQUOTA_ICMS_UF_DESTINO IS NOT NULL;
            END IF;

            SELECT NVL(SUM(TOTAL_ITEM), 0), NVL(SUM(VALOR_IPI), 0),
                   NVL(SUM(TOTAL_ITEM), 0) - NVL(SUM(VALOR_DESCONTO), 0) + NVL(SUM(VALOR_IPI), 0)
                   + NVL(SUM(VALOR_ICMS_ST), 0) + NVL(SUM(VALOR_FRETE), 0) + NVL(SUM(VALOR_SEGURO), 0)
              INTO V_TOTAL, V_IPI, V_VALOR_NOTA
              FROM TALVO_MAT.ITEM_NOTA_SAIDA
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;
            UPDATE TALVO_MAT.NOTA_SAIDA N
               SET TOTAL_PRODUTOS = V_TOTAL, VALOR_TOTAL = V_VALOR_NOTA, VALOR_TOTAL_IPI = V_IPI, FINALIDADE_NFE = 1,
                   FRETE = DECODE(P.COBRAR_FRETE, 1, (SELECT NVL(SUM(VALOR_FRETE), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                                       WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA), FRETE),
                   DESCONTO = P.DESCONTO,
                   DESCONTO_VALOR = (SELECT NVL(SUM(VALOR_DESCONTO), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                      WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   BASE_ICMS_SUBSTITUICAO = (SELECT NVL(SUM(BASE_ICMS_ST), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                              WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   IMPOSTO_ICMS_SUBSTITUICAO = (SELECT NVL(SUM(VALOR_ICMS_ST), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                                 WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   VALOR_ICMS_DESONERADO = (SELECT NVL(SUM(VALOR_ICMS_DESONERADO), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                             WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   VALOR_II = (SELECT NVL(SUM(VALOR_II), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   VALOR_PIS = (SELECT NVL(SUM(VALOR_PIS), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                 WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   VALOR_COFINS = (SELECT NVL(SUM(VALOR_COFINS), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                    WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   BASE_ICMS = (SELECT NVL(SUM(BASE_ICMS), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                 WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA AND I.ALIQUOTA_ICMS > 0),
                   IMPOSTO_ICMS = (SELECT NVL(SUM(VALOR_ICMS), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                    WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   PESO_LIQUIDO = (SELECT NVL(SUM(PESO_LIQUIDO), 0) FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                    WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA),
                   PESO_BRUTO = (SELECT NVL(SUM(I.PESO_LIQUIDO + NVL(PR.PESO_BRUTO - PR.PESO_LIQUIDO, 0)
                                                 * DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, 0)), 0)
                                   FROM TALVO_MAT.ITEM_NOTA_SAIDA I, TALVO_VEN.PRODUTO PR
                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                                    AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO),
                   QUANTIDADE_VOLUMES = (SELECT NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, 0)), 0)
                                           FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                                          WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA)
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA;

            -- The NF-e's own items, when the invoice has its electronic record.
            FOR L IN (SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA
                        FROM TALVO_MAT.ITEM_NOTA_SAIDA I
                       WHERE I.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                         AND EXISTS (SELECT 1 FROM TALVO_NFE.NOTA_FISCAL F
                                      WHERE F.SEQUENCIAL_NOTA = V_NOTA AND F.TIPO_DOCUMENTO = 1)
                       ORDER BY I.SEQUENCIAL_ITEM_NOTA_SAIDA) LOOP
                TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(L.SEQUENCIAL_ITEM_NOTA_SAIDA, 'F', 0);
            END LOOP;

            -- The ICMS debited, by the nature of operation of the lines and their rate.
            INSERT INTO TALVO_MAT.TRIBUTACAO_NOTA_SAIDA
                   (SEQUENCIAL_NOTA_SAIDA, TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
                    ALIQUOTA, IMPOSTO_DEBITADO)
            SELECT V_NOTA, 1, 1, CODIGO_NATUREZA_OPERACAO, SUM(BASE_ICMS), ALIQUOTA_ICMS, SUM(VALOR_ICMS)
              FROM TALVO_MAT.ITEM_NOTA_SAIDA
             WHERE SEQUENCIAL_NOTA_SAIDA = V_NOTA
             GROUP BY CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS;

            -- The last instalment takes what the rounding of the others left.
            SELECT COUNT(*)
              INTO V_PARCELAS
              FROM TALVO_VEN.PARCELA_CONDICAO
             WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO;
            V_RESTO := V_VALOR_NOTA;
            FOR C IN (SELECT NUMERO_PARCELA, NVL(QUANTIDADE_DIAS, 0) DIAS, PERCENTUAL
                        FROM TALVO_VEN.PARCELA_CONDICAO
                       WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                       ORDER BY NUMERO_PARCELA) LOOP
                IF C.NUMERO_PARCELA = V_PARCELAS THEN
                    V_VALOR := V_RESTO;
                ELSE
                    V_VALOR := ROUND(V_VALOR_NOTA * NVL(C.PERCENTUAL, 100 / V_PARCELAS) / 100, 2);
                END IF;
                V_RESTO := V_RESTO - V_VALOR;
                SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL INTO V_TITULO FROM DUAL;
                -- The title is collected where the order's charge species says: its bank, the company's account
                -- for it, its kind of title and its budget item.
                INSERT INTO TALVO_FIN.TITULO_RECEBER
                       (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,
                        CODIGO_CLIENTE, CODIGO_CEDENTE, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,
                        SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, CODIGO_INDICE, CODIGO_BANCO,
                        SEQUENCIAL_CONTA_CORRENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
                        SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, DATA_CRIACAO, USUARIO_CRIACAO, SITUACAO,
                        SITUACAO_DUPLICATA)
                SELECT V_TITULO, TALVO_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(P.CODIGO_EMPRESA,
                           P.NUMERO_PEDIDO, C.NUMERO_PARCELA), 'F', P.CODIGO_EMPRESA, P.CODIGO_EMPRESA,
                       P.CODIGO_CLIENTE, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.ID_ESPECIE_COBRANCA,
                       E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_EMPENHO, CFG.MOEDA_NACIONAL, E.CODIGO_BANCO,
                       (SELECT MAX(CE.SEQUENCIAL_CONTA_CORRENTE)
                          FROM TALVO_FIN.CONTA_CORRENTE_ESPECIE CE
                         WHERE CE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                           AND CE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA),
                       TRUNC(SYSDATE), TRUNC(SYSDATE) + C.DIAS, TRUNC(SYSDATE) + C.DIAS, V_VALOR, V_NOTA,
                       P_SEQUENCIAL_ROMANEIO, SYSDATE, USER, 'A', 'G'
                  FROM TALVO.CONFIG_TALVO CFG, TALVO_FIN.ESPECIE_COBRANCA E
                 WHERE E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA;
                INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER
                       (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)
                VALUES (V_TITULO, P.SEQUENCIAL_PEDIDO, V_NOTA);
            END LOOP;

            UPDATE TALVO_VEN.PEDIDO
               SET SITUACAO = 'F', DATA_FATURAMENTO = SYSDATE
             WHERE SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO;
        END LOOP;

        UPDATE TALVO_VEN.ROMANEIO
           SET FATURADO = 1, DATA_FATURAMENTO = SYSDATE
         WHERE SEQUENCIAL_ROMANEIO = P_SEQUENCIAL_ROMANEIO;
    END;
END;
/

-- A line of an outgoing invoice takes its CFOP from the ICMS rule of its product's group for the invoice's order
-- category and the region of the recipient's state (the customer's, or the supplier's that goods go back to), the rule
-- that gives it its tax situation and rate; without one, or when the rule names none, from the nature of operation of
-- the invoice's order. A CFOP given with the line stands.
CREATE OR REPLACE TRIGGER TALVO_MAT.ITEM_NOTA_SAIDA_NATUREZA BEFORE INSERT ON TALVO_MAT.ITEM_NOTA_SAIDA FOR EACH ROW
BEGIN
    IF :NEW.CODIGO_NATUREZA_OPERACAO IS NULL THEN
        SELECT NVL(MAX(G.CODIGO_NATUREZA_OPERACAO), MAX(P.CODIGO_NATUREZA_OPERACAO))
          INTO :NEW.CODIGO_NATUREZA_OPERACAO
          FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C, TALVO_MAT.FORNECEDOR FO,
               TALVO_MAT.ESTADO E, TALVO_VEN.PRODUTO PR, TALVO_VEN.ITEM_GRUPO_ICMS G
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :NEW.SEQUENCIAL_NOTA_SAIDA
           AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO
           AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE
           AND FO.CODIGO_FORNECEDOR(+) = DECODE(N.CODIGO_CLIENTE, NULL, N.CODIGO_FORNECEDOR)
           AND E.UF(+) = NVL(C.UF, FO.UF)
           AND PR.SEQUENCIAL_PRODUTO(+) = :NEW.SEQUENCIAL_PRODUTO
           AND G.SEQUENCIAL_GRUPO_ICMS(+) = PR.SEQUENCIAL_GRUPO_ICMS
           AND G.SEQUENCIAL_CATEGORIA_PEDIDO(+) = N.SEQUENCIAL_CATEGORIA_PEDIDO
           AND G.DESTINO(+) = E.CODIGO_REGIAO_UF;
    END IF;
END;
/

-- The natures of operation of an outgoing invoice: the CFOPs of its goods, invoiced or typed, or of its services when
-- it sells none.
CREATE OR REPLACE VIEW TALVO_VEN.NATUREZA_NOTA_SAIDA AS
SELECT I.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_NATUREZA_OPERACAO
  FROM TALVO_MAT.ITEM_NOTA_SAIDA I
 WHERE I.CODIGO_NATUREZA_OPERACAO IS NOT NULL
UNION
SELECT S.SEQUENCIAL_NOTA_SAIDA, S.CODIGO_NATUREZA_OPERACAO
  FROM TALVO_MAT.ITEM_NOTA_SERVICO S
 WHERE S.CODIGO_NATUREZA_OPERACAO IS NOT NULL
   AND (NVL(S.TIPO, 'P') = 'P'
        OR NOT EXISTS (SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO G
                        WHERE G.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND NVL(G.TIPO, 'P') = 'P'
                          AND G.CODIGO_NATUREZA_OPERACAO IS NOT NULL));

-- The nature of operation of an outgoing invoice as its prints and screens show it: each of its CFOPs once, in rising
-- order, joined by "/" when they are several ("5101/5405"), a sub-nature with its decimal ("5101.1"); nothing when no
-- line names one.
CREATE OR REPLACE FUNCTION TALVO_VEN.CODIGO_NATUREZA(P_SEQUENCIAL_NOTA_SAIDA NUMBER) RETURN VARCHAR2 IS
    V_CODIGO VARCHAR2(200);
BEGIN
    FOR R IN (SELECT CODIGO_NATUREZA_OPERACAO
                FROM TALVO_VEN.NATUREZA_NOTA_SAIDA
               WHERE SEQUENCIAL_NOTA_SAIDA = P_SEQUENCIAL_NOTA_SAIDA
               ORDER BY CODIGO_NATUREZA_OPERACAO) LOOP
        V_CODIGO := V_CODIGO || CASE WHEN V_CODIGO IS NOT NULL THEN '/' END
                    || CASE WHEN R.CODIGO_NATUREZA_OPERACAO = TRUNC(R.CODIGO_NATUREZA_OPERACAO)
                            THEN TO_CHAR(R.CODIGO_NATUREZA_OPERACAO, 'FM9999')
                            ELSE TO_CHAR(R.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END;
    END LOOP;
    RETURN V_CODIGO;
END;
/

-- The name of that nature of operation: the name of each of its CFOPs, in the same order, joined by "/".
CREATE OR REPLACE FUNCTION TALVO_VEN.DESCRICAO_NATUREZA(P_SEQUENCIAL_NOTA_SAIDA NUMBER) RETURN VARCHAR2 IS
    V_DESCRICAO VARCHAR2(2000);
BEGIN
    FOR R IN (SELECT NVL(NO.NOME, NO.DESCRICAO) NOME
                FROM TALVO_VEN.NATUREZA_NOTA_SAIDA X, TALVO_MAT.NATUREZA_OPERACAO NO
               WHERE X.SEQUENCIAL_NOTA_SAIDA = P_SEQUENCIAL_NOTA_SAIDA
                 AND NO.CODIGO_NATUREZA_OPERACAO(+) = X.CODIGO_NATUREZA_OPERACAO
               ORDER BY X.CODIGO_NATUREZA_OPERACAO) LOOP
        V_DESCRICAO := V_DESCRICAO || CASE WHEN V_DESCRICAO IS NOT NULL THEN '/' END || R.NOME;
    END LOOP;
    RETURN V_DESCRICAO;
END;
/

-- An outgoing invoice's number is a whole number, never negative, kept beside the invoice with its company, species
-- and series (as the authority reads it: "1", "01" and "001" are one series), where the unique key refuses a number that another invoice of theirs has: a number typed in the print
-- dialog, a sequence behind what was printed or two workstations at once number no invoice twice.
CREATE OR REPLACE TRIGGER TALVO_MAT.NOTA_SAIDA_NUMERO_UNICO
AFTER INSERT OR UPDATE OF NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE OR DELETE ON TALVO_MAT.NOTA_SAIDA FOR EACH ROW
BEGIN
    IF NOT INSERTING THEN
        DELETE FROM TALVO_MAT.NOTA_SAIDA_NUMERO WHERE SEQUENCIAL_NOTA_SAIDA = :OLD.SEQUENCIAL_NOTA_SAIDA;
    END IF;
    -- 0 is what an edition that prints the stored number records for an invoice that had none: it names no invoice.
    IF NOT DELETING AND NVL(:NEW.NOTA_SAIDA, 0) <> 0 THEN
        IF :NEW.NOTA_SAIDA < 0 OR :NEW.NOTA_SAIDA <> TRUNC(:NEW.NOTA_SAIDA) THEN
            RAISE_APPLICATION_ERROR(-20001, 'O número da nota fiscal deve ser um número inteiro positivo: '
                                            || TO_CHAR(:NEW.NOTA_SAIDA) || '.');
        END IF;
        INSERT INTO TALVO_MAT.NOTA_SAIDA_NUMERO (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, NOTA_SAIDA)
        VALUES (:NEW.SEQUENCIAL_NOTA_SAIDA, NVL(:NEW.CODIGO_EMPRESA, 0),
                NVL(UPPER(TALVO.NUMERO_CHAVE(:NEW.ESPECIE)), '-'), NVL(TALVO.SERIE_CHAVE(:NEW.SERIE), '-'),
                :NEW.NOTA_SAIDA);
    END IF;
END;
/
