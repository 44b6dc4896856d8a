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
