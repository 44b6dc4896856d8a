/*
 * Lets the user edit the lines of one order at a time. Leaving EditPedido opens that order's
 * lines, and a posted line is applied at once. An edit still open is posted before the order
 * changes or the form closes, so it is not lost.
 */
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual()
    : TF_Single_Form("Exportação dos Produtos Expedidos - Manual")
{
    Arrange();

    Q_Item_Pedido.CachedUpdates = true;
    // The insert and delete statements are empty; a changed line is the one thing that can be
    // written.
    Q_Item_Pedido.UpdateObject = {{}, sql::AlteraItem, {}};
    // The lines are the order's: none can be added here.
    Q_Item_Pedido.AfterInsert = [this] { Q_Item_Pedido.Cancel(); };
    Q_Item_Pedido.AfterPost = [this] { AplicaAlteracoes(Q_Item_Pedido); };
    LigaPesquisa(EditPedido, b_pedido, [] { return Pesquisar({.Sql = sql::Pedidos, .DefaultField = 3}); });
    EditPedido.OnExit = {this, &TF_DevolucaoExportacaoProdutosManual::EditPedidoExit};
}

void TF_DevolucaoExportacaoProdutosManual::FormShow()
{
    TF_Single_Form::FormShow();
    const Variant primeiro = SelectValue(sql::PedidosDaDevolucao);
    // A 0 stands for no order. With an order found, the exit handler is called by hand, since the
    // user has not left the edit.
    EditPedido.SetValue(primeiro.IsNull() ? Variant(0) : primeiro);
    if (!primeiro.IsNull())
        EditPedidoExit();
}

void TF_DevolucaoExportacaoProdutosManual::PostaEdicao()
{
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Post();
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit()
{
    PostaEdicao();
    if (EditPedido.AsInteger() == 0)
        return;
    // An order without a customer leaves the grid as it was.
    const Variant cliente = SelectValue(sql::ClienteDoPedido, {{"SEQUENCIAL_PEDIDO", EditPedido.AsInteger()}});
    if (cliente.IsNull())
        return;
    Label4.SetCaption(cliente.AsString());
    Q_Item_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", EditPedido.AsInteger()}});
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(CloseAction& action)
{
    // Posts first, while the form and its query are still fully in use.
    PostaEdicao();
    TF_Single_Form::FormClose(action);
}
