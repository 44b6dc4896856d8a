// The outside documents tied to a note: the occurrence bulletins of a customer's return (linking one gives the return
// note its customer, issue date and products value, unlinking takes its value away again; a return paid by card is
// reimbursed), the fuelling orders of the supplier's station, and the cattle purchase orders that the note pays.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_boletins.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_boletins_sql;

namespace {

/// The note's products value and total as they were before a bulletin came or went.
void RestauraValores(TQuery& nota, const Variant& produtos, const Variant& total)
{
    // The callers reach this from their error handling, where a save may already have taken the
    // header out of edit state, and a field can be assigned only while its dataset is being
    // edited.
    if (!nota.Editing())
        nota.Edit();
    // Both values arrive as Variants, so one that was null before the change comes back null
    // rather than as zero.
    nota["TOTAL_PRODUTOS"] = produtos;
    nota["VALOR_TOTAL"] = total;
}

} // namespace

// Prepares the queries, handlers, popup menus and columns of the three groups. It opens no query:
// each one is opened later with the key of the current note.
void TF_Nota_Entrada_Detalhe_Novo::LigaBoletins()
{
    Q_BO.SetSQL(sql::Q_BO);
    Direito.SpeedButton8.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click};
    Direito.SpeedButton9.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click};
    Q_OrdemAbastecimento.SetSQL(sql::Q_OrdemAbastecimento);
    // The format is set after each opening, when the query's fields are there to be found. Order
    // 42 is then shown as 00042.
    Q_OrdemAbastecimento.AfterOpen = [this](TDataSet&) {
        Q_OrdemAbastecimento.Field("CODIGO_ORDEM_ABASTECIMENTO").DisplayFormat = "#00000";
    };
    qryOrdCompAnimais.SetSQL(sql::qryOrdCompAnimais);
    // With cached updates, an appended or deleted row stays in memory until AplicaAlteracoes is
    // called on the query.
    qryOrdCompAnimais.CachedUpdates = true;
    // Writing goes to the link table alone, by its own key and two columns. The rancher, property
    // and value shown in the grid are read-only data of the order.
    qryOrdCompAnimais.UpdateObject =
        UpdateTable("TALVO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO", {"ID_NOTA_ENTRADA_ORD_COMP_GADO"},
                    {"SEQUENCIAL_NOTA_ENTRADA", "ID_ORDEM_COMPRA_GADO"});
    // Each new link takes its key from the sequence and its note from the header, so code that
    // appends a row has only the order's number left to fill in.
    qryOrdCompAnimais.AfterInsert = [this](TDataSet& ordem) {
        ordem["ID_NOTA_ENTRADA_ORD_COMP_GADO"] = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO");
        ordem["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    };
    qryOrdCompAnimais.AfterOpen = [this](TDataSet&) {
        qryOrdCompAnimais.Field("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
    };
    Direito.btnAdicionaOrdemAbastecimento.OnClick = {this,
                                                     &TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick};
    Direito.btnExcluiOrdemAbastecimento.OnClick = {this,
                                                   &TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick};
    Direito.btnAdicionaOc.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick};
    Direito.btnExcluiOc.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick};
    auto& d = Direito;
    d.grdBO.SetPopupMenu(&d.PopupBoletins);
    d.AdicionaBoletim.StandFor(d.SpeedButton8);
    d.ExcluiBoletim.StandFor(d.SpeedButton9);
    d.grdOrdemAbastecimento.SetPopupMenu(&d.PopupOrdensAbastecimento);
    d.AdicionaOrdemAbastecimento.StandFor(d.btnAdicionaOrdemAbastecimento);
    d.MenuItem15.StandFor(d.btnExcluiOrdemAbastecimento);
    d.grdOrdCompAnimais.SetPopupMenu(&d.PopupOrdensAnimais);
    d.AdicionaOrdemAnimais.StandFor(d.btnAdicionaOc);
    d.ExcluiOrdemAnimais.StandFor(d.btnExcluiOc);
    Direito.grdOrdemAbastecimento.SetColumns({
        {"CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento"},
        {"ID_CTE_VIAGEM", "Viagem"},
        {"DATA_EMISSAO", "Data Emissão"},
    });
    Direito.grdOrdCompAnimais.SetColumns({
        {"ID_ORDEM_COMPRA_GADO", "Núumero"},
        {"PECUARISTA", "Pecuarista", Col::Width{20}},
        {"PROPRIEDADE", "Propriedade", Col::Width{20}},
        {"VALOR_TOTAL", "Valor Total"},
    });
    Direito.grdBO.SetColumns({
        {"ID_BOLETIM_OCORRENCIA_DEV", "B.O."},
        {"DATA", "Data"},
        {"SEQUENCIAL_PEDIDO", "Pedido"},
        {"NF", "N.F."},
        {"TIPO_DEVOLUCAO", "Tipo Devolução"},
    });
}

// Adds or takes away one bulletin's products value in the header. Q_BO must still show the links
// as they were before the change, because its emptiness tells a first bulletin from a further one.
// With bulletins of 100 and 50, the first sets 100, the second makes 150, and removing the first
// leaves 50.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, const Variant& BO)
{
    TQuery& nota = *MainTable;
    const double total = CriaQuery(sql::TotalBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", BO}})["TOTAL"].AsFloat();
    if (!nota.Editing())
        nota.Edit();
    if (!Adiciona) {
        nota["TOTAL_PRODUTOS"] = nota["TOTAL_PRODUTOS"].AsFloat() - total;
        // The total is set to the bare products value here and in the other branches; the callers
        // run Valor_Total afterwards to work out the final total.
        nota["VALOR_TOTAL"] = nota["TOTAL_PRODUTOS"].Value();
    } else if (!Q_BO.IsEmpty()) {
        // A further bulletin only adds its value. The customer and the issue date stay as the
        // first one set them.
        nota["TOTAL_PRODUTOS"] = nota["TOTAL_PRODUTOS"].AsFloat() + total;
        nota["VALOR_TOTAL"] = nota["TOTAL_PRODUTOS"].Value();
    } else {
        nota["CODIGO_CLIENTE"] = SelectValue(sql::ClienteDoBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", BO}}).AsString();
        // Assigning the customer from code moves no focus, so the issuer's exit is called by hand
        // to act on the new customer.
        EmitenteExit(false);
        if (nota["DATA_EMISSAO"].IsNull())
            nota["DATA_EMISSAO"] = DataHoraServidor().DateOnly();
        // The first bulletin replaces the products value instead of adding to it: a header that
        // held 30 and receives a bulletin of 100 ends with 100.
        nota["TOTAL_PRODUTOS"] = total;
        nota["VALOR_TOTAL"] = total;
    }
}

// Lets the user choose a bulletin, links it and recomputes the note. A cancelled lookup or a
// bulletin already on this note skips the linking but still goes through the recomputation at the
// end.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click()
{
    TQuery& nota = *MainTable;
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // Set by the category's exit: 1 when the category does not print its return notes. Linking and
    // unlinking receive the same value, so that one reverses what the other did.
    const int atualiza = Sessao.v_atualiza_boletim ? 1 : 0;
    // Read afresh, since whether this list is empty decides below if the bulletin is the note's
    // first.
    Q_BO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    const Variant bo = Pesquisar({.Sql = sql::PesquisaBoletim,
                                  .Values = {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]},
                                             {"CODIGO_CLIENTE", nota["CODIGO_CLIENTE"].AsString()},
                                             {"CGC_CLIENTE", nota["CGC_CLIENTE"].AsString()}},
                                  .ResultField = 1});
    if (!bo.IsNull()) {
        // The focus leaves this edit before the totals are written, so that typing still in
        // progress there ends first.
        if (Totais.DBEdit7.Focused())
            Totais.DBEdit29.SetFocus();
        // A bulletin without items ends the action here, while the header and the links are still
        // untouched and there is nothing to undo.
        if (!Existe(sql::ItensDoBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}}))
            Refuse("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
        // A bulletin that the lookup still offers, since the company prints its return notes, counts once.
        if (!Existe(sql::BoletimDaNota, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}, {"SEQUENCIAL_NOTA_ENTRADA", chave}})) {
            // Taken before PreencherDados overwrites them, for the undo below.
            const Variant produtos = nota["TOTAL_PRODUTOS"].Value();
            const Variant total = nota["VALOR_TOTAL"].Value();
            // Undoes both halves, the link in the database and the values in the header. It runs
            // whichever step failed, so the bulletin may not have been linked yet.
            const auto desfaz = [&] {
                ExecSQL(sql::DesvinculaBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}, {"ATUALIZA_BOLETIM", atualiza}});
                RestauraValores(nota, produtos, total);
            };
            // The EAbort handler has to stand before the general one, as EAbort is itself an
            // Exception. In the other order a refusal already shown would appear a second time as
            // an error.
            try {
                // Kept in a variable because Q_BO is reopened after the linking and is then no
                // longer empty.
                const bool primeiro = Q_BO.IsEmpty();
                PreencherDados(true, bo);
                if (primeiro) {
                    // The header is stored before the first link, so that the bulletin is tied to
                    // a note that exists with its customer and values. Edit follows because the
                    // steps below write to the header again.
                    Grava();
                    nota.Edit();
                }
                ExecSQL(sql::VinculaBoletim, {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                                              {"ID_BOLETIM_OCORRENCIA_DEV", bo},
                                              {"ATUALIZA_BOLETIM", atualiza}});
                Q_BO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
            } catch (const EAbort&) {
                // A refusal of the header's save has already said why. The recomputation below would save the header
                // again and only meet the same refusal, so the action ends here, with the note's values as they were.
                desfaz();
                throw;
            } catch (const Exception& erro) {
                desfaz();
                // Unlike a refusal, this error does not end the action: the recomputation below
                // goes on with the restored values.
                ShowError("Problemas ao adicionar o B.O.! " + erro.Message());
            }
        }
    }
    // PreencherDados left the total equal to the products value, so the note's amounts are worked
    // out again here.
    AtualizaValorNota();
    Valor_Total();
    PesoNota();
    {
        // The flag is up only while the items are read. Finally lowers it even if the opening
        // fails, and the enclosing braces end its life before the card rule is applied.
        Sessao.vSelecao = true;
        Finally selecao{[this] { Sessao.vSelecao = false; }};
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    }
    AplicaRegraFinanceiraCartao();
}

// Unlinks the bulletin on the grid's current row. Its key and the header's values are read before
// anything changes, because the error handling needs them when Q_BO may already have moved on.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click()
{
    if (!Direito.SpeedButton9.Enabled() || Q_BO.IsEmpty())
        return;
    TQuery& nota = *MainTable;
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant bo = Q_BO["ID_BOLETIM_OCORRENCIA_DEV"].Value();
    const int atualiza = Sessao.v_atualiza_boletim ? 1 : 0;
    const Variant produtos = nota["TOTAL_PRODUTOS"].Value();
    const Variant total = nota["VALOR_TOTAL"].Value();
    try {
        if (Confirm("Deseja excluir o registro selecionado?")) {
            // Answering no skips this block, but the list is still read again and the card rule
            // still applied.
            ExecSQL(sql::DesvinculaBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}, {"ATUALIZA_BOLETIM", atualiza}});
            PreencherDados(false, bo);
            // The total keeps the note's discount, freight and taxes; the header is saved with the note.
            Valor_Total();
        }
        Q_BO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        AplicaRegraFinanceiraCartao();
    } catch (const Exception& erro) {
        // Any failure in the block above is answered by linking the bulletin again with the values
        // taken at the start.
        ExecSQL(
            sql::VinculaBoletim,
            {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"ID_BOLETIM_OCORRENCIA_DEV", bo}, {"ATUALIZA_BOLETIM", atualiza}});
        // Linked again, the bulletin counts again in the note: its products value, taken away before a later step
        // failed, comes back with it, as a failed linking gives back the values it had changed.
        RestauraValores(nota, produtos, total);
        ShowError("Problemas ao excluir o B.O.! " + erro.Message());
    }
}

// Forces the reimbursement rule when one of the note's bulletins belongs to an order paid by card,
// and locks the choice.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraFinanceiraCartao()
{
    // The category's exit decides whether this group is shown; a note without it has no rule to
    // set.
    if (!Direito.GRB_RegraFinanceira.Visible())
        return;
    // Enabled first and locked again below only if a card order remains, so that removing the last
    // one frees the choice. The value already in the field stays until the user changes it.
    Direito.cxDB_RegraFinanceira.SetEnabled(true);
    if (!PossuiBoletimPedidoCartao(MainTable["SEQUENCIAL_NOTA_ENTRADA"]))
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["REGRA_FINANCEIRA_DEVOLUCAO"] = "R";
    Direito.cxDB_RegraFinanceira.SetEnabled(false);
}

// ---- Fuelling orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick()
{
    if (!Direito.btnAdicionaOrdemAbastecimento.Enabled())
        return;
    Direito.grdOrdemAbastecimento.SetFocus();
    // The header is saved before its key is used in a link, and is left in edit for the user to go
    // on. The focus has moved to the grid first, which ends any typing in a header field.
    Sessao.saveHeaderAndReedit();
    const Variant chave = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant ordem = Pesquisar({.Sql = sql::PesquisaOrdemAbastecimento,
                                     .Values = {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]}},
                                     .ResultField = 1});
    // Runs when the method ends, whether an order was linked, none was chosen or the linking
    // failed, so the grid shows what the database holds.
    Finally reabre{[&] { Q_OrdemAbastecimento.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}}); }};
    if (!ordem.IsNull())
        ExecSQL(sql::VinculaOrdemAbastecimento,
                {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"CODIGO_ORDEM_ABASTECIMENTO", ordem}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick()
{
    if (Q_OrdemAbastecimento.IsEmpty() || !Confirm("Deseja remover a Ordem de Abastecimento selecionada?"))
        return;
    // The row's own ID_CTE_VIAGEM_ABASTECIMENTO identifies the link, not the order's number, so
    // only the selected fuelling is released.
    ExecSQL(sql::DesvinculaOrdemAbastecimento,
            {{"ID_CTE_VIAGEM_ABASTECIMENTO", Q_OrdemAbastecimento["ID_CTE_VIAGEM_ABASTECIMENTO"]}});
    Q_OrdemAbastecimento.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
}

// ---- Cattle purchase orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick()
{
    if (!Direito.btnAdicionaOc.Enabled())
        return;
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        nota.Edit();
    // A category that asks for an order still lets the note be saved before its first order exists.
    Sessao.valida_ordem_compra_animais = false;
    {
        // The check is switched on again even when the save is refused; otherwise later saves
        // would pass without an order.
        Finally valida{[this] { Sessao.valida_ordem_compra_animais = true; }};
        Grava();
    }
    nota.Edit();
    Direito.grdOrdCompAnimais.SetFocus();
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant ordem = Pesquisar(
        {.Sql = sql::PesquisaOrdemCompraAnimais, .Values = {{"SEQUENCIAL_NOTA_ENTRADA", chave}}, .ResultField = 1});
    if (!ordem.IsNull()) {
        // A row can be appended only to an open query, and on a new note this one may not have
        // been opened yet.
        if (!qryOrdCompAnimais.Active())
            qryOrdCompAnimais.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        // Append fires the AfterInsert handler, which fills in the link's key and the note. Only
        // the order is missing here.
        qryOrdCompAnimais.Append();
        qryOrdCompAnimais["ID_ORDEM_COMPRA_GADO"] = ordem;
        AplicaAlteracoes(qryOrdCompAnimais);
    }
    // The appended row knows only its keys; reading again brings the rancher, property and value
    // of the order.
    qryOrdCompAnimais.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick()
{
    if (!Direito.btnExcluiOc.Enabled() || !qryOrdCompAnimais.Active() || qryOrdCompAnimais.IsEmpty())
        return;
    if (!Confirm("Deseja excluir registro?"))
        return;
    // Removes the row from memory only; the next call sends the deletion to the database. It is
    // the link that goes, not the purchase order.
    qryOrdCompAnimais.Delete();
    AplicaAlteracoes(qryOrdCompAnimais);
}
