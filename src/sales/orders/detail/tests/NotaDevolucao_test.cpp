#include "sales/orders/testing/PedidoTest.h"

namespace {

/// Invoice 8 is a customer's return, still open; invoice 9 is one that was finished. Both are of the sample's return
/// category 2, which asks for the occurrence bulletin.
struct NotaDevolucao : PedidoTest {
    NotaDevolucao()
    {
        Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA) "
            "SELECT 8, 4455, '1', 1, 104, 'A', 2, TRUNC(SYSDATE) FROM DUAL UNION ALL "
            "SELECT 9, 4460, '1', 1, 104, 'F', 2, TRUNC(SYSDATE) FROM DUAL");
    }

    TF_DigitacaoPedidoDetalhe& Abre()
    {
        auto& detalhe = AbrePedido(1);
        // Shown for an order that already names a returned invoice.
        detalhe.pnlNotaDevolucao.SetVisible(true);
        return detalhe;
    }
};

} // namespace

TEST_F(NotaDevolucao, AnOpenReturnIsNamedOnTheOrder)
{
    auto& detalhe = Abre();
    user.TypeAndLeave(detalhe.DBNotaDevolucao, "8");
    EXPECT_EQ(detalhe.MainTable["DESC_ENTRADA_DEV"].AsString(), "Nota: 4455 Série: 1");
    EXPECT_EQ(detalhe.MainTable["NRO_NOTA_DEV"].AsString(), "4455");
    EXPECT_TRUE(detalhe.NotaDevolucao_Ok);
}

TEST_F(NotaDevolucao, AFinishedOrUnknownInvoiceIsRefused)
{
    auto& detalhe = Abre();
    for (const char* nota : {"9", "77"}) {
        user.Expect("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por "
                    "favor Verifique!");
        user.TypeAndLeave(detalhe.DBNotaDevolucao, nota);
        EXPECT_FALSE(detalhe.NotaDevolucao_Ok);
        EXPECT_TRUE(detalhe.DBNotaDevolucao.Focused());
    }
}

TEST_F(NotaDevolucao, TheLookUpOffersTheCompanysOpenReturns)
{
    auto& detalhe = Abre();
    // The sample's return 111 of yesterday is open too.
    ExpectLookupAmong({8, 111}, 8);
    user.Press(detalhe.DBNotaDevolucao, Qt::Key_F3);
    EXPECT_EQ(detalhe.MainTable["NOTA_DEVOLUCAO"].Value(), 8);
    EXPECT_EQ(detalhe.MainTable["NRO_NOTA_DEV"].AsString(), "4455");
}
