/*
 * Moves shipped goods between two orders with one statement, MoveTodos, run forwards by the button
 * and with the orders swapped to undo. Abre reloads the client and the grid of one side, when its
 * order field is left, when the form shows and after a move. A caller that already knows both
 * orders goes through SetarPedidoOrigemDestino, which reads the outcome from the database once the
 * screen has closed.
 */
#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos() : TF_Single_Form("Exportação dos Produtos Expedidos")
{
    Arrange();
    nedtPedOrigem.OnExit = [this] { Abre(nedtPedOrigem, lblClienteOrigem, Q_Origem); };
    nedtPedDestino.OnExit = [this] { Abre(nedtPedDestino, lblClienteDestino, Q_Destino); };
    btnOrigemDestinoTodos.OnClick = [this] { MoveTodos(); };
}

void TF_ExportacaoProdutosExpedidos::FormShow()
{
    TF_Single_Form::FormShow();
    // The return chose the replacement order that receives the goods.
    nedtPedDestino.SetReadOnly(executandoDevolucao);
    Abre(nedtPedOrigem, lblClienteOrigem, Q_Origem);
    Abre(nedtPedDestino, lblClienteDestino, Q_Destino);
}

void TF_ExportacaoProdutosExpedidos::Abre(TNumEdit& pedido, TLabel& cliente, TQuery& expedidos)
{
    cliente.SetCaption(SelectValue(sql::ClienteDoPedido, {{"SEQUENCIAL_PEDIDO", pedido.AsInteger()}}).AsString());
    expedidos.Reopen({{"SEQUENCIAL_PEDIDO", pedido.AsInteger()}});
}

void TF_ExportacaoProdutosExpedidos::MoveTodos()
{
    // Zero means that no order was given; the refusal must come before the statement runs.
    if (nedtPedOrigem.AsInteger() == 0 || nedtPedDestino.AsInteger() == 0)
        Refuse("Informe os pedidos de origem e de destino.");
    ExecSQL(sql::MoveTodos, {{"ORIGEM", nedtPedOrigem.AsInteger()}, {"DESTINO", nedtPedDestino.AsInteger()}});
    Abre(nedtPedOrigem, lblClienteOrigem, Q_Origem);
    Abre(nedtPedDestino, lblClienteDestino, Q_Destino);
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    nedtPedOrigem.SetValue(AOrigem);
    nedtPedDestino.SetValue(ADestino);
    // The cancellation chose both orders.
    nedtPedOrigem.SetReadOnly(true);
    // Must be set before ShowModal, because FormShow reads it to lock the destination.
    executandoDevolucao = true;
    ShowModal();
    // Counts by the AOrigem received, so the result holds however the user moved the goods or
    // closed the screen.
    vFinalizadaTransferencia = SelectValue(sql::ContaExpedidos, {{"SEQUENCIAL_PEDIDO", AOrigem}}).AsInteger() == 0;
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    ExecSQL(sql::MoveTodos, {{"ORIGEM", ADestino}, {"DESTINO", AOrigem}});
    if (SelectValue(sql::ContaExpedidos, {{"SEQUENCIAL_PEDIDO", ADestino}}).AsInteger() == 0)
        return true;
    // Format 'f' with no decimals keeps long order numbers whole: 1234567 would otherwise print as
    // 1.23457e+06.
    Warn("Atenção! Restaram itens da expedição pra serem transferidos do Pedido " + QString::number(ADestino, 'f', 0) +
         " para o Pedido " + QString::number(AOrigem, 'f', 0) +
         "! Itens de Composição ou Similares devem ser transferidos manualmente.");
    return false;
}
