/*
 * Runs the modal look-ups: a query fills the grid, the user narrows the rows, and OK yields the
 * value of the result column. Each Open prepares the query and ends in Escolhe, directly or
 * through EscolheUm, which needs the query open because the grid's columns come from its fields.
 * Pesquisa is the step that differs: one dialog binds the typed word to a parameter, the other
 * builds criteria for AplicaFiltro. The flag criterioMudou tells FormKeyDown whether Enter
 * searches or chooses.
 */
#include "frame/dialogs/U_PesquisaGlobal.h"

#include "platform/core/Text.h"
#include "platform/ui/Layout.h"

#include <QRegularExpression>

namespace {

// The names that a statement writes in double quotes, its captions among them.
QSet<QString> QuotedNames(QString sql)
{
    static const QRegularExpression comments(R"(--[^\n]*|/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression literals("'(?:[^']|'')*'");
    static const QRegularExpression quoted(R"re("([^"]+)")re");
    // Quotes inside comments and literals are no captions: from SELECT '"x"', COD "Código" only
    // Código remains.
    sql.remove(comments).remove(literals);
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(sql))
        names.insert(match.captured(1));
    return names;
}

} // namespace

QStringList ColunasPesquisa(const TQuery& query, const QStringList& ocultas)
{
    const QSet<QString> captions = QuotedNames(query.SQL());
    // A quoted name counts only if a field bears it, so a statement that quotes just a table name
    // still shows its columns.
    const bool captioned =
        std::ranges::any_of(query.Fields(), [&](const TField* field) { return captions.contains(field->FieldName()); });
    QStringList columns;
    for (const TField* field : query.Fields())
        if (!SameText(field->FieldName(), "ROWID") && (!captioned || captions.contains(field->FieldName())) &&
            !ocultas.contains(field->FieldName(), Qt::CaseInsensitive))
            columns << field->FieldName();
    return columns;
}

TF_Pesquisa::TF_Pesquisa() : TFilter("Pesquisa")
{
    SetSize(110, 20);
    B_Pesquisar.OnClick = [this] {
        Pesquisa();
        // Reset only after the search has succeeded; if it raises, Enter searches again instead of
        // choosing among old rows.
        criterioMudou = false;
        if (Query.IsEmpty())
            E_Pesquisa.SetFocus();
        else
            DBGrid1.SetFocus();
    };
    DBGrid1.OnDblClick = {this, &TF_Pesquisa::B_OKClick};
    E_Pesquisa.OnChange = [this] { criterioMudou = true; };
}

void TF_Pesquisa::Arrange(const Layout& options)
{
    SetBody(Column{Panel{P_Pesquisa, Row{options, E_Pesquisa, B_Pesquisar}}, DBGrid1});
}

void TF_Pesquisa::FormShow()
{
    if (P_Pesquisa.Visible())
        E_Pesquisa.SetFocus();
    else
        DBGrid1.SetFocus();
}

/// A word, Enter and Enter again choose a row without the mouse; over the rows already searched for, Enter chooses the
/// highlighted one at once.
void TF_Pesquisa::FormKeyDown(KeyEvent& key)
{
    const bool enter = key.Is(Qt::Key_Return) || key.Is(Qt::Key_Enter);
    if (enter && E_Pesquisa.Focused() && !criterioMudou && Query.Active() && !Query.IsEmpty())
        B_OKClick();
    else if (enter && E_Pesquisa.Focused())
        B_Pesquisar.Click();
    else if (key.Is(Qt::Key_Down) && E_Pesquisa.Focused())
        DBGrid1.SetFocus();
    else if (enter && DBGrid1.Focused())
        B_OKClick();
    else
        return;
    key.Swallow();
}

void TF_Pesquisa::B_OKClick()
{
    // ResultField counts from 1, hence the subtraction; Escolhe has checked its range before the
    // dialog is shown.
    const auto take = [this] { chosen.push_back(Query.Fields().at(ResultField - 1)->Value()); };
    chosen.clear();
    if (DBGrid1.SelectedCount() > 0)
        DBGrid1.ForEachSelected(take);
    else if (!Query.IsEmpty())
        take();

    // Taken from the row the query stands on, even when several are marked. This appends, and
    // relies on Escolhe having emptied the results.
    for (const TField* field : Query.Fields())
        results.values.push_back({field->FieldName(), field->Value()});
    TFilter::B_OKClick();
}

std::vector<Variant> TF_Pesquisa::Escolhe()
{
    // Closes the query on every way out, including the Raise below; the chosen values are already
    // held apart from it.
    Finally close{[this] { Query.Close(); }};
    if (ResultField < 1 || ResultField > std::ssize(Query.Fields()))
        Raise("A pesquisa não tem a coluna " + QString::number(ResultField) + ".");

    std::vector<ColumnDef> columns;
    for (const QString& name : ColunasPesquisa(Query, ocultas))
        columns.emplace_back(name, name);
    // The dialog is reused, so the sort of an earlier look-up is dropped before this one's columns
    // are set.
    DBGrid1.SortBy({});
    DBGrid1.SetColumns(columns);

    results = {};
    chosen.clear();
    // Filling the controls may have set the flag; the rows are fresh, so the first Enter may
    // choose at once.
    criterioMudou = false;
    ShowModal();
    return chosen;
}

Variant TF_Pesquisa::EscolheUm()
{
    // Cancelling, or OK over no rows, gives an empty list and so Null.
    const auto values = Escolhe();
    return values.empty() ? Null : values.front();
}

TF_PesquisaGlobal::TF_PesquisaGlobal()
{
    Arrange(RG_Modo);
    RG_Modo.SetItemIndex(0);
    RG_Modo.OnChange = [this] { criterioMudou = true; };
}

Variant TF_PesquisaGlobal::Open()
{
    P_Pesquisa.SetVisible(WordSearch);
    E_Pesquisa.Clear();
    Pesquisa();
    return EscolheUm();
}

Variant TF_PesquisaGlobal::Open(const QString& sql, int resultField, const NamedValues& values)
{
    Query.SetSQL(sql);
    Query.SetParams(values);
    ResultField = resultField;
    // This decides only whether the panel is shown; Pesquisa asks the query itself whether the
    // parameter exists.
    WordSearch = Query.HasParam("WordSearch");
    return Open();
}

void TF_PesquisaGlobal::Pesquisa()
{
    // The order must match the items of RG_Modo, whose index is compared with these.
    enum { Conteudo, Iniciado, Terminado };
    if (Query.HasParam("WordSearch")) {
        const int modo = RG_Modo.ItemIndex();
        // For "silva" the modes give %SILVA%, SILVA% and %SILVA in turn; an empty word in the
        // first gives %%.
        Query.Param("WordSearch") =
            (modo == Iniciado ? "" : "%") + AnsiUpperCase(Trim(E_Pesquisa.Text())) + (modo == Terminado ? "" : "%");
    }
    Query.Reopen();
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(const QStringList& operadores)
{
    CB_Operador.SetItems(operadores);
    Arrange(Row{CK_Ativos, CB_Campo, CB_Operador});
    // The check box searches at once, while the column and operator only mark the criterion as
    // changed.
    CK_Ativos.OnClick = {this, &TF_PesquisaGlobal5::Pesquisa};
    for (TComboBox* criterio : {&CB_Campo, &CB_Operador})
        criterio->OnChange = [this] { criterioMudou = true; };
}

Variant TF_PesquisaGlobal5::Open(const TParametrosPesquisa& pesquisa)
{
    Prepara(pesquisa);
    return EscolheUm();
}

void TF_PesquisaGlobal5::Prepara(const TParametrosPesquisa& pesquisa)
{
    Query.SetSQL(pesquisa.Sql);
    // The query must be open here, since the choice of columns below reads its fields.
    Query.Reopen(pesquisa.Values);
    ResultField = pesquisa.ResultField;
    campoAtivo = pesquisa.CampoAtivo;
    ocultas = pesquisa.Ocultas;
    filtro = {.Ordem = {pesquisa.OrderField}};

    // The default counts the statement's columns; one that is not shown gives way to the first that is.
    const QStringList campos = ColunasPesquisa(Query, ocultas);
    CB_Campo.SetItems(campos);
    const auto& fields = Query.Fields();
    // With four columns, 0 counts as the first, while 9 takes the last one shown. A hidden column
    // is not found, and its -1 becomes 0 below.
    const int coluna = std::clamp(pesquisa.DefaultField, 1, static_cast<int>(std::ssize(fields)));
    const qsizetype padrao = pesquisa.DefaultField > std::ssize(fields)
                                 ? campos.size() - 1
                                 : campos.indexOf(fields.at(coluna - 1)->FieldName());
    CB_Campo.SetItemIndex(static_cast<int>(std::max<qsizetype>(padrao, 0)));
    const int operador = CB_Operador.IndexOf(pesquisa.Operador);
    // An operator that this dialog does not list falls back to "Contendo".
    CB_Operador.SetItemIndex(operador >= 0 ? operador : CB_Operador.IndexOf("Contendo"));
    E_Pesquisa.Clear();
    P_Pesquisa.SetVisible(pesquisa.Style == pgWordSearch);
    DBGrid1.SetMultiSelect(pesquisa.MultiplaSelecao);

    // Without this, ticking the box below could start a search of its own; the handler stays
    // detached until the method ends.
    Detached quiet{CK_Ativos.OnClick};
    CK_Ativos.SetVisible(!campoAtivo.isEmpty());
    CK_Ativos.SetChecked(!campoAtivo.isEmpty());
    // The rows are already loaded, so a second run is needed only for the active-only criterion or
    // an order.
    if (CK_Ativos.Checked() || !pesquisa.OrderField.isEmpty())
        Pesquisa();
}

void TF_PesquisaGlobal5::Pesquisa()
{
    // The criteria are rebuilt at each search, so they do not pile up; the order set by Prepara is
    // kept.
    filtro.Criterios = {{CB_Campo.Text(), CB_Operador.Text(), E_Pesquisa.Text()}};
    if (CK_Ativos.Checked())
        filtro.Criterios.push_back({campoAtivo, "=", "1"});
    AplicaFiltro(Query, filtro);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2()
    : TF_PesquisaGlobal5({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
{}

std::vector<Variant> TF_PesquisaGlobal5Report::Open(const TParametrosPesquisa& parametrosPesquisa)
{
    Prepara(parametrosPesquisa);
    // Returns a value for every marked row, where the base's Open keeps only the first.
    return Escolhe();
}
