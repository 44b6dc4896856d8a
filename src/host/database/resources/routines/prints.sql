-- What the outgoing-invoice prints ask of the database besides their queries.

-- The state registration as the invoice prints it: São Paulo's twelve digits in groups of three, any other as stored.
CREATE OR REPLACE FUNCTION TALVO.FORMATA_RG_INSCRICAO(P_INSCRICAO VARCHAR2, P_TIPO_PESSOA VARCHAR2, P_UF VARCHAR2)
    RETURN VARCHAR2 IS
    V_DIGITOS VARCHAR2(40);
BEGIN
    IF P_INSCRICAO IS NULL THEN
        RETURN NULL;
    END IF;
    V_DIGITOS := TRANSLATE(P_INSCRICAO, '0./- ', '0');
    IF P_UF = 'SP' AND P_TIPO_PESSOA = 'J' AND LENGTH(V_DIGITOS) = 12 THEN
        RETURN SUBSTR(V_DIGITOS, 1, 3) || '.' || SUBSTR(V_DIGITOS, 4, 3) || '.' || SUBSTR(V_DIGITOS, 7, 3) || '.' ||
               SUBSTR(V_DIGITOS, 10, 3);
    END IF;
    RETURN P_INSCRICAO;
END;
/

-- The product rows of outgoing invoices, as the classification lists of the prints read them.
CREATE OR REPLACE VIEW TALVO_VEN.ITEM_SAIDA_PRODUTO AS
SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_ITEM_PEDIDO,
       I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM
  FROM TALVO_MAT.ITEM_NOTA_SAIDA I;
