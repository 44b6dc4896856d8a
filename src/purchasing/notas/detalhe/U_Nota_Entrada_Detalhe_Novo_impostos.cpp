// The taxes tab: the book-tax lines of the note by CFOP, most of them rebuilt from the items by the database
// ("Processar"), and the other taxes, among them those withheld at source. Each kind of line has its dialog.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_impostos.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_itens.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Novo_impostos_sql;
using itens_sql = U_Nota_Entrada_Detalhe_Novo_itens_sql;

namespace {

/// The company's country whose first tax is IVA, and for which no CFOP-versus-state rule applies.
constexpr int PaisIva = 5860;

constexpr const char* FormatoValor = "#,###,###,##0.00";
constexpr const char* FormatoAliquota = "#,###,###,##0.0000";

/// Rounds to that many decimals, halves to even.
double arredondaValor(int casas, double valor)
{
    return Arredonda(casas, valor);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaImpostos()
{
    // Both dialogs are created before the events are wired, because the BeforePost handlers read
    // the dialogs' controls and the button handlers open them.
    F_Nota_Entrada_Detalhe_Tributacao_Novo.Create(*this);
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.Create(*this);

    TQuery& linhas = Q_Grid_Tributacao;
    linhas.SetSQL(sql::Q_Grid_Tributacao);
    linhas.CachedUpdates = true;
    linhas.UpdateObject = {sql::InsereTributacao, sql::AlteraTributacao, sql::ExcluiTributacao};
    // The formats are set at each opening, since the fields can be relied on only once the query
    // is open.
    linhas.AfterOpen = [this] {
        for (const char* campo : {"ALIQUOTA_ICMS_CORRESP", "ALIQUOTA"})
            Q_Grid_Tributacao.Field(campo).DisplayFormat = FormatoAliquota;
    };
    linhas.AfterInsert = [this] { Q_Grid_TributacaoAfterInsert(); };
    linhas.BeforePost = [this] { Q_Grid_TributacaoBeforePost(); };
    // The scroll event also fires when the query opens, so the delete and add buttons follow the
    // current line from the first one on.
    linhas.AfterScroll = [this] { ds_grid_tributacaoDataChange(); };

    TQuery& outros = Q_Outra_Tributacao;
    outros.SetSQL(sql::Q_Outra_Tributacao);
    outros.CachedUpdates = true;
    // Both queries share one delete statement, as both kinds of line are keyed by
    // SEQUENCIAL_TRIBUTACAO_ENTRADA; the insert and update statements are their own.
    outros.UpdateObject = {sql::InsereOutraTributacao, sql::AlteraOutraTributacao, sql::ExcluiTributacao};
    outros.AfterOpen = [this] {
        Q_Outra_Tributacao.Field("BASE_CALCULO").DisplayFormat = "##,###,##0.00";
        Q_Outra_Tributacao.Field("IMPOSTO_CREDITADO").DisplayFormat = "##,###,##0.00";
        Q_Outra_Tributacao.Field("ALIQUOTA").DisplayFormat = "##,###,##0.0000";
        for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO", "ALIQUOTA"})
            Q_Outra_Tributacao.Field(campo).EditMask.clear();
    };
    outros.AfterInsert = [this] { Q_Outra_TributacaoAfterInsert(); };
    outros.BeforePost = [this] { Q_Outra_TributacaoBeforePost(); };
    outros.AfterPost = [this] { Q_Outra_TributacaoAfterPost(); };
    outros.AfterScroll = [this] { Q_Outra_TributacaoAfterScroll(); };

    TImpostosView& v = Impostos;
    v.view_Tributacao.SetColumns({
        {"TIPO_IMPOSTO", "Tipo Imposto"},
        {"CODIGO_NATUREZA_OPERACAO", "Natureza"},
        {"DESCRICAO_NATUREZA_OPERACAO", "Descrição", Col::Width{14}},
        {"TRIBUTACAO", "Tipo"},
        {"BASE_CALCULO", "Base Cálculo", FormatoValor},
        {"ALIQUOTA", "Alíquota", FormatoAliquota},
        {"IMPOSTO_CREDITADO", "Valor Imposto", FormatoValor},
        {"OBSERVACOES", "Observações", Col::Width{12}},
    });
    v.view_OutrosImpostos.SetColumns({
        {"NOME_IMPOSTO", "Imposto", Col::Width{20}},
        {"BASE_CALCULO", "Base Cálculo"},
        {"ALIQUOTA", "Alíquota"},
        {"IMPOSTO_CREDITADO", "Valor"},
    });
    v.view_Tributacao.SetPopupMenu(&v.PopupTributacao);
    v.view_OutrosImpostos.SetPopupMenu(&v.PopupOutrosImpostos);
    v.MenuItem1.StandFor(Abas.b_adiciona_tributacao);
    v.MenuItem3.StandFor(Abas.b_exclui_tributacao);
    v.Adiciona3.StandFor(Impostos.b_add_tributacao);
    v.Modifica3.StandFor(Impostos.b_modifica_tributacao);
    v.Exclui3.StandFor(Impostos.b_del_tributacao);
    v.view_Tributacao.OnCellClick = [this](GridColumn&) { view_TributacaoCellClick(); };
    // A double click does what the modify button does, and nothing while that button is disabled.
    v.view_OutrosImpostos.OnDblClick = [this] {
        if (Impostos.b_modifica_tributacao.Enabled())
            Impostos.b_modifica_tributacao.Click();
    };

    // "0" stands for no CFOP chosen: it keeps "Processar" disabled until PreencheCfops or the user
    // puts a real code there.
    Abas.Edit1.SetText("0");
    Abas.Edit1.OnExit = [this] { Edit1Exit(); };
    Abas.Edit1.SetLookupButton(v.SpeedButton1);
    v.SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    v.b_gera_tributacao.OnClick = [this] { b_gera_tributacaoClick(); };
    Abas.b_adiciona_tributacao.OnClick = [this] { b_adiciona_tributacaoClick(); };
    Abas.b_exclui_tributacao.OnClick = [this] { b_exclui_tributacaoClick(); };
    v.b_add_tributacao.OnClick = [this] { b_add_tributacaoClick(); };
    v.b_modifica_tributacao.OnClick = [this] { b_modifica_tributacaoClick(); };
    v.b_del_tributacao.OnClick = [this] { b_del_tributacaoClick(); };
}

Variant TF_Nota_Entrada_Detalhe_Novo::CodigoPaisEmpresa()
{
    // The country code is found by joining the note's company to its country through id_pais.
    return BuscaCampo("talvo_fis.pais, talvo_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                      MainTable["CODIGO_EMPRESA"].Value(), "pais.id_pais = empresa.id_pais");
}

void TF_Nota_Entrada_Detalhe_Novo::AbreImpostos()
{
    TQuery& nota = *MainTable;
    Q_Grid_Tributacao.Reopen(
        {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}, {"FRETE", nota["EH_FRETE"]}});
    // Q_Outra_TributacaoBeforePost reads CODIGO_PAIS back from this query's parameters, so a typed
    // tax is checked against the country the list was opened with. Opening the query without it
    // would break that check.
    Q_Outra_Tributacao.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                               {"CODIGO_PAIS", CodigoPaisEmpresa()},
                               {"FRETE", nota["EH_FRETE"]}});
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaAbaImpostos()
{
    // With an empty combo, which PreencheCfops leaves when the note has no CFOP, nothing is
    // reopened or checked.
    if (Abas.Edit1.Text().trimmed().isEmpty())
        return;
    AbreImpostos();
    const QString cfop = Abas.Edit1.Text().trimmed();
    Impostos.b_gera_tributacao.SetEnabled(cfop != "0" && !cfop.isEmpty());
    // The first stored line decides the CFOP shown. If the combo holds 1102 and that line carries
    // 2102, the combo changes to 2102 and is checked like a typed value. A refusal in Edit1Exit
    // can abort, and then the rest of this method does not run.
    if (!Q_Grid_Tributacao.IsEmpty()) {
        Abas.Edit1.SetText(Q_Grid_Tributacao["CODIGO_NATUREZA_OPERACAO"].AsString());
        Edit1Exit();
    }
    if (!Abas.Edit1.Text().trimmed().isEmpty())
        Edit1Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::PreencheCfops()
{
    QStringList cfops;
    for (TDataSet& linha : CriaQuery(sql::CfopsNota, {{"nota", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}}))
        cfops << linha["CODIGO_NATUREZA_OPERACAO"].AsString();
    // The combo offers the CFOPs found for the note and takes the first one, which
    // atualizaAbaImpostos then checks and may replace by that of the first tax line.
    Abas.Edit1.SetItems(cfops);
    Abas.Edit1.SetText(cfops.isEmpty() ? QString() : cfops.first());
    // The label is cleared here because Edit1Exit, which normally sets it, is not reached with an
    // empty combo.
    if (cfops.isEmpty())
        Abas.Label32.SetCaption("");
    atualizaAbaImpostos();
}

// Checks the CFOP in the combo, shows its name and reopens the book-tax lines. Besides the combo's
// own exit event, the methods that put a code in the combo and want it checked call this directly.
void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit()
{
    TQuery& nota = *MainTable;
    const QString texto = Abas.Edit1.Text().trimmed();
    Impostos.b_gera_tributacao.SetEnabled(texto != "0" && !texto.isEmpty());
    if (texto.isEmpty())
        return;
    // The CFOP is compared as a number, so "1102" goes on as 1102 while "11a" raises an error
    // before any query is run.
    bool numero = false;
    const double cfop = texto.toDouble(&numero);
    if (!numero)
        Raise("'" + texto + "' não é um valor numérico válido.");

    // A refusal sends the user back to the combo; while it cannot take the focus, the check goes on.
    const auto recusa = [this](const QString& texto, bool abaImpostos = false) {
        MessageDlg(texto, Msg::Error);
        // The flag is set before the focus test and before Abort, so it stays set on both ways out
        // and a caller can still learn of the refusal when the check went on.
        Sessao.encontrouDivergencia = true;
        if (!Abas.Edit1.CanFocus())
            return;
        // The page has to be the active one before the combo on it can receive the focus.
        if (abaImpostos)
            Abas.PageControl1.SetActivePage(Abas.TabSheetImpostos);
        Abas.Edit1.SetFocus();
        Abort();
    };
    const auto natureza = CriaQuery(sql::NaturezaOperacao, {{"CFOP", cfop}});
    if (natureza.IsEmpty())
        recusa("CFOP inexistente !");
    const QString tipo = natureza["TIPO_NATUREZA"].AsString();
    // If the configuration query is not open, the company counts as outside the IVA country and
    // the state rules apply.
    const bool iva = Lista.Q_ConfigTalvo.Active() && Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == PaisIva;
    // The lookup is tested again because recusa returns when the combo cannot take the focus.
    // Freight notes and companies of the IVA country skip the state rules.
    if (!natureza.IsEmpty() && nota["EH_FRETE"].AsInteger() == 0 && !iva) {
        const QString empresa = nota["UF_EMPRESA"].AsString();
        const QString emitente = nota["UF_CLIENTE_FORNECEDOR"].AsString();
        // The kind of CFOP follows from the two states. For a company in SP, an issuer in SP needs
        // "DE", one in MG needs "FE", and a foreign one, whose state is "EX", needs "EI".
        if (empresa == emitente && tipo != "DE")
            recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
        if (emitente == "EX" && tipo != "EI")
            recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
        if (empresa != emitente && emitente != "EX" && tipo != "FE")
            recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!", true);
    }
    Abas.Label32.SetCaption(natureza["NOME"].AsString());
    // The CFOP is not among the parameters: the combo does not filter the grid, which shows the
    // lines of the whole note.
    Q_Grid_Tributacao.Reopen(
        {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}, {"FRETE", nota["EH_FRETE"]}});
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click()
{
    TQuery& nota = *MainTable;
    Abas.Edit1.SetFocus();
    // For a freight note the kind stays null, in line with Edit1Exit, which exempts such notes
    // from the state rules. For other notes the search asks for the same kind that the check will
    // demand.
    Variant tipo;
    if (nota["EH_FRETE"].AsInteger() != 1) {
        const QString emitente = nota["UF_CLIENTE_FORNECEDOR"].AsString();
        tipo = nota["UF_EMPRESA"].AsString() == emitente ? "DE" : emitente == "EX" ? "EI" : "FE";
    }
    const Variant cfop = Pesquisar({.Sql = sql::NaturezasEntrada,
                                    .Values = {{"TIPO_NATUREZA", tipo}},
                                    .ResultField = 2,
                                    .DefaultField = 1,
                                    .Operador = "Iniciado"});
    if (cfop.IsNull())
        return;
    // Setting the text does not count as leaving the combo, so the check is called by hand. A
    // cancelled search returns above and leaves the old code in place.
    Abas.Edit1.SetText(cfop.AsString());
    Edit1Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick()
{
    // Only the automatic lines are the database's to rebuild: the manual ones, typed here, stay.
    const Variant nota =
        NotaGeradaPorImportacao ? Sessao.SequenceNotaEntradaImportacao : MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // The deletion must come first: run after the generation, it would take the fresh automatic
    // lines away too. For a note made by import, the key comes from the session instead of the
    // main table.
    ExecSQL(itens_sql::ExcluiTributacaoAutomatica, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    ExecSQL(itens_sql::GeraTributacaoItem, {{"sequencial_nota", nota}});
    // Both statements work directly on the database, past the open queries, so the tab has to be
    // read again to show the new lines.
    atualizaAbaImpostos();
}

QString TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(const Variant& empresa, const Variant& tributacao,
                                                         const Variant& imposto, const Variant& cfop)
{
    // The default remark depends on the company, the tax, the kind of taxation and the CFOP
    // together; a combination without a remark gives an empty string.
    const auto texto = CriaQuery(sql::ObservacaoImposto, {{"CFOP", cfop.AsString()},
                                                          {"CODIGO_TIPO_IMPOSTO", imposto},
                                                          {"CODIGO_TIPO_TRIBUTACAO", tributacao},
                                                          {"CODIGO_EMPRESA", empresa}});
    return texto.IsEmpty() ? QString() : texto["OBSERVACAO"].AsString();
}

// ---- Book-tax lines

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick()
{
    // A disabled button also stops the calls that do not come from a click on it.
    if (!Abas.b_adiciona_tributacao.Enabled())
        return;
    // The CFOP is required up front because Q_Grid_TributacaoBeforePost takes the line's code from
    // this combo and not from the dialog.
    if (Abas.Edit1.Text().trimmed().isEmpty())
        Refuse("Informe a Natureza de Operação!", Abas.Edit1, Msg::Error);
    // Saving the header first makes sure that the note is stored before a line refers to its key.
    Sessao.saveHeaderAndReedit();
    auto& dialogo = *F_Nota_Entrada_Detalhe_Tributacao_Novo;
    // The one dialog object is used again for each line, so the tax type and the panel are opened
    // anew in case an earlier use left them closed.
    dialogo.rtipoimposto.SetEnabled(true);
    dialogo.PnlTributacao.SetVisible(true);
    dialogo.NovoRegistro(Q_Grid_Tributacao);
    PageControl1Change();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick()
{
    if (!Abas.b_exclui_tributacao.Enabled())
        return;
    // Here an empty grid is answered with a warning, because ds_grid_tributacaoDataChange can
    // leave the button enabled without any line when the items tab is hidden.
    if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) {
        MessageDlg("Não existe Tributação gerada para ser removida!", Msg::Warning, Answers::Ok, ".:: Advertência ::.");
        Abort();
    }
    F_Nota_Entrada_Detalhe_Tributacao_Novo->ExcluiRegistro(Q_Grid_Tributacao);
    TQuery& nota = *MainTable;
    Q_Grid_Tributacao.Reopen(
        {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}, {"FRETE", nota["EH_FRETE"]}});
    PageControl1Change();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert()
{
    TQuery& linha = Q_Grid_Tributacao;
    linha["SEQUENCIAL_TRIBUTACAO_ENTRADA"] = ProximoSequencial("TALVO_MAT.SQ_TRIBUTACAO_ENTRADA");
    linha["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // The amounts start at zero instead of null, so a line on which some are not typed still holds
    // numbers.
    for (const char* campo :
         {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        linha[campo] = 0;
    // With this origin the delete button opens for the line, and "Processar" leaves it in place.
    linha["ORIGEM"] = "M";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost()
{
    TQuery& linha = Q_Grid_Tributacao;
    const QString cfop = Abas.Edit1.Text().trimmed();
    // The code and name come from the combo and its label at each post, for a changed line as well
    // as a new one. This is why view_TributacaoCellClick brings the combo to the clicked line:
    // otherwise an edit would move the line to another CFOP.
    linha["CODIGO_NATUREZA_OPERACAO"] = cfop.isEmpty() ? Variant() : Variant(cfop.toDouble());
    linha["DESCRICAO_NATUREZA_OPERACAO"] = Abas.Label32.Caption();
    static const QStringList textos{"Tributado", "Isentas", "Outras", "Diferença"};
    const qint64 tributacao = linha["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    // The codes count from 1 and the list from 0, so 1 gives "Tributado" and 4 gives "Diferença".
    // A code outside 1 to 4, or a null one, leaves the text as it was.
    if (tributacao >= 1 && tributacao <= 4)
        linha["TRIBUTACAO"] = textos[tributacao - 1];
    // The default remark goes only into a new line whose remark is empty: typed text is kept, and
    // a remark cleared later during an edit does not come back. The tax and taxation are read from
    // the dialog's controls, not from the row.
    if (linha.State() == DataSetState::Insert && linha["OBSERVACOES"].AsString().isEmpty()) {
        auto& dialogo = *F_Nota_Entrada_Detalhe_Tributacao_Novo;
        linha["OBSERVACOES"] = Observacao_Imposto(MainTable["CODIGO_EMPRESA"].Value(), dialogo.cx.Value(),
                                                  dialogo.rtipoimposto.Value(), cfop);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange()
{
    TQuery& linhas = Q_Grid_Tributacao;
    // A locked note keeps the buttons its state gave it: moving through its lines opens no delete or add.
    if (!Sessao.telaEditavel)
        return;
    if (Abas.TabSheetItens.TabVisible()) {
        // Automatic lines go only with "Processar".
        Abas.b_exclui_tributacao.SetEnabled(!linhas.IsEmpty() && linhas["ORIGEM"].AsString() != "A");
    } else {
        // Without the items tab the origin does not matter and deleting stays open. Adding is
        // opened when there is no line, but is not closed here when there is one.
        Abas.b_exclui_tributacao.SetEnabled(true);
        if (linhas.IsEmpty())
            Abas.b_adiciona_tributacao.SetEnabled(true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick()
{
    TQuery& linhas = Q_Grid_Tributacao;
    if (linhas.IsEmpty())
        return;
    const QString cfop = linhas["CODIGO_NATUREZA_OPERACAO"].AsString();
    // An empty combo counts as "0", the same mark for no CFOP that the combo starts with.
    const QString combo = Abas.Edit1.Text().trimmed().isEmpty() ? "0" : Abas.Edit1.Text().trimmed();
    if (cfop.isEmpty() || cfop == combo)
        return;
    // Edit1Exit is deliberately not called: it would reopen the grid, losing the clicked line, and
    // could refuse a code that is already stored. The name is therefore looked up here.
    Abas.Edit1.SetText(cfop);
    Abas.Label32.SetCaption(
        BuscaCampo("TALVO_MAT.Natureza_Operacao", "Nome", "Codigo_Natureza_Operacao", cfop).AsString());
}

// ---- Other taxes

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick()
{
    if (!Impostos.b_add_tributacao.Enabled())
        return;
    // The new row takes the note's key from the main table in AfterInsert, so the header is saved
    // before the dialog inserts it.
    Sessao.saveHeaderAndReedit();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick()
{
    if (!Impostos.b_modifica_tributacao.Enabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    // From here on "Processar" uses the main table's key for the note and no longer the one kept
    // for the import.
    NotaGeradaPorImportacao = false;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick()
{
    if (!Impostos.b_del_tributacao.Enabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->ExcluiRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert()
{
    TQuery& linha = Q_Outra_Tributacao;
    linha["SEQUENCIAL_TRIBUTACAO_ENTRADA"] = SelectValue(sql::SequencialTributacao);
    linha["SEQUENCIAL_NOTA_ENTRADA"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const QString cfop = Abas.Edit1.Text().trimmed();
    // The CFOP is optional for these lines. It is taken once, at the insert, and a later post does
    // not overwrite it as it does for the book-tax lines.
    if (!cfop.isEmpty())
        linha["CODIGO_NATUREZA_OPERACAO"] = cfop.toDouble();
    // This is the starting value; Q_Outra_TributacaoBeforePost turns it to 0 when the tax is
    // withheld at source.
    linha["DESTACADO"] = 1;
    linha["LIBERADO_IMPOSTO_CREDITADO"] = 0;
    // A typed line is manual: the rebuilding of the automatic lines, by "Processar" and by every item save,
    // deletes the lines without an origin.
    linha["ORIGEM"] = "M";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost()
{
    TQuery& linha = Q_Outra_Tributacao;
    TQuery& nota = *MainTable;
    auto& dialogo = *F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    const Variant tipo = linha["CODIGO_TIPO_IMPOSTO"].Value();
    // Whether a tax may be used depends on the country, the note's category and whether it is a
    // freight note. The check comes first, so the tax read below is a permitted one.
    if (!Existe(sql::TipoImpostoPermitido, {{"CODIGO_PAIS", linha.Param("CODIGO_PAIS")},
                                            {"CODIGO_TIPO_IMPOSTO", tipo},
                                            {"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]},
                                            {"EH_FRETE", nota["EH_FRETE"].AsInteger()}}))
        Refuse("Tipo imposto inválido !", dialogo.DBEdit4, Msg::Error);
    const auto imposto = CriaQuery(sql::TipoImposto, {{"CODIGO_TIPO_IMPOSTO", tipo}});
    if (imposto["RETENCAO_FONTE"].AsInteger() == 1)
        linha["DESTACADO"] = 0;
    // The retention code is mandatory only while the dialog shows its panel; otherwise a null code
    // is accepted.
    if (dialogo.PanelCodigoRetencao.Visible() && linha["CODIGO_RETENCAO"].IsNull())
        Refuse("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", Msg::Warning);
    // The retention id is derived from the code, so removing the code must clear the id as well,
    // or the line would keep pointing to the former retention.
    if (linha["CODIGO_RETENCAO"].IsNull()) {
        linha["ID_TIPO_RETENCAO_IRRF"] = Variant();
    } else {
        // The code is looked up together with the tax: a code valid for one tax is refused for
        // another that does not allow it.
        const auto retencao = CriaQuery(sql::RetencaoPermitida,
                                        {{"CODIGO_RETENCAO", linha["CODIGO_RETENCAO"]}, {"CODIGO_TIPO_IMPOSTO", tipo}});
        if (retencao.IsEmpty())
            Refuse("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo "
                   "Imposto!",
                   Msg::Warning);
        linha["ID_TIPO_RETENCAO_IRRF"] = retencao["ID_TIPO_RETENCAO_IRRF"].Value();
    }
    // Taxes with a cumulative base may exceed the note's total and skip this test.
    if (imposto["BASE_CALCULO_CUMULATIVA"].AsInteger() == 0) {
        // Both sides are rounded to cents before they are compared, so digits beyond them cause no
        // refusal. With a total of 100.00, a base of 100.004 passes and one of 100.01 is refused;
        // an equal base is allowed.
        const double base = arredondaValor(2, linha["BASE_CALCULO"].AsFloat());
        const double total = arredondaValor(2, nota["VALOR_TOTAL"].AsFloat());
        if (base > total)
            Refuse("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", base) +
                       ") está maior que o total da nota (" + FormatFloat("#.00########", total) + ")",
                   dialogo.DBEdit1, Msg::Warning);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost()
{
    TQuery& nota = *MainTable;
    const Variant custo = LeConfiguracao("Data_Sistema_Custo_NE");
    // The entry date can be changed when either date is missing or the configured date is not
    // after it. With the configured date on the 10th, a note entered on the 10th or 15th stays
    // open and one entered on the 9th is locked.
    Cabecalho.DBDateEdit1.SetEnabled(custo.IsNull() || nota["DATA_ENTRADA"].IsNull() ||
                                     custo.AsDateTime() <= nota["DATA_ENTRADA"].AsDateTime());
    // This is the generation statement that "Processar" runs, here without the deletion before it.
    // The book-tax grid is not reopened, so it shows the result only at its next reading.
    ExecSQL(itens_sql::GeraTributacaoItem, {{"sequencial_nota", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll()
{
    TQuery& linha = Q_Outra_Tributacao;
    // A line without an origin counts as manual, since anything but "A" does; an empty list
    // disables both buttons.
    const bool manual = !linha.IsEmpty() && linha["ORIGEM"].AsString() != "A";
    Impostos.b_modifica_tributacao.SetEnabled(manual);
    // Not only a cancelled or closed note: a denied one, or one awaiting analysis, is locked as well.
    Impostos.b_del_tributacao.SetEnabled(manual && Sessao.telaEditavel && !IsOneOf(Situacao(), {"C", "F"}));
}
