-- The database's part of the taxes of incoming items: what their shares of the note move in the distribution, and
-- what an item costs the stock.

CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_ITEM_ENTRADA AS
    -- The item's distribution follows its new shares of the note: what the discount takes off and the expenses add
    -- moves onto its last line.
    PROCEDURE ATUALIZAR_DISTRIBUICAO_FINANC(P_SEQUENCIAL_ITEM_ENTRADA NUMBER, P_OLD_DESCONTO_NOTA NUMBER,
                                            P_OLD_DESPESAS_ACESSORIAS NUMBER, P_NEW_DESCONTO_NOTA NUMBER,
                                            P_NEW_DESPESAS_ACESSORIAS NUMBER) IS
        V_DIFERENCA NUMBER;
    BEGIN
        V_DIFERENCA := (NVL(P_NEW_DESPESAS_ACESSORIAS, 0) - NVL(P_OLD_DESPESAS_ACESSORIAS, 0))
                     - (NVL(P_NEW_DESCONTO_NOTA, 0) - NVL(P_OLD_DESCONTO_NOTA, 0));
        IF V_DIFERENCA = 0 THEN
            RETURN;
        END IF;
        UPDATE TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
           SET O.VALOR = O.VALOR + V_DIFERENCA
         WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA =
               (SELECT MAX(L.ID_OBJETO_CUSTO_ITEM_ENTRADA)
                  FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA L, TALVO_MAT.ITEM_ENTRADA I
                 WHERE I.SEQUENCIAL_ITEM_ENTRADA = P_SEQUENCIAL_ITEM_ENTRADA
                   AND L.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                   AND L.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND L.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO);
    END;
END;
/

-- What the items of a material cost the stock on the note: goods and IPI, freight, ST and expenses, less the note's
-- discount and the taxes credited. The discount and products passed are the note's.
CREATE OR REPLACE FUNCTION TALVO_MAT.CALCULA_VALOR_UNITARIO(P_SEQUENCIAL_NOTA_ENTRADA NUMBER, P_CODIGO_MATERIAL NUMBER,
                                                           P_DESCONTO_NOTA NUMBER, P_TOTAL_PRODUTOS NUMBER)
RETURN NUMBER IS
    V_CUSTO NUMBER;
BEGIN
    SELECT SUM(NVL(I.VALOR_MERCADORIA, 0) + NVL(I.VALOR_IPI, 0) + NVL(I.VALOR_FRETE, 0)
               + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_ICMS_ST, 0) - NVL(I.DESCONTO_NOTA, 0)
               - DECODE(I.CREDITA_ICMS, 1, NVL(I.VALOR_ICMS_NFE, 0), 0)
               - DECODE(I.CREDITA_IPI, 1, NVL(I.VALOR_IPI_NFE, 0), 0)
               - DECODE(I.CREDITA_PIS, 1, NVL(I.VALOR_PIS_NFE, 0), 0)
               - DECODE(I.CREDITA_COFINS, 1, NVL(I.VALOR_COFINS_NFE, 0), 0))
      INTO V_CUSTO
      FROM TALVO_MAT.ITEM_ENTRADA I
     WHERE I.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA_ENTRADA
       AND I.CODIGO_MATERIAL = P_CODIGO_MATERIAL;
    RETURN ROUND(NVL(V_CUSTO, 0), 2);
END;
/

-- The DIFAL base and value of an item by its form: "U", one base, the goods at the differential; any other form,
-- the double base, the goods without the origin's ICMS grossed up by the internal rate, less the origin's ICMS.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_ITEM_ENTRADA AS
    FUNCTION CALCULA_BASE_DIF_ALIQUOTA(P_FORMA_CALCULO_DIFAL VARCHAR2, P_VALOR_MERCADORIA NUMBER,
                                       P_DIFERENCIAL_ALIQUOTA NUMBER, P_ALIQUOTA_ESTADO_ORIGEM NUMBER,
                                       P_ALIQUOTA_ICMS_INTERNO NUMBER, P_LIBERA_BASE_DIF_ALIQUOTA NUMBER,
                                       P_BASE_DIFERENCIAL_ALIQUOTA NUMBER) RETURN NUMBER IS
    BEGIN
        IF NVL(P_LIBERA_BASE_DIF_ALIQUOTA, 0) = 1 THEN
            RETURN NVL(P_BASE_DIFERENCIAL_ALIQUOTA, 0);
        END IF;
        IF NVL(P_FORMA_CALCULO_DIFAL, 'U') = 'U' THEN
            RETURN ROUND(NVL(P_VALOR_MERCADORIA, 0), 2);
        END IF;
        IF NVL(P_ALIQUOTA_ICMS_INTERNO, 0) >= 100 THEN
            RETURN 0;
        END IF;
        RETURN ROUND((NVL(P_VALOR_MERCADORIA, 0) - NVL(P_VALOR_MERCADORIA, 0) * NVL(P_ALIQUOTA_ESTADO_ORIGEM, 0) / 100)
                     / (1 - NVL(P_ALIQUOTA_ICMS_INTERNO, 0) / 100), 2);
    END;

    FUNCTION CALCULA_VALOR_DIF_ALIQUOTA(P_FORMA_CALCULO_DIFAL VARCHAR2, P_VALOR_MERCADORIA NUMBER,
                                        P_BASE_DIFERENCIAL_ALIQUOTA NUMBER, P_DIFERENCIAL_ALIQUOTA NUMBER,
                                        P_ALIQUOTA_ICMS_INTERNO NUMBER, P_ALIQUOTA_ESTADO_ORIGEM NUMBER) RETURN NUMBER IS
    BEGIN
        IF NVL(P_FORMA_CALCULO_DIFAL, 'U') = 'U' THEN
            RETURN ROUND(NVL(P_BASE_DIFERENCIAL_ALIQUOTA, 0) * NVL(P_DIFERENCIAL_ALIQUOTA, 0) / 100, 2);
        END IF;
        RETURN ROUND(NVL(P_BASE_DIFERENCIAL_ALIQUOTA, 0) * NVL(P_ALIQUOTA_ICMS_INTERNO, 0) / 100
                     - NVL(P_VALOR_MERCADORIA, 0) * NVL(P_ALIQUOTA_ESTADO_ORIGEM, 0) / 100, 2);
    END;
END;
/
