/*
 * Splits the lines of a network's order among its stores and follows the split until the stores'
 * orders exist. The dialog gives every chosen store a numbered column in PEDIDO_DISTRIBUICAO_REDE,
 * one row per order line; the grid of the detail form then takes the quantities for those columns.
 * The grid has to be built again after the stores change, which the button on the tab does and a
 * direct call of the dialog does not. Closing the order turns the columns into orders. The free
 * functions for totals and free columns are tested without a form.
 */
#include "sales/orders/detail/DistribuicaoRede.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "sales/orders/testing/PedidoTest.h"

#include "testing/GridTexts.h"
#include "testing/Teclado.h"

namespace {

using Lojas = TF_DigitacaoPedidoDetalhesRedeLojas;

/// Order 3 is of 101, the head office of the Boa Mesa network, whose stores are 102 and 103.
struct Distribuicao : PedidoTest {
    // The stored order is marked before a test opens it, so every form in these tests sees a
    // distribution order.
    Distribuicao() { AlteraPedido(3, "DISTRIBUICAO_REDE = 1"); }

    /// Ticks and unticks stores in the dialog, and confirms.
    void EscolheLojas(std::initializer_list<std::pair<int, bool>> lojas)
    {
        // The order must be open already: the dialog is created here without being told which
        // order it serves.
        user.ExpectModal<Lojas>([&](Lojas& dialogo) {
            for (auto [loja, marcada] : lojas) {
                ASSERT_TRUE(dialogo.Q_RedesLojas.Locate({{"CODIGO_CLIENTE", loja}}));
                // A click toggles the box, so a store already in the wanted state is left alone;
                // clicking it would do the opposite of what was asked.
                if (dialogo.Q_RedesLojas["SELECIONADO"].AsInteger() != (marcada ? 1 : 0))
                    user.ClickCell(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", loja}, "SELECIONADO");
            }
            user.Click(dialogo.B_Adicionar);
        });
        F_DigitacaoPedidoDetalhesRedeLojas.Scoped()->ShowModal();
    }

    /// The store codes of the line's row, by column.
    static std::map<int, Variant> Colunas(int item)
    {
        // Empty columns are left out, so a gap can be seen: {2, 103} alone means that column 1 is
        // free. Columns count from 1 up to and including LojasDistribuicao.
        std::map<int, Variant> colunas;
        const auto linha = CriaQuery(
            "SELECT * FROM TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM", {{"ITEM", item}});
        for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna)
            if (!linha[ColunaLoja(coluna)].IsNull())
                colunas[coluna] = linha[ColunaLoja(coluna)].Value();
        return colunas;
    }

    // Null means that the store column holds no quantity, which is not the same as a quantity of
    // zero.
    static Variant Quantidade(int item, int coluna)
    {
        return BuscaCampo("TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE", ColunaQuantidade(coluna), "SEQUENCIAL_ITEM_PEDIDO",
                          item);
    }
};

} // namespace

TEST(DistribuicaoRede, TotalsAreComparedAtThreeDecimals)
{
    // In binary, 0.1 + 0.2 comes out slightly above 0.3, so a plain comparison would refuse a
    // split that adds up exactly. One thousandth more in column 3 gives 0.301, which does exceed
    // 0.3.
    double quantidades[LojasDistribuicao] = {0.1, 0.2};
    EXPECT_FALSE(UltrapassaQuantidade(TotalDistribuido(quantidades, 3, 0), 0.3));
    EXPECT_TRUE(UltrapassaQuantidade(TotalDistribuido(quantidades, 3, 0.001), 0.3));
    // The value passed in replaces the one held by that column: column 2 changes from 0.2 to 5,
    // and 0.1 + 5 is 5.1, not 5.3.
    EXPECT_EQ(TotalDistribuido(quantidades, 2, 5), 5.1);

    // The answer counts from 1, so a gap at index 1 is column 2, and 0 is left to mean that no
    // column is free.
    bool ocupadas[LojasDistribuicao] = {true, false, true};
    EXPECT_EQ(ColunaLivre(ocupadas), 2);
    std::fill(std::begin(ocupadas), std::end(ocupadas), true);
    EXPECT_EQ(ColunaLivre(ocupadas), 0);
}

TEST_F(Distribuicao, StoresTakeTheLowestFreeColumnsAndARemovedOneTakesItsQuantities)
{
    auto& detalhe = AbrePedido(3);
    auto& grade = detalhe.cxGridDistribuicaoRede;
    // Before any store is chosen only the lines show, without the band of the stores.
    detalhe.MontaGradeDistribuicaoRede();
    EXPECT_FALSE(grade.BandVisible("Distribuição"));

    EscolheLojas({{102, true}, {103, true}});
    // Choosing stores writes the same columns for both lines of the order, 5 and 6, so a store has
    // one column throughout the order.
    EXPECT_EQ(Colunas(5), (std::map<int, Variant>{{1, 102}, {2, 103}}));
    EXPECT_EQ(Colunas(6), (std::map<int, Variant>{{1, 102}, {2, 103}}));

    // A distribution over two stores adds up to the line.
    detalhe.MontaGradeDistribuicaoRede();
    EXPECT_TRUE(grade.BandVisible("Distribuição"));
    EXPECT_TRUE(grade[ColunaQuantidade(1)].Visible());
    EXPECT_TRUE(grade[ColunaQuantidade(2)].Visible());
    EXPECT_FALSE(grade[ColunaQuantidade(3)].Visible());
    // The caption starts with the store's code and a line break, which ties column 1 to store 102.
    EXPECT_TRUE(grade[ColunaQuantidade(1)].Caption().startsWith("102\r"));
    // 4 and 6 add up to the 10 of the line, so the limit itself is allowed.
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(1), "4");
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(2), "6");
    user.Screenshot(detalhe);
    EXPECT_EQ(Quantidade(5, 1), 4);
    EXPECT_EQ(Quantidade(5, 2), 6);
    EXPECT_EQ(detalhe.Q_ItemDistribuicaoRede["TOTAL_DISTRIBUIDO"].AsFloat(), 10);

    user.Expect("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido.");
    // With 4 in the first column, 6,001 makes 10,001, one thousandth over the line. Cancel drops
    // the refused edit, and the stored 6 remains.
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(2), "6,001");
    detalhe.Q_ItemDistribuicaoRede.Cancel();
    EXPECT_EQ(Quantidade(5, 2), 6);

    // 102 leaves with its quantities; 104 is no store of the network, and 103 stays where it was.
    EscolheLojas({{102, false}});
    EXPECT_EQ(Colunas(5), (std::map<int, Variant>{{2, 103}}));
    EXPECT_TRUE(Quantidade(5, 1).IsNull());
    EXPECT_EQ(Quantidade(5, 2), 6);
    EscolheLojas({{102, true}});
    EXPECT_EQ(Colunas(5), (std::map<int, Variant>{{1, 102}, {2, 103}}));
}

TEST_F(Distribuicao, TheStoresAreChosenFromTheTabByTheLetterOfDestinos)
{
    auto& detalhe = AbrePedido(3);
    // The dialog is reached by the keyboard from the grid here, so building the grid again and
    // giving it back the focus is the form's work, not the test's.
    user.OpenTab(detalhe.tabDistribuicaoRede);
    user.Focus(detalhe.cxGridDistribuicaoRede);
    user.ExpectModal<Lojas>([&](Lojas& dialogo) {
        user.ClickCell(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", 102}, "SELECIONADO");
        user.Click(dialogo.B_Adicionar);
    });
    user.Press(Qt::Key_T, Qt::AltModifier);
    user.Screenshot(detalhe, "TF_DigitacaoPedidoDetalhe_distribuicao");

    EXPECT_EQ(Colunas(5), (std::map<int, Variant>{{1, 102}}));
    EXPECT_TRUE(detalhe.cxGridDistribuicaoRede[ColunaQuantidade(1)].Visible()) << "the grid was not built again";
    EXPECT_TRUE(detalhe.cxGridDistribuicaoRede.Focused());
}

// "Destinos" stores a changed header before the dialog, only so that the dialog reads a stored order: that is not
// the user's own save, whose focus goes back to the first header field, so the keyboard is where it was.
TEST_F(Distribuicao, TheHeaderStoredForTheDialogLeavesTheFocusWhereTheUserWas)
{
    AlteraPedido(3, "DATA_ENTREGA = NULL");
    auto& detalhe = AbrePedido(3);
    user.OpenTab(detalhe.Tab_LocalEntrega);
    // This leaves the header with a change that is not stored yet, which is what makes "Destinos"
    // save before it opens the dialog.
    user.TypeAndLeave(detalhe.DBEdit12, "OC-77");
    user.OpenTab(detalhe.tabDistribuicaoRede);
    user.Focus(detalhe.cxGridDistribuicaoRede);
    // The dialog is left without confirming. The header change must be stored all the same, and
    // the order must stay in edit mode.
    user.ExpectModal<Lojas>([&](Lojas& dialogo) { user.Click(dialogo.B_Sair); });
    user.Press(Qt::Key_T, Qt::AltModifier);
    user.Screenshot(detalhe, "TF_DigitacaoPedidoDetalhe_destinos");

    EXPECT_EQ(Gravado(3, "PEDIDO_CLIENTE"), "OC-77");
    EXPECT_TRUE(detalhe.MainTable->Editing());
    EXPECT_TRUE(detalhe.cxGridDistribuicaoRede.Focused()) << Teclado::Descreve(detalhe.ActiveControl()).toStdString();
}

TEST_F(Distribuicao, UntickingEveryStoreDropsTheSplit)
{
    AbrePedido(3);
    EscolheLojas({{102, true}});
    EscolheLojas({{102, false}});
    // The rows themselves must go; rows left behind with empty store columns would still be
    // counted.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE"), 0);
}

TEST_F(Distribuicao, ABlockedStoreCannotBeTicked)
{
    // Both entries carry the same day without a time, so the date cannot tell which is the later.
    // The store must come out blocked, as in the entry with the higher id.
    Sql("INSERT INTO TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
        "SELECT 1, 103, TRUNC(SYSDATE), 'D' FROM DUAL UNION ALL SELECT 2, 103, TRUNC(SYSDATE), 'B' FROM DUAL");
    AbrePedido(3);
    user.ExpectModal<Lojas>([&](Lojas& dialogo) {
        ASSERT_TRUE(dialogo.Q_RedesLojas.Locate({{"CODIGO_CLIENTE", 103}}));
        EXPECT_EQ(dialogo.Q_RedesLojas["DESCRICAO_SIT_CLIENTE"].Value(), "Bloqueado");
        // A blocked store is red, and the current store white on dark blue.
        const GridCell atual = CellOf(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", 103}, "RAZAO_SOCIAL");
        EXPECT_EQ(atual.color, Color::White);
        EXPECT_EQ(atual.background, Rgb(10, 36, 106));
        // The colours of the current row cover the red of a blocked store, so the cursor moves to
        // 102 before the colour of 103 is read.
        ASSERT_TRUE(dialogo.Q_RedesLojas.Locate({{"CODIGO_CLIENTE", 102}}));
        EXPECT_EQ(CellOf(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", 103}, "RAZAO_SOCIAL").color, Color::Red);
        EXPECT_EQ(CellOf(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", 102}, "RAZAO_SOCIAL").background,
                  Rgb(10, 36, 106));
        ASSERT_TRUE(dialogo.Q_RedesLojas.Locate({{"CODIGO_CLIENTE", 103}}));
        user.Screenshot(dialogo);
        // The click raises the message and leaves SELECIONADO at 0, so a blocked store cannot be
        // confirmed by mistake.
        user.Expect("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
        user.ClickCell(dialogo.cxGridRedesLojas, {"CODIGO_CLIENTE", 103}, "SELECIONADO");
        EXPECT_EQ(dialogo.Q_RedesLojas["SELECIONADO"].AsInteger(), 0);
        user.Click(dialogo.B_Sair);
    });
    F_DigitacaoPedidoDetalhesRedeLojas.Scoped()->ShowModal();
}

TEST_F(Distribuicao, ALineWithoutAnyWeightCountsOnePiece)
{
    // A net weight of 0 gives nothing to turn the line's 40 into pieces with, so the quantity is
    // taken as 1 while the weight stays 40.
    Sql("UPDATE TALVO_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 4");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = 6");
    auto& detalhe = AbrePedido(3);
    detalhe.MontaGradeDistribuicaoRede();
    ASSERT_TRUE(detalhe.Q_ItemDistribuicaoRede.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 6}}));
    EXPECT_EQ(detalhe.Q_ItemDistribuicaoRede["QUANTIDADE_ITEM"].AsFloat(), 1);
    EXPECT_EQ(detalhe.Q_ItemDistribuicaoRede["PESO_ITEM"].AsFloat(), 40);
}

// Closing an approved distribution order makes the order of each store, with what the store was given at the
// distribution order's prices, and cancels the distribution order.
TEST_F(Distribuicao, ClosingMakesTheStoresOrdersAndCancelsTheDistributionOrder)
{
    auto& detalhe = AbrePedido(3);
    EscolheLojas({{102, true}, {103, true}});
    detalhe.MontaGradeDistribuicaoRede();
    auto& grade = detalhe.cxGridDistribuicaoRede;
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(1), "4");
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(2), "6");
    user.TypeInCell(grade, {"SEQUENCIAL_ITEM_PEDIDO", 6}, ColunaQuantidade(2), "40");
    // The prices are read from the distribution order before it is closed, to be compared with
    // those on the stores' items.
    const Variant preco1001 = BuscaCampo("TALVO_VEN.ITEM_PEDIDO", "VALOR_UNITARIO", "SEQUENCIAL_ITEM_PEDIDO", 5);
    const Variant preco1004 = BuscaCampo("TALVO_VEN.ITEM_PEDIDO", "VALOR_UNITARIO", "SEQUENCIAL_ITEM_PEDIDO", 6);

    user.Expect("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.");
    user.Click(detalhe.B_FecharPedido);

    // SEQUENCIAL_PEDIDO_ORIGEM leads from the new orders back to order 3. They are closed already
    // and carry DISTRIBUICAO_REDE 0, so they are not distribution orders themselves. Sorting by
    // the joined text puts the customer first and then the product.
    EXPECT_EQ(
        SqlRows("SELECT P.CODIGO_CLIENTE || '|' || PR.CODIGO_PRODUTO || '|' || I.QUANTIDADE || '|' || "
                "I.VALOR_UNITARIO || '|' || P.FECHADO || '|' || P.SITUACAO || '|' || P.DISTRIBUICAO_REDE "
                "FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR "
                "WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 3 AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                "AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY 1"),
        (QStringList{"102|1001|4|" + preco1001.AsString() + "|1|A|0", "103|1001|6|" + preco1001.AsString() + "|1|A|0",
                     "103|1004|40|" + preco1004.AsString() + "|1|A|0"}));
    EXPECT_EQ(Gravado(3, "SITUACAO"), "C");
    EXPECT_TRUE(detalhe.DistribuicaoRedeGerada());
}

TEST_F(Distribuicao, AnOrderClosedByItsLoadListOnSavingSaysNothingOfItsDistribution)
{
    // Put on a load list meanwhile, the open order is closed as it is saved.
    AlteraPedido(3, "SEQUENCIAL_ROMANEIO = 93");
    auto& detalhe = AbrePedido(3);
    EscolheLojas({{102, true}});
    detalhe.MontaGradeDistribuicaoRede();
    user.TypeInCell(detalhe.cxGridDistribuicaoRede, {"SEQUENCIAL_ITEM_PEDIDO", 5}, ColunaQuantidade(1), "4");

    // No message is announced, in contrast to the close by B_FecharPedido, which reports the
    // distribution; the order still ends up closed and cancelled.
    user.Click(detalhe.B_Grava);

    EXPECT_EQ(Gravado(3, "FECHADO"), 1);
    EXPECT_EQ(Gravado(3, "SITUACAO"), "C");
}
