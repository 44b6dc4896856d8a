/*
 * Runs the look-up dialogs and ties them to edits. Pesquisar picks the dialog and returns the
 * chosen value, LigaPesquisa puts that value into an edit and runs the edit's OnExit, and
 * TCampoCodigo hangs its own check on that same OnExit. A typed code and a chosen one therefore
 * take the same path: description fetched, unknown code refused, then the screen's own checks.
 * Liga has to run before a code field can search or describe.
 */
#include "frame/Pesquisa.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

Variant Pesquisar(const TParametrosPesquisa& pesquisa)
{
    const bool palavra = pesquisa.Sql.contains(":WORDSEARCH", Qt::CaseInsensitive);
    TDBGrid& lista = palavra ? F_PesquisaGlobal->DBGrid1 : F_PesquisaGlobal5->DBGrid1;
    if (pesquisa.PintaCelula)
        lista.OnDrawCell = pesquisa.PintaCelula;
    // The dialogs are shared by all look-ups, so the painter is taken off again on every way out,
    // an exception included; otherwise the next look-up would be painted by it.
    Finally limpa{[&] {
        if (pesquisa.PintaCelula)
            lista.OnDrawCell = nullptr;
    }};
    if (!palavra)
        return F_PesquisaGlobal5->Open(pesquisa);
    return F_PesquisaGlobal->Open(pesquisa.Sql, pesquisa.ResultField, pesquisa.Values);
}

void LigaPesquisa(TCustomEdit& edit, TControl& button, std::function<Variant()> pesquisa)
{
    edit.SetLookupButton(button);
    // The button takes no focus, as no look-up button does: its hint tells the way to it from the keyboard.
    if (button.Hint().isEmpty())
        button.SetHint("Pesquisar (F3)");
    // Holds the edit by reference, so the edit must live as long as the button's handler.
    button.OnClick = [&edit, pesquisa = std::move(pesquisa)] {
        // The field that had the focus is checked first, since the search may depend on it.
        edit.SetFocus();
        const Variant chosen = pesquisa();
        if (chosen.IsNull())
            return;
        // Sai returns at once for a row that is only browsed, so the row must be in edit before
        // the text is set and OnExit runs.
        if (TDataSet* row = edit.DataSet(); row && !row->Editing())
            row->Edit();
        edit.SetText(chosen.AsString());
        edit.OnExit();
    };
}

void LigaPesquisa(TCustomEdit& edit, TControl& button, const TParametrosPesquisa& pesquisa)
{
    LigaPesquisa(edit, button, [pesquisa] { return Pesquisar(pesquisa); });
}

TCampoCodigo::TCampoCodigo(TForm* form, const ControlOptions& options)
    : Edit(form, options),
      Button(form, Icon::Search, {.hint = "Pesquisar (F3)"}),
      Descricao(form, {}, {.stretch = true})
{}

TCampoCodigo::TCampoCodigo(TForm* form, const FieldRef& codigo, const QString& campoDescricao,
                           const ControlOptions& options)
    : TCampoCodigo(form, options)
{
    Edit.Bind(codigo);
    this->campoDescricao = campoDescricao;
    if (!campoDescricao.isEmpty()) {
        // A copy of the code's reference with only the name changed, so both fields belong to the
        // same row.
        FieldRef descricao = codigo;
        descricao.name = campoDescricao;
        Descricao.Bind(descricao);
    }
}

void TCampoCodigo::Liga(const TParametrosPesquisa& pesquisa, const QString& descricao, const QString& recusa)
{
    Liga([pesquisa] { return Pesquisar(pesquisa); }, descricao, recusa);
}

void TCampoCodigo::Liga(std::function<Variant()> pesquisa, const QString& descricao, const QString& recusa)
{
    sqlDescricao = descricao;
    this->recusa = recusa;
    LigaPesquisa(Edit, Button, std::move(pesquisa));
    // Takes the edit's single OnExit for the check; a screen adds its own through
    // TCampoCodigo::OnExit, which Sai calls last.
    Edit.OnExit = {this, &TCampoCodigo::Sai};
    // A description that the row does not hold has to follow a code that comes from the row or from the screen.
    Edit.OnChange = [this] {
        // A code that the user has modified is left to Sai, which can also refuse it.
        if (campoDescricao.isEmpty() && !Edit.Modified())
            Descreve();
    };
}

Variant TCampoCodigo::Codigo() const
{
    if (Edit.IsEmpty())
        return Null;
    return Edit.Field() ? Edit.Field()->Value() : Variant(Edit.Text().trimmed());
}

void TCampoCodigo::Sai()
{
    if (Edit.DataSet() && !Edit.DataSet()->Editing())
        return;
    if (!Descreve() && !recusa.isEmpty())
        Refuse(recusa, Edit);
    OnExit();
}

/// False for a code that does not exist.
bool TCampoCodigo::Descreve()
{
    // Oracle's ORA-01722: text such as "12A" compared with a numeric column. It counts as a code
    // that was not found, so the user gets the screen's refusal and not a database error.
    constexpr int InvalidNumber = 1722;
    std::vector<Variant> found;
    try {
        if (!Edit.IsEmpty())
            found = SelectColumn(sqlDescricao, {{"CODIGO", Edit.Text().trimmed()}});
    } catch (const EDatabaseError& error) {
        if (error.Code() != InvalidNumber)
            throw;
    }

    const Variant descricao = found.empty() ? Null : found.front();
    // Without a bound field the description is only a caption. A bound field is written only when
    // the value differs, so leaving an unchanged code does not touch the row.
    if (TField* field = Descricao.Field(); !field)
        Descricao.SetCaption(descricao.AsString());
    else if (field->Value() != descricao)
        *field = descricao;
    // An empty code is accepted, and by now its description has been cleared.
    return Edit.IsEmpty() || !found.empty();
}

void TCampoCodigo::SetEnabled(bool enabled)
{
    Edit.SetEnabled(enabled);
    Button.SetEnabled(enabled);
}

void TCampoCodigo::SetVisible(bool visible)
{
    Edit.SetVisible(visible);
    Button.SetVisible(visible);
    Descricao.SetVisible(visible);
}

TCampoCodigo::operator Layout()
{
    return Row{Edit, Button, Descricao};
}
