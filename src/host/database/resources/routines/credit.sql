-- The customer's credit position, as the order screens read it.

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_CLIENTE AS
    FUNCTION LIMITE_CREDITO(P_CODIGO_CLIENTE NUMBER) RETURN NUMBER IS
        V_LIMITE NUMBER;
    BEGIN
        SELECT NVL(MAX(LIMITE_CREDITO), 0) INTO V_LIMITE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = P_CODIGO_CLIENTE;
        RETURN V_LIMITE;
    END;

    -- What the open titles still lack.
    FUNCTION VALOR_DEBITO(P_CODIGO_CLIENTE NUMBER) RETURN NUMBER IS
        V_DEBITO NUMBER;
    BEGIN
        SELECT NVL(SUM(VALOR - NVL(VALOR_RECEBIDO, 0)), 0)
          INTO V_DEBITO
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE CODIGO_CLIENTE = P_CODIGO_CLIENTE
           AND DATA_BAIXA IS NULL;
        RETURN V_DEBITO;
    END;

    -- The value of the customer's orders that are neither cancelled nor invoiced, in that company (any, for 0), but
    -- the order given (none, for 0).
    FUNCTION PEDIDOS_PENDENTES(P_CODIGO_CLIENTE NUMBER, P_CODIGO_EMPRESA NUMBER, P_SEQUENCIAL_PEDIDO NUMBER)
        RETURN NUMBER IS
        V_VALOR NUMBER;
    BEGIN
        SELECT NVL(SUM(TALVO_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(
                   IT.EXPEDIDO, IT.TIPO_UNIDADE_MEDIDA, IT.QUANTIDADE_PESO, IT.VALOR_UNITARIO, IT.QUANTIDADE_EXPEDIDO,
                   IT.QUANTIDADE, IT.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA,
                   PR.PESO_LIQUIDO, 0, 0, 0, 2)), 0)
          INTO V_VALOR
          FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO IT, TALVO_VEN.PRODUTO PR
         WHERE P.CODIGO_CLIENTE = P_CODIGO_CLIENTE
           AND P.SITUACAO NOT IN ('C', 'F')
           AND (NVL(P_CODIGO_EMPRESA, 0) = 0 OR P.CODIGO_EMPRESA = P_CODIGO_EMPRESA)
           AND P.SEQUENCIAL_PEDIDO <> NVL(P_SEQUENCIAL_PEDIDO, 0)
           AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND NVL(IT.ROTULO, ' ') <> 'CANCELADO'
           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO;
        RETURN V_VALOR;
    END;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_VEN.PKG_PEDIDO AS
    -- The due dates of the condition's instalments, counted from the delivery.
    FUNCTION VENCIMENTO_TITULOS(P_DATA_ENTREGA DATE, P_SEQUENCIAL_CONDICAO NUMBER, P_CODIGO_EMPRESA NUMBER)
        RETURN VARCHAR2 IS
        V_TEXTO VARCHAR2(4000);
    BEGIN
        FOR R IN (SELECT QUANTIDADE_DIAS DIAS
                    FROM TALVO_VEN.PARCELA_CONDICAO
                   WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = P_SEQUENCIAL_CONDICAO
                   ORDER BY NUMERO_PARCELA) LOOP
            IF V_TEXTO IS NOT NULL THEN
                V_TEXTO := V_TEXTO || ' - ';
            END IF;
            V_TEXTO := V_TEXTO || TO_CHAR(TRUNC(P_DATA_ENTREGA) + R.DIAS, 'DD/MM/YYYY');
        END LOOP;
        RETURN V_TEXTO;
    END;
END;
/

-- A request asks for a limit above zero. Once the credit department has approved or refused it, what was asked, why
-- and for whom stays as it was decided, and the request is not deleted: the decision is taken on it.
CREATE OR REPLACE TRIGGER TALVO_FIN.LIMITE_SOLICITACAO_DECIDIDA BEFORE INSERT OR UPDATE OR DELETE
ON TALVO_FIN.LIMITE_SOLICITACAO FOR EACH ROW
BEGIN
    IF (UPDATING OR DELETING) AND :OLD.SITUACAO IN ('A', 'C')
       AND (DELETING
            OR NVL(:OLD.VALOR_SOLICITADO, -1) <> NVL(:NEW.VALOR_SOLICITADO, -1)
            OR NVL(:OLD.MOTIVO, ' ') <> NVL(:NEW.MOTIVO, ' ')
            OR :OLD.CODIGO_CLIENTE <> :NEW.CODIGO_CLIENTE) THEN
        RAISE_APPLICATION_ERROR(-20001, 'Atenção! Esta solicitação de limite de crédito já foi '
                                || CASE :OLD.SITUACAO WHEN 'A' THEN 'aprovada' ELSE 'recusada' END
                                || ' e não pode mais ser alterada.');
    END IF;
    -- A request without its customer is refused for that first.
    IF NOT DELETING AND :NEW.CODIGO_CLIENTE IS NOT NULL
       AND (:NEW.VALOR_SOLICITADO IS NULL OR :NEW.VALOR_SOLICITADO <= 0) THEN
        RAISE_APPLICATION_ERROR(-20001, 'O Limite Solicitado deve ser maior que zero. Por favor, verifique!');
    END IF;
END;
/
