#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/testing/PedidoTest.h"

namespace {

constexpr char SaveQuestion[] = "Dados alterados. Deseja gravar o registro?";

struct Saida : PedidoTest {
    /// The ways out of the screen that a user has: Esc, "Sair" and the window's close button.
    struct Caminho {
        const char* nome;
        std::function<void(User&, TF_DigitacaoPedidoDetalhe&)> sai;
    };
    static inline const Caminho caminhos[] = {
        {"Esc", [](User& user, TF_DigitacaoPedidoDetalhe&) { user.Press(Qt::Key_Escape); }},
        {"Sair", [](User& user, TF_DigitacaoPedidoDetalhe& form) { user.Click(form.B_Sair); }},
        {"janela", [](User& user, TF_DigitacaoPedidoDetalhe& form) { user.Close(form); }},
    };

    /// A new order whose header is complete, so that the line form opened by itself and was left.
    TF_DigitacaoPedidoDetalhe& NovoPedidoSemItens()
    {
        auto& form = NovoPedido();
        user.TypeAndLeave(form.DBEdit1, "201");
        user.TypeAndLeave(form.DBEdit4, "104");
        user.ExpectModal<TF_DigitacaoPedidoDetalheProduto>(
            [&](TF_DigitacaoPedidoDetalheProduto& item) { user.Click(item.B_Sair); });
        user.TypeAndLeave(form.DBEdit11, "1");
        return form;
    }
};

} // namespace

// The order's observations are saved with its header: what was typed in them is asked about on every way out, and only
// "Yes" writes it.
TEST_F(Saida, ATypedObservationIsAskedAboutOnEveryWayOut)
{
    const Variant antes = Gravado(1, "OBSERVACAO_PEDIDO");
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        auto& form = AbrePedido(1);
        user.Type(form.DBMemo5, "Entregar pela manhã");
        user.Expect(SaveQuestion, Answer::Cancel);
        caminho.sai(user, form);
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.DBMemo5.Text(), "Entregar pela manhã");

        user.Expect(SaveQuestion, Answer::No);
        caminho.sai(user, form);
        EXPECT_FALSE(form.Visible());
        EXPECT_EQ(Gravado(1, "OBSERVACAO_PEDIDO"), antes);
    }

    auto& form = AbrePedido(1);
    user.Type(form.DBMemo5, "Entregar pela manhã");
    user.Expect(SaveQuestion, Answer::Yes);
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Gravado(1, "OBSERVACAO_PEDIDO"), "Entregar pela manhã");

    // Nothing typed, nothing asked.
    user.Click(AbrePedido(1).B_Sair);
}

// The header of a new order is stored when its first line is about to be added; left without lines, on any way out,
// it is removed again, unless the user saved it.
TEST_F(Saida, ANewOrderLeftWithoutLinesLeavesNothingBehind)
{
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        auto& form = NovoPedidoSemItens();
        const Variant pedido = form.MainTable["SEQUENCIAL_PEDIDO"];
        ASSERT_EQ(Gravado(pedido, "CODIGO_CLIENTE"), 104);
        caminho.sai(user, form);
        EXPECT_FALSE(form.Visible());
        EXPECT_EQ(Gravado(pedido, "SEQUENCIAL_PEDIDO"), Null);
    }

    // A typed observation: "No" drops it and the order with it, "Yes" keeps both; so does "Grava".
    for (const auto& [resposta, fica] : {std::pair{Answer::No, false}, std::pair{Answer::Yes, true}}) {
        auto& form = NovoPedidoSemItens();
        const Variant pedido = form.MainTable["SEQUENCIAL_PEDIDO"];
        user.Type(form.DBMemo5, "Ligar antes");
        user.Expect(SaveQuestion, resposta);
        user.Press(Qt::Key_Escape);
        EXPECT_EQ(Gravado(pedido, "OBSERVACAO_PEDIDO"), fica ? Variant("Ligar antes") : Variant());
    }

    auto& gravado = NovoPedidoSemItens();
    const Variant pedidoGravado = gravado.MainTable["SEQUENCIAL_PEDIDO"];
    user.Expect("Fechar o pedido?", Answer::No);
    user.Click(gravado.B_Grava);
    EXPECT_FALSE(gravado.Visible());
    EXPECT_EQ(Gravado(pedidoGravado, "CODIGO_CLIENTE"), 104);

    // An order that has lines is never removed.
    EXPECT_FALSE(AbrePedido(1).Q_Item_Pedido.IsEmpty());
    user.Press(Qt::Key_Escape);
    EXPECT_EQ(Gravado(1, "SEQUENCIAL_PEDIDO"), 1);
}
