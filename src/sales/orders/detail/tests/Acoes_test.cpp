#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/testing/PedidoTest.h"

#include "testing/GridTexts.h"

namespace {

using Item = TF_DigitacaoPedidoDetalheProduto;

struct Acoes : PedidoTest {};

} // namespace

TEST_F(Acoes, ChangingALineOpensTheItemFormOnIt)
{
    auto& detalhe = AbrePedido(1);
    ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 2}}));
    user.ExpectModal<Item>([&](Item& item) {
        EXPECT_EQ(item.MainTable["SEQUENCIAL_ITEM_PEDIDO"].Value(), 2);
        EXPECT_FALSE(detalhe.B_Altera.OnClick);
        user.Click(item.B_Sair);
    });
    user.Click(detalhe.B_Altera);
    EXPECT_TRUE(detalhe.B_Altera.OnClick);
    EXPECT_FALSE(F_DigitacaoPedidoDetalheProduto);
    EXPECT_EQ(detalhe.realiza_consulta, 0);
}

// An invoiced order keeps its stored header; the screen stays in edit for what may still be typed.
TEST_F(Acoes, ChangingALineOfAnOrderThatMayNoLongerChangeDropsTheHeadersChanges)
{
    AlteraPedido(1, "SITUACAO = 'F', DESCONTO_ESPECIAL = 100, PEDIDO_CLIENTE = 'PC-1'");
    auto& detalhe = AbrePedido(1);
    ASSERT_FALSE(detalhe.alterarPedido());
    detalhe.MainTable["PEDIDO_CLIENTE"] = "PC-2";
    user.ExpectModal<Item>([&](Item& item) { user.Click(item.B_Sair); });
    user.Click(detalhe.B_Altera);
    EXPECT_TRUE(detalhe.MainTable->Editing());
    EXPECT_EQ(detalhe.MainTable["PEDIDO_CLIENTE"].AsString(), "PC-1");
    EXPECT_EQ(Gravado(1, "PEDIDO_CLIENTE"), "PC-1");
}

TEST_F(Acoes, ChangingAnOrderWithoutLinesOnlyNotesIt)
{
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    auto& detalhe = AbrePedido(1);
    detalhe.realiza_consulta = 0;
    user.Click(detalhe.B_Altera);
    EXPECT_EQ(detalhe.realiza_consulta, 1);
}

TEST_F(Acoes, CancelledAndFullyCutLinesAreColoured)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO', QUANTIDADE_CORTE = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 0, QUANTIDADE_CORTE = 120 WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
    auto& detalhe = AbrePedido(1);
    const auto cor = [&](int item) {
        return CellOf(detalhe.cxGridItens, {"SEQUENCIAL_ITEM_PEDIDO", item}, "NOME").color;
    };
    // Each seen from the other line: the current one is marked as such.
    ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 2}}));
    EXPECT_EQ(cor(1), Color::Red);
    ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 1}}));
    EXPECT_EQ(cor(2), Color::Green);
}

// The line under the cursor is white on dark blue whatever its colour, also while the grid has not the focus.
TEST_F(Acoes, TheCurrentLineIsWhiteOnDarkBlueWhateverItsColour)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO' WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    auto& detalhe = AbrePedido(1);
    for (const auto& [atual, outra, corDaOutra] : {std::tuple{1, 2, Color::Black}, {2, 1, Color::Red}}) {
        SCOPED_TRACE(atual);
        ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", atual}}));
        const GridCell marcada = CellOf(detalhe.cxGridItens, {"SEQUENCIAL_ITEM_PEDIDO", atual}, "NOME");
        EXPECT_EQ(marcada.color, Color::White);
        EXPECT_EQ(marcada.background, Rgb(10, 36, 106));
        EXPECT_EQ(CellOf(detalhe.cxGridItens, {"SEQUENCIAL_ITEM_PEDIDO", outra}, "NOME").color, corDaOutra);
    }
}

// The minimum of each line is known whether or not its column is shown, and a line sold below it is marked.
TEST_F(Acoes, ALineBelowItsMinimumPriceIsMarkedForWhoMayReleasePrices)
{
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 1 WHERE USERNAME = USER");
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0 WHERE SEQUENCIAL_TABELA_PRECO = 1");
    Sql("UPDATE TALVO_VEN.ITEM_PRECO SET PRECO = 70, DESCONTO = 0 WHERE SEQUENCIAL_TABELA_PRECO = 1 "
        "AND SEQUENCIAL_PRODUTO = 1");
    auto& detalhe = AbrePedido(1);
    ASSERT_FALSE(detalhe.cxGridItens["PRECO_MINIMO"].Visible());
    EXPECT_EQ(CellOf(detalhe.cxGridItens, {"SEQUENCIAL_ITEM_PEDIDO", 1}, "NOME").color, Color::Red);
    EXPECT_TRUE(detalhe.pnlMensagemGrid.Visible());
}
