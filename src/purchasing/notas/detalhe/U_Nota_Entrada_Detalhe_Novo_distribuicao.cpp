// The financial tab's distribution: how the note's value is spread over accounts and cost objects, the rights that
// guard a change, the check before a row is stored, and the apportionment table; and the equipment-history tab.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_distribuicao.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_distribuicao_sql;

// Runs the spread of a note's value over accounts and cost objects, and the note's equipment
// history. LigaDistribuicao wires both tabs. The add handlers save the header first, then hand the
// row query to a dialog. Inserts and posts on that query come back here through AfterInsert, which
// fills keys and defaults, and BeforePost, which can refuse the row. Q_Total_Custo carries the
// balance left to distribute; handlers reopen it through ReabreTotalCusto after a change, and its
// AfterOpen decides whether the title buttons are open. The setting Data_Sistema_Custo_NE is the
// start date that decides which notes take part.
std::function<void()> ClicaSeLivre(TSpeedButton& botao)
{
    // The button is held by reference, so it must outlive the returned function. Enabled is read
    // at the moment of the click, not when the handler is wired.
    return [&botao] {
        if (botao.Enabled())
            botao.Click();
    };
}

// Must run before any handler of the two tabs: it creates both dialogs, and the handlers
// dereference them without a check.
void TF_Nota_Entrada_Detalhe_Novo::LigaDistribuicao()
{
    F_Nota_Entrada_Detalhe_Custo_Novo.Create(*this);
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.Create(*this);
    TDistribuicaoView& d = Distribuicao;

    TQuery& linhas = Q_DistribuicaoCusto;
    linhas.SetSQL(sql::Q_DistribuicaoCusto);
    // Posted rows wait in the cache and reach the database through the insert, update and delete
    // statements set on the next line.
    linhas.CachedUpdates = true;
    linhas.UpdateObject = {sql::InsereDistribuicaoCusto, sql::AlteraDistribuicaoCusto, sql::ExcluiDistribuicaoCusto};
    // Set on each open, so that a reopened query shows two decimals again.
    linhas.AfterOpen = [this](TDataSet&) { Q_DistribuicaoCusto["VALOR"].DisplayFormat = ",0.00"; };
    linhas.AfterInsert = [this](TDataSet&) { Q_DistribuicaoCustoAfterInsert(); };
    linhas.BeforePost = [this](TDataSet&) { Q_DistribuicaoCustoBeforePost(); };
    linhas.AfterScroll = [this](TDataSet&) { Q_DistribuicaoCustoAfterScroll(); };
    Q_Total_Custo.SetSQL(sql::Q_Total_Custo);
    Q_Total_Custo.AfterOpen = [this](TDataSet&) { Q_Total_CustoAfterOpen(); };

    // AbreDistribuicao later finds some of these columns by field name to rename or hide them, so
    // a field renamed here has to be renamed there too.
    d.view_DistribuicaoCusto.SetColumns({
        {"CODIGO_EMPENHO", "Cód."},
        {"DESCRICAO_EMPENHO", "Empenho", Col::Width{16}},
        {"CODIGO_OBJETO_CUSTO", "Cód."},
        {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", Col::Width{12}},
        {"CONTA", "Cód."},
        {"DESCRICAO_CONTA_CONTABIL", "Conta Contábil", Col::Width{12}},
        {"VALOR", "Valor", ",0.00", Col::Sum},
    });
    d.view_DistribuicaoCusto.SetPopupMenu(&d.PopupDistribuicao);
    // Goes straight to the handler and not through ClicaSeLivre: the handler explains why a row
    // that came from an item cannot be changed before it looks at whether the button is enabled.
    d.view_DistribuicaoCusto.OnDblClick = [this] { b_ModificaCustoClick(); };
    d.b_AdicionaCusto.OnClick = [this] { b_AdicionaCustoClick(); };
    d.b_ModificaCusto.OnClick = [this] { b_ModificaCustoClick(); };
    d.b_ExcluiCusto.OnClick = [this] { b_ExcluiCustoClick(); };
    d.MenuItem2.StandFor(Distribuicao.b_AdicionaCusto);
    d.MenuItem4.StandFor(Distribuicao.b_ModificaCusto);
    d.MenuItem5.StandFor(Distribuicao.b_ExcluiCusto);
    LigaPesquisa(d.Edit2, d.SpeedButton2, [this] { return SpeedButton2Click(); });
    d.Edit2.OnExit = [this] { Edit2Exit(); };
    d.SpeedButton3.OnClick = [this] { SpeedButton3Click(); };

    TQuery& historico = Q_HistoricoEquip;
    historico.SetSQL(sql::Q_HistoricoEquip);
    historico.CachedUpdates = true;
    historico.UpdateObject = {sql::InsereHistoricoEquip, sql::AlteraHistoricoEquip, sql::ExcluiHistoricoEquip};
    historico.AfterInsert = [this](TDataSet&) { Q_HistoricoEquipAfterInsert(); };
    historico.BeforePost = [this](TDataSet&) { Q_HistoricoEquipBeforePost(); };
    THistoricoView& h = Historico;
    h.view_HistoricoEquip.SetColumns({
        {"CODIGO_BEM", "Bem"},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"OBSERVACAO", "Observação", Col::Width{50}},
    });
    h.view_HistoricoEquip.SetPopupMenu(&h.PopupMenu9);
    // Here a disabled button makes the double click do nothing, unlike in the distribution grid.
    h.view_HistoricoEquip.OnDblClick = ClicaSeLivre(h.b_ModificaHist);
    h.b_AdicionaHistorico.OnClick = [this] { b_AdicionaHistoricoClick(); };
    h.b_ModificaHist.OnClick = [this] { b_ModificaHistClick(); };
    h.b_ExcluiHistorico.OnClick = [this] { b_ExcluiHistoricoClick(); };
    h.MenuItem6.StandFor(Historico.b_AdicionaHistorico);
    h.MenuItem7.StandFor(Historico.b_ModificaHist);
    h.MenuItem8.StandFor(Historico.b_ExcluiHistorico);
}

// The answer is read once and kept while the query stays active, so the query has to be closed
// when the form moves to another note. No row counts as 0, not referenced.
int TF_Nota_Entrada_Detalhe_Novo::Referenciada()
{
    if (!Q_VerificaNotasReferenciadas.Active())
        Q_VerificaNotasReferenciadas.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    return Q_VerificaNotasReferenciadas.IsEmpty() ? 0 : int(Q_VerificaNotasReferenciadas["REFERENCIADA"].AsInteger());
}

// A hidden tab counts as having no documents, even if its query still holds rows. Active is asked
// before IsEmpty because a closed query has no rows to ask about.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiDocumentosRelacionados()
{
    TQuery& documentos = Relacionados.q_DocumentosRelacionados;
    return Abas.tsDocumentosRelacionados.TabVisible() && documentos.Active() && !documentos.IsEmpty();
}

// A setting that is missing, empty or made of spaces means that the cost system is not in use.
bool TF_Nota_Entrada_Detalhe_Novo::UsaSistemaCusto()
{
    const Variant inicio = LeConfiguracao("Data_Sistema_Custo_NE");
    return !inicio.IsNull() && !inicio.AsString().trimmed().isEmpty();
}

// A note is covered from the start day itself onwards; one entered the day before is not. Without
// an entry date, a note being inserted counts as covered, since its date is still to be typed,
// while a stored one does not.
bool TF_Nota_Entrada_Detalhe_Novo::CustoCobreNota()
{
    if (!UsaSistemaCusto())
        return false;
    const Variant inicio = LeConfiguracao("Data_Sistema_Custo_NE");
    const Variant entrada = MainTable["DATA_ENTRADA"].Value();
    if (entrada.IsNull())
        return MainTable->State() == DataSetState::Insert;
    return entrada.AsDateTime() >= inicio.AsDateTime();
}

// Sets up the look of the tab for every note, but reads rows and balance only for a covered one.
// For a note that is not covered the queries are left as they were, which is why
// b_AdicionaCustoClick checks whether the rows are open.
void TF_Nota_Entrada_Detalhe_Novo::AbreDistribuicao(bool cobre)
{
    Abas.GrCusto.SetVisible(cobre);
    // The apportionment table stands in for the items' own distribution in the unified chart.
    Distribuicao.pnDistribuicaoFinanceiraTopo.SetVisible(
        (Sessao.plano_contas_unificado == 1 && !Abas.TabSheetItens.TabVisible()) || Sessao.tabelaRateioPorFrete);
    TDBGrid& grade = Distribuicao.view_DistribuicaoCusto;
    const bool unificado = Sessao.plano_contas_unificado == 1;
    // In the unified chart the empenho column itself holds the account, so it takes that caption
    // and the two separate account columns are hidden.
    grade["DESCRICAO_EMPENHO"].SetCaption(unificado ? "Conta Contábil" : "Empenho");
    grade["CONTA"].SetVisible(!unificado);
    grade["DESCRICAO_CONTA_CONTABIL"].SetVisible(!unificado);
    if (!cobre)
        return;
    const NamedValues daNota{{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}};
    Q_DistribuicaoCusto.Close();
    Q_DistribuicaoCusto.Reopen(daNota);
    // Comes last because opening the balance also sets the title buttons, through
    // Q_Total_CustoAfterOpen.
    ReabreTotalCusto();
}

// Reads the balance again from the database by the note's number in the header. Each call also
// runs Q_Total_CustoAfterOpen, so it may open or lock the title buttons as a side effect.
void TF_Nota_Entrada_Detalhe_Novo::ReabreTotalCusto()
{
    Q_Total_Custo.Close();
    Q_Total_Custo.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
}

// Refuses only when both dates are known and the entry date is the earlier one. A missing start
// date or entry date passes, so this is not the plain opposite of CustoCobreNota.
void TF_Nota_Entrada_Detalhe_Novo::VerificaDataSistemaCusto()
{
    const Variant inicio = LeConfiguracao("Data_Sistema_Custo_NE");
    if (inicio.IsNull() || inicio.AsString().trimmed().isEmpty() || MainTable["DATA_ENTRADA"].IsNull())
        return;
    if (MainTable["DATA_ENTRADA"].AsDateTime() < inicio.AsDateTime())
        Refuse("Data de Entrada menor que a Data do Sistema de Custo!!!");
}

// The order matters: the date is checked before anything is saved, the header is saved before the
// balance is read, and the balance is checked before the dialog opens.
void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick()
{
    if (!Distribuicao.b_AdicionaCusto.Enabled())
        return;
    VerificaDataSistemaCusto();
    // The new row takes its note number from the header, and the balance is read by that number,
    // so the header is stored first.
    Sessao.saveHeaderAndReedit();
    // Read afresh for the test below. With A_DISTRIBUIR 0 and VALOR_DISTRIBUIDO 1000 the click is
    // refused; with 0 and 0 it goes on; with 400 and 600 it goes on too.
    ReabreTotalCusto();
    // A note with nothing distributed yet may always take a first row, even of nothing.
    if (Q_Total_Custo["A_DISTRIBUIR"].AsCurrency() == 0 && Q_Total_Custo["VALOR_DISTRIBUIDO"].AsCurrency() > 0)
        Refuse("Não há mais Saldo a ser Distribuído!!!");
    // The rows may still be closed, for instance when AbreDistribuicao returned early, and the
    // dialog inserts into this query.
    if (!Q_DistribuicaoCusto.Active())
        Q_DistribuicaoCusto.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(Q_DistribuicaoCusto);
    ReabreTotalCusto();
}

// Gives a new row its key, its note and a proposed value equal to what is left to distribute. With
// 600 of 1000 already spread, the row starts at 400.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert()
{
    TQuery& linha = Q_DistribuicaoCusto;
    linha["ID_NOTA_ENTRADA_CUSTO"] = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA_CUSTO");
    linha["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // Marks the row as one that may be changed here. Rows with "A" are refused by
    // b_ModificaCustoClick and have their delete disabled by the scroll handler.
    linha["ORIGEM"] = "M";
    // The balance must be fresh when the next line copies it, or the proposal would repeat an
    // amount distributed since the last read.
    ReabreTotalCusto();
    linha["VALOR"] = Q_Total_Custo["A_DISTRIBUIR"].Value();
}

// Asks two rights in turn. The first covers any change to the distribution and is refused when no
// rights row exists or it holds 0. The second is asked only when APROVACAO_PAGAMENTO is 1, and
// matters only if the note has an approved title. The caller passes both messages, so that a
// change and a delete can each name themselves.
void TF_Nota_Entrada_Detalhe_Novo::ExigeDireitoDistribuicao(const QString& semDireito,
                                                            const QString& semDireitoAprovados)
{
    const auto direitos = CriaQuery(sql::DireitosDistribuicao);
    if (direitos.IsEmpty() || direitos["PERMITE_EXCLUIR_DISTRIB_FIN"].AsInteger() == 0)
        Refuse(semDireito, Msg::Information);
    if (LeConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 1)
        return;
    // Only a row holding 0 refuses; an empty right passes.
    const bool semDireitoTitulos =
        !direitos["ALTERAR_DISTRIBUICAO"].IsNull() && direitos["ALTERAR_DISTRIBUICAO"].AsInteger() == 0;
    if (!semDireitoTitulos || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty())
        return;
    // A title counts as approved with situation "A" or "V", unless its origin is "P". Of three
    // titles, one not approved, one "A" with origin "P" and one "V" with another origin, the first
    // two give false and the third blocks the change.
    const auto aprovado = [this] {
        return IsOneOf(Q_Titulo_Pagar["SITUACAO_APROVACAO"].AsString(), {"A", "V"}) &&
               Q_Titulo_Pagar["ORIGEM"].AsString() != "P";
    };
    // Every title of the note counts, whichever is focused, for a change and for a delete alike: a right that hung on
    // the title the grid happens to show would be passed by focusing a later one. The grid stays on the focused one.
    bool algumAprovado = false;
    // The loop moves the same cursor that the grid shows, so the focused title is remembered here.
    const TBookmark focado = Q_Titulo_Pagar.Bookmark();
    for (Q_Titulo_Pagar.First(); !Q_Titulo_Pagar.Eof() && !algumAprovado; Q_Titulo_Pagar.Next())
        algumAprovado = aprovado();
    // The cursor goes back before the refusal, because Refuse does not return and the grid would
    // otherwise stay on another title.
    Q_Titulo_Pagar.GotoBookmark(focado);
    if (algumAprovado)
        Refuse(semDireitoAprovados, Msg::Information);
}

// Checks run from the row to the user: where the row came from, whether the button is open, then
// the user's rights. Only after these is the header saved and the dialog opened.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick()
{
    TQuery& linha = Q_DistribuicaoCusto;
    if (!linha.Active() || linha.IsEmpty())
        return;
    // 1-2
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // A row that the statement matches to the distribution of an item, by note and empenho, has to
    // be changed on the item.
    if (Existe(sql::Q_validaAlteracaoDistribuicao,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value()}}))
        Refuse("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. "
               "Por favor, altere a distribuição pelo item !",
               Msg::Information);
    if (linha["ORIGEM"].AsString() == "A")
        Refuse("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\r"
               "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!",
               Msg::Information);
    // 3-6
    if (!Distribuicao.b_ModificaCusto.Enabled())
        return;
    NotaGeradaPorImportacao = false;
    ExigeDireitoDistribuicao(
        "Usuário não possui permissão para alterar a Distribuição Financeira !",
        "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
        "Vistados !");
    // 7-8
    TF_Nota_Entrada_Detalhe_Custo_Novo& dialogo = *F_Nota_Entrada_Detalhe_Custo_Novo;
    // Shared by the normal path and by the recovery below, so that both open the dialog in the
    // same way and refresh the balance after it.
    const auto abre = [&] {
        dialogo.vchecaFormShow = false;
        dialogo.AlteraRegistro(linha);
        ReabreTotalCusto();
    };
    try {
        Sessao.saveHeaderAndReedit();
        abre();
    } catch (const EAbort&) {
        // A refusal or a cancelled step has to end the click. Without this clause first, the
        // general handler below would show it as an error and open the dialog again.
        throw;
    } catch (const Exception& erro) {
        MessageDlg(erro.Message(), Msg::Warning, Answers::Ok, "Atenção");
        // After any other failure the pending header changes are dropped and the header goes back
        // to edit. The dialog then opens without a second save, which would likely meet the same
        // error; a failure in this second try leaves the method.
        MainTable->Cancel();
        MainTable->CancelUpdates();
        MainTable->Edit();
        abre();
    }
}

// The row's origin is not asked here, as it is for a change. The handler relies on the scroll
// handler having disabled the button on rows with origin "A".
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick()
{
    TQuery& linha = Q_DistribuicaoCusto;
    if (!Distribuicao.b_ExcluiCusto.Enabled() || !linha.Active() || linha.IsEmpty())
        return;
    ExigeDireitoDistribuicao(
        "Usuário não possui permissão para excluir a Distribuição Financeira !",
        "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
        "Vistados !");
    F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(linha);
    ReabreTotalCusto();
}

// Last check before a row enters the cache. It runs in four steps: the cost object with the
// empenho, the group of the empenho, the typed account, and the rules of the unified chart. Each
// refusal stops the post and leaves the row in the dialog, several of them naming the edit at
// fault.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost()
{
    TQuery& linha = Q_DistribuicaoCusto;
    TF_Nota_Entrada_Detalhe_Custo_Novo& dialogo = *F_Nota_Entrada_Detalhe_Custo_Novo;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const Variant empresa = MainTable["CODIGO_EMPRESA"].Value();
    const Variant empenho = linha["CODIGO_EMPENHO"].Value();
    const Variant objeto = linha["CODIGO_OBJETO_CUSTO"].Value();
    const int referenciada = Referenciada();
    const bool unificado = Sessao.plano_contas_unificado != 0;

    // 1
    if (!empenho.IsNull() && !objeto.IsNull()) {
        // With separate charts one statement checks the pair for the company. In the unified chart
        // the object and the account are looked up apart, and either one missing leads to the
        // further test below.
        if (!unificado) {
            if (!Existe(sql::ObjetoEmpenhoPermitido,
                        {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}}))
                Refuse("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", dialogo.DBEdit1);
        } else if (!Existe(ObjetosDoUsuario(), ParametrosObjetos(empresa, {}, {}, objeto)) ||
                   !Existe(ContasFinanceiras(),
                           ParametrosContas({.nota = nota, .referenciada = referenciada}, empenho))) {
            // A pair not found is refused only if the header's own account has POSSUI_OBJETO_CUSTO
            // above 1. With no such account, or with 0 or 1, the row goes on to the next steps.
            Q_ContaContabil.Reopen({{"CODIGO_EMPENHO", MainTable["CODIGO_EMPENHO"]}, {"CODIGO_EMPRESA", empresa}});
            if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() > 1)
                Refuse("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!",
                       dialogo.DBEdit1);
        }
    }
    // 2
    if (!empenho.IsNull() &&
        !IsOneOf(SelectValue(sql::TipoGrupoEmpenho, {{"CODIGO_EMPENHO", empenho}}).AsString(), {"D", "I"}))
        Refuse("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", Msg::Error);
    // 3
    if (!linha["CONTA"].IsNull()) {
        // The user types the account's number; this finds its record within the note's company.
        const auto conta =
            CriaQuery(sql::ContaDoNumero, {{"CONTA", linha["CONTA"].Value()}, {"CODIGO_EMPRESA", empresa}});
        if (conta.IsEmpty())
            Refuse("Conta Contábil inválida !", dialogo.DBEdit3, Msg::Error);
        // An account that has others below it is a heading, and values go only to the last level.
        if (conta["POSSUI_FILHOS"].AsInteger() == 1)
            Refuse("Conta Contábil não é do último nível !", dialogo.DBEdit3, Msg::Error);
        // Stored only after both checks, so the row never takes the code of a refused account. A
        // row with an empty CONTA skips this step and keeps the code it had.
        linha["CODIGO_CONTA_CONTABIL"] = conta["CODIGO_CONTA_CONTABIL"].Value();
    }
    // 4
    if (dialogo.plano_contas_unificado != 1)
        return;
    // Has to run before Conta is read, so that the answers below are about this row's account.
    dialogo.verifica_conta_contabil(empenho);
    TContaDistribuicao& c = dialogo.Conta;
    if (c.PossuiObjetoCusto() >= 1)
        c.ExigeObjetoDaConta(linha["CODIGO_OBJETO_CUSTO"].Value());
    // The reverse rule: an account with no cost centre must not carry a cost object, so one left
    // over from an earlier choice is refused rather than stored.
    if (c.PossuiCentroCusto() == 0 && !linha["CODIGO_OBJETO_CUSTO"].IsNull())
        Refuse("Objeto de Custo não Permitido! A Conta Contábil " + empenho.AsString() +
                   " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
               Msg::Error);
    ExigeContaFinanceira({.nota = nota, .referenciada = referenciada}, empenho, dialogo.DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll()
{
    // Any locked note keeps the buttons its state gave it, not only a closed one: a cancelled or denied note, or one
    // awaiting analysis, would otherwise have its delete opened again by moving through its rows.
    if (!Sessao.telaEditavel)
        return;
    // Moving between rows also reads the balance again, and with it resets the title buttons.
    ReabreTotalCusto();
    // Rows with origin "A" come from elsewhere and cannot be deleted here; an empty grid has
    // nothing to delete.
    const bool livre = !Q_DistribuicaoCusto.IsEmpty() && Q_DistribuicaoCusto["ORIGEM"].AsString() != "A";
    Distribuicao.b_ExcluiCusto.SetEnabled(livre);
    Distribuicao.MenuItem5.SetEnabled(livre);
}

// Decides which title buttons are open from the balance just read. A note with no entry date, or
// from before the cost system, leaves at the early return, so its buttons keep the state they had.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen()
{
    Q_Total_Custo["VALOR_DISTRIBUIDO"].DisplayFormat = ",0.00";
    Q_Total_Custo["A_DISTRIBUIR"].DisplayFormat = ",0.00";
    const Variant inicio = LeConfiguracao("Data_Sistema_Custo_NE");
    if (inicio.IsNull() || inicio.AsString().trimmed().isEmpty() || MainTable["DATA_ENTRADA"].IsNull() ||
        MainTable["DATA_ENTRADA"].AsDateTime() < inicio.AsDateTime())
        return;
    TAbasView& a = Abas;
    // A note that came from a return of goods keeps its due dates.
    const bool livre = Sessao.v_credito_icms_ativo_permanente == 0 && MainTable["ORIGEM"].AsString() != "R";
    // The grid itself is enabled even when all its buttons end up locked, so that the titles can
    // still be looked through.
    Financeiro.view_Titulo_Pagar.SetEnabled(true);
    // Takes the three rights in the order add, change, delete.
    const auto define = [&](bool adiciona, bool modifica, bool exclui) {
        a.b_add_vencimento.SetEnabled(adiciona);
        a.b_modifica_vencimento.SetEnabled(modifica);
        a.b_exclui_vencimento.SetEnabled(exclui);
    };
    // Titles come only after the whole value is distributed.
    if (Q_Total_Custo.IsEmpty() || Q_Total_Custo["A_DISTRIBUIR"].AsCurrency() != 0) {
        // With 400 of 1000 still to distribute, all three buttons and their menu items are closed.
        // Once the balance is exactly 0 this branch is skipped.
        define(false, false, false);
        for (TMenuItem* item : {&Financeiro.Adiciona2, &Financeiro.Modifica2, &Financeiro.Exclui2})
            item->SetEnabled(false);
        return;
    }
    // A note locked in any other state is treated as a closed one: its titles can be looked into, not added or deleted.
    if (Sessao.telaEditavel && Situacao() != "F" && Sessao.vObrigatorioTituloPagar != 2)
        define(livre, livre, livre);
    else
        define(false, livre, false);
}

// ---- The apportionment table

Variant TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click()
{
    // With the focus on the edit, leaving it afterwards shows the description of the table that
    // was picked.
    Distribuicao.Edit2.SetFocus();
    return Pesquisar({.Sql = sql::TabelasRateio});
}

// Shows the description of the typed table. Text that is not a whole number clears the label, so
// no description of an earlier table stays beside it.
void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit()
{
    TDistribuicaoView& d = Distribuicao;
    const std::optional<qint64> tabela = TryStrToInt(d.Edit2.Text().trimmed());
    d.Label39.SetCaption(
        tabela ? BuscaCampo("TALVO_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", *tabela).AsString()
               : QString());
}

// Lets the database build the distribution rows from an apportionment table, after the user
// confirms.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click()
{
    TDistribuicaoView& d = Distribuicao;
    VerificaDataSistemaCusto();
    // The statement below works on the stored note, so the header is saved first. This happens
    // even if no table was typed.
    Sessao.saveHeaderAndReedit();
    const QString texto = d.Edit2.Text().trimmed();
    if (texto.isEmpty())
        return;
    const std::optional<qint64> tabela = TryStrToInt(texto);
    // Refuse does not return, which is what allows the value of tabela to be read further down.
    if (!tabela)
        Refuse("'" + texto + "' não é um número inteiro válido.", d.Edit2, Msg::Error);
    // The question shows the description that Edit2Exit put in the label, so the user can
    // recognise the table before confirming.
    if (!Confirm("Deseja incluir a Distribuição Financeira com base na Tabela " + d.Label39.Caption() + "?"))
        return;
    const Variant nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    ExecSQL(sql::IncluiTabelaRateioNota, {{"P_ID_TABELA_RATEIO", *tabela}, {"P_SEQUENCIAL_NOTA_ENTRADA", nota}});
    // The rows were written by the statement and not through this query, so it is read again to
    // show them. For the same reason they do not pass through Q_DistribuicaoCustoBeforePost.
    Q_DistribuicaoCusto.Close();
    Q_DistribuicaoCusto.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    ReabreTotalCusto();
}

// ---- The equipment history

void TF_Nota_Entrada_Detalhe_Novo::AbreHistoricoEquip()
{
    Q_HistoricoEquip.Close();
    Q_HistoricoEquip.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick()
{
    if (!Historico.b_AdicionaHistorico.Enabled())
        return;
    // A history row carries the note's number, so the note is stored before the dialog opens.
    Sessao.saveHeaderAndReedit();
    if (!Q_HistoricoEquip.Active())
        AbreHistoricoEquip();
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick()
{
    if (!Historico.b_ModificaHist.Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(Q_HistoricoEquip);
    // Reads the rows again, so that the grid shows the changed row as the database now returns it.
    AbreHistoricoEquip();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick()
{
    if (!Historico.b_ExcluiHistorico.Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(Q_HistoricoEquip);
}

// The key is drawn as soon as the row is inserted, so an insert that is then cancelled leaves a
// gap in the sequence.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert()
{
    Q_HistoricoEquip["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Q_HistoricoEquip["ID_HISTORICO_NOTA_EQUIPAMENTO"] = ProximoSequencial("TALVO_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO");
}

// Accepts only an asset that already has an entry on this note, then fills the short text that the
// grid shows.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost()
{
    TQuery& linha = Q_HistoricoEquip;
    if (!Existe(sql::BemComLancamento, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                        {"ID_BEM", linha["ID_BEM"].Value()}}))
        Refuse("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !",
               F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->DBEdit4, Msg::Information);
    // The grid's OBSERVACAO is the first 40 characters of the full text. A remark of 55 characters
    // keeps all 55 in OBSERVACOES and shows 40.
    linha["OBSERVACAO"] = linha["OBSERVACOES"].AsString().left(40);
}
