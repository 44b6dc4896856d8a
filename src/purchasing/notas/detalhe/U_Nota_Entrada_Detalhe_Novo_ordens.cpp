// The purchase orders that the note delivers: added through the order dialog, which has the database generate the
// note's items from the order's, and deleted after the user confirms.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_ordens.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_ordens_sql;

namespace {

/// Whether the note already delivers an order, among the rows that the order grid lists: a link that the list leaves
/// out (its order gone, or of another supplier) does not count.
bool PossuiOrdem(const Variant& nota)
{
    // The grid's own SELECT is wrapped as a subquery, so a change to its conditions changes this
    // test as well. It has to stay valid inside parentheses and keep its SEQUENCIAL_NOTA_ENTRADA
    // parameter.
    return Existe("SELECT 1 FROM (" + QString(sql::Q_Ordem_Compra_Entregue) + ")", {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

} // namespace

// Wires the order query, its grid, its popup menu and the buttons, and opens no query itself: the
// rows are loaded later by a Reopen with the note's key. The handlers capture this and read the
// note when they run, so they follow whichever note is then current.
void TF_Nota_Entrada_Detalhe_Novo::LigaOrdens()
{
    // The add and delete handlers below go through this pointer without testing it, so the dialog
    // has to exist before either button can be pressed.
    F_Nota_Entrada_Detalhe_Ordem_Novo.Create(*this);
    TQuery& ordens = Q_Ordem_Compra_Entregue;
    ordens.SetSQL(sql::Q_Ordem_Compra_Entregue);
    // With cached updates a row is written through the three statements given here, for insert,
    // update and delete. AfterPost and AfterDelete then call CommitUpdates, so one order is dealt
    // with at a time and does not wait for the note to be saved.
    ordens.CachedUpdates = true;
    ordens.UpdateObject = {sql::InsereOrdemCompraEntregue, sql::AlteraOrdemCompraEntregue,
                           sql::ExcluiOrdemCompraEntregue};
    ordens.AfterOpen = [this] { Q_Ordem_Compra_Entregue.Field("VALOR_TOTAL").DisplayFormat = "###,###,##0.00"; };
    // A new row takes its link to the note from the header, so the header needs its key by then.
    // That is why b_add_ordemClick saves the note before it opens the dialog.
    ordens.AfterInsert = [this] {
        Q_Ordem_Compra_Entregue["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    };
    // Checks the typed order and completes the row from it. No return follows Refuse or Abort: the
    // handler relies on both to leave it, which also stops the post.
    ordens.BeforePost = [this] {
        TQuery& linha = Q_Ordem_Compra_Entregue;
        TQuery& nota = *MainTable;
        const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
        // The setting 0 allows one order per note. PossuiOrdem asks the database, where a new row
        // is not yet present, so the first order passes and a second is refused. A row without a
        // number is kept out of this test, so that it ends in the silent Abort below and not in
        // this message.
        if (SelectValue(sql::PermiteVariasOrdens, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}}).AsInteger() == 0 &&
            PossuiOrdem(chave) && !linha["NUMERO_ORDEM"].IsNull())
            Refuse("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens "
                   "de Compra para a mesma nota fiscal. Por favor verifique.",
                   Msg::Error);
        // A blank number drops the post without a message.
        if (linha["NUMERO_ORDEM"].IsNull())
            Abort();
        // A supplier with a head office has its orders looked up under CGC_MATRIZ. When that is
        // blank or just spaces, the supplier's own CGC_FORNECEDOR is used.
        const QString matriz = nota["CGC_MATRIZ"].AsString().trimmed();
        const auto ordem = CriaQuery(sql::OrdemDaLinha,
                                     {{"NUMERO_ORDEM", linha["NUMERO_ORDEM"].AsString().trimmed()},
                                      {"FORNECEDOR", matriz.isEmpty() ? nota["CGC_FORNECEDOR"].AsString() : matriz}});
        if (ordem.IsEmpty())
            Refuse("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", Msg::Error);
        // The user types a single NUMERO_ORDEM, while the rest of the code finds the order by
        // number and year. Both come from the order found, and atualizaDadosOrdens later reads
        // them from this row.
        for (const char* campo : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
            linha[campo] = ordem[campo].Value();
        // Shown in the grid at once, as a reopened list would show them; they are not written.
        for (const char* campo : {"DATA_EMISSAO", "VALOR_TOTAL"})
            linha[campo] = ordem[campo].Value();
        // Applies if the note's entry category asks for it, and is skipped when either date is
        // missing. An order issued on 10 March is refused on a note of 9 March, while equal dates
        // pass.
        if (ValidaEmissaoCompra(nota["SEQUENCIAL_CATEGORIA_ENTRADA"]) && !ordem["DATA_EMISSAO"].IsNull() &&
            !nota["DATA_EMISSAO"].IsNull() && ordem["DATA_EMISSAO"].AsDateTime() > nota["DATA_EMISSAO"].AsDateTime())
            Refuse("A emissão da ordem compra (" + ordem["DATA_EMISSAO"].DisplayText() +
                       ") não pode ser maior que a emissão da nota (" + nota["DATA_EMISSAO"].DisplayText() + ") !",
                   Msg::Error);
    };
    ordens.AfterPost = [this] { Q_Ordem_Compra_Entregue.CommitUpdates(); };
    ordens.AfterDelete = [this] { Q_Ordem_Compra_Entregue.CommitUpdates(); };

    Ordens.grdOrdemCompra.SetColumns({
        {"NUMERO_ORDEM", "Documento", Col::Width{10}},
        {"DATA_EMISSAO", "Emissão"},
        {"VALOR_TOTAL", "Valor"},
    });
    Ordens.grdOrdemCompra.SetPopupMenu(&Ordens.PopupOrdens);
    Ordens.Adiciona1.StandFor(Direito.b_add_ordem);
    Ordens.Exclui1.StandFor(Direito.b_exclui_ordem);
    // An order row is added or deleted, not edited, so the menu's modify entry is both hidden and
    // disabled.
    Ordens.Modifica1.SetVisible(false);
    Ordens.Modifica1.SetEnabled(false);
    // Moving to another item can cost a query in AtualizaBotaoHistoricoOC, and while
    // Sessao.vSelecao is set the rows go by without it.
    Q_Item_Entrada.AfterScroll = [this] {
        if (Sessao.vSelecao)
            return;
        MostraCodigoFabricante();
        AtualizaBotaoHistoricoOC();
    };
    Direito.b_add_ordem.OnClick = [this] { b_add_ordemClick(); };
    Q_ItensOrdemCompra.SetSQL(sql::Q_ItensOrdemCompra);
    Q_ItensOrdemCompra.AfterScroll = [this](TDataSet&) { AtualizaBotaoHistoricoOC(); };
    Abas.b_Historico_OC.OnClick = [this] { b_Historico_OCClick(); };
    Direito.b_exclui_ordem.OnClick = [this] { b_exclui_ordemClick(); };
}

// Saves the note, lets the dialog add an order, then brings weight and totals up to date and saves
// again. The order of steps matters: the dialog needs a saved note, and the second save has to
// come after the totals have been worked out.
void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick()
{
    if (!Direito.b_add_ordem.Enabled() || !Sessao.acoesOrdemCompra)
        return;
    TQuery& nota = *MainTable;
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}};
    // Asked while nothing has been saved yet, so a No leaves the note as it was.
    if (Existe(sql::PossuiItens, daNota) &&
        !Confirm("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"))
        Abort();
    // The order rows refer to the note's key, so the header is saved first. From here on the key
    // is read from the note again and not taken from daNota, which was filled before the save.
    Sessao.saveHeaderAndReedit();
    // The same rule as in BeforePost, tested here so that the user learns of it before filling in
    // the dialog. Keep the two conditions in step.
    if (SelectValue(sql::PermiteVariasOrdens, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}}).AsInteger() == 0 &&
        PossuiOrdem(nota["SEQUENCIAL_NOTA_ENTRADA"].Value()))
        Refuse("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de "
               "Compra para a mesma nota fiscal. Por favor verifique.",
               Msg::Error);
    Q_Ordem_Compra_Entregue.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
    // The database may have generated items, and nobody has left the total fields, so their exit
    // handlers are called by hand to make the totals follow.
    PesoNota();
    Totais.DBEdit7.OnExit();
    Totais.DBEdit29.OnExit();
    Sessao.saveHeaderAndReedit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick()
{
    TQuery& ordens = Q_Ordem_Compra_Entregue;
    // Active is tested before IsEmpty, so that IsEmpty is not asked of a closed query.
    if (!Direito.b_exclui_ordem.Enabled() || !Sessao.acoesOrdemCompra || !ordens.Active() || ordens.IsEmpty())
        return;
    // Asked first: the orders' update is committed at once, so a No must find nothing done.
    if (!Confirm("Deseja excluir registro?"))
        return;
    // This takes the note's key and not the selected order's, so it concerns the note as a whole.
    // It runs while the order's row is still linked to the note.
    ExecSQL(sql::AtualizaOrdemCompra, {{"sequencial_nota_entrada", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    // The user has already confirmed above, so the answer is handed over and the question is not
    // put twice.
    F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(ordens, false, Answer::Yes);
}

// Adds up the values of the orders listed and puts the sums in the header, replacing what was
// there. It works on the rows that Q_Ordem_Compra_Entregue holds, so that query has to be open for
// the current note.
void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosOrdens()
{
    using ordem_sql = U_Nota_Entrada_Detalhe_Ordem_Novo_sql;
    TQuery& ordens = Q_Ordem_Compra_Entregue;
    TQuery& nota = *MainTable;
    double desconto = 0, ipi = 0, acrescimo = 0, total = 0, servico = 0;
    for (TDataSet& linha : ordens) {
        const auto valores = CriaQuery(ordem_sql::ValoresOrdem,
                                       {{"ORDEM", linha["NUMERO_ORDEM_COMPRA"]}, {"ANO", linha["ANO_ORDEM_COMPRA"]}});
        // An order for which the query returns no row adds nothing to the sums, and the others
        // still count.
        if (valores.IsEmpty())
            continue;
        desconto += valores["DESCONTO"].AsFloat();
        ipi += valores["VALOR_IPI"].AsFloat();
        acrescimo += valores["ACRESCIMO"].AsFloat();
        total += valores["VALOR_TOTAL"].AsFloat();
        servico += valores["VALOR_SERVICO"].AsFloat();
    }
    if (!nota.Editing())
        nota.Edit();
    // These three are overwritten even when the sums are zero, whereas discount and expenses below
    // are conditional.
    nota["TOTAL_PRODUTOS"] = total;
    nota["VALOR_SERVICO"] = servico;
    nota["VALOR_IPI"] = ipi;
    // Orders of 1000.00 with a discount of 50.00 put 50.00 in the note. With neither a discount
    // nor a service value the note keeps the discount it has, but a service value writes the sum
    // even if it is 0. Assigning the field does not leave the edit, so its exit handler is called
    // here.
    if ((desconto > 0 && total > 0) || servico > 0) {
        nota["DESCONTOS"] = desconto;
        Totais.DBEdit8.OnExit();
    }
    if ((acrescimo > 0 && total > 0) || servico > 0) {
        nota["DESPESAS_ACESSORIAS"] = acrescimo;
        Totais.DBEdit9.OnExit();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaBotaoHistoricoOC()
{
    // The history is offered for an item whose material one of the note's orders bought.
    TSpeedButton& botao = Abas.b_Historico_OC;
    // Without an open list of orders and an open list of items there is nothing to compare, and
    // the query below is spared. The button is hidden explicitly, as it may still be visible from
    // the previous item.
    if (!Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty() || !Q_Item_Entrada.Active() ||
        Q_Item_Entrada.IsEmpty()) {
        botao.SetVisible(false);
        return;
    }
    const auto compra =
        CriaQuery(sql::MaterialDasOrdens, {{"codigo_material", Q_Item_Entrada["CODIGO_MATERIAL"]},
                                           {"sequencial_nota_entrada", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    botao.SetVisible(!compra.IsEmpty() &&
                     compra["CODIGO_MATERIAL"].AsString() == Q_Item_Entrada["CODIGO_MATERIAL"].AsString());
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick()
{
    TQuery& itens = Q_ItensOrdemCompra;
    itens.Reopen({{"CODIGO_MATERIAL", Q_Item_Entrada["CODIGO_MATERIAL"].Value()},
                  {"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    // Q_Notas below is filtered by the current row, so the dialog starts with the notes of the
    // first order item.
    itens.First();
    const auto historico = F_Nota_Entrada_Detalhe_OC_Novo.Scoped(itens);
    historico->Q_Notas.Reopen({{"ANO_ORDEM_COMPRA", itens["ANO_ORDEM_COMPRA"].Value()},
                               {"NUMERO_ORDEM_COMPRA", itens["NUMERO_ORDEM_COMPRA"].Value()},
                               {"CODIGO_MATERIAL", itens["CODIGO_MATERIAL"].Value()}});
    for (const char* campo :
         {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        itens[campo].DisplayFormat = "#,###,###,##0.00";
    for (const char* campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
        itens[campo].DisplayFormat = "#,###,###,##0.0000 UN";
    historico->ShowModal();
}
