/*
 * Builds a filter of up to five criteria and one sort field for a query. Filtro opens the query
 * first, because the fields offered come from its columns or the grid's, then shows the saved
 * state and runs the dialog. B_OKClick reads the controls back, applies them and stores them. It
 * works through the two pointers that Filtro sets, so the query and state must outlive the
 * dialog's run.
 */
#include "frame/dialogs/U_FiltroGlobal.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"

namespace {

std::vector<Choice> CamposDe(const TQuery& query, const TDBGrid* grid)
{
    // The blank first entry lets a line stay unused: B_OKClick skips a line whose field is empty.
    std::vector<Choice> campos{{"", Null}};
    const auto offer = [&](const TField* field, const QString& caption) {
        if (field && field->DataType() != FieldType::Blob && !caption.isEmpty())
            campos.emplace_back(caption, field->FieldName());
    };
    if (grid && grid->DataSet() == &query)
        for (const GridColumn* column : grid->VisibleColumns())
            offer(column->Field(), column->Caption());
    else
        for (const TField* field : query.Fields())
            offer(field, field->DisplayLabel.isEmpty() ? field->FieldName() : field->DisplayLabel);
    return campos;
}

} // namespace

TF_FiltroGlobal::Linha::Linha(TForm* form)
    : Campo(form, {}, {.chars = 28}), Operador(form, {}, {.chars = 11}), Valor(form, {.chars = 30, .stretch = true})
{
    Operador.SetItems(OperadoresFiltro());
}

TF_FiltroGlobal::TF_FiltroGlobal() : TFilter("Filtro")
{
    Layout criterios{Layout::Kind::Column};
    for (Linha& linha : Linhas)
        criterios.Add(Row{linha.Campo, linha.Operador, linha.Valor});
    SetBody(Column{Group{"Mostrar os registros em que", criterios}, Group{"Ordenar por", Row{Ordem, Decrescente}}});
    SetFooter(Row{Stretch, B_OK, B_Limpa, B_Cancela});
    // This blanks only the controls; the query and the saved state stay as they are until OK.
    B_Limpa.OnClick = [this] { Mostra({}); };
}

bool TF_FiltroGlobal::Filtro(TQuery& filtered, TEstadoFiltro& filtro, const TDBGrid* grid)
{
    query = &filtered;
    estado = &filtro;
    filtered.Open();
    const auto campos = CamposDe(filtered, grid);
    for (Linha& linha : Linhas)
        linha.Campo.SetItems(campos);
    Ordem.SetItems(campos);
    Mostra(filtro);
    return Execute();
}

void TF_FiltroGlobal::Mostra(const TEstadoFiltro& filtro)
{
    for (size_t i = 0; i < Linhas.size(); ++i) {
        // Lines beyond the saved criteria are reset too: with two saved, the third to fifth become
        // blank with "Contendo".
        const TCriterio criterio = i < filtro.Criterios.size() ? filtro.Criterios[i] : TCriterio{"", "Contendo", ""};
        Linhas[i].Campo.SetValue(criterio.Campo);
        Linhas[i].Operador.SetValue(criterio.Operador);
        Linhas[i].Valor.SetText(criterio.Valor);
    }
    Ordem.SetValue(filtro.Ordem.field);
    Decrescente.SetChecked(filtro.Ordem.descending);
}

void TF_FiltroGlobal::B_OKClick()
{
    TEstadoFiltro novo = *estado;
    novo.Criterios.clear();
    for (const Linha& linha : Linhas)
        if (!linha.Campo.Value().isEmpty() && !linha.Valor.IsEmpty())
            novo.Criterios.push_back({linha.Campo.Value(), linha.Operador.Value(), linha.Valor.Text()});
    novo.Ordem = {Ordem.Value(), Decrescente.Checked()};

    // Applied before it is stored: if this raises, the saved state keeps its old criteria and the
    // base's OK is not reached.
    AplicaFiltro(*query, novo);
    *estado = novo;
    TFilter::B_OKClick();
}
