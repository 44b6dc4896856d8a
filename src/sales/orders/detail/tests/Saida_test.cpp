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
// the user is asked about it: Cancel stays, No removes it again, Yes keeps it, as saving it does.
TEST_F(Saida, ANewOrderLeftWithoutLinesIsAskedAboutAndLeavesNothingBehindOnNo)
{
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        auto& form = NovoPedidoSemItens();
        const Variant pedido = form.MainTable["SEQUENCIAL_PEDIDO"];
        ASSERT_EQ(Gravado(pedido, "CODIGO_CLIENTE"), 104);
        user.Expect(SaveQuestion, Answer::Cancel);
        caminho.sai(user, form);
        EXPECT_TRUE(form.Visible());
        user.Expect(SaveQuestion, Answer::No);
        caminho.sai(user, form);
        EXPECT_FALSE(form.Visible());
        EXPECT_EQ(Gravado(pedido, "SEQUENCIAL_PEDIDO"), Null);
    }
    auto& mantido = NovoPedidoSemItens();
    const Variant pedidoMantido = mantido.MainTable["SEQUENCIAL_PEDIDO"];
    user.Expect(SaveQuestion, Answer::Yes);
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(mantido.Visible());
    EXPECT_EQ(Gravado(pedidoMantido, "CODIGO_CLIENTE"), 104);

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

// Left below the species' minimum, "Cancel" drops the lines saved with the new order; its header, stored with the first
// line, stays, and so does the invoice number reserved for it.
TEST_F(Saida, LeavingANewOrderBelowTheMinimumDropsItsLinesAndKeepsItsHeader)
{
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 100000 WHERE CODIGO_REPRESENTANTE = 201");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    user.TypeAndLeave(form.DBEdit4, "104");
    user.ExpectModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& item) {
        user.TypeAndLeave(item.Codigo_Produto, "1003");
        user.Type(item.DBEdit2, "4");
        user.TypeAndLeave(item.DBEdit3, "35,5");
        user.Press(item.Codigo_Produto, Qt::Key_Return);
    });
    user.TypeAndLeave(form.DBEdit11, "1");
    const Variant pedido = form.MainTable["SEQUENCIAL_PEDIDO"];
    ASSERT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
              1);
    Sql("INSERT INTO TALVO_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, "
        "SEQUENCIAL_PEDIDO) VALUES (901, '1', 7001, 7001, " +
        pedido.AsString() + ")");

    user.Expect("O Valor do pedido está abaixo do valor mínimo ( 100.000,00 ) para a Espécie Pagamento ( 1 )!\n"
                "Deseja continuar digitando o pedido?",
                Answer::Cancel);
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
              0);
    EXPECT_EQ(Gravado(pedido, "CODIGO_CLIENTE"), 104);
    EXPECT_EQ(BuscaCampo("TALVO_MAT.INUTILIZACAO_NFE", "SEQUENCIAL_PEDIDO", "ID_INUTILIZACAO_NFE", 901), pedido);
}

// An abandoned new order that never had a line is removed, and the number reserved under it is free again.
TEST_F(Saida, AnAbandonedNewOrderFreesTheNumberItReserved)
{
    auto& form = NovoPedidoSemItens();
    const Variant pedido = form.MainTable["SEQUENCIAL_PEDIDO"];
    Sql("INSERT INTO TALVO_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, "
        "SEQUENCIAL_PEDIDO) VALUES (902, '1', 7002, 7002, " +
        pedido.AsString() + ")");
    user.Expect(SaveQuestion, Answer::No);
    user.Press(Qt::Key_Escape);
    EXPECT_EQ(Gravado(pedido, "SEQUENCIAL_PEDIDO"), Null);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.INUTILIZACAO_NFE WHERE ID_INUTILIZACAO_NFE = 902"), 0);
}
