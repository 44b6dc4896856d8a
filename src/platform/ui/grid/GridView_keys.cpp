/*
 * Turns key presses into actions of the grid. Key tries, in this order, the look-up key, the open
 * editor, movements of the cursor, commands and finally typing, which opens the editor; a key that
 * none of them uses is left unaccepted. The editor does not hold the focus, so its keys are passed
 * on to it, except those in LeavesCell, which act on the grid even during editing. OpenEditor asks
 * the grid for permission before it fills, places and shows the editor.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsTyping(const QKeyEvent& event)
{
    // The modifiers are compared as a whole, so Ctrl or Alt alone rules out typing, but both
    // together, as AltGr may report, do not. Backspace counts because the editor opens with its
    // text selected, and so it empties the cell.
    return (!event.text().isEmpty() && event.text().front().isPrint() && event.modifiers() != Qt::AltModifier &&
            event.modifiers() != Qt::ControlModifier) ||
           event.key() == Qt::Key_Backspace || event.matches(QKeySequence::Paste);
}

bool LeavesCell(int key)
{
    // Left, Right, Home and End are missing on purpose: in an open editor they move the caret,
    // otherwise the cursor of the grid.
    constexpr int Keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape,
                            Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown};
    return std::ranges::find(Keys, key) != std::end(Keys);
}

int TabStep(int key, Qt::KeyboardModifiers held)
{
    // Shift+Tab may arrive as Backtab or as Tab with Shift held.
    return key == Qt::Key_Backtab || held & Qt::ShiftModifier ? -1 : 1;
}

} // namespace

bool GridView::WantsKey(const KeyEvent& key) const
{
    if (key.key == Qt::Key_Escape)
        return grid->CanCancelEdit();
    // Ctrl+Tab belongs to the form, which turns its tabs.
    if ((key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab) && key.modifiers & Qt::ControlModifier)
        return false;
    // At the last column in the direction of travel Tab is not wanted, so the focus can leave the
    // grid.
    if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab)
        return grid->HasEditableColumn() && grid->ColumnBeside(TabStep(key.key, key.modifiers));
    return key.key == Qt::Key_Return;
}

// Not keyPressEvent, which never sees Tab.
bool GridView::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !grid)
        return QAbstractScrollArea::event(event);
    bool used = true;
    Act([&] { used = Key(*static_cast<QKeyEvent*>(event)); });
    event->setAccepted(used);
    return true;
}

bool GridView::Key(QKeyEvent& event)
{
    // F3 asks for the cell's look-up, as it does in an edit beside a look-up button, also halfway through typing.
    if (GridColumn* column = grid->FocusedColumn();
        column && column->Has(Col::Button) && event.key() == Qt::Key_F3 && event.modifiers() == Qt::NoModifier) {
        grid->ClickButton(*column);
        return true;
    }
    if (editing && !LeavesCell(event.key()))
        return editor->event(&event);
    if (MovementKey(event) || CommandKey(event))
        return true;
    // The key that opened the editor is then sent to it, so typing 7 replaces the selected old
    // text with 7.
    return IsTyping(event) && OpenEditor() && editor->event(&event);
}

bool GridView::MovementKey(const QKeyEvent& event)
{
    const auto stepRow = [&](int step) {
        // The anchor has to be set before the step, while the cursor is still on the row from
        // which the selection grows.
        if (event.modifiers() & Qt::ShiftModifier)
            grid->AnchorAtCursor();
        grid->StepRow(step);
        // Ctrl with Up or Down moves the cursor and leaves the selection alone. Longer steps
        // select even with Ctrl, which is why paging steps by at least 2.
        if (!(event.modifiers() & Qt::ControlModifier) || std::abs(step) != 1)
            grid->SelectCurrent(false, event.modifiers() & Qt::ShiftModifier);
        return true;
    };
    const auto stepColumn = [&](int step) {
        if (GridColumn* column = grid->ColumnBeside(step))
            grid->MoveToColumn(*column);
        return true;
    };
    // More than enough to reach either end from anywhere, and at least 2 even without rows, so
    // that Home and End are not taken for a single step.
    const int all = int(grid->rows.Shown().size()) + 2;

    switch (event.key()) {
    case Qt::Key_Up:
        return stepRow(-1);
    case Qt::Key_Down:
        return stepRow(1);
    case Qt::Key_PageUp:
        return stepRow(-std::max(PageLines(), 2));
    case Qt::Key_PageDown:
        return stepRow(std::max(PageLines(), 2));
    case Qt::Key_Home:
        return stepRow(-all);
    case Qt::Key_End:
        return stepRow(all);
    case Qt::Key_Left:
        return stepColumn(-1);
    case Qt::Key_Right:
        return stepColumn(1);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !(event.modifiers() & Qt::ControlModifier) && stepColumn(TabStep(event.key(), event.modifiers()));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grid->NextColumnOrFirst();
        return true;
    default:
        return false;
    }
}

bool GridView::CommandKey(const QKeyEvent& event)
{
    TDBGrid& owner = grid->owner;
    // Without the keypad flag, keys of the numeric keypad match the same combinations as the
    // others.
    const KeyEvent key{event.key(), event.modifiers() & ~Qt::KeypadModifier};
    const GridColumn* column = grid->FocusedColumn();
    const int recNo = grid->CurrentRecNo();

    // With nothing to cancel, Escape falls through to false and is left to the form. A check
    // column comes before the selection, so Space ticks it, while Ctrl+Space still selects the
    // row.
    if (key.Is(Qt::Key_Escape) && grid->CanCancelEdit())
        grid->CancelEdit();
    else if (key.Is(Qt::Key_F2))
        OpenEditor();
    else if (key.Is(Qt::Key_Insert) && owner.AllowInsert)
        grid->AddRow(false);
    else if (key.Is(Qt::Key_Delete, Qt::ControlModifier) && owner.AllowDelete)
        grid->DeleteRow();
    else if (key.Is(Qt::Key_Space) && column && column->Has(Col::Check))
        grid->ToggleCheck();
    else if (key.Is(Qt::Key_Space, Qt::ControlModifier) || (key.Is(Qt::Key_Space) && TogglesBySpace()))
        grid->SelectCurrent(true, false);
    else if (key.Is(Qt::Key_A, Qt::ControlModifier) && grid->multiSelect)
        owner.SelectAll();
    else if (key.Is(Qt::Key_C, Qt::ControlModifier) && column && recNo)
        Application::SetClipboardText(column->TextOf(GridRow(*grid->OpenSet(), recNo)[*column]));
    else if ((key.key == Qt::Key_Plus || key.key == Qt::Key_Minus) && grid->Detail())
        owner.Expand(key.key == Qt::Key_Plus);
    else
        return false;
    return true;
}

// Space selects or lets go of the cursor's row, where a tick or a typed space would not take it.
bool GridView::TogglesBySpace() const
{
    const GridColumn* column = grid->FocusedColumn();
    return grid->multiSelect && !(column && grid->IsEditable(*column));
}

bool GridView::OpenEditor()
{
    const GridColumn* column = grid->FocusedColumn();
    // BeginEdit is asked last because it can append a row. The result is true for an editor that
    // was already open and false for a refusal.
    if (editing || !column || column->Has(Col::Check) || !grid->BeginEdit())
        return editing;

    const TField& field = *column->Field();
    // The field's size limits the text only where that text is what gets stored. With choices the
    // user types an option's text, which may be longer than its key.
    const bool limited = field.DataType() == FieldType::String && field.Size() > 0 && field.EditMask.isEmpty() &&
                         column->Definition().choices.items.empty();
    editor->setMaxLength(limited ? field.Size() : std::numeric_limits<short>::max());
    editor->setAlignment(GridLayout::AlignmentOf(*column));
    editor->setText(grid->EditText());
    editor->selectAll();
    // Set before Arrange, which places the editor only while this is true; showing it afterwards
    // keeps it from appearing at its old place.
    editing = true;
    RevealColumn(*column);
    RevealCursor();
    Arrange();
    editor->show();
    ShowFocus(true);
    return true;
}

// Accented letters arrive here when they are typed with a dead key.
void GridView::inputMethodEvent(QInputMethodEvent* event)
{
    // A dead key alone commits no text yet, so it does not open the editor.
    if (grid && (editing || !event->commitString().isEmpty()))
        Act([&] {
            if (OpenEditor())
                editor->event(event);
        });
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return editing ? editor->inputMethodQuery(query) : QAbstractScrollArea::inputMethodQuery(query);
}
