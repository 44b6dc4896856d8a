// The host's return screen hands the return to the library's wizard, which writes its results back into it.
#include "host/devolucao/U_DevolucaoProdutos.h"
#include "sales/returns/assistente/tests/Passos.h"
#include "testing/HostTest.h"

namespace {

class DevolucaoProdutos : public HostTest {};

} // namespace

TEST_F(DevolucaoProdutos, TheWizardRecordsTheReturnOfTheChosenOrder)
{
    Open<TF_DevolucaoProdutos>("Devolução de produtos", [&](TF_DevolucaoProdutos& form) {
        user.TypeAndLeave(form.E_Pedido, "2");
        EXPECT_EQ(form.Q_WorkItemPedido.RecordCount(), 2);
        user.TypeInCell(form.Grid, {"CODIGO_PRODUTO", "1002"}, "QUANTIDADE", "3");
        user.Screenshot(form);

        user.ExpectModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& assistente) {
            AtualizaPedidoDevolvido(user, assistente, "1");
            user.Click(assistente.SpeedButton2);
            user.Expect("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", Answer::Yes);
            user.Click(assistente.SpeedButton6);
        });
        user.Click(form.B_Assistente);

        EXPECT_FALSE(form.ID_DEVOLUCAO_PEDIDO.IsNull());
        EXPECT_FALSE(form.Concluido);
        EXPECT_TRUE(form.Q_WorkItemPedido.IsEmpty()) << "cancelling takes the returned products out";
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PRODUTO || '|' || QUANTIDADE_DEVOLVIDA FROM TALVO_VEN.ITEM_PEDIDO "
                      "WHERE QUANTIDADE_DEVOLVIDA IS NOT NULL ORDER BY 1"),
              (QStringList{"2|3", "8|20"}));
}

// A return takes back what a standing invoice carried: an order whose invoice was cancelled is refused before the
// wizard opens, and so is a quantity beyond what earlier returns left, or below zero, each naming the product.
TEST_F(DevolucaoProdutos, AReturnTakesBackOnlyWhatAStandingInvoiceLeftToReturn)
{
    // Of the 10 boxes sold, 6 came back before.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 10, QUANTIDADE_DEVOLVIDA = 6 WHERE SEQUENCIAL_PEDIDO = 9310 "
        "AND SEQUENCIAL_PRODUTO = 1");
    const Variant devolucoes = SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO");
    const QString nota =
        SelectValue("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 931").AsString();
    const QString resta = "4";
    Open<TF_DevolucaoProdutos>("Devolução de produtos", [&](TF_DevolucaoProdutos& form) {
        user.TypeAndLeave(form.E_Pedido, "9310");
        ASSERT_TRUE(form.Q_WorkItemPedido.Locate({{"CODIGO_PRODUTO", "1001"}}));
        EXPECT_EQ(form.Q_WorkItemPedido["QUANTIDADE"].AsString(), resta) << "what earlier returns left";

        user.TypeInCell(form.Grid, {"CODIGO_PRODUTO", "1001"}, "QUANTIDADE", "1000");
        user.Expect("Produto 1001: a quantidade devolvida (1000) é maior que a que resta a devolver do pedido (" +
                    resta + ").");
        user.Click(form.B_Assistente);
        user.TypeInCell(form.Grid, {"CODIGO_PRODUTO", "1001"}, "QUANTIDADE", "-5");
        user.Expect("Produto 1001: a quantidade devolvida não pode ser negativa.");
        user.Click(form.B_Assistente);
        user.TypeInCell(form.Grid, {"CODIGO_PRODUTO", "1001"}, "QUANTIDADE", "1");
        user.TypeInCell(form.Grid, {"CODIGO_PRODUTO", "1001"}, "DESCONTO", "-3");
        user.Expect("Produto 1001: o desconto não pode ser negativo.");
        user.Click(form.B_Assistente);

        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 931");
        user.TypeAndLeave(form.E_Pedido, "9310");
        user.Expect("A nota fiscal " + nota + " do pedido está cancelada: não há devolução contra uma nota cancelada.");
        user.Click(form.B_Assistente);
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO"), devolucoes);

    // The procedure holds the same for every road that calls it.
    EXPECT_ERROR(Sql("DECLARE V NUMBER; BEGIN TALVO_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(9310, 931, 2, NULL, "
                     "'D', V); END;"),
                 "A nota fiscal " + nota + " do pedido 9310 está cancelada");
}

// An order that the return cannot take is told as the user leaves its number, its products are not shown, and
// nothing is written.
TEST_F(DevolucaoProdutos, AnOrderThatDoesNotExistOrWasCancelledIsToldAndNothingIsWritten)
{
    const Variant devolucoes = SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO");
    Open<TF_DevolucaoProdutos>("Devolução de produtos", [&](TF_DevolucaoProdutos& form) {
        for (const auto& [pedido, texto] : std::initializer_list<std::pair<QString, QString>>{
                 {"987654", "Pedido 987654 não encontrado."},
                 {"5", "O pedido 5 está cancelado: não há devolução de um pedido cancelado."},
             }) {
            user.Expect(texto);
            user.TypeAndLeave(form.E_Pedido, pedido);
            EXPECT_TRUE(form.E_Pedido.Focused()) << pedido;
            EXPECT_TRUE(form.Q_WorkItemPedido.IsEmpty()) << pedido;
        }
        // The wizard is not reached: the number is refused again on the way to its button.
        user.Expect("O pedido 5 está cancelado: não há devolução de um pedido cancelado.");
        user.Click(form.B_Assistente);
        user.TypeAndLeave(form.E_Pedido, "2");
        EXPECT_EQ(form.Q_WorkItemPedido.RecordCount(), 2) << "an order that exists is taken as before";
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO"), devolucoes);
}
