/*
 * Checks what the order screen hands to the price release screen and what that screen makes of it.
 * The order's button fills vLiberacaoTelaPedido, and the release screen then either edits a
 * matching release or starts a new one from the order line. The checks run inside ExpectModal,
 * while the release screen is open. The forecast quantity is set before opening, because a
 * remainder above zero blocks the button.
 */
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/testing/PedidoTest.h"

namespace {

using Tela = TF_LiberacaoPrecoDetalhe;

/// Order 1 is of customer 104 and agent 201, on table 1; its line 1 sells product 1 at 62,90.
struct LiberacaoPedido : PedidoTest {
    // The item is a piece of SQL text and not a number, so a caller can pass "NULL" for a release
    // tied to no line as well as "2". The release runs out today, which still counts as valid, and
    // its price of 60 differs from the line's 62,90, so a change is visible.
    void Liberacao(int id, const QString& item)
    {
        Sql("INSERT INTO TALVO_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, "
            "PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO) "
            "VALUES (" +
            IntToStr(id) + ", 1, 104, 201, 1, 3, 1, 62.9, 60, TRUNC(SYSDATE), 0, " + item + ")");
    }
};

} // namespace

TEST_F(LiberacaoPedido, AReleaseOfTheLineOrOfNoLineIsChangedToTheLinesPrice)
{
    // With nothing forecast there is no remainder, so the button is free to open the release
    // screen.
    AlteraPedido(1, "QUANTIDADE_PREVISTA = 0");
    Liberacao(50, "2");
    Liberacao(51, "NULL");
    auto& detalhe = AbrePedido(1);
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_EQ(tela.MainTable["ID_LIBERACAO_PRECO"].Value(), 51);
        // Stored as 60, shown as 62.9: the line's price has replaced the old released price.
        EXPECT_EQ(tela.MainTable["PRECO_LIBERADO"].AsFloat(), 62.9);
        EXPECT_FALSE(tela.DBEdit2.Enabled());
        // The pending change is cancelled first, so that B_Sair finds nothing left to save or ask
        // about.
        tela.MainTable->Cancel();
        user.Click(tela.B_Sair);
    });
    user.Click(detalhe.btnLiberarPrecoVenda);
    // The hand-over list must be empty once the screen closes, or the next opening would start
    // from this order's data.
    EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
}

TEST_F(LiberacaoPedido, WithoutAReleaseANewOneIsFilledFromTheLine)
{
    AlteraPedido(1, "QUANTIDADE_PREVISTA = 0");
    Liberacao(50, "2");
    auto& detalhe = AbrePedido(1);
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_TRUE(tela.MainTable->Inserting());
        EXPECT_EQ(tela.MainTable["CODIGO_ENTIDADE_CLIENTE"].Value(), 104);
        EXPECT_EQ(tela.MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].Value(), 201);
        EXPECT_EQ(tela.MainTable["CODIGO_PRODUTO"].AsString(), "1001");
        EXPECT_EQ(tela.MainTable["PRECO_LIBERADO"].AsFloat(), 62.9);
        EXPECT_EQ(tela.MainTable["SEQUENCIAL_ITEM_PEDIDO"].Value(), 1);
        // The hand-over names the order's table by its key as well as by its number.
        const TLiberacaoTelaPedido& registro = F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.front();
        // The list is read while the screen is still open, since it is emptied when that closes.
        EXPECT_EQ(registro.SEQUENCIAL_TABELA_PRECO, 1);
        EXPECT_EQ(registro.NUMERO_TABELA, detalhe.MainTable["NUMERO_TABELA"].AsString());
        EXPECT_TRUE(tela.DBEdit4.Focused()) << "the released price, the first field open to the user";
        user.Screenshot(tela);
        tela.MainTable->Cancel();
        user.Click(tela.B_Sair);
    });
    user.Click(detalhe.btnLiberarPrecoVenda);
}

TEST_F(LiberacaoPedido, NotWhileTheNegotiatedQuantityIsNotReached)
{
    // A forecast of 1000 is far beyond what the lines add up to, so a remainder is left.
    AlteraPedido(1, "QUANTIDADE_PREVISTA = 1000");
    auto& detalhe = AbrePedido(1);
    // Makes sure that the refusal below has its cause. No modal screen is expected: the click must
    // end at the message.
    ASSERT_GT(detalhe.MainTable["RESTANTE_MIX_PRODUTO"].AsFloat(), 0);
    user.Expect("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero");
    user.Click(detalhe.btnLiberarPrecoVenda);
}
