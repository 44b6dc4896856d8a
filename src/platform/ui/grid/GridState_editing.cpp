/*
 * Carries what is typed, ticked or picked in a grid cell into the field of the data set. BeginEdit
 * decides whether the focused cell may change and puts the data set into edit state. When an
 * editor is closed with typed text, CommitEditor tidies that text, has the column validate it and
 * hands it to Store, while ToggleCheck and Choose reach Store directly after BeginEdit. FinishRow
 * commits the editor and then posts or cancels the row, so it runs before a new row is begun.
 */
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"

#include <QRegularExpression>

namespace {

QString Tidied(const GridColumn& column, QString text)
{
    // People type amounts as they read them, with points between the thousands.
    static const QRegularExpression grouped(R"(^\s*-?[1-9]\d{0,2}(\.\d{3})+(,\d*)?\s*$)");
    // In a numeric column "1.234,50" becomes "1234,50" and "1.234" becomes "1234". "1.5" and
    // "0.123" stay as typed, because each point must be followed by three digits and the first
    // digit may not be 0.
    if (column.IsNumeric() && grouped.match(text).hasMatch())
        return text.remove('.');
    return column.Has(Col::UpperCase) ? AnsiUpperCase(text) : text;
}

void StoreText(const GridColumn& column, TField& field, const QString& text)
{
    const auto& choices = column.Definition().choices.items;
    if (choices.empty() || text.isEmpty())
        return field.SetEditText(text);

    // The start of an option's text is enough, in either case, and the first match in list order
    // wins. The field receives the option's key, not its text; without a match the error leaves
    // the field untouched.
    const auto starts = [&](const auto& item) { return item.second.startsWith(text, Qt::CaseInsensitive); };
    const auto choice = std::ranges::find_if(choices, starts);
    if (choice == choices.end())
        Raise("'" + text + "' não é uma das opções de " + column.Caption() + ".");
    field = choice->first;
}

} // namespace

bool GridState::IsEditable(const GridColumn& column) const
{
    const TField* field = column.Field();
    return !owner.ReadOnly() && !column.ReadOnly() && field && !field->ReadOnly;
}

bool GridState::HasEditableColumn() const
{
    // Columns flagged Mark do not count, so a grid that can edit nothing else lets Tab go to the
    // form.
    return std::ranges::any_of(
        VisibleColumns(), [this](const GridColumn* column) { return IsEditable(*column) && !column->Has(Col::Mark); });
}

bool GridState::HasButton(const GridColumn& column) const
{
    if (!column.Definition().choices.items.empty())
        return IsEditable(column);
    // The button of an editable column is its look-up, which is locked with the cell.
    return column.Has(Col::Button) && (column.ReadOnly() || !owner.ReadOnly());
}

bool GridState::BeginEdit()
{
    GridColumn* column = FocusedColumn();
    if (!column || !IsEditable(*column))
        return false;
    // An empty grid has no row to edit, so one is appended first; the record number is then read
    // again below.
    if (CurrentRecNo() == 0 && owner.AllowInsert)
        AddRow(true);

    bool allowed = rows.LineOf(CurrentRecNo()) >= 0;
    if (allowed)
        owner.OnCanEdit(*column, allowed);
    return allowed && link.Edit();
}

QString GridState::EditText() const
{
    const GridColumn& column = *FocusedColumn();
    return column.Definition().choices.items.empty() ? column.Field()->EditText()
                                                     : column.TextOf(column.Field()->Value());
}

void GridState::CommitEditor()
{
    if (committing)
        return;
    std::optional<QString> text = view->TypedText();
    GridColumn* column = FocusedColumn();
    if (!text || !column || !column->Field())
        return view->CloseEditor();

    const Temporarily busy(committing, true);
    // Noted before OnValidate runs, so that the text can only reach the cell it was typed in. If
    // the handler raises, the editor stays open with the text.
    const auto row = currentRow;
    text = Tidied(*column, *text);
    column->OnValidate(*text);
    // The handler may have given the row up, or moved on.
    if (currentRow == row && FocusedColumn() == column && link.Edit())
        Store(*column, [&](TField& field) { StoreText(*column, field, *text); });
}

void GridState::Store(GridColumn& column, const std::function<void(TField&)>& assign)
{
    assign(*column.Field());
    view->CloseEditor();
    column.OnChange();
    // OnChange may have posted the row or closed the data set, so its state is asked for again
    // here.
    if (column.Has(Col::PostsAtOnce) && !posting && OpenSet() && OpenSet()->Editing())
        OpenSet()->Post();
}

void GridState::ToggleCheck()
{
    if (!BeginEdit())
        return;
    GridColumn& column = *FocusedColumn();
    const Col::CheckValues& values = column.Definition().checkValues;
    Store(column, [&](TField& field) { field = column.IsChecked(field.Value()) ? values.unchecked : values.checked; });
}

void GridState::Choose(const Variant& value)
{
    if (BeginEdit())
        Store(*FocusedColumn(), [&](TField& field) { field = value; });
}

void GridState::ClickButton(GridColumn& column)
{
    // Whoever asks for the look-up does not want the half-typed code checked.
    view->CloseEditor();
    bool allowed = true;
    // The button of a read-only column works without asking OnCanEdit, just as HasButton shows it
    // even in a read-only grid.
    if (!column.ReadOnly())
        owner.OnCanEdit(column, allowed);
    if (allowed)
        column.OnButtonClick();
}

void GridState::FinishRow()
{
    // Comes first so that the typed text counts in Modified; a new row that nobody filled in is
    // cancelled instead of posted.
    CommitEditor();
    TDataSet* set = OpenSet();
    if (set && set->Editing())
        set->Modified() ? set->Post() : set->Cancel();
}

void GridState::AddRow(bool atEnd)
{
    if (!OpenSet() || owner.ReadOnly())
        return;
    FinishRow();
    atEnd ? OpenSet()->Append() : OpenSet()->Insert();
}

void GridState::DeleteRow()
{
    if (!owner.ReadOnly() && CurrentRecNo() != 0 && Confirm("Deseja excluir registro?")) {
        view->CloseEditor();
        OpenSet()->Delete();
    }
}

bool GridState::CanCancelEdit() const
{
    return view->EditorIsOpen() || (OpenSet() && OpenSet()->Editing() && HasEditableColumn());
}

void GridState::CancelEdit()
{
    // Escape pressed twice first drops the typed text and then the changes to the row. Callers
    // check CanCancelEdit beforehand, since the data set is used here without a test for null.
    if (view->EditorIsOpen())
        view->CloseEditor();
    else
        OpenSet()->Cancel();
}
