#include "frame/dialogs/U_PesquisaGlobal.h"
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/testing/PedidoTest.h"

namespace {

struct Teclas : PedidoTest {};

} // namespace

// The icon buttons answer their keys while the category typed is still in its field: its exit, which would refuse the
// unknown code, does not run, and what was typed is neither stored nor lost.
TEST_F(Teclas, TheIconButtonsArePressedByTheirKeysWithoutLeavingTheField)
{
    AlteraPedido(1, "QUANTIDADE_PREVISTA = 0");
    auto& detalhe = AbrePedido(1);
    detalhe.pnlSituacaoPagamento.SetVisible(true);
    const Variant categoria = detalhe.MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].Value();
    user.Type(detalhe.DBEdit3, "999");

    user.Expect("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?", Answer::No);
    user.Press(Qt::Key_F5);
    user.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& tela) {
        tela.MainTable->Cancel();
        user.Click(tela.B_Sair);
    });
    user.Press(Qt::Key_F6);
    user.ExpectModal<TF_HistoricoTransacaoPagamento>(
        [&](TF_HistoricoTransacaoPagamento& historico) { user.Click(historico.B_Sair); });
    user.Press(Qt::Key_F7);

    EXPECT_TRUE(detalhe.DBEdit3.Focused());
    EXPECT_EQ(detalhe.DBEdit3.Text(), "999");
    EXPECT_EQ(detalhe.MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].Value(), categoria);
    EXPECT_EQ(detalhe.btnLiberarPrecoVenda.ShownHint(), "Liberar Preço de Venda (F6)");
}

// F3 in the agent and in the customer opens each look-up once: Enter takes the highlighted row, and a word, Enter and
// Enter the row found. The focus is back in the agent; the customer, which proposes the rest of the header, hands it to
// the first field still lacking.
TEST_F(Teclas, F3InTheAgentAndTheCustomerOpensEachLookUpOnceAndEnterTakesTheRow)
{
    auto& detalhe = NovoPedido();
    const struct {
        TDBEdit& campo;
        QString teclas;
        const char* coluna;
        int codigo;
        TControl& foco;
    } casos[] = {
        {detalhe.DBEdit1, "\n", "CODIGO_REPRESENTANTE", 201, detalhe.DBEdit1},
        {detalhe.DBEdit4, "Brasa\n\n", "CODIGO_CLIENTE", 105, detalhe.DBEdit6},
    };
    for (const auto& caso : casos) {
        user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa&) { user.Type(caso.teclas); });
        user.Press(caso.campo, Qt::Key_F3);
        EXPECT_EQ(detalhe.MainTable[caso.coluna], caso.codigo);
        EXPECT_TRUE(caso.foco.Focused()) << caso.coluna;
    }
    EXPECT_EQ(detalhe.txtCliente.Text(), "Brasa do Oeste");
}

// The form's "Sair" answers Esc too, but the customer field's own Esc comes first.
TEST_F(Teclas, EscInTheCustomerGoesBackToTheAgentAndLeavesTheOrderOpen)
{
    auto& detalhe = NovoPedido();
    user.Press(detalhe.DBEdit4, Qt::Key_Escape);
    EXPECT_TRUE(detalhe.Visible());
    EXPECT_TRUE(detalhe.DBEdit1.Focused());
}
