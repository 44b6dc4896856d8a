/*
 * Checks the arithmetic of a product mix, first as plain functions and then through the order
 * form. The remainder is the negotiated quantity less what the lines count, and calculating lowers
 * the line prices to their minimum. The form tests share an order whose lines exactly meet the
 * forecast; a test that needs a shortfall raises the forecast before opening it or types a new
 * one.
 */
#include "sales/orders/detail/Mix.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "sales/orders/testing/PedidoTest.h"

TEST(Mix, TheRemainderCountsTheLinesInWholeUnitsTiesToEven)
{
    // The lines are rounded before they are subtracted: 99.5 becomes 100 and leaves 0, while 98.5
    // becomes 98 and leaves 2. Lines beyond the forecast, 120 of 100, give 0 and never a negative
    // remainder.
    EXPECT_EQ(RestanteMix(100, 99.5), 0);
    EXPECT_EQ(RestanteMix(100, 98.5), 2);
    EXPECT_EQ(RestanteMix(100, 120), 0);
    EXPECT_EQ(RestanteMix(0, 0), 0);
}

TEST(Mix, RoundsAndCutsPrices)
{
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(4, 10.12345), 10.1234);
    // Ties go to the even digit as seen in decimal: 2.675 gives 2.68 and 2.665 gives 2.66. The
    // double nearest to 2.675 lies slightly below it, so rounding the raw binary value would give
    // 2.67.
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(2, 2.675), 2.68);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::Arredondar(2, 2.665), 2.66);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncarCasas(2, 9.999), 9.99);
    // Cutting goes towards zero, for negative values too: -1.23456 keeps -1.2345 and does not drop
    // to -1.2346.
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncarCasas(4, -1.23456), -1.2345);
}

namespace {

/// Order 1 is on table 1, made a product mix: its lines, 5 boxes of 1001 and 120 kg of 2001, count 7 units.
struct MixPedido : PedidoTest {
    // Turns table 1 into a product mix and sets the forecast to the 7 units that the lines make,
    // so the remainder starts at 0. It runs ahead of each test's body, which may still change the
    // forecast before opening the order.
    MixPedido()
    {
        Sql("UPDATE TALVO_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, TIPO_QTDE_NEGOCIADA = 'P' "
            "WHERE SEQUENCIAL_TABELA_PRECO = 1");
        AlteraPedido(1, "QUANTIDADE_PREVISTA = 7");
    }

    // Reads the price saved for the line, not the one on the screen, so it shows whether
    // calculating wrote anything.
    static Variant Unitario(int item)
    {
        return BuscaCampo("TALVO_VEN.ITEM_PEDIDO", "VALOR_UNITARIO", "SEQUENCIAL_ITEM_PEDIDO", item);
    }
};

} // namespace

TEST_F(MixPedido, CalculatingBringsEachLineToTheMinimumOfItsOwnProductLine)
{
    auto& detalhe = AbrePedido(1);
    ASSERT_TRUE(detalhe.Lista.vExibirQtdeNegociadaMixProduto);
    // The item form chose last a product of line 3; each line is priced by its own product's line all the same.
    detalhe.sequencial_linha = 3;
    // The group is shown by hand so that the button inside it can be clicked.
    detalhe.gbQtdeNegociadaMixProduto.SetVisible(true);
    user.Click(detalhe.btnCalcular);

    // The retail table less the 5 % that it allows.
    EXPECT_EQ(Unitario(1), 59.755);
    EXPECT_EQ(Unitario(2), 23.56);
    EXPECT_EQ(BuscaCampo("TALVO_VEN.ITEM_PEDIDO", "VALOR_UNITARIO_MINIMO", "SEQUENCIAL_ITEM_PEDIDO", 1), 59.755);
    // The form's own list of minimum prices must match what was saved, 62.9 less 5 %, or later
    // checks on the screen would use another minimum.
    EXPECT_EQ(detalhe.precoMinimoItens.at(1), 59.755);
}

TEST_F(MixPedido, AShortNegotiatedQuantityIsRaisedToTheLinesWhenTheUserAgrees)
{
    AlteraPedido(1, "QUANTIDADE_PREVISTA = 10");
    auto& detalhe = AbrePedido(1);
    // 10 negotiated less the 7 units of the lines.
    EXPECT_EQ(detalhe.MainTable["RESTANTE_MIX_PRODUTO"].AsFloat(), 3);
    detalhe.gbQtdeNegociadaMixProduto.SetVisible(true);

    user.Expect("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida.", Answer::No);
    user.Click(detalhe.btnCalcular);
    EXPECT_EQ(Unitario(1), 62.9);

    user.Expect("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida.", Answer::Yes);
    user.Click(detalhe.btnCalcular);
    // With "Yes" the saved forecast goes from 10 to the 7 that the lines reach, and then the
    // prices are calculated as for a quantity that was met.
    EXPECT_EQ(Gravado(1, "QUANTIDADE_PREVISTA"), 7);
    EXPECT_EQ(Unitario(1), 59.755);
}

TEST_F(MixPedido, LeavingTheNegotiatedQuantityKeepsWhatRemains)
{
    auto& detalhe = AbrePedido(1);
    detalhe.gbQtdeNegociadaMixProduto.SetVisible(true);
    // Leaving the field is what recalculates: 20 less 7 leaves 13, and a shortfall alone does not
    // make the field invalid. With 5, below the lines' 7, the remainder stops at 0.
    user.TypeAndLeave(detalhe.edtQuantidadePrevista, "20");
    EXPECT_EQ(detalhe.MainTable["RESTANTE_MIX_PRODUTO"].AsFloat(), 13);
    EXPECT_TRUE(detalhe.QuantidadePrevista_OK);
    user.TypeAndLeave(detalhe.edtQuantidadePrevista, "5");
    EXPECT_EQ(detalhe.MainTable["RESTANTE_MIX_PRODUTO"].AsFloat(), 0);
}
