/*
 * Checks the limit per order and the customer's credit limit as the order form judges them. Limits
 * and blocking flags are written straight to the tables, and then the form's own methods are asked
 * whether a further amount would go beyond them. For the limit per order the credit query is
 * reopened by hand with the order's values, since the form's answer rests on it.
 */
#include "sales/orders/testing/PedidoTest.h"

namespace {

/// Order 6, of 9.538,32, is of store 102 of the network whose head office is 101.
struct LimitePedido : PedidoTest {
    // Writes both limits before opening the order and running the credit query, so that the query
    // sees them. The returned form is still open; a caller that needs another one calls Descarta
    // first.
    TF_DigitacaoPedidoDetalhe& Abre(double limiteLoja, double limiteMatriz)
    {
        Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_PEDIDO = " + FloatToStr(limiteLoja) + " WHERE CODIGO_CLIENTE = 102");
        Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_PEDIDO = " + FloatToStr(limiteMatriz) + " WHERE CODIGO_CLIENTE = 101");
        auto& detalhe = AbrePedido(6);
        const TDataSet& pedido = *detalhe.MainTable;
        detalhe.Q_Credito_Cliente.Reopen({{"CODIGO_CLIENTE", 102},
                                          {"SEQUENCIAL_CATEGORIA_PEDIDO", pedido["SEQUENCIAL_CATEGORIA_PEDIDO"]},
                                          {"DATA_ENTREGA", pedido["DATA_ENTREGA"]},
                                          {"SEQUENCIAL_CONDICAO_PAGAMENTO", pedido["SEQUENCIAL_CONDICAO_PAGAMENTO"]},
                                          {"CODIGO_EMPRESA", pedido["CODIGO_EMPRESA"]}});
        return detalhe;
    }
};

} // namespace

TEST_F(LimitePedido, TheStoreWithoutALimitOfItsOwnTakesTheHeadOfficesAndBelowZeroHasNone)
{
    struct Caso {
        double loja, matriz, pendente;
        bool ultrapassa;
    };
    // The amount is added to the order's 9.538,32. With 500 it makes 10.038,32, above the head
    // office's 10.000; with 400 it makes 9.938,32, within it. A store limit of -5 switches the
    // check off despite the head office's 10.000. With 9.600 of its own, the store fails at
    // 9.638,32. Zero on both sides means no limit, even for a million.
    const Caso casos[] = {
        {0, 10000, 500, true}, {0, 10000, 400, false}, {-5, 10000, 500, false},
        {9600, 0, 100, true},  {0, 0, 1e6, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.loja << " " << caso.matriz << " " << caso.pendente);
        auto& detalhe = Abre(caso.loja, caso.matriz);
        EXPECT_EQ(detalhe.UltrapassouLimitePedido(caso.pendente), caso.ultrapassa);
        Descarta();
    }
}

TEST_F(LimitePedido, ACardOrderHasNoLimitPerOrder)
{
    // Making the charge type a card one is all that changes: 9.538,32 plus 5.000 would otherwise
    // pass the head office's 10.000.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO = 'CT' WHERE ID_ESPECIE_COBRANCA = 2");
    auto& detalhe = Abre(0, 10000);
    EXPECT_FALSE(detalhe.UltrapassouLimitePedido(5000));
}

TEST_F(LimitePedido, CreditIsRefusedOnlyWhereTheCategoryAndTheCustomerBothBlock)
{
    // Of 104's 30.000 of credit its title and its two open orders take 27.931.
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 30000 WHERE CODIGO_CLIENTE = 104");
    auto& detalhe = AbrePedido(1);
    // What is left is 30.000 - 27.931 = 2.069, so 2.100 goes beyond it and the 2.000 tried below
    // does not.
    EXPECT_TRUE(detalhe.UltrapassouLimiteCredito(true, 2100));
    // The same check also leaves the available credit, 2.069, in the item query for the screen to
    // show.
    EXPECT_EQ(detalhe.Q_Item_Pedido["LIMITE_CREDITO_CLIENTE"].AsFloat(), 30000 - 7480 - 9266 - 11185);
    EXPECT_FALSE(detalhe.UltrapassouLimiteCredito(false, 2000));
    // The header's own save adds nothing.
    EXPECT_FALSE(detalhe.UltrapassouLimiteCredito(false, 0));

    // The form stays open while the flag changes, so the answer must follow the table as it is now
    // and not as it was on opening.
    Sql("UPDATE TALVO_FIN.CLIENTE SET BLOQUEIO_LIMITE = 0 WHERE CODIGO_CLIENTE = 104");
    EXPECT_FALSE(detalhe.UltrapassouLimiteCredito(false, 2100));
    // The customer's block is put back before the category's is lifted; otherwise the last check
    // could not tell which of the two let the amount through.
    Sql("UPDATE TALVO_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1 WHERE CODIGO_CLIENTE = 104");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 0");
    EXPECT_FALSE(detalhe.UltrapassouLimiteCredito(false, 2100));
}
