-- The approval level of a purchase order: its kind ('E' special, 'N' normal) and its number.
CREATE OR REPLACE FUNCTION TALVO_MAT.TIPO_ALCADA(P_ANO NUMBER, P_NUMERO NUMBER) RETURN VARCHAR2 IS
    V_TIPO VARCHAR2(1);
BEGIN
    SELECT MAX(TIPO_ALCADA) INTO V_TIPO
      FROM TALVO_MAT.ORDEM_COMPRA
     WHERE ANO_ORDEM_COMPRA = P_ANO AND NUMERO_ORDEM_COMPRA = P_NUMERO;
    RETURN V_TIPO;
END;
/

CREATE OR REPLACE FUNCTION TALVO_MAT.SEQUENCIAL_ALCADA(P_ANO NUMBER, P_NUMERO NUMBER) RETURN NUMBER IS
    V_ALCADA NUMBER;
BEGIN
    SELECT MAX(SEQUENCIAL_ALCADA) INTO V_ALCADA
      FROM TALVO_MAT.ORDEM_COMPRA
     WHERE ANO_ORDEM_COMPRA = P_ANO AND NUMERO_ORDEM_COMPRA = P_NUMERO;
    RETURN V_ALCADA;
END;
/

-- The payment forms of an order without a quotation: the conditions quoted in its purchase process, one after another.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_ORDEM_COMPRA AS
    FUNCTION concatena_forma_pagamento(p_numero NUMBER, p_ano NUMBER) RETURN VARCHAR2 IS
        V_TEXTO VARCHAR2(400);
    BEGIN
        FOR C IN (SELECT DISTINCT P.DESCRICAO
                    FROM TALVO_MAT.ORDEM_COMPRA O, TALVO_MAT.COTACAO_COMPRA Q,
                         TALVO_MAT.COTACAO_COMPRA_FORNECEDOR F, TALVO_MAT.CONDICAO_PAGAMENTO_COMPRA P
                   WHERE O.ANO_ORDEM_COMPRA = p_ano AND O.NUMERO_ORDEM_COMPRA = p_numero
                     AND Q.ANO_PROCESSO = O.ANO_PROCESSO AND Q.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                     AND F.SEQUENCIAL_COTACAO_COMPRA = Q.SEQUENCIAL_COTACAO_COMPRA
                     AND P.CODIGO_CONDICAO_PAGAMENTO = F.CODIGO_CONDICAO_PAGAMENTO
                   ORDER BY P.DESCRICAO) LOOP
            IF V_TEXTO IS NULL THEN
                V_TEXTO := C.DESCRICAO;
            ELSE
                V_TEXTO := V_TEXTO || ' / ' || C.DESCRICAO;
            END IF;
        END LOOP;
        RETURN V_TEXTO;
    END;
END;
/

-- What an incoming invoice delivers of its orders: each order item of a material that the note brings is received in
-- the note's quantity of that material.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_NOTA_ENTRADA AS
    PROCEDURE AtualizaOrdemCompra(p_sequencial_nota_entrada NUMBER) IS
    BEGIN
        UPDATE TALVO_MAT.ITEM_COMPRA I
           SET QUANTIDADE_RECEBIDA = NVL(I.QUANTIDADE_RECEBIDA, 0) +
                   (SELECT NVL(SUM(E.QUANTIDADE), 0) FROM TALVO_MAT.ITEM_ENTRADA E
                     WHERE E.SEQUENCIAL_NOTA_ENTRADA = p_sequencial_nota_entrada
                       AND E.CODIGO_MATERIAL = I.CODIGO_MATERIAL)
         WHERE EXISTS (SELECT 1 FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE O
                        WHERE O.SEQUENCIAL_NOTA_ENTRADA = p_sequencial_nota_entrada
                          AND O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA
                          AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA);
    END;
END;
/
