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
