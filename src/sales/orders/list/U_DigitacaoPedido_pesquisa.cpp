// The search panel of the order list: which orders MainTable holds.
#include "sales/orders/list/U_DigitacaoPedido_pesquisa.h"
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "sales/orders/list/U_DigitacaoPedido_pesquisa.sql.h"

using sql = U_DigitacaoPedido_pesquisa_sql;

namespace {

// The values are the positions in ComboCampo and also the indexes into Campos, so the three must
// keep the same order.
enum Campo { NumeroPedido, Categoria, Romaneio, Cliente, CnpjCliente, EquipeVenda, RegiaoVenda };
// Names the first three positions of ComboOperador, those that search with LIKE. Position 3 and
// above are plain comparisons, which is why the code tests `operador <= Finalizado`.
enum Operador { Contendo, Iniciado, Finalizado };

// Describes how one searchable field enters the statement: the column to compare, the marker in
// the SQL that its condition replaces, and how its value is bound.
struct CampoPesquisa {
    const char* coluna;
    const char* marcador;
    // True binds the typed text as it is, false converts it to a number first. It counts just for
    // the comparison operators, as LIKE binds text in either case.
    bool texto;
};

// The order number and the load list are searched inside the inner query, the others over the derived columns.
const CampoPesquisa Campos[] = {
    {"P.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
    {"T.SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
    {"RO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
    {"T.CODIGO_CLIENTE", "/*FILTRO*/", false},
    {"T.CGC_CLIENTE", "/*FILTRO*/", true},
    {"TO_NUMBER(T.CODIGO_EQUIPE_VENDA)", "/*FILTRO*/", false},
    {"T.SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false},
};

// Indexed by the position in ComboOperador: 0 to 2 differ in where the wildcard goes, 3 is "=" and
// 8 is "<>".
const char* const Operadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};

/// Restricts the column to the chosen values, each bound, unless none or all of the `todos` are chosen.
void FiltraEntre(TQuery& query, const QString& marcador, const QString& coluna, const QStringList& escolhidos,
                 int todos, NamedValues& valores)
{
    // On return the marker stays in the statement as a plain SQL comment, which restricts nothing.
    if (escolhidos.isEmpty() || escolhidos.size() >= todos)
        return;
    QStringList parametros;
    for (const QString& escolhido : escolhidos) {
        // The list grows with each value added, so its size gives a name not yet used, even across
        // two calls sharing the same list. With three values already there, the first two choices
        // become ESCOLHIDO3 and ESCOLHIDO4.
        const QString nome = "ESCOLHIDO" + QString::number(valores.size());
        parametros << ":" + nome;
        valores.push_back({nome, escolhido});
    }
    query.ReplaceSQL(marcador, "AND " + coluna + " IN (" + parametros.join(", ") + ")");
}

} // namespace

// Turns the position in ComboPeriodo into a first and last day, both inclusive. The current week
// and month end today, not at their last day.
std::pair<TDateTime, TDateTime> PeriodoPesquisa(int periodo, TDateTime hoje, TDateTime data, TDateTime dataFinal)
{
    // Counts the days back to Monday, with Sunday as day 1: Monday (2) gives 7 % 7 = 0, Wednesday
    // (4) gives 2 and Sunday (1) gives 6, so a Sunday closes the week begun six days before.
    const TDateTime segunda = hoje - static_cast<double>((hoje.DayOfWeek() + 5) % 7);
    const TDateTime inicioMes = PrimeiroDiaMes(hoje);
    switch (periodo) {
    case 0:
        return {hoje, hoje};
    case 1:
        return {hoje - 1, hoje - 1};
    case 2:
        return {segunda, hoje};
    case 3:
        return {segunda - 7, segunda - 1};
    case 4:
        return {inicioMes, hoje};
    case 5:
        // The day before the first of this month is the last of the previous one, whatever its
        // length. On 10 March the range runs from 1 February to the last day of February, and in
        // January it falls back to December.
        return {PrimeiroDiaMes(inicioMes - 1), inicioMes - 1};
    // The custom period, position 6, lands here and takes the typed dates without their time of
    // day.
    default:
        return {data.DateOnly(), dataFinal.DateOnly()};
    }
}

// Sets the starting choices and connects the panel's controls to their handlers. The choices are
// set before the handlers of these combos are attached.
void TF_DigitacaoPedido::LigaPesquisa()
{
    ComboPeriodo.SetItemIndex(0);
    ComboTipoData.SetItemIndex(0);
    ComboCampo.SetItemIndex(NumeroPedido);
    // Position 3 is "=", the operator Word_SearchKeyDown expects before it opens an order
    // directly.
    ComboOperador.SetItemIndex(3);

    Localiza1.OnClick = [this] { B_LocalizaClick(); };
    ComboEmpresa.OnCloseUp = [this] {
        B_LocalizaClick();
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}});
    };
    ComboCampo.OnCloseUp = {this, &TF_DigitacaoPedido::ComboCampoCloseUp};
    ComboPeriodo.OnCloseUp = {this, &TF_DigitacaoPedido::ComboPeriodoCloseUp};
    // Typing an order number or load switches the period and situation filters off, and emptying
    // the field switches them on again. The condition must agree with porChave in B_LocalizaClick,
    // which leaves those filters out of the query.
    Word_Search.OnChange = [this] {
        const bool semPeriodo =
            IsOneOf(ComboCampo.ItemIndex(), {NumeroPedido, Romaneio}) && !Trim(Word_Search.Text()).isEmpty();
        HabilitaFiltrosPeriodo(!semPeriodo);
    };
    // Loads the permissions before the text is typed, because Word_SearchExit reads
    // VISUALIZAR_PEDIDOS to choose how a region's name is found.
    Word_Search.OnEnter = [this] {
        if (IsOneOf(ComboCampo.ItemIndex(), {EquipeVenda, RegiaoVenda}))
            BuscaPermissaoUsuario();
    };
    Word_Search.OnExit = {this, &TF_DigitacaoPedido::Word_SearchExit};
    Word_Search.OnKeyDown = {this, &TF_DigitacaoPedido::Word_SearchKeyDown};

    btnPesquisaCliente.OnClick = [this] {
        const bool razao = Q_Empresa["TIPO_NOME_CLIENTE"].AsString() == "R";
        PesquisaCodigo(razao ? sql::PesquisaClienteRazao : sql::PesquisaClienteFantasia, {});
    };
    btnPesqEquipeVendas.OnClick = [this] { PesquisaCodigo(sql::PesquisaEquipe, {}); };
    // The permission is loaded first since its value is a parameter of the region search.
    btnPesqRegiaoVenda.OnClick = [this] {
        BuscaPermissaoUsuario();
        PesquisaCodigo(sql::PesquisaRegiao, {{"VISUALIZAR_PEDIDOS", Q_VerificaPermissao["VISUALIZAR_PEDIDOS"]}});
    };

    cbSituacoes.OnClick = [this] {
        for (TCheckBox* box : Situacoes())
            box->SetChecked(cbSituacoes.Checked());
    };
    // The pointer is captured by value, because the loop variable is gone by the time the click
    // arrives; the box itself belongs to the form.
    for (TCheckBox* box : Situacoes())
        box->OnClick = [this, box] { SituacaoClick(*box); };
    ckbProducaoSobEncomenda.OnClick = [this] {
        for (TCheckBox* box : ProducoesEncomenda())
            box->SetChecked(ckbProducaoSobEncomenda.Checked());
    };
    for (TCheckBox* box : ProducoesEncomenda())
        box->OnClick = [this, box] { verificaTodasProducaoEncomenda(*box); };
    cb_somente_aguardando_liberacao.OnClick = [this] { B_LocalizaClick(); };
    cxButton1.OnClick = {this, &TF_DigitacaoPedido::cxButton1Click};
}

// B_LocalizaClick compares the number of checked boxes with a literal 8, so a box added here needs
// that number changed and its caption added to SituacaoDaCaixa.
std::vector<TCheckBox*> TF_DigitacaoPedido::Situacoes()
{
    return {&cbIncompletos, &cbPendentes,  &cbExpedidos, &cbEmExpedicao,
            &cbAprovados,   &cbCancelados, &cbFaturados, &cbReprovados};
}

// The order is the ring verificaTodasProducaoEncomenda walks, and the size is the literal 4 given
// to FiltraEntre.
std::vector<TCheckBox*> TF_DigitacaoPedido::ProducoesEncomenda()
{
    return {&ckbProducaoSobEncomendaPlanejamento, &ckbProducaoSobEncomendaProduzindo,
            &ckbProducaoSobEncomendaFinalizado, &ckbProducaoSobEncomendaEstoque};
}

QString TF_DigitacaoPedido::EqpVenda() const
{
    return ComboCampo.ItemIndex() == EquipeVenda ? Trim(Word_Search.Text()) : "0";
}

// Answers "0" for an empty text as well as for another field, so the result can go to StrToInt;
// EqpVenda gives back an empty text unchanged.
QString TF_DigitacaoPedido::RegVenda() const
{
    const QString texto = Trim(Word_Search.Text());
    return ComboCampo.ItemIndex() == RegiaoVenda && !texto.isEmpty() ? texto : "0";
}

// Disables the controls without touching their state, so the user's choices return when the key
// search is cleared.
void TF_DigitacaoPedido::HabilitaFiltrosPeriodo(bool enabled)
{
    for (TControl* control :
         std::initializer_list<TControl*>{&lbPeriodo, &ComboTipoData, &ComboPeriodo, &Data, &DataFinal, &lb1,
                                          &cb_somente_aguardando_liberacao, &gbSituacoes, &cbSituacoes})
        control->SetEnabled(enabled);
    for (TCheckBox* box : Situacoes())
        box->SetEnabled(enabled);
}

// Rebuilds the query from its original text: each active filter replaces its marker and adds its
// values to one list, which is bound when MainTable reopens. Filters not in use leave their
// markers as comments.
void TF_DigitacaoPedido::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Close();
    // A replaced marker is gone from the statement, so without restoring the original the next
    // search would keep the old conditions and have no place for the new ones.
    MainTable.SetSQL(MainTableOriginal);
    NamedValues valores;

    const int campo = ComboCampo.ItemIndex();
    QString texto = Trim(Word_Search.Text());
    // A team may be typed with other characters around its code: "12 - Sul" is reduced to "12".
    if (campo == EquipeVenda)
        texto = OnlyDigits(texto);
    const bool porChave = IsOneOf(campo, {NumeroPedido, Romaneio}) && !Trim(Word_Search.Text()).isEmpty();
    // The untrimmed-down text is tested too, so a team typed without digits still filters: "abc"
    // with "=" compares with 0 instead of listing all teams.
    if (!texto.isEmpty() || !Trim(Word_Search.Text()).isEmpty()) {
        const CampoPesquisa& pesquisa = Campos[campo];
        const int operador = ComboOperador.ItemIndex();
        // LIKE compares text, so the column is converted as well. With no operator chosen the
        // index is -1, which also falls here and becomes LIKE without wildcards.
        const QString coluna = operador <= Finalizado ? QString("TO_CHAR(%1)").arg(pesquisa.coluna) : pesquisa.coluna;
        MainTable.ReplaceSQL(pesquisa.marcador,
                             QString("AND %1 %2 :PESQUISA").arg(coluna, Operadores[std::max(operador, 0)]));
        const QString padrao = operador == Contendo     ? "%" + texto + "%"
                               : operador == Iniciado   ? texto + "%"
                               : operador == Finalizado ? "%" + texto
                                                        : texto;
        // Letters typed for a numeric field are the user's error, not a search for zero.
        const auto numero = [&] { return campo == EquipeVenda ? StrToFloatDef(texto, 0) : StrToFloat(texto); };
        // The conversion is a lambda so that it runs just for numeric comparisons; a LIKE search
        // can hold letters without raising an error.
        valores.push_back({"PESQUISA", operador <= Finalizado || pesquisa.texto ? Variant(padrao) : Variant(numero())});
    }

    // An order number or load is found whatever its date or situation, so these two filters apply
    // to the other searches.
    if (!porChave) {
        MainTable.ReplaceSQL("/*FILTRO_DATA*/", sql::FiltroData);
        const auto [inicio, fim] =
            PeriodoPesquisa(ComboPeriodo.ItemIndex(), DataHoraServidor().DateOnly(), Data.Date(), DataFinal.Date());
        valores.insert(valores.end(),
                       {{"TIPO_DATA", ComboTipoData.ItemIndex()}, {"DATA", inicio}, {"DATA_FINAL", fim}});

        // None checked lists every situation, the same as all eight.
        QStringList situacoes;
        for (TCheckBox* box : Situacoes())
            if (box->Checked())
                situacoes << SituacaoDaCaixa(box->Caption());
        FiltraEntre(MainTable, "/*FILTRO_SITUACAO*/", "T.SITUACAO_PED", situacoes, 8, valores);
    } else {
        // No period is worked out for a key search, so the parameters get back the values they
        // already hold.
        valores.insert(valores.end(),
                       {{"DATA", MainTable.Param("DATA")}, {"DATA_FINAL", MainTable.Param("DATA_FINAL")}});
    }

    // The panel must be visible too, otherwise a tick the user cannot see would restrict the list.
    if (ckbProducaoSobEncomenda.Checked() && pnlProducaoEncomenda.Visible()) {
        QStringList producoes;
        for (TCheckBox* box : ProducoesEncomenda())
            if (box->Checked())
                producoes << Trim(box->Caption());
        FiltraEntre(MainTable, "/*FILTRO_PRODUCAO_ENCOMENDA*/", "T.DESCRICAO_SITUACAO_PRODUCAO", producoes, 4, valores);
    }

    // A disabled box counts as unchecked, since a key search greys it out without clearing its
    // tick.
    valores.push_back({"SOMENTE_AGUARDANDO_LIBERACAO",
                       cb_somente_aguardando_liberacao.Enabled() && cb_somente_aguardando_liberacao.Checked() ? 1 : 0});
    BuscaPermissaoUsuario();
    valores.insert(valores.end(), {{"CONSULTA", 0},
                                   {"REGIAO_VENDA", 0},
                                   {"CODIGO_EQUIPE_VENDA", 0},
                                   {"CODIGO_EMPRESA", ComboEmpresa.KeyValue()}});
    MainTable.Reopen(valores);
    MainTable.First();

    // The empty test comes first so that PedidoCancelado is asked just when there is a current
    // order. The permission read here was loaded before the reopening.
    B_Cancela.SetEnabled(!MainTable.IsEmpty() && !PedidoCancelado() &&
                         Q_VerificaPermissao["CANCELAR_PEDIDO"].AsInteger() == 1);
}

QString SituacaoDaCaixa(const QString& legenda)
{
    static const QHash<QString, QString> situacoes{
        {"Incompletos", "Incompleto"},    {"Pendentes", "Pendente"}, {"Aprovados", "Aprovado"},
        {"Em Expedição", "Em Expedição"}, {"Faturados", "Faturado"}, {"Cancelados", "Cancelado"},
        {"Reprovados", "Reprovado"},      {"Expedidos", "Expedido"},
    };
    // The captions are plural and the stored situations singular. A caption not in the table gives
    // an empty text, so renaming a box on the form means changing its key here.
    return situacoes.value(Trim(legenda));
}

void TF_DigitacaoPedido::Word_SearchKeyDown(KeyEvent& key)
{
    if (!key.Is(Qt::Key_Return) && !key.Is(Qt::Key_Tab))
        return;
    // With nothing typed the key is not swallowed, so Tab and Enter keep their usual effect.
    if (Trim(Word_Search.Text()).isEmpty())
        return;
    key.Swallow();
    B_LocalizaClick();
    // An exact order number that finds a single order opens it at once, unless ChamadaTelaDetalhe
    // is set.
    if (!ChamadaTelaDetalhe && ComboCampo.ItemIndex() == NumeroPedido && ComboOperador.Text() == "=" &&
        MainTable.RecordCount() == 1)
        B_AlteraClick();
}

// Shows the name that belongs to the typed code. It serves both leaving the field and
// PesquisaCodigo, and fields without a name label fall through to the default.
void TF_DigitacaoPedido::Word_SearchExit()
{
    const QString texto = Trim(Word_Search.Text());
    switch (ComboCampo.ItemIndex()) {
    case Cliente: {
        const bool razao = Q_Empresa["TIPO_NOME_CLIENTE"].AsString() == "R";
        lbCliente.SetCaption(texto.isEmpty() ? QString()
                                             : BuscaCampo("TALVO_FIN.CLIENTE", razao ? "RAZAO_SOCIAL" : "NOME_FANTAZIA",
                                                          "CODIGO_CLIENTE", texto.toDouble())
                                                   .AsString());
        break;
    }
    case EquipeVenda:
        lbEquipeVendas.SetCaption(SelectValue(sql::NomeEquipeUsuario, {{"CODIGO_EQUIPE_VENDA", texto}}).AsString());
        break;
    case RegiaoVenda:
        // Depends on BuscaPermissaoUsuario having run, which entering the field or pressing the
        // region button does.
        if (Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger() != 0)
            lbRegiaoVenda.SetCaption(
                BuscaCampo("TALVO_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", texto.toDouble()).AsString());
        else if (!texto.isEmpty())
            lbRegiaoVenda.SetCaption(
                SelectValue(sql::NomeRegiaoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", StrToInt(RegVenda())}}).AsString());
        else
            lbRegiaoVenda.SetCaption({});
        break;
    default:
        break;
    }
}

void TF_DigitacaoPedido::PesquisaCodigo(const QString& statement, const NamedValues& valores)
{
    const Variant codigo =
        Pesquisar({.Sql = statement, .Values = valores, .ResultField = 1, .DefaultField = 2, .Operador = "Iniciado"});
    // A null result leaves the typed code and its label as they were.
    if (codigo.IsNull())
        return;
    Word_Search.SetText(codigo.AsString());
    // Setting the text does not leave the field, so the exit handler is called directly to refresh
    // the name.
    Word_SearchExit();
}

// Changing the field drops the old text and names, since a client's code means nothing as a
// region. The period filters come back because the text is now empty, and the focus goes last,
// when the panels already match the new field.
void TF_DigitacaoPedido::ComboCampoCloseUp()
{
    Word_Search.SetText({});
    for (TLabel* label : {&lbCliente, &lbEquipeVendas, &lbRegiaoVenda})
        label->SetCaption({});
    pnPesqCliente.SetVisible(ComboCampo.ItemIndex() == Cliente);
    pnPesqEquipeVendas.SetVisible(ComboCampo.ItemIndex() == EquipeVenda);
    pnPesqRegiaoVenda.SetVisible(ComboCampo.ItemIndex() == RegiaoVenda);
    HabilitaFiltrosPeriodo(true);
    ComboOperador.SetItemIndex(3);
    Word_Search.SetFocus();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp()
{
    // Position 6 is the one PeriodoPesquisa resolves through its default branch, using the two
    // dates shown here.
    const bool personalizado = ComboPeriodo.ItemIndex() == 6;
    pnData.SetVisible(personalizado);
    if (personalizado)
        Data.SetFocus();
}

void TF_DigitacaoPedido::SituacaoClick(TCheckBox& box)
{
    if (!box.Checked()) {
        // Only the "all" box changes: the others keep their state.
        auto handler = std::exchange(cbSituacoes.OnClick, {});
        // Puts the handler back when the block ends, even through an exception; otherwise the
        // "all" box would stop responding.
        Finally reattach{[&] { cbSituacoes.OnClick = std::move(handler); }};
        cbSituacoes.SetChecked(false);
    }
    verificaTodasSituacoes();
}

// Ticks the "all" box once the eight are checked, with its handler detached so that the change
// does not run back over them.
void TF_DigitacaoPedido::verificaTodasSituacoes()
{
    const auto boxes = Situacoes();
    if (!std::all_of(boxes.begin(), boxes.end(), [](TCheckBox* box) { return box->Checked(); }))
        return;
    auto handler = std::exchange(cbSituacoes.OnClick, {});
    Finally reattach{[&] { cbSituacoes.OnClick = std::move(handler); }};
    cbSituacoes.SetChecked(true);
}

void TF_DigitacaoPedido::verificaTodasProducaoEncomenda(TCheckBox& box)
{
    const auto boxes = ProducoesEncomenda();
    if (std::any_of(boxes.begin(), boxes.end(), [](TCheckBox* each) { return each->Checked(); }))
        return;
    // The filter always admits one value at least: the next of the ring is checked again.
    const auto at = std::find(boxes.begin(), boxes.end(), &box);
    // The remainder closes the ring: clearing the last of the four, index 3, gives (3 + 1) % 4 = 0
    // and checks the first. The box passed must be one of the list.
    boxes[(at - boxes.begin() + 1) % boxes.size()]->SetChecked(true);
}

void TF_DigitacaoPedido::cxButton1Click()
{
    // Nothing is stored unless the user confirms. The preference is saved under this form's name,
    // with the situations group as the control given.
    if (Confirm("Deseja salvar as personalização de filtros da tela?"))
        GravaPreferenciaUsuario(FormName(), gbSituacoes);
}
