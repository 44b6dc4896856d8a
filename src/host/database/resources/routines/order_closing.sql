-- What closing and reopening an order rely on.

CREATE OR REPLACE PACKAGE BODY TALVO_VEN.PKG_PEDIDO AS
    -- The reason why the order may not be closed, or NULL.
    FUNCTION VALIDAR_PEDIDO(P_SEQUENCIAL_PEDIDO NUMBER) RETURN VARCHAR2 IS
        V_LINHAS NUMBER;
        V_SEM_PRECO NUMBER;
    BEGIN
        SELECT COUNT(*), SUM(CASE WHEN NVL(VALOR_UNITARIO, 0) <= 0 THEN 1 ELSE 0 END)
          INTO V_LINHAS, V_SEM_PRECO
          FROM TALVO_VEN.ITEM_PEDIDO
         WHERE SEQUENCIAL_PEDIDO = P_SEQUENCIAL_PEDIDO;
        IF V_LINHAS = 0 THEN
            RETURN 'Pedido sem itens.';
        ELSIF V_SEM_PRECO > 0 THEN
            RETURN 'Pedido possui itens sem preço de venda.';
        END IF;
        RETURN NULL;
    END;

    -- The stores' orders are made when a distribution order is approved, and so not while it waits for approval.
    PROCEDURE GERA_PEDIDO_DISTRIBUICAO_REDE(P_SEQUENCIAL_PEDIDO NUMBER) IS
        V_APROVADA NUMBER;
    BEGIN
        SELECT COUNT(*)
          INTO V_APROVADA
          FROM TALVO_VEN.PEDIDO
         WHERE SEQUENCIAL_PEDIDO = P_SEQUENCIAL_PEDIDO
           AND DISTRIBUICAO_REDE = 1
           AND SITUACAO = 'A';
        IF V_APROVADA > 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Geração dos pedidos da distribuição rede não disponível.');
        END IF;
    END;

    -- Removes the stores' orders that a distribution order generated.
    PROCEDURE DESFAZ_PEDIDO_DISTRIB_REDE(P_SEQUENCIAL_PEDIDO NUMBER) IS
    BEGIN
        DELETE FROM TALVO_VEN.ITEM_PEDIDO
         WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO
                                      WHERE SEQUENCIAL_PEDIDO_ORIGEM = P_SEQUENCIAL_PEDIDO);
        DELETE FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = P_SEQUENCIAL_PEDIDO;
    END;
END;
/
