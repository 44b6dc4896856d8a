// The destination order of a new invoicing, the transfer of the shipped boxes to it and its undoing, and the grid in
// which several notes take their reception or destination each.
#include "fiscal/edoc/U_eDocCancelamento.h"

#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"

namespace {

constexpr auto FaltaTransferir = "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                                 "serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                 "\"Transferência Expedição\"";
constexpr auto ComSimilares = "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                              "fazer a transferência de produtos Expedidos manualmente!";

} // namespace

// Quick check of a destination just typed. It warns and returns false instead of aborting, so
// edtPedidoDestinoExit can put the previous order back. With origin 100 and old destination 300,
// typing 100 fails, 300 passes without a query and 500 is looked up.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino)
{
    if (vOrigem == vDestino) {
        Warn("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
        return false;
    }
    if (vDestino == vOldDestino)
        return true;
    const auto pedido =
        CriaQuery(sql::PedidoDestino, {{"SEQUENCIAL_PEDIDO", vDestino}, {"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]}});
    if (pedido["EXPEDIDO_PEDIDO_ATUAL"].AsInteger() > 0) {
        Warn("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!");
        return false;
    }
    return true;
}

// Full check of the destination, for the single edit and for the grid's current row. It returns
// normally when the order is acceptable or there is nothing to check; a refusal leaves by
// exception, so the callers' next steps run only for an accepted order.
void TF_eDocCancelamento::ValidaPedidoDestino()
{
    if (!notas.Active() || notas.IsEmpty())
        return;
    // With one note, a filled edit wins over the dataset: 500 typed over a stored 300 checks 500.
    // With several notes the edit is ignored and the current row's column counts.
    const double destino = !variosDocumentos() && !edtPedidoDestino.IsEmpty()
                               ? edtPedidoDestino.Value()
                               : Numero(notas["SEQUENCIAL_PEDIDO_DESTINO"]);
    if (destino == 0)
        return;
    // A finished transfer has itself put shipped boxes on the destination, which is what the
    // expedition checks below refuse, so a completed one is not checked again. The next test does
    // the same per grid row.
    if (rdbNovoFaturamento.Checked() && ckbRealizaTransferencia.Checked())
        return;
    if (variosDocumentos() && notas["FINALIZADA_TRANFERENCIA_PEDIDO"].AsInteger() > 0)
        return;
    const auto pedido =
        CriaQuery(sql::PedidoDestino, {{"SEQUENCIAL_PEDIDO", destino}, {"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]}});
    if (pedido["TOTAL"].AsInteger() == 0)
        Refuse("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está "
               "na situação de Aprovado! Por favor, verifique!");
    if (pedido["EXPEDIDO"].AsInteger() == 1 && pedido["EXPEDIDO_PEDIDO"].AsInteger() > 0) {
        Warn(
            "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!");
        // The destination is cleared before Abort, because nothing after Abort runs.
        DescartaDestino();
        Abort();
    }
    if (pedido["EXPEDIDO"].AsInteger() == 1 && pedido["EXPEDIDO_PEDIDO_ATUAL"].AsInteger() > 0) {
        Warn("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
        DescartaDestino();
        Abort();
    }
    // These two refusals leave the destination filled in, unlike the expedition ones above.
    if (SelectValue(sql::PedidoComSimilares, {{"SEQUENCIAL_PEDIDO", destino}}).AsInteger() > 0)
        Refuse(QString(ComSimilares) + " ");
    if (SelectValue(sql::PedidoComComposicao, {{"SEQUENCIAL_PEDIDO", destino}}).AsInteger() == 1)
        Refuse(ComSimilares);
}

// An edit that can take focus and holds a number is the source of the refused order, and its
// transfer tick goes with it. Otherwise the order came from the current row, whose column is set
// to null.
void TF_eDocCancelamento::DescartaDestino()
{
    if (edtPedidoDestino.CanFocus() && !edtPedidoDestino.IsEmpty()) {
        edtPedidoDestino.Clear();
        ckbRealizaTransferencia.SetChecked(false);
        return;
    }
    notas.Edit();
    notas["SEQUENCIAL_PEDIDO_DESTINO"] = Variant();
    notas.Post();
}

// oldPedido is the last accepted destination and newPedido what the edit holds now. Going from 300
// to 500 asks for the earlier transfer to be undone: on success the tick is cleared and 500
// becomes oldPedido, on failure the edit goes back to 300. Emptying the edit gives 0, which also
// counts as a change.
void TF_eDocCancelamento::edtPedidoDestinoExit()
{
    const double origem = Numero(notas["SEQUENCIAL_PEDIDO"]);
    newPedido = edtPedidoDestino.Value();
    // The note's own order is refused before the order's checks, which it would fail for another reason: an
    // invoiced order is no longer approved.
    if (newPedido > 0 && !ValidaPedido(origem, newPedido, oldPedido)) {
        newPedido = oldPedido;
        if (oldPedido > 0)
            edtPedidoDestino.SetValue(oldPedido);
        else
            edtPedidoDestino.Clear();
        return;
    }
    ValidaPedidoDestino();
    newPedido = edtPedidoDestino.Value();
    if (oldPedido > 0 && oldPedido != newPedido) {
        if (desfazerTransferencias()) {
            ckbRealizaTransferencia.SetChecked(false);
        } else {
            edtPedidoDestino.SetValue(oldPedido);
            newPedido = oldPedido;
        }
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick()
{
    // Must run first, since vPedidoDestino is read right after it.
    coletarDadosCancelamento();
    if (vPedidoDestino < 1 || !notas.Active())
        return;
    const bool concluida = transferir(Numero(notas["SEQUENCIAL_PEDIDO"]), vPedidoDestino);
    ckbRealizaTransferencia.SetChecked(concluida);
    // Recorded even when boxes remain, so that leaving the edit with another order also undoes a
    // partial transfer.
    oldPedido = vPedidoDestino;
    if (concluida)
        Inform("Transferência Concluída");
    else
        Warn(FaltaTransferir);
}

bool TF_eDocCancelamento::transferir(double origem, double destino)
{
    ScopedForm<TF_ExportacaoProdutosExpedidos> tela(F_ExportacaoProdutosExpedidos.Create(*this));
    tela->SetarPedidoOrigemDestino(origem, destino);
    return tela->vFinalizadaTransferencia;
}

// Takes the destination first, the reverse of transferir and of the screen's own method; both are
// doubles, so swapped arguments would compile unnoticed. True also means there was nothing to
// undo. After confirmation (vConfirma) the transfer must stand, so it is left alone.
bool TF_eDocCancelamento::desfazerTransferenciaPedido(double destino, double origem)
{
    if (!vNotaFaturamento || !notas.Active() || vConfirma || destino <= 0 || origem <= 0)
        return true;
    ScopedForm<TF_ExportacaoProdutosExpedidos> tela(F_ExportacaoProdutosExpedidos.Create(*this));
    return tela->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

bool TF_eDocCancelamento::desfazerTransferencias()
{
    if (!vNotaFaturamento || !notas.Active() || vConfirma)
        return true;
    if (!variosDocumentos()) {
        if (vPedidoDestino <= 0)
            return true;
        if (!desfazerTransferenciaPedido(vPedidoDestino, Numero(notas["SEQUENCIAL_PEDIDO"])))
            return false;
        // Zeroed so that a second call finds nothing to undo.
        vPedidoDestino = 0;
        return true;
    }
    // Every row's transfer is undone, whatever the reason now chosen: the reason may just have changed. A row whose
    // destination was never tried keeps it untouched, since undoing moves back every box of the destination order.
    bool desfeitas = true;
    // The walk moves the current row, which the grid and the other methods work on, so it is
    // restored at the end.
    const TBookmark atual = notas.Bookmark();
    for (TDataSet& nota : notas) {
        const double origem = Numero(nota["SEQUENCIAL_PEDIDO"]);
        const double destino = Numero(nota["SEQUENCIAL_PEDIDO_DESTINO"]);
        const bool tentada = nota["FINALIZADA_TRANFERENCIA_PEDIDO"].AsInteger() > 0 ||
                             transferenciasTentadas.contains({origem, destino});
        // After the first failure the remaining rows are passed over. If the second of three
        // fails, the first already has flag 0 and is out of the set, so a retry takes up only the
        // second and third.
        if (!desfeitas || destino <= 0 || !tentada)
            continue;
        desfeitas = desfazerTransferenciaPedido(destino, origem);
        if (desfeitas) {
            transferenciasTentadas.erase({origem, destino});
            nota.Edit();
            nota["FINALIZADA_TRANFERENCIA_PEDIDO"] = 0;
            nota.Post();
        }
    }
    notas.GotoBookmark(atual);
    return desfeitas;
}

Variant TF_eDocCancelamento::pesquisaRecepcao()
{
    return Pesquisar(
        {.Sql = sql::sqlPesquisaRecepcaoFisica,
         .Values = {{"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]}, {"SEQUENCIAL_NOTA", notas["SEQUENCIAL_NOTA"]}},
         .ResultField = 1,
         .DefaultField = 1,
         .Operador = "Contendo"});
}

Variant TF_eDocCancelamento::pesquisaPedido(int campoPadrao)
{
    return Pesquisar({.Sql = sql::sqlPesquisaPedidoDestino,
                      .Values = {{"CODIGO_EMPRESA", notas["CODIGO_EMPRESA"]}},
                      .ResultField = 1,
                      .DefaultField = campoPadrao,
                      .Operador = "Contendo"});
}

void TF_eDocCancelamento::gridRecepcaoButtonClick()
{
    const Variant escolhida = pesquisaRecepcao();
    if (escolhida.IsNull())
        return;
    notas.Edit();
    notas["ID_RECEPCAO_PRODUTO"] = escolhida;
    notas.Post();
    ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::gridPedidoButtonClick()
{
    const Variant escolhido = pesquisaPedido(1);
    if (escolhido.IsNull())
        return;
    // Saved before the overwrite, because gridKeyDown compares it with the new value to decide
    // whether a transfer must be undone.
    destinoAnterior = notas["SEQUENCIAL_PEDIDO_DESTINO"];
    notas.Edit();
    notas["SEQUENCIAL_PEDIDO_DESTINO"] = escolhido;
    notas.Post();
    // A simulated Enter sends the picked order through the same path as a typed one. The column
    // must have the focus first, or gridKeyDown would return without checking anything.
    KeyEvent enter{Qt::Key_Return};
    gridDocumentos.FocusColumn("SEQUENCIAL_PEDIDO_DESTINO");
    gridKeyDown(enter);
}

void TF_eDocCancelamento::gridTransferenciaButtonClick()
{
    const double destino = Numero(notas["SEQUENCIAL_PEDIDO_DESTINO"]);
    if (!rdbNovoFaturamento.Checked() || destino <= 0)
        return;
    const double origem = Numero(notas["SEQUENCIAL_PEDIDO"]);
    // Noted before the screen opens, so the pair is known even if the transfer stops halfway.
    transferenciasTentadas.insert({origem, destino});
    const bool concluida = transferir(origem, destino);
    if (concluida)
        Inform("Transferência Concluída");
    notas.Edit();
    notas["FINALIZADA_TRANFERENCIA_PEDIDO"] = concluida ? 1 : 0;
    notas.Post();
}

void TF_eDocCancelamento::gridKeyDown(KeyEvent& key)
{
    if (!key.Is(Qt::Key_Return))
        return;
    const bool recepcao = rdbDesistenciaVenda.Checked() && gridDocumentos.IsInColumn("ID_RECEPCAO_PRODUTO");
    const bool destino = rdbNovoFaturamento.Checked() && gridDocumentos.IsInColumn("SEQUENCIAL_PEDIDO_DESTINO");
    if (!recepcao && !destino)
        return;
    key.Swallow();
    // Writes the text still being typed into the row, which is read just below.
    CommitActiveControl();
    if (destino) {
        const double origem = Numero(notas["SEQUENCIAL_PEDIDO"]);
        const double anterior = Numero(destinoAnterior);
        const double atual = Numero(notas["SEQUENCIAL_PEDIDO_DESTINO"]);
        // Reset before the steps that may abort, so that the next row is not compared with this
        // row's old order.
        destinoAnterior = Variant();
        if (anterior > 0 && anterior != atual && !desfazerTransferenciaPedido(anterior, origem)) {
            notas.Edit();
            notas["SEQUENCIAL_PEDIDO_DESTINO"] = anterior;
            notas.Post();
        } else if (anterior > 0 && anterior != atual) {
            transferenciasTentadas.erase({origem, anterior});
            notas.Edit();
            // The flag belonged to the previous destination; left at 1, it would make
            // ValidaPedidoDestino skip the new order when there are several notes.
            notas["FINALIZADA_TRANFERENCIA_PEDIDO"] = 0;
            notas.Post();
        }
        ValidaPedidoDestino();
    }
    // Reached only if the check did not abort, so a refused row stays current.
    if (!notas.Eof())
        notas.Next();
}
