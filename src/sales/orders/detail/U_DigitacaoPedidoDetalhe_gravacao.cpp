// Saving the order, starting another, and leaving the screen.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_gravacao.sql.h"
#include "sales/orders/list/U_DigitacaoPedido_cabecalho.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_gravacao_sql;

void TF_DigitacaoPedidoDetalhe::LigaGravacao()
{
    Q_ExcluirPedido.SetSQL(sql::Q_ExcluirPedido);
    DBEdit12.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit12Exit};
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie()
{
    qtd_item_expedido = 0;
    exibeMensagem = true;
    if (especie_pagamento_cliente != 0)
        return;

    qtd_item_expedido = SelectValue(sql::ItensExpedidosSemQuantidade, DoPedido({"SEQUENCIAL_PEDIDO"})).AsInteger();
    const Variant minimo =
        SelectValue(sql::PedidoMinimoEspecie, DoPedido({"ID_ESPECIE_COBRANCA", "CODIGO_REPRESENTANTE"}));
    if ((minimo.IsNull() || Q_Item_Pedido.IsEmpty()) && qtd_item_expedido == 0)
        return;

    if (!minimo.IsNull() && minimo.AsFloat() > Q_Item_Pedido["VALOR_TOTAL_GERAL_PEDIDO"].AsFloat() &&
        qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = "O Valor do pedido está abaixo do valor mínimo ( " +
                              FormatFloat("##,###,##0.00", minimo.AsFloat()) + " ) para a Espécie Pagamento ( " +
                              MainTable["ID_ESPECIE_COBRANCA"].AsString() + " )!";
        if (!sair) {
            ShowError(texto);
            GravandoPedido = permiteFechar = FechandoPedido = false;
            Abort();
        }
        if (MessageDlg(texto + "\rDeseja continuar digitando o pedido?", Msg::Error, Answers::OkCancel) == Answer::Ok) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            Abort();
        }
        ExecSQL(sql::Q_ExcluirPedido, DoPedido({"SEQUENCIAL_PEDIDO"}));
        // Only the lines go: the header that the first line stored stays, with the number it reserved.
        pedidoNovo = false;
        permiteFechar = true;
        FechandoPedido = false;
    } else {
        if (MainTable->Editing() && !sair)
            GravaCabecalho();
        permiteFechar = true;
        // Leaving saves nothing here, so what was typed is still asked about.
        if (sair)
            return;
    }
    exibeMensagem = false;
}

void TF_DigitacaoPedidoDetalhe::GravaCabecalho()
{
    if (!MainTable->Editing())
        return;
    Grava();
    MainTable->Edit();
}

void TF_DigitacaoPedidoDetalhe::GravaCabecalhoDePassagem()
{
    const Temporarily passagem(gravandoDePassagem, true);
    GravaCabecalho();
}

void TF_DigitacaoPedidoDetalhe::GravaOuCancelaCabecalho()
{
    if (alterarPedido())
        GravaCabecalho();
    else if (MainTable->Editing()) {
        // What may no longer be changed is dropped, and the header stays in edit as after a save.
        MainTable->Cancel();
        MainTable->Edit();
    }
}

void TF_DigitacaoPedidoDetalhe::PerguntaFecharPedido()
{
    if (MainTable["SEQUENCIAL_ROMANEIO"].IsNull() && Confirm("Fechar o pedido?")) {
        GeraSuperLinkCartao();
        FecharPedido();
    }
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick()
{
    if (Q_ItemDistribuicaoRede.Editing())
        Q_ItemDistribuicaoRede.Post();
    GravandoPedido = true;
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    ValidaFecharAutomatico();
    PerguntaFecharPedido();
    TF_DetailGrid5::B_GravaClick();
    GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick()
{
    LiberaCampo(DBEdit1, b_representante, true);
    LiberaCampo(DBEdit4, B_Cliente, true);
    GravandoPedido = true;
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    Lista.altera = false;
    if (vFiltro_digitacao_pedido != "R" && dbEquipeVenda.CanFocus())
        dbEquipeVenda.SetFocus();
    else if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
    realiza_consulta = Q_Item_Pedido.IsEmpty() ? 1 : 0;
    AtualizaBotaoFecharPedido();
    ValidaFecharAutomatico();
    PerguntaFecharPedido();

    TF_DetailGrid5::B_NovoClick();
    realiza_consulta = 1;
    GravandoPedido = false;
    Lista.novo = true;
    Lista.altera = false;
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick()
{
    if (PedidoOrigemDistribuicaoRede() && Lista.Q_Observacoes.Editing())
        Lista.Q_Observacoes.Post();
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick();
}

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(bool& canClose)
{
    TF_DetailGrid5::FormCloseQuery(canClose);
    sair = GravandoPedido = true;
    if (MainTable["FECHADO"].AsInteger() == 1) {
        canClose = canClose && permiteFechar;
        return;
    }
    try {
        ValidaPedidoMinimoEspecie();
        ValidaPedidoCliente();
    } catch (const EAbort&) {
        canClose = false;
    }
}

void TF_DigitacaoPedidoDetalhe::FormClose(CloseAction& action)
{
    const bool perguntou = exibeMensagem && TemAlteracoes();
    if (exibeMensagem) {
        TF_DetailGrid5::FormClose(action);
        if (action == CloseAction::None)
            return;
    }
    // The header that the user typed for a new order is the user's work even once it was stored for a first line:
    // left without lines, it is removed only when the user says so.
    bool mantem = false;
    if (!perguntou && PedidoAbandonado())
        switch (PerguntaSeGrava()) {
        case Answer::Yes:
            mantem = true;
            break;
        case Answer::No:
            break;
        default:
            action = CloseAction::None;
            return;
        }
    ValidaFecharAutomatico();
    sair = true;
    LiberaCampo(DBEdit1, b_representante, true);
    LiberaCampo(DBEdit4, B_Cliente, true);
    if (!mantem)
        ExcluiPedidoAbandonado();
}

bool TF_DigitacaoPedidoDetalhe::PedidoAbandonado()
{
    return pedidoNovo && !UsuarioGravou() && !MainTable->Inserting() && Q_Item_Pedido.IsEmpty();
}

/// A new order that the user leaves without lines and without saving it leaves nothing behind: its header was stored
/// only so that a line could refer to it, and the invoice number it reserved is free again.
void TF_DigitacaoPedidoDetalhe::ExcluiPedidoAbandonado()
{
    if (!pedidoNovo || UsuarioGravou() || MainTable->Inserting())
        return;
    EmTransacao([&] {
        if (ExecSQL(sql::ExcluiPedidoSemItens, DoPedido({"SEQUENCIAL_PEDIDO"})) > 0)
            ExecSQL(U_DigitacaoPedido_cabecalho_sql::LiberaNumeroReservado, DoPedido({"SEQUENCIAL_PEDIDO"}));
    });
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit()
{
    if (PermiteAlterarPedidoCliente() && !MainTable["PEDIDO_CLIENTE"].IsNull())
        ExecSQL(sql::GravaPedidoCliente, {{"PEDIDO_CLIENTE", MainTable["PEDIDO_CLIENTE"].AsString()},
                                          {"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]}});
}
