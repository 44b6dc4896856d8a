-- What the return wizard relies on: a return record, and the returned quantities and discounts on the order's lines.

CREATE OR REPLACE PACKAGE BODY TALVO_VEN.PKG_DEVOLUCAO_PEDIDO AS
    -- A return takes back what an invoice carried: never against one that was cancelled.
    PROCEDURE INCLUI_DEVOLUCAO(P_SEQUENCIAL_PEDIDO NUMBER, P_SEQUENCIAL_NOTA_SAIDA NUMBER,
                               P_CODIGO_MOTIVO_DEVOLUCAO NUMBER, P_SEQUENCIAL_PEDIDO_ABATIMENTO NUMBER,
                               P_TIPO_DEVOLUCAO VARCHAR2, P_ID_DEVOLUCAO_PEDIDO OUT NUMBER) IS
        V_NOTA NUMBER;
    BEGIN
        SELECT MAX(NOTA_SAIDA) INTO V_NOTA
          FROM TALVO_MAT.NOTA_SAIDA
         WHERE SEQUENCIAL_NOTA_SAIDA = P_SEQUENCIAL_NOTA_SAIDA
           AND SITUACAO = 'C';
        IF V_NOTA IS NOT NULL THEN
            RAISE_APPLICATION_ERROR(-20001, 'A nota fiscal ' || V_NOTA || ' do pedido ' || P_SEQUENCIAL_PEDIDO
                                    || ' está cancelada: não há devolução contra uma nota cancelada.');
        END IF;
        SELECT TALVO_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL INTO P_ID_DEVOLUCAO_PEDIDO FROM DUAL;
        INSERT INTO TALVO_VEN.DEVOLUCAO_PEDIDO
               (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO,
                SEQUENCIAL_PEDIDO_ABATIMENTO, TIPO_DEVOLUCAO, DATA, USUARIO)
        VALUES (P_ID_DEVOLUCAO_PEDIDO, P_SEQUENCIAL_PEDIDO, P_SEQUENCIAL_NOTA_SAIDA, P_CODIGO_MOTIVO_DEVOLUCAO,
                P_SEQUENCIAL_PEDIDO_ABATIMENTO, P_TIPO_DEVOLUCAO, SYSDATE, USER);
    END;

    -- A returned product must be a line of the returned order, and its return takes back at most what the line sold
    -- less what earlier returns took back: never a negative quantity or discount.
    PROCEDURE ATUALIZA_PEDIDO(ID_DEVOLUCAO_PEDIDO NUMBER, SEQUENCIAL_PEDIDO NUMBER, CODIGO_MOTIVO_DEVOLUCAO NUMBER,
                              SEQUENCIAL_PRODUTO NUMBER, TIPO_DEVOLUCAO VARCHAR2, DESCONTO NUMBER,
                              QUANTIDADE_DEVOLVIDA NUMBER, SEQUENCIAL_PEDIDO_ABATIMENTO NUMBER) IS
        V_PEDIDO NUMBER := SEQUENCIAL_PEDIDO;
        V_PRODUTO NUMBER := SEQUENCIAL_PRODUTO;
        V_MOTIVO NUMBER := CODIGO_MOTIVO_DEVOLUCAO;
        V_TIPO VARCHAR2(1) := TIPO_DEVOLUCAO;
        V_DESCONTO NUMBER := NVL(DESCONTO, 0);
        V_QUANTIDADE NUMBER := NVL(QUANTIDADE_DEVOLVIDA, 0);
        V_LINHAS NUMBER;
        V_VENDIDA NUMBER;
        V_DEVOLVIDA NUMBER;
        V_CODIGO VARCHAR2(20);
    BEGIN
        SELECT COUNT(*), NVL(SUM(I.QUANTIDADE), 0), NVL(SUM(I.QUANTIDADE_DEVOLVIDA), 0), MAX(P.CODIGO_PRODUTO)
          INTO V_LINHAS, V_VENDIDA, V_DEVOLVIDA, V_CODIGO
          FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO P
         WHERE I.SEQUENCIAL_PEDIDO = V_PEDIDO
           AND I.SEQUENCIAL_PRODUTO = V_PRODUTO
           AND P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO;
        IF V_LINHAS = 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Produto ' || V_PRODUTO || ' não pertence ao pedido ' || V_PEDIDO || '.');
        END IF;
        IF V_QUANTIDADE < 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Produto ' || V_CODIGO || ': a quantidade devolvida (' || V_QUANTIDADE
                                    || ') não pode ser negativa.');
        END IF;
        IF V_QUANTIDADE > V_VENDIDA - V_DEVOLVIDA THEN
            RAISE_APPLICATION_ERROR(-20001, 'Produto ' || V_CODIGO || ': a quantidade devolvida (' || V_QUANTIDADE
                                    || ') é maior que a que resta a devolver do pedido ' || V_PEDIDO || ' ('
                                    || (V_VENDIDA - V_DEVOLVIDA) || ' de ' || V_VENDIDA || ' vendidos).');
        END IF;
        IF V_DESCONTO < 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Produto ' || V_CODIGO || ': o desconto (' || V_DESCONTO
                                    || ') não pode ser negativo.');
        END IF;
        UPDATE TALVO_VEN.ITEM_PEDIDO I
           SET I.QUANTIDADE_DEVOLVIDA = NVL(I.QUANTIDADE_DEVOLVIDA, 0) + V_QUANTIDADE,
               I.DESCONTO = V_DESCONTO,
               I.CODIGO_MOTIVO_DEVOLUCAO = V_MOTIVO,
               I.TIPO_DEVOLUCAO = V_TIPO
         WHERE I.SEQUENCIAL_PEDIDO = V_PEDIDO
           AND I.SEQUENCIAL_PRODUTO = V_PRODUTO;
    END;
END;
/

-- The numbers of the order's outgoing invoices, separated by commas.
CREATE OR REPLACE FUNCTION TALVO_VEN.NOTAS_PEDIDO(P_SEQUENCIAL_PEDIDO NUMBER) RETURN VARCHAR2 IS
    V_NOTAS VARCHAR2(4000);
BEGIN
    FOR R IN (SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = P_SEQUENCIAL_PEDIDO
               ORDER BY NOTA_SAIDA) LOOP
        V_NOTAS := V_NOTAS || CASE WHEN V_NOTAS IS NOT NULL THEN ', ' END || R.NOTA_SAIDA;
    END LOOP;
    RETURN V_NOTAS;
END;
/

-- What a post-dated cheque still owes on a day: all of it, until it is settled.
CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_CHEQUE_PRE AS
    FUNCTION VALOR_ABERTO(P_ID_CHEQUE_PRE NUMBER, P_DATA DATE) RETURN NUMBER IS
        V_ABERTO NUMBER;
    BEGIN
        SELECT MAX(CASE WHEN DATA_BAIXA IS NOT NULL AND TRUNC(DATA_BAIXA) <= TRUNC(P_DATA) THEN 0
                        ELSE NVL(VALOR, 0) END)
          INTO V_ABERTO
          FROM TALVO_FIN.CHEQUE_PRE
         WHERE ID_CHEQUE_PRE = P_ID_CHEQUE_PRE;
        RETURN NVL(V_ABERTO, 0);
    END;
END;
/
