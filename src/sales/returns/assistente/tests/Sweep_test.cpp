/*
 * Supplies the sweep with three forms, each opened by its own expression. Devolve loads the return
 * form with order 2 before the wizard opens, and the order-entry form takes the wizard's order
 * query, placed on that same order. The manual export form opens alone.
 */
#include "testing/Sweep.h"

#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

namespace {

/// The return of order 2, in full.
TF_DevolucaoMercadoria& Devolve(TF_DevolucaoMercadoria& devolucao)
{
    devolucao.AdrockRadioGroup1.SetItemIndex(0);
    // Selecting constants from DUAL gives one fixed header row, so no stored return is needed.
    devolucao.Q_Devolucao.SetSQL("SELECT 2 SEQUENCIAL_PEDIDO, 77 SEQUENCIAL_NOTA_SAIDA, 0 PEDIDO_AGRUPADO, "
                                 "1 CODIGO_EMPRESA, 104 CODIGO_CLIENTE FROM DUAL");
    devolucao.Q_Devolucao.Open();
    devolucao.Q_WorkItemPedido.SetSQL("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, 0 DESCONTO FROM TALVO_VEN.ITEM_PEDIDO "
                                      "WHERE SEQUENCIAL_PEDIDO = 2");
    // With cached updates, the deletions made by ExcluiItem stay in the dataset and leave
    // ITEM_PEDIDO untouched.
    devolucao.Q_WorkItemPedido.CachedUpdates = true;
    devolucao.Q_WorkItemPedido.Open();
    devolucao.ExcluiItem = [&devolucao] { devolucao.Q_WorkItemPedido.Delete(); };
    return devolucao;
}

TQuery& PedidoDevolvido(TF_DevolucaoMercadoriaAssistente& assistente)
{
    assistente.Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", 2}});
    return assistente.Q_Pedido;
}

} // namespace

// The comma operator fills the return form first and yields the wizard.
SWEEP(TF_DevolucaoMercadoriaAssistente, (Devolve(Open(F_DevolucaoMercadoria)), Open(F_DevolucaoMercadoriaAssistente)))
SWEEP(TF_DevolucaoDigitacaoPedido,
      OpenNew(F_DevolucaoDigitacaoPedido,
              PedidoDevolvido((Devolve(Open(F_DevolucaoMercadoria)), Open(F_DevolucaoMercadoriaAssistente)))))
SWEEP(TF_DevolucaoExportacaoProdutosManual, Open(F_DevolucaoExportacaoProdutosManual))
