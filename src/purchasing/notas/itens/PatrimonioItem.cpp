/*
 * Runs the asset tab of an incoming-note item: its fields, searches, CIAP parcels, serial and
 * plate rows, and cost-object locations. The class keeps no item of its own; its handlers read and
 * write the editor's MainTable row, and share old and new values and the current operation through
 * the editor's Sessao. Mostra must run first for an item, as it loads the operation letter that
 * the layout, GeraBens and the CIAP rules depend on. Field exits then derive descriptions, rates
 * and bases, while the three detail queries send each posted row to the database. The saving
 * methods make or update the assets and hand them out to the locations.
 */
#include "purchasing/notas/itens/PatrimonioItem.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

constexpr ControlOptions Codigo{.chars = 8};
constexpr ControlOptions Lupa{.hint = "Pesquisar (F3)"};

// Builds 49 choices: an empty one first, so that the count can be left blank, then "1" to "48".
// The last number matches the count the CIAP handlers fill in by themselves, so shortening the
// list would leave that default without a choice.
std::vector<Choice> NumerosParcela()
{
    std::vector<Choice> escolhas{{"", ""}};
    for (int i = 1; i <= 48; ++i)
        escolhas.push_back({QString::number(i), QString::number(i)});
    return escolhas;
}

// Reads a null field as 0, so that sums and comparisons can be done without a null test at each
// place. Callers that must tell null from zero have to ask IsNull themselves.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

TPatrimonioItem::TPatrimonioItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor)
    : Q_SeriePlaca{&editor, sql::Q_SeriePlaca},
      Q_CiapBem{&editor, sql::Q_CiapBem},
      Q_Localizacao_Bem{&editor, sql::Q_Localizacao_Bem},
      Q_Bem{&editor, sql::Q_Bem},
      pnlPrincipal{&editor},
      lbCodigoBem{&editor, "Código do Bem"},
      DBEdit29{&editor, "CODIGO_BEM", Codigo},
      SpeedButton8{&editor, Icon::Search, Lupa},
      DBEdit21{&editor, "DESCRICAO_BEM", {.chars = 40, .upperCase = true}},
      DBEdit34{&editor, "CODIGO_BEM_INICIAL", {.chars = 10}},
      pnlGeral{&editor},
      DBEdit22{&editor, "ID_CATEGORIA_BEM", Codigo},
      SpeedButton3{&editor, Icon::Search, Lupa},
      txtCategoria{&editor, "DESC_CATEGORIA"},
      DBEdit25{&editor, "CODIGO_MARCA_BEM", Codigo},
      B_Marca{&editor, Icon::Search, Lupa},
      txtMarca{&editor, "DESC_MARCA_BEM"},
      DBEdit24{&editor, "CODIGO_MODELO_BEM", Codigo},
      SpeedButton4{&editor, Icon::Search, Lupa},
      txtModelo{&editor, "DESC_MODELO_BEM"},
      pnlDepreciacao{&editor, {.visible = false}},
      DBEdit30{&editor, "VALOR_BASE_DEPRECIACAO_BEM", {.chars = 14, .format = "###,###,##0.00"}},
      pnlCiap{&editor},
      cbGerarCIAP{&editor, "GERAR_CIAP_BEM", "Gerar CIAP"},
      DBValorCredito{&editor, "VALOR_BASE_CIAP_BEM", {.chars = 14, .format = ",0.000"}},
      lbNumeroParcela{&editor, "Número Parcela(s)"},
      cbNumeroParcela{&editor, "NUMERO_PARCELA_CIAP_BEM", NumerosParcela(), {.chars = 4}},
      lbValorOriginal{&editor, "Valor Original CIAP"},
      dbeValorOriginalCiap{&editor, "VALOR_ORIGINAL_CIAP_BEM", {.chars = 14, .format = "###,###,##0.00"}},
      lbValorParcela{&editor, "Valor Parcela", {.visible = false}},
      edtValorParcela{
          &editor, {.chars = 14, .column = "TALVO_MAT.ITEM_ENTRADA_BEM_CIAP.VALOR", .decimals = 4, .visible = false}},
      bGerarParcelas{&editor, "Gerar Parcelas", Icon::Refresh, {.shortcut = "F9", .visible = false}},
      pgcPatrimonio{&editor},
      tsSeriePlaca{&editor, "Série e Placa (Registro)"},
      grdSeriePlaca{&editor, Q_SeriePlaca, {.lines = 2}},
      TabSheet4{&editor, "Depreciação"},
      DBEdit31{&editor, "TAXA_DEPRECIACAO_BEM", {.chars = 8, .format = ",0.00"}},
      DBEdit27{&editor, "VIDA_UTIL_BEM", {.chars = 8, .decimals = 2}},
      lbAcumulada{&editor, "Acumulada"},
      DBEdit32{&editor, "VALOR_DEPRECIACAO_ACUMULADA", {.chars = 14, .format = "###,###,##0.00"}},
      txtValorBase{&editor, "VALOR_BASE_DEPRECIACAO_BEM", {.chars = 14}},
      tsLocalizacao{&editor, "Localização"},
      pgcLocalizacao{&editor},
      tsObjetoCusto{&editor, "Objeto Custo"},
      grdLocalizacao{&editor, Q_Localizacao_Bem, {.lines = 2}},
      b_AdicionaHistorico{&editor, Icon::Add, {.hint = "Adiciona"}},
      b_ExcluiHistorico{&editor, Icon::Remove, {.hint = "Exclui"}},
      Adiciona3{&editor, "Adiciona", "Ins"},
      Exclui3{&editor, "Exclui", "Ctrl+Del"},
      PopupLocalizacao{&editor, {&Adiciona3, &Exclui3}},
      tsGeral{&editor, "Geral"},
      pnlObjetoCusto{&editor},
      DBEdit23{&editor, "CODIGO_OBJETO_CUSTO_BEM", Codigo},
      SpeedButton7{&editor, Icon::Search, Lupa},
      txtObjetoCusto{&editor, "DESC_OBJETO_CUSTO"},
      pnlLocal{&editor},
      DBEdit28{&editor, "ID_LOCAL_BEM", Codigo},
      SpeedButton5{&editor, Icon::Search, Lupa},
      txtLocal{&editor, "DESC_LOCAL"},
      DBEdit33{&editor, "RESPONSAVEL_BEM", {.chars = 30}},
      SpeedButton6{&editor, Icon::Search, Lupa},
      memoObservacao{&editor, "OBSERVACAO_LOCAL_BEM", {.lines = 2}},
      tsCiap{&editor, "CIAP"},
      grdCiap{&editor, Q_CiapBem, {.lines = 2}},
      tsComplemento{&editor, "Complemento"},
      memoComplemento{&editor, "COMPLEMENTO_BEM", {.lines = 2}},
      tsAgregado{&editor, "Agregado"},
      DBEdit35{&editor, "CODIGO_AGREGADO", Codigo},
      SpeedButton9{&editor, Icon::Search, Lupa},
      txtAgregado{&editor, "DESC_AGREGADO"},
      editor(editor)
{
    // Columns without Col::Editable are for display. Here the user can type the serial and plate
    // numbers, while sequence and asset code come with the row.
    grdSeriePlaca.SetColumns({
        {"SEQ", "Seq"},
        {"CODIGO_BEM", "Código Bem"},
        {"NUMERO_SERIE", "Número de Série", Col::Editable, Col::Width{25}},
        {"NUMERO_PLACA_REGISTRO", "Número Placa (Registro)", Col::Editable, Col::Width{25}},
    });
    // Col::Sum matters beyond the footer: VerificaSomaLocalizacao reads the total of QUANTIDADE
    // from this grid, so dropping it would take away the figure that the warning rests on.
    grdLocalizacao.SetColumns({
        {"CODIGO_OBJETO_CUSTO", "Objeto Custo", Col::Editable, Col::Button},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"QUANTIDADE", "Quantidade", Col::Editable, Col::Sum},
    });
    grdCiap.SetColumns({
        {"NUMERO_PARCELA", "Parcela"},
        {"ANO", "Ano"},
        {"MES", "Mês"},
        {"VALOR", "Valor", "R$ ,0.000;-R$ ,0.000", Col::Editable, Col::Sum, Col::FooterFormat{"R$ ,0.000;-R$ ,0.000"}},
    });
    grdLocalizacao.SetPopupMenu(&PopupLocalizacao);

    // The serial and plate rows are made by the database; each change is stored at once.
    TQuery& series = Q_SeriePlaca;
    series.CachedUpdates = true;
    // The three slots are insert, change and delete, as the locations query further down shows
    // with all of them filled. The two empty ones fit the handlers below, which abort inserts and
    // deletes before anything reaches the cache.
    series.UpdateObject = {{}, sql::AlteraSeriePlaca, {}};
    series.BeforeInsert = [](TDataSet&) { Abort(); };
    series.BeforeDelete = [](TDataSet&) { Abort(); };
    // The item key is written again on each post, taken from the item current at that moment, so
    // the update statement has it even if the row was read without it.
    series.BeforePost = [this](TDataSet& row) {
        row["SEQUENCIAL_ITEM_ENTRADA"] = Item()["SEQUENCIAL_ITEM_ENTRADA"].Value();
    };
    // The cast holds because this handler is attached to a TQuery. With CachedUpdates on, a post
    // alone stays in memory; applying it here is what sends it to the database.
    series.AfterPost = [](TDataSet& row) { AplicaAlteracoes(static_cast<TQuery&>(row)); };

    // The parcels follow the same pattern as the serial rows: bGerarParcelasClick makes them
    // through SQL and the user may change an existing one, but not add or remove rows by hand.
    TQuery& parcelas = Q_CiapBem;
    parcelas.CachedUpdates = true;
    parcelas.UpdateObject = {{}, sql::upd_CiapBem, {}};
    parcelas.BeforeInsert = [](TDataSet&) { Abort(); };
    parcelas.BeforeDelete = [](TDataSet&) { Abort(); };
    parcelas.AfterPost = [](TDataSet& row) { AplicaAlteracoes(static_cast<TQuery&>(row)); };

    TQuery& locais = Q_Localizacao_Bem;
    locais.CachedUpdates = true;
    locais.UpdateObject = {sql::InsereLocalizacao, sql::AlteraLocalizacao, sql::ExcluiLocalizacao};
    // A new location gets its own key from the sequence and the key of the current item. The item
    // must already be stored under that key, which is why the add button calls GravaItem before
    // Append.
    locais.AfterInsert = [this](TDataSet& row) {
        row["ID_LOCALIZACAO_BEM"] = ProximoSequencial("talvo_fis.sq_localizacao_bem");
        row["SEQUENCIAL_ITEM_ENTRADA"] = Item()["SEQUENCIAL_ITEM_ENTRADA"].Value();
    };
    // The row is applied first and the sum is checked afterwards, so the warning informs but does
    // not hold the row back. AfterDelete does the same to keep qtde_objeto in step when a row
    // goes.
    locais.AfterPost = [this](TDataSet& row) {
        AplicaAlteracoes(static_cast<TQuery&>(row));
        VerificaSomaLocalizacao();
    };
    locais.AfterDelete = [this](TDataSet& row) {
        AplicaAlteracoes(static_cast<TQuery&>(row));
        VerificaSomaLocalizacao();
    };
    grdLocalizacao["CODIGO_OBJETO_CUSTO"].OnChange = [this] {
        TQuery& row = Q_Localizacao_Bem;
        row["DESCRICAO"] = SelectValue(sql::ObjetoCusto, {{"CODIGO_OBJETO_CUSTO", row["CODIGO_OBJETO_CUSTO"].Value()}});
    };
    // The search returns null when nothing was chosen, and the row is then left as it was.
    // Otherwise the row must be in edit before its fields are assigned, as a dataset refuses a
    // value while it is only browsing.
    grdLocalizacao["CODIGO_OBJETO_CUSTO"].OnButtonClick = [this] {
        const Variant codigo = Pesquisar({.Sql = sql::ObjetosCusto, .ResultField = 2});
        if (codigo.IsNull())
            return;
        TQuery& row = Q_Localizacao_Bem;
        if (!row.Editing())
            row.Edit();
        row["CODIGO_OBJETO_CUSTO"] = codigo;
        row["DESCRICAO"] = SelectValue(sql::ObjetoCusto, {{"CODIGO_OBJETO_CUSTO", codigo}});
    };

    cbGerarCIAP.OnClick = [this] { cbGerarCIAPClick(); };
    // Remembers the credit as it stood on entry; DBValorCreditoExit sets the new value and acts on
    // the difference. The this-> is needed because plain editor would name the constructor's
    // parameter, which the lambda does not capture.
    DBValorCredito.OnEnter = [this] { this->editor.Sessao.valorBaseCiap.Old = Numero(Item()["VALOR_BASE_CIAP_BEM"]); };
    DBValorCredito.OnExit = [this] { DBValorCreditoExit(); };
    cbNumeroParcela.OnChange = [this] { cbNumeroParcelaChange(); };
    cbNumeroParcela.OnExit = [this] { cbNumeroParcelaExit(); };
    bGerarParcelas.OnClick = [this] { bGerarParcelasClick(); };
    DBEdit34.OnEnter = [this] { DBEdit34Enter(); };
    DBEdit34.OnExit = [this] { DBEdit34Exit(); };
    DBEdit29.OnExit = [this] { DBEdit29Exit(); };
    DBEdit22.OnExit = [this] { DBEdit22Exit(); };
    DBEdit31.OnExit = [this] { DBEdit31Exit(); };
    DBEdit25.OnExit = [this] { DBEdit25Exit(); };
    DBEdit24.OnExit = [this] { DBEdit24Exit(); };
    DBEdit23.OnExit = [this] { DBEdit23Exit(); };
    DBEdit28.OnExit = [this] { DBEdit28Exit(); };
    DBEdit35.OnExit = [this] { DBEdit35Exit(); };
    LigaPesquisa(DBEdit29, SpeedButton8, {.Sql = sql::Bens, .ResultField = 2});
    LigaPesquisa(DBEdit35, SpeedButton9, {.Sql = sql::Bens, .ResultField = 2});
    LigaPesquisa(DBEdit22, SpeedButton3, {.Sql = sql::Categorias, .ResultField = 1});
    LigaPesquisa(DBEdit25, B_Marca, {.Sql = sql::Marcas, .ResultField = 1});
    // This search is a lambda and not a fixed set of options because the brand has to be read when
    // the user searches. Options built here would keep whatever brand was current during
    // construction.
    LigaPesquisa(DBEdit24, SpeedButton4, [this] {
        return Pesquisar({.Sql = sql::Modelos, .Values = {{"ID_MARCA_BEM", Item()["ID_MARCA_BEM"].Value()}}});
    });
    LigaPesquisa(DBEdit23, SpeedButton7, {.Sql = sql::ObjetosCusto, .ResultField = 2});
    // Also read at search time. PELO_BEM follows the state of DBEdit23, which LayoutPorOperacao
    // enables for operation "R" and locks for "A" and "T", so it is 1 in the first case and 0 in
    // the others.
    LigaPesquisa(DBEdit28, SpeedButton5, [this] {
        return Pesquisar({.Sql = sql::Locais,
                          .Values = {{"PELO_BEM", DBEdit23.Enabled() ? 1 : 0},
                                     {"CODIGO_OBJETO_CUSTO", Item()["CODIGO_OBJETO_CUSTO_BEM"].Value()},
                                     {"SEQUENCIAL_ITEM_ENTRADA", Item()["SEQUENCIAL_ITEM_ENTRADA"].Value()}},
                          .ResultField = 2});
    });
    // The chosen employee's name is the person responsible.
    SpeedButton6.OnClick = [this] {
        // The name itself is stored, not a key, so the field can also hold a name typed by hand.
        const Variant nome = Pesquisar({.Sql = sql::Funcionarios, .ResultField = 2, .DefaultField = 2});
        if (nome.IsNull())
            return;
        if (!Item().Editing())
            Item().Edit();
        Item()["RESPONSAVEL_BEM"] = nome;
    };
    DBEdit33.SetLookupButton(SpeedButton6);

    b_AdicionaHistorico.OnClick = [this] { b_AdicionaHistoricoClick(); };
    b_ExcluiHistorico.OnClick = [this] { b_ExcluiHistoricoClick(); };
    Adiciona3.StandFor(b_AdicionaHistorico);
    Exclui3.StandFor(b_ExcluiHistorico);
    tsSeriePlaca.OnShow = [this] { tsSeriePlacaShow(); };
    // This page belongs to the editor and not to this class, yet its OnShow is taken over here.
    // The handler captures this, so this object has to live as long as the page can be shown.
    editor.TabSheet1.OnShow = [this] { TabSheet1Show(); };
    tsCiap.OnShow = [this] { tsCiapShow(); };
}

// Gives positions only. Which panels, pages and fields are seen is decided later by
// LayoutPorOperacao, cbGerarCIAPClick and DBEdit22Exit. Labels that those methods hide, such as
// lbAcumulada, are members; labels that stay are plain texts in the form rows.
Layout TPatrimonioItem::Arranjo()
{
    // DBEdit29 with its button and DBEdit34 share one row because they replace each other: the
    // layout shows the first for "R" and the second for "A" and "T".
    return Column{
        Row{Column{Panel{pnlPrincipal,
                         Form{{lbCodigoBem, Row{DBEdit29, SpeedButton8, DBEdit34, Stretch}}, {"Descrição", DBEdit21}}},
                   Panel{pnlDepreciacao, Form{{"Valor Base Depreciação", Row{DBEdit30, Stretch}}}}},
            Panel{pnlGeral, Form{{"Categoria do Bem", Row{DBEdit22, SpeedButton3, txtCategoria}},
                                 {"Marca", Row{DBEdit25, B_Marca, txtMarca}},
                                 {"Modelo", Row{DBEdit24, SpeedButton4, txtModelo}}}},
            Panel{pnlCiap, Form{{"", Row{cbGerarCIAP, bGerarParcelas}},
                                {"Valor ICMS Unitário", Row{DBValorCredito, lbNumeroParcela, cbNumeroParcela}},
                                {lbValorOriginal, Row{dbeValorOriginalCiap, lbValorParcela, edtValorParcela}}}}},
        Tabs{
            pgcPatrimonio, Page{tsSeriePlaca, grdSeriePlaca},
            Page{TabSheet4, Form{{"Taxa Anual", Row{DBEdit31, "%", "Vida Útil", DBEdit27, "ano(s)", Stretch}},
                                 {lbAcumulada, Row{DBEdit32, "Valor Base", txtValorBase, Stretch}}}},
            Page{tsLocalizacao,
                 Tabs{pgcLocalizacao,
                      Page{tsObjetoCusto, Row{Column{b_AdicionaHistorico, b_ExcluiHistorico, Stretch}, grdLocalizacao}},
                      Page{tsGeral,
                           Panel{pnlObjetoCusto, Form{{"Objeto Custo", Row{DBEdit23, SpeedButton7, txtObjetoCusto}}}},
                           Panel{pnlLocal,
                                 Form{{"Local", Row{DBEdit28, SpeedButton5, txtLocal}},
                                      {"Responsável", Row{DBEdit33, SpeedButton6, "Observações", memoObservacao}}}}}}},
            Page{tsCiap, grdCiap}, Page{tsComplemento, memoComplemento},
            Page{tsAgregado, Form{{"Bem a ser Agregado", Row{DBEdit35, SpeedButton9, txtAgregado}}}}},
    };
}

// ---- Helpers

TQuery& TPatrimonioItem::Item() const
{
    // Returns a reference to the editor's own table, so a value assigned through it changes the
    // row that the other tabs of the editor see.
    return editor.MainTable;
}

bool TPatrimonioItem::Editando() const
{
    // The table is tested before its state is asked, and the order of the two must stay. Handlers
    // use this as their guard before assigning fields.
    return editor.MainTable && Item().Editing();
}

// True when the note category has asset control and the operation is "A" or "T". With "R" the item
// points to an asset that already exists, so nothing is created and the CIAP checks are passed
// over.
bool TPatrimonioItem::GeraBens() const
{
    const ItemSession& s = editor.Sessao;
    return s.controle_patrimonial == 1 && IsOneOf(s.vOperacaoControlePatrimonial, {"A", "T"});
}

// Changes state and colour together, so that a locked field also looks locked. Calling SetEnabled
// alone on these fields would leave the old colour behind.
void TPatrimonioItem::Trava(TControl& controle, bool trava)
{
    controle.SetEnabled(!trava);
    controle.SetColor(trava ? Color::Locked : Color::Window);
}

// Only proposes a code and reserves nothing. Two users can be shown the same one, which is why
// GerarBem tests the code again when it saves.
Variant TPatrimonioItem::ProximoCodigo()
{
    return SelectValue(sql::ProximoCodigoBem);
}

bool TPatrimonioItem::CodigoOcupado(const QString& codigo, bool daEmpresa)
{
    // Text that is not a whole number, including an empty field, counts as not taken and no query
    // is run.
    const std::optional<qint64> numero = TryStrToInt(codigo.trimmed());
    if (!numero)
        return false;
    NamedValues chaves{{"CODIGO_BEM", *numero}, {"SEQUENCIAL_ITEM_ENTRADA", Item()["SEQUENCIAL_ITEM_ENTRADA"].Value()}};
    // The company key and the company condition go together. With daEmpresa true the marker in the
    // statement becomes the condition and the key is added; with false both are left out and the
    // code is looked for without that restriction.
    if (daEmpresa)
        chaves.push_back({"CODIGO_EMPRESA", editor.Nota["CODIGO_EMPRESA"].Value()});
    return Existe(QString(sql::CodigoOcupado).replace("/*EMPRESA*/", daEmpresa ? QString(sql::DaEmpresa) : QString()),
                  chaves);
}

// ---- Showing

void TPatrimonioItem::Mostra()
{
    // The control flag is read from the note's category each time, with null counted as 0, so a
    // changed category on the note takes effect the next time an item is shown.
    ItemSession& s = editor.Sessao;
    const Variant categoria = editor.Nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value();
    s.controle_patrimonial = BuscaCampo("TALVO_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(CONTROLE_PATRIMONIAL, 0)",
                                        "SEQUENCIAL_CATEGORIA_ENTRADA", categoria)
                                 .AsInteger();
    // Without asset control the operation is cleared as well as the tabs hidden. A letter left
    // over from an earlier item would otherwise still steer code that looks only at the operation,
    // and a visible tsObjetoCusto would still count in AtribuiLocalizacoes.
    if (s.controle_patrimonial != 1) {
        editor.TabSheet1.SetTabVisible(false);
        tsAgregado.SetTabVisible(false);
        tsObjetoCusto.SetTabVisible(false);
        s.vOperacaoControlePatrimonial.clear();
        return;
    }
    // Only the first character is kept, since the rest of the class compares single letters: a
    // stored "T " or "TX" becomes "T".
    s.vOperacaoControlePatrimonial = BuscaCampo("TALVO_MAT.CATEGORIA_NOTA_ENTRADA", "OPERACAO_CONTROLE_PATRIMONIAL",
                                                "SEQUENCIAL_CATEGORIA_ENTRADA", categoria)
                                         .AsString()
                                         .left(1);
    // The stored first code is put in the session before the layout runs, so that DBEdit34Exit
    // compares with this item and not with the one shown before.
    s.codBem.Ambos(Item()["CODIGO_BEM_INICIAL"].AsString());
    editor.TabSheet1.SetTabVisible(true);
    LayoutPorOperacao();
}

// Sets each control for the current operation, both on and off, because the same controls are
// reused from one item to the next. Something switched in one case only would keep the state of
// the previous item.
void TPatrimonioItem::LayoutPorOperacao()
{
    const QString operacao = editor.Sessao.vOperacaoControlePatrimonial;
    // An unknown or empty letter leaves the layout as it stands.
    if (!IsOneOf(operacao, {"A", "T", "R"}))
        return;
    TQuery& item = Item();
    const bool retorno = operacao == "R";
    DBEdit34.SetVisible(!retorno);
    // The first code can be typed only while the item has none. Once it is stored the field is
    // locked, since the assets are numbered from it.
    if (!retorno)
        Trava(DBEdit34, !item["CODIGO_BEM_INICIAL"].IsNull());
    DBEdit29.SetVisible(retorno);
    SpeedButton8.SetVisible(retorno);
    if (retorno) {
        // The asset of a return is fixed in the same way once chosen, and its search button goes
        // with it, so that the code cannot be changed through the search either.
        Trava(DBEdit29, !item["CODIGO_BEM"].IsNull());
        SpeedButton8.SetEnabled(item["CODIGO_BEM"].IsNull());
    }
    DBEdit21.SetReadOnly(retorno);
    DBEdit21.SetColor(retorno ? Color::Locked : Color::Window);
    pnlGeral.SetVisible(!retorno);
    TabSheet4.SetTabVisible(!retorno);
    pnlDepreciacao.SetVisible(!retorno);
    lbAcumulada.SetVisible(operacao != "A");
    DBEdit32.SetVisible(operacao != "A");
    // An asset can be attached to another only when the item stands for exactly one: a quantity of
    // 1 shows the page, while 2 or 0.5 hides it.
    tsAgregado.SetTabVisible(operacao == "A" && item["QUANTIDADE_CONVERSAO"].AsFloat() == 1);
    tsObjetoCusto.SetTabVisible(!retorno);
    pnlObjetoCusto.SetVisible(retorno);
    Trava(DBEdit23, !retorno);
    SpeedButton7.SetEnabled(retorno);
    tsSeriePlaca.SetTabVisible(!retorno);
    tsCiap.SetTabVisible(!retorno);
    pnlCiap.SetVisible(!retorno);
    pnlLocal.SetVisible(true);
    tsLocalizacao.SetTabVisible(true);
    tsComplemento.SetTabVisible(true);
    pgcPatrimonio.SetActivePage(retorno ? tsLocalizacao : tsSeriePlaca);
    if (retorno)
        return;

    // 1: the depreciation follows the asset category.
    if (item["CALCULAR_DEPRECIACAO"].AsInteger() == 1) {
        // Overrides the visibility set above from the operation alone. The category has the last
        // word, so these lines must come after the general ones.
        TabSheet4.SetTabVisible(true);
        const double taxa = BuscaCampo("TALVO_FIS.CATEGORIA", "NVL(TAXA_DEPRECIACAO, 0)", "ID_CATEGORIA",
                                       item["ID_CATEGORIA_BEM"].Value())
                                .AsFloat();
        // A category with its own rate dictates rate and useful life, so both are locked. With a
        // rate of 0 the user types them.
        Trava(DBEdit31, taxa != 0);
        Trava(DBEdit27, taxa != 0);
    } else {
        TabSheet4.SetTabVisible(false);
        pnlDepreciacao.SetVisible(false);
    }
    // 2: laid out as on a click, without zeroing what an unticked box holds.
    tagGerarCiap = false;
    // Works only because tagGerarCiap was set to false just before. With it true, an unticked box
    // on an item in edit would zero the CIAP fields, save the item and delete its parcels merely
    // because the item was shown.
    cbGerarCIAPClick();
    // Has to be set back, or a real untick by the user would no longer clear the CIAP data.
    tagGerarCiap = true;
}

// ---- Saving

void TPatrimonioItem::gravaItemPatrimonio()
{
    TQuery& item = Item();
    const double ciap = Numero(item["VALOR_BASE_CIAP_BEM"]);
    const double unitario = Numero(item["VALOR_UNITARIO_ITEM"]);
    // The credit must be strictly below the unit value: 180.00 against 1,000.00 passes, while
    // 1,000.00 against 1,000.00 is refused. There is no return after Refuse, so the save below
    // counts on it to leave the method.
    if (ciap >= unitario)
        Refuse("ATENÇÃO! O valor ICMS unitário do CIAP " + FormatFloat("###,###,##0.00", ciap) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " +
                   FormatFloat("###,###,##0.00", unitario),
               Msg::Error);
    editor.Sessao.saveItemUnchecked(ItemSession::AfterPost::Detached);
}

// Stores the item and puts it straight back in edit, so that the user can go on typing and the
// handlers guarded by Editando keep working. An item that is only being viewed is left alone.
void TPatrimonioItem::GravaItem()
{
    if (!Editando())
        return;
    editor.Grava();
    Item().Edit();
}

// Returns true on each path, also when there is nothing to make, so the result does not tell
// whether assets were created.
bool TPatrimonioItem::GerarBem()
{
    TQuery& item = Item();
    if (!GeraBens())
        return true;
    // An item with no description, category, brand or model and without CIAP is taken as not yet
    // described, and no assets are made for it. One of these is enough to go on.
    if (item["DESCRICAO_BEM"].AsString().isEmpty() && item["ID_CATEGORIA_BEM"].IsNull() &&
        item["ID_MARCA_BEM"].IsNull() && item["ID_MODELO_BEM"].IsNull() && item["GERAR_CIAP_BEM"].AsInteger() != 1)
        return true;
    const Variant chave = item["SEQUENCIAL_ITEM_ENTRADA"].Value();
    ExecSQL(sql::GeraItemEntradaBem, {{"SEQUENCIAL_ITEM_ENTRADA", chave}, {"QUANTIDADE_NEW", item["QUANTIDADE_UND"]}});
    ExecSQL(sql::ExcluirBem, {{"SEQUENCIAL_ITEM_ENTRADA", chave}});
    // Another user may have taken the code since it was proposed: the assets then start at the next free one.
    ItemSession& s = editor.Sessao;
    if (CodigoOcupado(s.codBem.New, false)) {
        s.codBem.New = ProximoCodigo().AsString();
        // Keeps null as null. Passing AsString directly would turn an unset field into a text
        // value.
        const auto texto = [&](const char* campo) {
            return item[campo].IsNull() ? Variant() : Variant(item[campo].AsString());
        };
        ExecSQL(sql::IncluirBem, {{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"]},
                                  {"QUANTIDADE", item["QUANTIDADE_UND"]},
                                  {"SEQUENCIAL_ITEM_ENTRADA", chave},
                                  {"DESCRICAO_BEM", item["DESCRICAO_BEM"]},
                                  {"COMPLEMENTO_BEM", item["COMPLEMENTO_BEM"]},
                                  {"ID_CATEGORIA_BEM", item["ID_CATEGORIA_BEM"]},
                                  {"ID_MARCA_BEM", item["ID_MARCA_BEM"]},
                                  {"ID_MODELO_BEM", item["ID_MODELO_BEM"]},
                                  {"VALOR_TOTAL", item["VALOR_UNITARIO_ITEM"]},
                                  {"VALOR_BASE_DEPRECIACAO_BEM", item["VALOR_BASE_DEPRECIACAO_BEM"]},
                                  {"VIDA_UTIL_BEM", item["VIDA_UTIL_BEM"]},
                                  {"TAXA_DEPRECIACAO_BEM", item["TAXA_DEPRECIACAO_BEM"]},
                                  {"VALOR_DEPRECIACAO_ACUMULADA", item["VALOR_DEPRECIACAO_ACUMULADA"]},
                                  {"CODIGO_OBJETO_CUSTO_BEM", texto("CODIGO_OBJETO_CUSTO_BEM")},
                                  {"ID_LOCAL_BEM", texto("ID_LOCAL_BEM")},
                                  {"RESPONSAVEL_BEM", texto("RESPONSAVEL_BEM")},
                                  {"ID_BEM", item["ID_BEM"]},
                                  {"OBSERVACAO_LOCAL_BEM", texto("OBSERVACAO_LOCAL_BEM")},
                                  {"CODIGO_BEM_INICIAL", s.codBem.New},
                                  {"VALOR_BASE_CIAP", item["VALOR_BASE_CIAP_BEM"]},
                                  {"CREDITA_PIS", item["CREDITA_PIS"]},
                                  {"ALIQUOTA_PIS", item["ALIQUOTA_PIS"]},
                                  {"CREDITA_COFINS", item["CREDITA_COFINS"]},
                                  {"ALIQUOTA_COFINS", item["ALIQUOTA_COFINS"]},
                                  {"ID_AGREGADO", texto("ID_AGREGADO")},
                                  {"NUMERO_PARCELA_CIAP_BEM", item["NUMERO_PARCELA_CIAP_BEM"]},
                                  {"VALOR_ORIGINAL_CIAP_BEM", item["VALOR_ORIGINAL_CIAP_BEM"]}});
        // The code actually used goes back to the item only while it is in edit, as a field cannot
        // be assigned otherwise. The session holds it in both cases.
        if (item.Editing())
            item["CODIGO_BEM_INICIAL"] = s.codBem.New;
    }
    AbreSeriePlaca();
    return true;
}

Variant TPatrimonioItem::buscaIdBemPorCodigo(const Variant& codigo, const Variant& empresa)
{
    // A code that is not a number gives 0 without a query, and the caller reads 0 as no asset
    // found.
    const std::optional<qint64> numero = TryStrToInt(codigo.AsString().trimmed());
    if (!numero)
        return 0;
    return SelectValue(sql::buscaIdBemPorCodigo, {{"CODIGO_BEM", *numero}, {"CODIGO_EMPRESA", empresa}});
}

void TPatrimonioItem::atualizaDadosBemPatrimonio()
{
    TQuery& item = Item();
    const Variant bem = buscaIdBemPorCodigo(item["CODIGO_BEM_INICIAL"].Value(), editor.Nota["CODIGO_EMPRESA"].Value());
    // An item stored before its assets were described (opening the tab stores a new item) has none yet: they are
    // made now, or the item would never get them.
    if (bem.AsInteger() == 0 &&
        !Existe(sql::BensDoItem, {{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"].Value()}})) {
        GerarBem();
        return;
    }
    // Each field name in the list below also serves as the name of the parameter in the update
    // statement. A field added here therefore needs a parameter of the same name there, and a
    // renamed one has to change in both places.
    NamedValues valores{{"ID_BEM", bem}};
    for (const char* campo : {"DESCRICAO_BEM",
                              "COMPLEMENTO_BEM",
                              "ID_CATEGORIA_BEM",
                              "ID_MARCA_BEM",
                              "ID_MODELO_BEM",
                              "VALOR_UNITARIO_ITEM",
                              "VALOR_BASE_DEPRECIACAO_BEM",
                              "VALOR_DEPRECIACAO_ACUMULADA",
                              "VIDA_UTIL_BEM",
                              "TAXA_DEPRECIACAO_BEM",
                              "CODIGO_OBJETO_CUSTO_BEM",
                              "ID_LOCAL_BEM",
                              "RESPONSAVEL_BEM",
                              "OBSERVACAO_LOCAL_BEM",
                              "VALOR_BASE_CIAP_BEM",
                              "CREDITA_PIS",
                              "ALIQUOTA_PIS",
                              "CREDITA_COFINS",
                              "ALIQUOTA_COFINS",
                              "NUMERO_PARCELA_CIAP_BEM",
                              "VALOR_ORIGINAL_CIAP_BEM"})
        valores.push_back({campo, item[campo].Value()});
    ExecSQL(sql::AtualizaBem, valores);
}

// ---- CIAP

void TPatrimonioItem::AbreParcelas()
{
    // The parcels depend on the note's entry date as well as on the item, so they must be opened
    // again after either changes.
    Q_CiapBem.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", Item()["SEQUENCIAL_ITEM_ENTRADA"].Value()},
                      {"DATA_AQUISICAO", editor.Nota["DATA_ENTRADA"].Value()}});
}

// Answers whether the stored parcels agree with the item, telling the user the first thing that
// does not: none made, wrong count, or wrong sum. It returns false instead of refusing, which
// leaves the decision to stop to the caller.
bool TPatrimonioItem::validaSomaParcelaCIAPBem()
{
    ItemSession& s = editor.Sessao;
    // Runs on each way out, so switching validaBaseCiap off skips the check for one call only. The
    // next call checks again without anyone having to restore the flag.
    Finally valida{[&] { s.validaBaseCiap = true; }};
    if (!GeraBens())
        return true;
    // Opened before the flag is tested, so the grid is refreshed even when the check itself is
    // skipped.
    AbreParcelas();
    TQuery& item = Item();
    if (!s.validaBaseCiap || item["GERAR_CIAP_BEM"].AsInteger() != 1)
        return true;
    const QString verifique = "\nPor favor, verifique na aba CIAP dentro da aba Patrimônio!";
    if (Q_CiapBem.IsEmpty()) {
        MessageDlg("As parcelas do CIAP não foram geradas. " + verifique, Msg::Information);
        return false;
    }
    if (Q_CiapBem.RecordCount() != item["NUMERO_PARCELA_CIAP_BEM"].AsInteger()) {
        MessageDlg("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. " + verifique,
                   Msg::Information);
        return false;
    }
    // The total is read from a column of the current parcel row, which is why the empty case has
    // to be dealt with first.
    const double total = Numero(Q_CiapBem["TOTAL_PARCELAS"]);
    const double credito = Numero(item["VALOR_BASE_CIAP_BEM"]);
    // Both amounts go through the same rounding before they are compared. Sums held as double
    // differ in the last digits, as 0.1 + 0.2 does from 0.3, and a direct comparison would reject
    // matching parcels.
    if (editor.Redonda(4, total) != editor.Redonda(4, credito)) {
        MessageDlg("A Soma das parcelas do CIAP (R$ " + FormatFloat("#,##0.00", total) +
                       ") não confere com o valor do Crédito (R$ " + FormatFloat("#,##0.00", credito) +
                       "). \nPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                   Msg::Information);
        return false;
    }
    return true;
}

// Chooses between two different statements; despite its name, confirma asks the user nothing.
void TPatrimonioItem::excluirCiapItem(const Variant& item, bool confirma)
{
    if (confirma)
        ExecSQL(sql::excluirCiapItem, {{"sequencial_item_entrada", item}});
    else
        ExecSQL(sql::ExcluiParcelas, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
}

// Works out the depreciation base as unit value less CIAP credit, with null as 0: 1,000.00 with a
// credit of 180.00 gives 820.00. It relies on the callers having set the session's old and new
// values beforehand.
void TPatrimonioItem::Base_Depreciacao_Bem()
{
    ItemSession& s = editor.Sessao;
    if (s.controle_patrimonial != 1)
        return;
    TQuery& item = Item();
    // A base that is already filled is kept while none of the four watched values changed, which
    // protects an amount typed by hand. An empty or zero base is always worked out again.
    const bool mantem = Numero(item["VALOR_BASE_DEPRECIACAO_BEM"]) != 0 && !s.valor_unitario.Mudou() &&
                        !s.quantidade.Mudou() && !s.valorBaseCiap.Mudou() && !s.Custo_medio_unit.Mudou();
    if (mantem)
        return;
    if (!item.Editing())
        item.Edit();
    item["VALOR_BASE_DEPRECIACAO_BEM"] = Numero(item["VALOR_UNITARIO"]) - Numero(item["VALOR_BASE_CIAP_BEM"]);
}

// Serves both the user's click and LayoutPorOperacao, told apart by tagGerarCiap. The first branch
// needs a ticked box and an item in edit; everything else falls in the second, which hides the
// CIAP fields and closes the parcels.
void TPatrimonioItem::cbGerarCIAPClick()
{
    TQuery& item = Item();
    const bool transferencia = editor.Sessao.vOperacaoControlePatrimonial == "T";
    if (cbGerarCIAP.Checked() && Editando()) {
        // 1
        for (TControl* c : std::initializer_list<TControl*>{&DBValorCredito, &lbValorOriginal, &dbeValorOriginalCiap,
                                                            &bGerarParcelas})
            c->SetVisible(true);
        // The loop above shows four controls, but the lines below decide again for the original
        // value and its label. What stays visible for both operations is the credit and the button
        // that makes the parcels.
        grdCiap.SetEnabled(true);
        lbNumeroParcela.SetVisible(transferencia);
        cbNumeroParcela.SetVisible(transferencia);
        lbValorParcela.SetVisible(transferencia);
        edtValorParcela.SetVisible(transferencia);
        lbValorOriginal.SetVisible(transferencia);
        dbeValorOriginalCiap.SetVisible(transferencia);
        grdCiap["VALOR"].SetReadOnly(!transferencia);
        // A transfer takes over a credit already in progress, so the user gives the remaining
        // count. The other operation gets the fixed 48.
        item["NUMERO_PARCELA_CIAP_BEM"] = transferencia ? Variant() : Variant(48);
        AbreParcelas();
    } else {
        // 2
        for (TControl* c : std::initializer_list<TControl*>{&DBValorCredito, &lbNumeroParcela, &cbNumeroParcela,
                                                            &lbValorOriginal, &dbeValorOriginalCiap, &lbValorParcela,
                                                            &edtValorParcela, &bGerarParcelas})
            c->SetVisible(false);
        edtValorParcela.SetValue(0);
        // Data is cleared only for an item in edit and outside the layout call. For an item that
        // is just being viewed, this branch changes the display and nothing else.
        if (tagGerarCiap && Editando()) {
            ItemSession& s = editor.Sessao;
            // The old credit has to be read before the loop zeroes the field. With 180 as old and
            // 0 as new, the change is noticed and a base of 820 can return to 1,000 in step 3.
            s.valorBaseCiap.Old = Numero(item["VALOR_BASE_CIAP_BEM"]);
            s.valorBaseCiap.New = 0;
            for (const char* campo :
                 {"GERAR_CIAP_BEM", "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
                item[campo] = 0;
            // The zeroed item is stored before its parcels are deleted, so if the save is refused
            // the parcels are still there.
            gravaItemPatrimonio();
            excluirCiapItem(item["SEQUENCIAL_ITEM_ENTRADA"].Value());
        }
        Q_CiapBem.Close();
        grdCiap.SetEnabled(false);
    }
    // 3
    if (Editando())
        Base_Depreciacao_Bem();
}

// Fills in what follows from the credit, then recalculates only if the amount really changed.
// Leaving with 480 and no count gives 48 parcels and an original value of 480; leaving with 0
// empties the count.
void TPatrimonioItem::DBValorCreditoExit()
{
    TQuery& item = Item();
    if (!Editando())
        return;
    ItemSession& s = editor.Sessao;
    const double valor = Numero(item["VALOR_BASE_CIAP_BEM"]);
    if (valor != 0) {
        if (Numero(item["NUMERO_PARCELA_CIAP_BEM"]) == 0)
            item["NUMERO_PARCELA_CIAP_BEM"] = 48;
    } else
        item["NUMERO_PARCELA_CIAP_BEM"] = Variant();
    s.valorBaseCiap.New = valor;
    if (item["NUMERO_PARCELA_CIAP_BEM"].AsInteger() == 48)
        item["VALOR_ORIGINAL_CIAP_BEM"] = valor;
    if (!s.valorBaseCiap.Mudou())
        return;
    // Zero marks the parcel value as not set, and bGerarParcelasClick then works it out again.
    // Without this, a value from the former credit would be used for the new one. A transfer gets
    // its new value at once just below.
    edtValorParcela.SetValue(0);
    Base_Depreciacao_Bem();
    if (s.vOperacaoControlePatrimonial == "T")
        cbNumeroParcelaChange();
}

void TPatrimonioItem::cbNumeroParcelaChange()
{
    const double parcelas = Numero(Item()["NUMERO_PARCELA_CIAP_BEM"]);
    // With no count chosen the value is 0, which also avoids a division by zero. A credit of 480
    // over 36 parcels gives 13.33 and a fraction.
    edtValorParcela.SetValue(parcelas == 0 ? 0.0 : Numero(Item()["VALOR_BASE_CIAP_BEM"]) / parcelas);
}

// With 48 parcels the whole credit is still to come, so the original value equals the credit and
// is locked. With fewer, an original equal to the credit is taken for a leftover of that rule and
// zeroed: 480 and 480 with 36 parcels gives 0, while a typed 640 stays.
void TPatrimonioItem::cbNumeroParcelaExit()
{
    if (!Editando())
        return;
    TQuery& item = Item();
    const bool quarentaEOito = item["NUMERO_PARCELA_CIAP_BEM"].AsInteger() == 48;
    dbeValorOriginalCiap.SetReadOnly(quarentaEOito);
    if (quarentaEOito)
        item["VALOR_ORIGINAL_CIAP_BEM"] = item["VALOR_BASE_CIAP_BEM"].Value();
    else if (Numero(item["VALOR_ORIGINAL_CIAP_BEM"]) == Numero(item["VALOR_BASE_CIAP_BEM"]))
        item["VALOR_ORIGINAL_CIAP_BEM"] = 0;
}

void TPatrimonioItem::bGerarParcelasClick()
{
    if (!GeraBens())
        return;
    TQuery& item = Item();
    // Both tests come before the save and the division below, which uses this count as divisor. As
    // in gravaItemPatrimonio, the code counts on Refuse to leave the method.
    if (item["NUMERO_PARCELA_CIAP_BEM"].IsNull() || item["NUMERO_PARCELA_CIAP_BEM"].AsInteger() == 0)
        Refuse("O número de parcelas do CIAP deve ser informado. Por favor verifique!", Msg::Error);
    if (Numero(item["VALOR_BASE_CIAP_BEM"]) <= 0)
        Refuse("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", Msg::Error);
    gravaItemPatrimonio();
    // A parcel value typed by the user is kept, so the last parcels of a transfer can follow the
    // other document. It is worked out only when it is 0 or when the field is hidden and nobody
    // could have typed it.
    if (edtValorParcela.Value() == 0 || !edtValorParcela.Visible())
        edtValorParcela.SetValue(Numero(item["VALOR_BASE_CIAP_BEM"]) / Numero(item["NUMERO_PARCELA_CIAP_BEM"]));
    ExecSQL(sql::GerarParcelas, {{"SEQUENCIAL_ITEM_ENTRADA", item["SEQUENCIAL_ITEM_ENTRADA"].Value()},
                                 {"NUMERO_PARCELAS", item["NUMERO_PARCELA_CIAP_BEM"].Value()},
                                 {"VALOR_CREDITO", item["VALOR_BASE_CIAP_BEM"].Value()},
                                 {"VALOR_PARCELA", edtValorParcela.Value()}});
    gravaItemPatrimonio();
    AbreParcelas();
    // Puts the first parcel in edit so that the user can correct it directly; with no rows there
    // is nothing to edit.
    if (!Q_CiapBem.IsEmpty())
        Q_CiapBem.Edit();
}

void TPatrimonioItem::tsCiapShow()
{
    // Parcel values can be typed only for a transfer, and not on a note whose status is "F". This
    // repeats on each show because cbGerarCIAPClick sets the same property from the operation
    // alone.
    grdCiap["VALOR"].SetReadOnly(editor.Nota["SITUACAO"].AsString() == "F" ||
                                 editor.Sessao.vOperacaoControlePatrimonial != "T");
    if (cbGerarCIAP.Checked())
        AbreParcelas();
}

// ---- The first code and the asset

void TPatrimonioItem::DBEdit34Enter()
{
    TQuery& item = Item();
    // A code is proposed only for an item in edit that has none, so passing through the field
    // never replaces a code already given.
    if (item["CODIGO_BEM_INICIAL"].IsNull() && Editando())
        item["CODIGO_BEM_INICIAL"] = ProximoCodigo().AsString();
    editor.Sessao.codBem.New = DBEdit34.Text();
}

void TPatrimonioItem::DBEdit34Exit()
{
    ItemSession& s = editor.Sessao;
    s.codBem.New = DBEdit34.Text().trimmed();
    // Here the search is limited to the note's company, unlike the test in GerarBem, which looks
    // without that limit.
    if (CodigoOcupado(s.codBem.New, true))
        Refuse("O Código do Bem informado já existe! Por favor verifique", DBEdit34, Msg::Information);
    // Only an item that was already stored is saved here. A new one, still in insert, keeps the
    // code in the session until its own save, and its serial rows do not exist yet.
    if (s.codBem.Mudou() && Item().State() == DataSetState::Edit) {
        gravaItemPatrimonio();
        AbreSeriePlaca();
    }
}

// Copies the chosen asset into the item. An empty field, an unknown code or an item that is not in
// edit leaves the present data untouched.
void TPatrimonioItem::DBEdit29Exit()
{
    TQuery& item = Item();
    if (DBEdit29.Text().trimmed().isEmpty())
        return;
    // Text that is not a number searches for -1, so the query opens empty and not with an earlier
    // asset still in it.
    Q_Bem.Reopen({{"CODIGO_BEM", TryStrToInt(DBEdit29.Text().trimmed()).value_or(-1)}});
    if (Q_Bem.IsEmpty() || !Editando())
        return;
    // Each pair holds the item's field first and the asset's column second. Keys, codes and
    // descriptions are copied together, because the exit handlers that look up descriptions do not
    // run for values set from here.
    static const std::pair<const char*, const char*> Campos[] = {
        {"DESCRICAO_BEM", "DESCRICAO"},
        {"ID_BEM", "ID_BEM"},
        {"COMPLEMENTO_BEM", "COMPLEMENTO"},
        {"ID_CATEGORIA_BEM", "ID_CATEGORIA"},
        {"ID_MARCA_BEM", "ID_MARCA_BEM"},
        {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
        {"ID_MODELO_BEM", "ID_MODELO_BEM"},
        {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
        {"NUMERO_SERIE_BEM", "NUMERO_SERIE"},
        {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"},
        {"VIDA_UTIL_BEM", "VIDA_UTIL"},
        {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
        {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
        {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"},
        {"ID_LOCAL_BEM", "ID_LOCAL"},
        {"RESPONSAVEL_BEM", "RESPONSAVEL"},
        {"DESC_CATEGORIA", "DESC_CATEGORIA"},
        {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
        {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
        {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"},
        {"DESC_LOCAL", "DESC_LOCAL"},
    };
    for (auto [campo, doBem] : Campos)
        item[campo] = Q_Bem[doBem].Value();
}

void TPatrimonioItem::DBEdit22Exit()
{
    if (!Editando())
        return;
    TQuery& item = Item();
    auto categoria = CriaQuery(sql::Categoria, {{"ID_CATEGORIA", item["ID_CATEGORIA_BEM"].Value()}});
    // An unknown category empties both the description and the depreciation flag, so nothing of
    // the previous category remains to decide the layout below.
    item["DESC_CATEGORIA"] = categoria.IsEmpty() ? Variant() : categoria["DESCRICAO"].Value();
    item["CALCULAR_DEPRECIACAO"] = categoria.IsEmpty() ? Variant() : categoria["CALCULAR_DEPRECIACAO"].Value();
    const bool deprecia = item["CALCULAR_DEPRECIACAO"].AsInteger() == 1;
    TabSheet4.SetTabVisible(deprecia);
    pnlDepreciacao.SetVisible(deprecia);
    if (!deprecia)
        return;
    const double taxa = categoria["TAXA_DEPRECIACAO"].AsFloat();
    if (taxa != 0) {
        item["TAXA_DEPRECIACAO_BEM"] = taxa;
        // Useful life is the number of years that adds up to 100 percent: a yearly rate of 20
        // gives 5 years. With a rate of 0 there is no division and the values already in the item
        // stay.
        item["VIDA_UTIL_BEM"] = 100 / taxa;
    }
    Trava(DBEdit31, taxa != 0);
    Trava(DBEdit27, taxa != 0);
}

void TPatrimonioItem::DBEdit31Exit()
{
    if (!Editando())
        return;
    const double taxa = Numero(Item()["TAXA_DEPRECIACAO_BEM"]);
    // The same rule for a typed rate: 25 gives 4 years, and 0 or an empty rate gives a life of 0.
    Item()["VIDA_UTIL_BEM"] = taxa == 0 ? 0.0 : 100 / taxa;
}

void TPatrimonioItem::DBEdit25Exit()
{
    if (DBEdit25.Text().trimmed().isEmpty() || !Editando())
        return;
    const Variant codigo = TryStrToInt(DBEdit25.Text().trimmed()).value_or(-1);
    // The key is what counts for the model: both its search and DBEdit24Exit use ID_MARCA_BEM, not
    // the code typed here.
    Item()["ID_MARCA_BEM"] = BuscaCampo("TALVO_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM", codigo);
    Item()["DESC_MARCA_BEM"] = BuscaCampo("TALVO_FIS.MARCA_BEM", "DESCRICAO", "CODIGO_MARCA_BEM", codigo);
}

void TPatrimonioItem::DBEdit24Exit()
{
    TQuery& item = Item();
    // The brand must be known first, because the model is looked up by its code within that brand.
    // An unknown code then empties key and description together.
    if (DBEdit24.Text().trimmed().isEmpty() || item["ID_MARCA_BEM"].IsNull() || !Editando())
        return;
    auto modelo = CriaQuery(sql::Modelo, {{"CODIGO_MODELO_BEM", TryStrToInt(DBEdit24.Text().trimmed()).value_or(-1)},
                                          {"ID_MARCA_BEM", item["ID_MARCA_BEM"].Value()}});
    item["ID_MODELO_BEM"] = modelo.IsEmpty() ? Variant() : modelo["ID_MODELO_BEM"].Value();
    item["DESC_MODELO_BEM"] = modelo.IsEmpty() ? Variant() : modelo["DESCRICAO"].Value();
}

void TPatrimonioItem::DBEdit23Exit()
{
    if (DBEdit23.Text().trimmed().isEmpty() || !Editando())
        return;
    // Only the description is looked up, for the code itself is the field that is stored. The same
    // goes for the place in DBEdit28Exit.
    Item()["DESC_OBJETO_CUSTO"] =
        SelectValue(sql::ObjetoCusto, {{"CODIGO_OBJETO_CUSTO", TryStrToInt(DBEdit23.Text().trimmed()).value_or(-1)}});
}

void TPatrimonioItem::DBEdit28Exit()
{
    if (DBEdit28.Text().trimmed().isEmpty() || !Editando())
        return;
    Item()["DESC_LOCAL"] =
        BuscaCampo("TALVO_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", TryStrToInt(DBEdit28.Text().trimmed()).value_or(-1));
}

void TPatrimonioItem::DBEdit35Exit()
{
    if (!Editando())
        return;
    TQuery& item = Item();
    // Clearing the code has to clear the key too, since ID_AGREGADO is what goes to the asset;
    // emptying only the description would leave the link in place.
    if (DBEdit35.Text().trimmed().isEmpty()) {
        item["DESC_AGREGADO"] = Variant();
        item["ID_AGREGADO"] = Variant();
        return;
    }
    // Q_Bem is shared with DBEdit29Exit, so its content lasts only until the next of the two runs.
    // Take what is needed from it straight after opening.
    Q_Bem.Reopen({{"CODIGO_BEM", TryStrToInt(DBEdit35.Text().trimmed()).value_or(-1)}});
    if (Q_Bem.IsEmpty())
        return;
    item["DESC_AGREGADO"] = Q_Bem["DESCRICAO"].Value();
    item["ID_AGREGADO"] = Q_Bem["ID_BEM"].Value();
}

// ---- Sub-tabs

void TPatrimonioItem::AbreSeriePlaca()
{
    Q_SeriePlaca.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", Item()["SEQUENCIAL_ITEM_ENTRADA"].Value()}});
}

void TPatrimonioItem::AbreLocalizacao()
{
    Q_Localizacao_Bem.Reopen({{"SEQUENCIAL_ITEM_ENTRADA", Item()["SEQUENCIAL_ITEM_ENTRADA"].Value()}});
    // Opening does not fire the post and delete handlers, so the sum has to be checked here for
    // rows that were stored earlier.
    VerificaSomaLocalizacao();
}

// Said once for each sum beyond the item's quantity, so that an item opened over it is still told.
void TPatrimonioItem::VerificaSomaLocalizacao()
{
    const double soma = grdLocalizacao["QUANTIDADE"].Total().AsFloat();
    // The session gets the sum before any early return, so it is current even when there is
    // nothing to warn about.
    editor.Sessao.qtde_objeto = soma;
    // With a quantity of 10, rows of 6 and 5 add up to 11 and are reported once. Opening the item
    // again with 11 stays quiet, and a change to 12 is reported. Only the last reported sum is
    // remembered.
    if (soma <= 0 || soma <= Numero(Item()["QUANTIDADE_CONVERSAO"]) || soma == somaAvisada)
        return;
    // Set before the message, so that a further check of the same sum while the dialog is open
    // stays quiet.
    somaAvisada = soma;
    MessageDlg("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ", Msg::Error);
    // The grid may sit on a page that is not showing, where it cannot take the focus.
    if (grdLocalizacao.CanFocus())
        grdLocalizacao.SetFocus();
}

void TPatrimonioItem::tsSeriePlacaShow()
{
    // LayoutPorOperacao can activate this page while another tab of the editor is in front.
    // Without this guard, that alone could save the item below.
    if (!editor.TabSheet1.IsCurrent())
        return;
    AbreSeriePlaca();
    // The rows come from the database, so an item without any is saved to have them made and the
    // query is opened again to show them.
    if (Q_SeriePlaca.IsEmpty() && Editando()) {
        gravaItemPatrimonio();
        AbreSeriePlaca();
    }
    grdSeriePlaca.SetReadOnly(editor.Nota["SITUACAO"].AsString() == "F");
}

void TPatrimonioItem::TabSheet1Show()
{
    TQuery& item = Item();
    AbreLocalizacao();
    // A new item with none of these five fields filled is stored at once, so that the detail rows
    // have a stored item to belong to. If one is filled, the normal save takes care of it.
    if (item.State() == DataSetState::Insert && item["CODIGO_BEM_INICIAL"].IsNull() &&
        item["DESCRICAO_BEM"].AsString().isEmpty() && item["ID_CATEGORIA_BEM"].IsNull() &&
        item["ID_MARCA_BEM"].IsNull() && item["ID_MODELO_BEM"].IsNull())
        GravaItem();
}

void TPatrimonioItem::b_AdicionaHistoricoClick()
{
    // The item must be stored before a location can refer to it. It is also back in edit
    // afterwards, so the user's work on it goes on.
    GravaItem();
    grdLocalizacao.SetFocus();
    Q_Localizacao_Bem.Append();
}

void TPatrimonioItem::b_ExcluiHistoricoClick()
{
    GravaItem();
    if (Q_Localizacao_Bem.IsEmpty() || !Confirm("Deseja excluir registro?"))
        return;
    // AfterDelete applies the removal and checks the sum again, so nothing more is needed here.
    Q_Localizacao_Bem.Delete();
}

// Hands the item's assets out to its cost objects in row order. It returns false only when the
// user declines to go on with a sum that differs from the quantity; an item without this tab has
// nothing to hand out and counts as done.
bool TPatrimonioItem::AtribuiLocalizacoes()
{
    if (!tsObjetoCusto.TabVisible() || !editor.TabSheet1.TabVisible() || !Item().Active())
        return true;
    TQuery& item = Item();
    const Variant chave = item["SEQUENCIAL_ITEM_ENTRADA"].Value();
    // Taken from the database and not from the grid, whose query may not be open for this item at
    // this point.
    const double soma = SelectValue(sql::SomaLocalizacao, {{"SEQUENCIAL_ITEM_ENTRADA", chave}}).AsFloat();
    editor.Sessao.qtde_objeto = soma;
    // Any difference is asked about here, below as well as above the quantity, while
    // VerificaSomaLocalizacao speaks only of an excess. An item with no quantity is not asked
    // about.
    if (!item["QUANTIDADE_CONVERSAO"].IsNull() && soma != item["QUANTIDADE_CONVERSAO"].AsFloat() &&
        !Confirm("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                 "quantidade Compra do Item da Nota! Deseja continuar?"))
        return false;
    AbreLocalizacao();
    // One cursor over the assets runs through all the locations and is not rewound, so each asset
    // is given to one location at most.
    auto bens = CriaQuery(sql::Q_Bens, {{"sequencial_item_entrada", chave}});
    for (TDataSet& local : Q_Localizacao_Bem) {
        // With five assets and locations of 2 and 3, the first two go to the first location and
        // the other three to the second. The loop also stops when the assets run out, and assets
        // beyond the sum keep the cost object they had. A quantity of 2.5 takes three.
        for (double atribuidos = 0; atribuidos < Numero(local["QUANTIDADE"]) && !bens.Eof(); ++atribuidos) {
            ExecSQL(sql::AtribuiObjetoCusto, {{"codigo_objeto_custo", local["CODIGO_OBJETO_CUSTO"].Value()},
                                              {"id_bem", bens["ID_BEM"].Value()}});
            bens.Next();
        }
    }
    return true;
}
