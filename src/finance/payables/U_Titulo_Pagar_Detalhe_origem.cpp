// Where a title comes from and to whom it is paid: the origin, the payee and its account, the sales order, the notes
// and conversions behind the title, and the currency panels of its payment history.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "frame/Pesquisa.h"

namespace {

// Colours a control by whether it is enabled at the time of the call. Nothing updates the colour
// later, so it has to be called after the last SetEnabled.
void Colore(TControl& edit)
{
    edit.SetColor(edit.Enabled() ? Color::Window : Color::Locked);
}

} // namespace

// Sets up the controls and datasets for origin, payee, sales order, notes, conversion and
// currency. The origin group uses four events together: entering it remembers the choice, a change
// shows or hides what belongs to it, a click carries out its consequences, and leaving it leads on
// to the exchange contract.
void TF_Titulo_Pagar_Detalhe::LigaOrigemEFavorecido()
{
    // Kept for RG_OrigemClick, which goes back to this choice if the user will not give up the
    // title's notes.
    RG_Origem.OnEnter = [this] { oldOrigem = RG_Origem.ItemIndex(); };
    RG_Origem.OnChange = [this] { RG_OrigemChange(); };
    RG_Origem.OnClick = [this] { RG_OrigemClick(); };
    // For origin "T" without an exchange contract the focus moves on to the contract's field.
    // CanFocus is asked first, because the field may be hidden or disabled, and focus cannot go
    // there.
    RG_Origem.OnExit = [this] {
        if (RG_Origem.Value() == "T" && MainTable["CONTRATO_CAMBIO"].AsInteger() == 0 && DBEdit18.CanFocus())
            DBEdit18.SetFocus();
    };

    // The search is built by a function, so each use reads the supplier of that moment; the sales
    // order search below depends on nothing and is given once.
    LigaPesquisa(edtFavorecido, btnFavorecido, [this] {
        if (MainTable["CODIGO_FORNECEDOR"].IsNull())
            Refuse("Informe o Fornecedor!", Msg::Error);
        return Pesquisar({.Sql = sql::PesquisaFavorecidos,
                          .Values = {{"FORNECEDOR", MainTable["CODIGO_FORNECEDOR"].Value()}},
                          .ResultField = 1,
                          .DefaultField = 3,
                          .Operador = "Finalizado"});
    });
    edtFavorecido.OnExit = [this] { edtFavorecidoExit(); };

    LigaPesquisa(edtOrdemExp, btnOrdemVenda,
                 {.Sql = sql::PesquisaOrdensVenda, .ResultField = 2, .DefaultField = 1, .Operador = "Iniciado"});
    // Shows the description of the order typed. A blank field empties the label without a query.
    edtOrdemExp.OnExit = [this] {
        const QString ordem = edtOrdemExp.Text().trimmed();
        lblOrdemVenda.SetCaption(
            ordem.isEmpty() ? QString()
                            : BuscaCampo("TALVO_VEN.ORDEM_VENDA", "Descricao", "id_ordem_Venda", ordem).AsString());
    };

    // The attachments button needs a note under the cursor. The same function serves opening,
    // scrolling and closing, so the button also goes off when RG_OrigemClick closes the notes.
    const auto notas = [this] { B_AnexosNotaEntrada.SetEnabled(Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty()); };
    Q_NotaEntrada.AfterOpen = [this, notas] {
        for (const char* campo : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            Q_NotaEntrada[campo].DisplayFormat = ",0.00";
        notas();
    };
    Q_NotaEntrada.AfterScroll = notas;
    Q_NotaEntrada.AfterClose = notas;
    B_AnexosNotaEntrada.OnClick = [this] { B_AnexosNotaEntradaClick(); };
    SpeedButton6.OnClick = {this, &TF_Titulo_Pagar_Detalhe::SpeedButton6Click};
    PopupNotas.Add({&Vencimentos1});
    grdNotaEntrada.SetPopupMenu(&PopupNotas);
    // The notes and their compensations open the title's attachment under the cursor, as that tab's grid does.
    for (TDBGrid* grade : {&grdNotaEntrada, &grdTipoBaixa})
        grade->OnDblClick = [this] { B_ModificaAnexosClick(); };

    // The title's own row stands out in both grids of its conversion.
    for (TDBGrid* grade : {&dbg_Origem, &dbg_Destino})
        grade->OnDrawCell = [this](GridCell& cell) {
            // The keys are compared as text, so the type of each column does not matter.
            const bool proprio = cell["Chave"].AsString() == MainTable["SEQUENCIAL_TITULO_PAGAR"].AsString();
            cell.color = proprio ? Color::Navy : Color::Black;
            // Selected, it is white on the selection like any other row, and as plain.
            cell.bold = proprio && !cell.selected;
        };
    // Each handler keeps its own pointer to the dataset that it formats; the datasets are members
    // of the editor, so they outlast the loop.
    for (TQuery* conversao : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        conversao->AfterOpen = [conversao] { (*conversao)["Valor"].DisplayFormat = ",0.00;-,0.00"; };
    Q_TitulosAdiantamento.AfterOpen = [this] {
        for (const char* campo : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            Q_TitulosAdiantamento[campo].DisplayFormat = ",0.00;-,0.00";
    };
    Q_Total.AfterOpen = [this] {
        for (const char* campo : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            Q_Total[campo].DisplayFormat = "##,###,##0.00";
    };
    Q_TipoBaixa.AfterOpen = [this] { Q_TipoBaixa["VALOR_PAGO"].DisplayFormat = ",0.00"; };
    Q_Resumo.AfterOpen = [this] {
        for (const char* campo : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            Q_Resumo[campo].DisplayFormat = ",0.00";
    };

    // Completes the title after its currency was entered: description, formats, the day's
    // quotation and the currency panels. Fields are written only while the title is being edited;
    // labels and panels are set in any case.
    DBEdit4.OnExit = [this] {
        if (Editando()) {
            if (!DBEdit4.IsEmpty()) {
                MainTable["DESCRICAO_INDICE"] =
                    BuscaCampo("TALVO_FIN.INDICE", "Descricao", "Codigo_indice", MainTable["CODIGO_INDICE"].Value());
            } else {
                // Only a warning: the focus goes back to the currency, but the rest of the handler
                // still runs.
                Warn("Moeda Inválida");
                DBEdit4.SetFocus();
            }
            // The other amounts take the display format of the title's value, so that all of them
            // appear alike in the currency chosen.
            for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
                MainTable[campo].DisplayFormat = MainTable["VALOR"].DisplayFormat;
        }
        // The day's quotation is for currencies other than the national and the first foreign one.
        // If those two were "1" and "2", "1" would show neither quotation nor foreign panels, "2"
        // the panels only, and "3" both.
        const QString indice = MainTable["CODIGO_INDICE"].AsString();
        const bool cotacao = !indice.isEmpty() && indice != LeConfiguracao("MOEDA_NACIONAL").AsString() &&
                             indice != LeConfiguracao("MOEDA_ESTRANGEIRA1").AsString();
        // Looking at a title must not alter it, so without an edit the stored quotation stays.
        if (cotacao && Editando())
            MainTable["COTACAO_DIA"] = SelectValue(sql::CotacaoDia, {{"INDICE", MainTable["CODIGO_INDICE"].Value()}});
        Label45.SetVisible(cotacao);
        DBText28.SetVisible(cotacao);
        VerificaFechamentoCambio();
        const bool estrangeira = indice != LeConfiguracao("MOEDA_NACIONAL").AsString();
        MostraPaineisMoeda(estrangeira);
        if (estrangeira)
            lbMoedaEstrangeira.SetCaption(BuscaCifraMoeda(MainTable["CODIGO_INDICE"].Value()));
    };

    // Loads or refreshes a page when the user turns to it. Turning to TabSheet4 reopens the
    // modality rows, whose AfterOpen also works out "Valor Carteira".
    PageControl1.OnChange = [this] {
        TTabSheet* pagina = PageControl1.ActivePage();
        if (pagina == &TabSheet4)
            Q_Titulo_Modalidade.Reopen({{"SEQUENCIAL_TITULO_PAGAR", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        else if (pagina == &TabSheet2)
            GeraCustoTituloPagar();
        desabilita_origem_avulso();
        if (pagina == &TabSheet3) {
            // Set again each time the page is shown, as the currency may have been changed on
            // another page since.
            MostraPaineisMoeda(MoedaEstrangeira());
            // With nothing left open, today's quotation has no amount to apply to and becomes 0,
            // but only while the title is being edited.
            if (MainTable["VALOR_ABERTO"].AsFloat() == 0 && Editando())
                MainTable["COTACAO_HOJE"] = 0;
        } else if (pagina == &tbFavorecido) {
            // Label and mask follow the payee's person type, so that a CNPJ is not squeezed into
            // the mask of a CPF; edtFavorecidoExit does the same for a payee just chosen.
            const QString tipo = MainTable["TIPO_PESSOA_FAVORECIDO_CCE"].AsString();
            lblCNPJ.SetCaption(tipo == "J" ? "CNPJ" : "CPF");
            edtCGCFavorecido.SetEditMask(SelectValue(sql::Q_Aux, {{"TIPO_PESSOA", tipo}}).AsString());
        }
    };
}

// Compares the title's currency with the national one in the settings, as text. It reads both at
// each call, so it also sees a currency typed but not yet saved.
bool TF_Titulo_Pagar_Detalhe::MoedaEstrangeira()
{
    return MainTable["CODIGO_INDICE"].AsString() != LeConfiguracao("MOEDA_NACIONAL").AsString();
}

// Shows what belongs to the origin in the group and hides the rest: notes for "M", "T" and "A",
// the exchange contract for "T" while there is none, and document and registration for "C". It
// writes nothing to the title, so it may run whenever a title is merely shown.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange()
{
    const QString origem = RG_Origem.Value();
    const bool comNota = IsOneOf(origem, {"M", "T", "A"});
    TabSheet6.SetTabVisible(comNota);
    Label32.SetVisible(comNota);
    const bool contrato = origem == "T" && MainTable["CONTRATO_CAMBIO"].AsInteger() == 0;
    for (TControl* controle :
         {static_cast<TControl*>(&Label40), static_cast<TControl*>(&DBEdit18), static_cast<TControl*>(&B_Contrato)})
        controle->SetVisible(contrato);
    for (TControl* controle : {static_cast<TControl*>(&lblDocumento), static_cast<TControl*>(&dbdtDocumento),
                               static_cast<TControl*>(&b_Matricula)})
        controle->SetVisible(origem == "C");
}

// Carries out a change of origin made by the user. It sets the company field and, when the new
// origin takes no notes but the title has some, asks whether to drop them. A "no" puts the old
// origin back.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    // Putting the old origin back can raise this event again; without the flag that would start
    // the whole handler anew in the middle of the first run.
    if (voltandoOrigem)
        return;
    const QString origem = RG_Origem.Value();
    const bool comNota = IsOneOf(origem, {"M", "T", "A"});
    TabSheet6.SetTabVisible(comNota);
    // The company can be typed only for an origin without notes. The test for a title in edit
    // below overrides this, so it has to come after.
    DBEdit20.SetEnabled(!comNota);
    if (origem == "M" && Editando())
        MainTable["ORIGEM"] = "M";

    // A replicated title, as any title being changed, keeps its company whatever its origin becomes.
    if (MainTable->State() == DataSetState::Edit) {
        DBEdit20.SetEnabled(false);
        DBEdit20.SetReadOnly(true);
        b_Empresa.SetEnabled(false);
    }
    // The colours come after both decisions on the controls, since Colore only reads the state
    // that it finds.
    Colore(DBEdit2);
    Colore(DBEdit20);
    AplicaLocalCobrancaUsuario();

    // Goes by the order of the options in the group: those up to and including "A" keep the notes,
    // and those after it do not. Moving an option across "A" would change its meaning here.
    // Without open notes there is nothing to ask.
    if (RG_Origem.ItemIndex() <= IndiceOrigem("A") || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?", Msg::Warning,
                   Answers::YesNo) == Answer::Yes) {
        // The links go with the title's next save, so that a refused or discarded edit keeps them.
        desvincula_notas = true;
        // Clears the title's own reference to a note at once, in the edit, which a discard undoes
        // together with the rest.
        if (Editando())
            MainTable["SEQUENCIAL_NOTA_ENTRADA"].Clear();
        // Only empties the grid; in the database the links still stand until
        // DesvinculaNotasPendentes runs.
        Q_NotaEntrada.Close();
        return;
    }
    // Raised for the length of the assignment only and lowered also when that throws; left up, it
    // would make later clicks on the origin do nothing.
    voltandoOrigem = true;
    try {
        RG_Origem.SetItemIndex(oldOrigem);
    } catch (...) {
        voltandoOrigem = false;
        throw;
    }
    voltandoOrigem = false;
    RG_Origem.SetFocus();
}

// Removes the title's links to its notes and their due dates, if the user agreed to that in
// RG_OrigemClick; otherwise it does nothing. The key is read once, so both statements concern the
// same title.
void TF_Titulo_Pagar_Detalhe::DesvinculaNotasPendentes()
{
    if (!desvincula_notas)
        return;
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    ExecSQL(sql::DesvinculaNotas, {{"CHAVE", chave}});
    ExecSQL(sql::ExcluiVencimentosNota, {{"CHAVE", chave}});
}

// Copies the chosen payee's data into the title when the field is left. Nothing happens without a
// payee code or outside an edit, so merely passing through the field alters nothing.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit()
{
    TQuery& titulo = MainTable;
    if (titulo["CODIGO_FAVORECIDO"].AsFloat() == 0 || !Editando())
        return;
    // The supplier is part of the search, so that a payee is accepted only in connection with this
    // title's supplier.
    auto favorecido = CriaQuery(sql::Favorecido, {{"FAVORECIDO", titulo["CODIGO_FAVORECIDO"].Value()},
                                                  {"FORNECEDOR", titulo["CODIGO_FORNECEDOR"].Value()}});
    if (favorecido.IsEmpty()) {
        // The data of the previous payee are removed before the refusal, or they would go on
        // showing beside a code that was not accepted.
        for (const char* campo :
             {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            titulo[campo].Clear();
        Refuse("Favorecido inválido, ou não ativo no Sistema!", edtFavorecido, Msg::Warning);
    }
    // Joins two columns with a hyphen: account "1234" and digit "5" give "1234-5". An empty digit
    // leaves the hyphen, as in "1234-".
    const auto par = [&](const char* numero, const char* digito) {
        return favorecido[numero].AsString() + "-" + favorecido[digito].AsString();
    };
    titulo["RAZAO_FAVORECIDO"] = favorecido["RAZAO_SOCIAL"].Value();
    titulo["CGC_FAVORECIDO"] = favorecido["CGC"].Value();
    // For the bank the second part is its name, not a digit.
    titulo["BANCO_FAV"] = par("CODIGO_BANCO", "NOME");
    titulo["CODIGO_AGENCIA_FAV"] = par("AGENCIA", "DIGITO_AGENCIA");
    titulo["CONTA_CORRENTE_FAV"] = par("CONTA", "DIGITO_CONTA");
    // The same data once more, with number and digit in fields of their own, not joined for
    // display as above.
    titulo["CODIGO_BANCO_FAVORECIDO_CCE"] = favorecido["CODIGO_BANCO"].Value();
    titulo["TIPO_PESSOA_FAVORECIDO_CCE"] = favorecido["TIPO_PESSOA_FAVORECIDO"].Value();
    titulo["CONTA_FAVORECIDO_CCE"] = favorecido["CONTA"].Value();
    titulo["DIGITO_CONTA_FAVORECIDO_CCE"] = favorecido["DIGITO_CONTA"].Value();
    titulo["AGENCIA_FAVORECIDO_CCE"] = favorecido["AGENCIA"].AsString();
    titulo["DIGITO_AGENCIA_CCE"] = favorecido["DIGITO_AGENCIA"].Value();
    const QString tipo = favorecido["TIPO_PESSOA_FAVORECIDO"].AsString();
    lblCNPJ.SetCaption(tipo == "J" ? "CNPJ" : "CPF");
    edtCGCFavorecido.SetEditMask(SelectValue(sql::Q_Aux, {{"TIPO_PESSOA", tipo}}).AsString());
}

// Shows the attachments of the note under the cursor. They are read before the form is shown, so
// that a note without any gives a message and not an empty window.
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick()
{
    // Tests the button itself, so the rule set by the notes' events also holds for a call that
    // does not come from a click.
    if (!B_AnexosNotaEntrada.Enabled())
        return;
    const auto anexos = F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.Scoped();
    anexos->Q_NotaEntradaAnexos.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", Q_NotaEntrada["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    if (anexos->Q_NotaEntradaAnexos.IsEmpty())
        Refuse("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", Msg::Warning);
    anexos->ShowModal();
}

// Shows the due dates of the current note. A key below 1 means that there is no note to show them
// for.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click()
{
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada["SEQUENCIAL_NOTA_ENTRADA"].AsInteger() < 1)
        return;
    const auto vencimentos = F_Titulo_Pagar_Vencimentos_Notas_Entrada.Scoped();
    // Has to be set before the form is shown, as it tells the form which note it is for.
    vencimentos->pb_Sequencial_Nota_Entrada = Q_NotaEntrada["SEQUENCIAL_NOTA_ENTRADA"].AsInteger();
    vencimentos->ShowModal();
}

// Reads what stands behind the title: its notes, the advances and the conversion that it took part
// in. The tabs of advances and conversion appear only when there is something in them.
void TF_Titulo_Pagar_Detalhe::AbreOrigemEConversao()
{
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    Q_NotaEntrada.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
    Q_TitulosAdiantamento.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
    tabTitulosAdiantamento.SetTabVisible(!Q_TitulosAdiantamento.IsEmpty());
    // Origin and destination are read by the conversion's key, not the title's, so each grid can
    // hold other titles too; the title's own row is picked out when drawn.
    const Variant conversao = SelectValue(sql::ConversaoDoTitulo, {{"CHAVE", chave}});
    Q_ConversaoOrigem.Reopen({{"SEQUENCIAL_CONVERSAO", conversao}});
    Q_ConversaoDestino.Reopen({{"SEQUENCIAL_CONVERSAO", conversao}});
    tbs_Conversao.SetTabVisible(!conversao.IsNull());
    // Relies on the modality rows having been read for this title before; with any row there, the
    // payee is locked.
    edtFavorecido.SetEnabled(Q_Titulo_Modalidade.IsEmpty());
    btnFavorecido.SetEnabled(Q_Titulo_Modalidade.IsEmpty());
}

/// An advance's tab is its compensation: its totals and the titles paid with it over its notes.
void TF_Titulo_Pagar_Detalhe::ArrumaCompensacao()
{
    // Goes by the stored field, not by the radio group, so a choice that has not reached the field
    // does not change the tab.
    const bool adiantamento = MainTable["ORIGEM"].AsString() == "A";
    p_Total.SetVisible(adiantamento);
    gbTipoBaixa.SetVisible(adiantamento);
    TabSheet6.SetCaption(adiantamento ? "Compensação" : "Nota Entrada");
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    // Both are reopened for every origin, so that no figures of the title shown before remain in
    // them.
    Q_Total.Reopen({{"CHAVE", chave}});
    Q_TipoBaixa.Reopen({{"CHAVE", chave}});
}

// The legend and the national panel are always shown; the quotation and the foreign panel are
// added for a title in foreign currency.
void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool estrangeira)
{
    pLegenda.SetVisible(true);
    pMoedaNacional.SetVisible(true);
    pCotacao.SetVisible(estrangeira);
    pMoedaEstrangeira.SetVisible(estrangeira);
}

// Arranges the summary of payments by currency: reads the currencies used, then decides which of
// the two "Liquidado" columns appear and with which symbol. The configuration has to be read
// first, since both the summary and the symbols are asked for by its two currencies.
void TF_Titulo_Pagar_Detalhe::ArrumaResumoMoedas()
{
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    Q_ConfigTalvo.Reopen({{"CHAVE", chave}});
    const Variant moeda1 = Q_ConfigTalvo["MOEDA_INTERNACIONAL1"].Value();
    const Variant moeda2 = Q_ConfigTalvo["MOEDA_INTERNACIONAL2"].Value();
    Q_Resumo.Reopen({{"CHAVE", chave}, {"MOEDA_INTERNACIONAL1", moeda1}, {"MOEDA_INTERNACIONAL2", moeda2}});

    auto cifras = CriaQuery(sql::CifrasMoedas, {{"MOEDA1", moeda1}, {"MOEDA2", moeda2}});
    // Puts the symbol in brackets with a blank on each side, so "Liquidado" with "US$" reads
    // "Liquidado (US$) ".
    const auto entre = [](const QString& cifra) { return " (" + cifra + ") "; };
    lbMoedaNacional.SetCaption("Moeda Nacional" + entre(cifras["CIFRA_NACIONAL"].AsString()));
    // A first caption from the title's own symbol, replaced below when the currency is foreign.
    lbMoedaEstrangeira.SetCaption(MainTable["CIFRA"].AsString());
    const bool estrangeira = MoedaEstrangeira();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira.SetCaption(BuscaCifraMoeda(MainTable["CODIGO_INDICE"].Value()));

    const int conta = cifras["CONTA_MOEDA_INTERNACIONAL"].AsInteger();
    // A first payment currency in the configuration is what marks the title as paid in foreign
    // currency; it decides the branches below.
    const bool pagoEmEstrangeira = !moeda1.IsNull();
    // Both columns start hidden, and the first branch leaves them so: no foreign symbol, no
    // foreign account and no payment currency.
    bool primeira = false, segunda = false;
    QString legenda1 = "Liquidado", legenda2 = "Liquidado";
    if (cifras["CIFRA_ESTRANGEIRA1"].AsString().isEmpty() && conta == 0 && !pagoEmEstrangeira) {
    } else if (conta != 1 && !pagoEmEstrangeira) {
        // Without a payment currency, and with an account count other than 1, only the first
        // column appears, under the first foreign symbol.
        primeira = true;
        legenda1 += entre(cifras["CIFRA_ESTRANGEIRA1"].AsString());
    } else {
        // Here the symbols are those of the payments. The new one is added to the caption set
        // above, so that caption has to be complete by now.
        lbMoedaEstrangeira.SetCaption(lbMoedaEstrangeira.Caption() + entre(cifras["CIFRA_PAGAMENTO1"].AsString()));
        // Each column depends on its own currency: with only the first one set, the second stays
        // hidden, although its legend is written.
        primeira = pagoEmEstrangeira;
        segunda = !moeda2.IsNull();
        legenda1 += entre(cifras["CIFRA_PAGAMENTO1"].AsString());
        legenda2 += entre(cifras["CIFRA_PAGAMENTO2"].AsString());
    }
    LbEstrangeira1.SetCaption(legenda1);
    LbEstrangeira2.SetCaption(legenda2);
    // A column is a label with its two texts, shown or hidden as one, so that no amount stands
    // without its currency.
    for (TControl* controle : {static_cast<TControl*>(&LbEstrangeira1), static_cast<TControl*>(&DBText27),
                               static_cast<TControl*>(&DBText41)})
        controle->SetVisible(primeira);
    for (TControl* controle : {static_cast<TControl*>(&LbEstrangeira2), static_cast<TControl*>(&DBText15),
                               static_cast<TControl*>(&DBText43)})
        controle->SetVisible(segunda);
}
