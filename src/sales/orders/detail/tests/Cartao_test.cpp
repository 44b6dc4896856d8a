#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"
#include "sales/orders/testing/PedidoTest.h"

#include "testing/GridTexts.h"

namespace {

struct Cartao : PedidoTest {};

} // namespace

TEST_F(Cartao, TheHistoryNamesOperationsStatusesAndReasons)
{
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, "
        "DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) "
        "SELECT 1, 1, 'A', SYSDATE - 2, SYSDATE - 2, 9266, 1, NULL FROM DUAL UNION ALL "
        "SELECT 2, 1, 'P', SYSDATE - 1, SYSDATE - 1, 9266, 8, '05' FROM DUAL UNION ALL "
        "SELECT 3, 2, 'C', SYSDATE, SYSDATE, 10, 5, NULL FROM DUAL");
    AlteraPedido(1, "ID_ESPECIE_COBRANCA = 6");
    auto& detalhe = AbrePedido(1);
    // Shown for an order paid by card.
    detalhe.pnlSituacaoPagamento.SetVisible(true);
    user.ExpectModal<TF_HistoricoTransacaoPagamento>([&](TF_HistoricoTransacaoPagamento& historico) {
        user.Screenshot(historico);
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "OPERACAO"),
                  (QStringList{"Pré-Autorização Crédito", "Consulta Pré-Autorização"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "STATUS"), (QStringList{"Pendente", "Chargeback"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "MOTIVO"), (QStringList{"", "Não autorizada"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "VALOR"), (QStringList{"9.266,00", "9.266,00"}));
        user.Click(historico.B_Sair);
    });
    user.Click(detalhe.btnSituacaoPagamento);
}
