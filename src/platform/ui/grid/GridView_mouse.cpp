/*
 * Turns mouse and help events into actions on the grid. MouseEvent picks a handler by event type,
 * and the handler asks HitAt what lies under the point and acts on that zone, mostly through the
 * shared `grid`. `resizing` carries state from one event to the next: a press on a title border
 * sets it, moves use it and a release clears it. Menus open without blocking, so their items hold
 * copies of what they need and act later through AddItem.
 */
#include "platform/core/Text.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Translation.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Limit passed to Texts for the filter submenu, where each text returned becomes one item.
constexpr int MostFilterTexts = 200;

// popup() returns at once, so the menu has to outlive the function that built it. It deletes
// itself on closing: callers must neither delete the reference nor keep it.
QMenu& NewMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return *menu;
}

// The cut to 60 characters comes before ampersands are doubled, so a doubled pair is never split.
// "A & B" becomes "A && B", which a menu shows as "A & B" instead of taking a shortcut key from
// it.
QString MenuText(const QString& text)
{
    return text.isEmpty() ? Translated("(vazio)") : text.simplified().left(60).replace('&', "&&");
}

} // namespace

bool GridView::MouseEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Act([&] { Press(static_cast<QMouseEvent&>(event)); });
        return true;
    case QEvent::MouseMove:
        Attempt([&] { Drag(static_cast<QMouseEvent&>(event)); });
        return true;
    case QEvent::MouseButtonRelease:
        resizing = nullptr;
        return true;
    case QEvent::ToolTip:
        // Events start out accepted. Clearing the flag first makes the result below true only if
        // ShowHint did show something.
        event.ignore();
        Attempt([&] { ShowHint(static_cast<QHelpEvent&>(event)); });
        return event.isAccepted();
    default:
        return false;
    }
}

void GridView::Press(QMouseEvent& event)
{
    // An exit handler may have kept the focus elsewhere.
    if (!grid->owner.Focused())
        return;

    const Hit hit = HitAt(event.position().toPoint());
    const Qt::KeyboardModifiers held = event.modifiers();
    // A button other than the left opens the title menu or moves to the row. A row already
    // selected leaves the selection as it is, so several selected rows survive the click.
    if (event.button() != Qt::LeftButton) {
        if (hit.zone == Hit::Title)
            ShowTitleMenu(*hit.column, event.globalPosition().toPoint());
        else if (hit.zone == Hit::Row && grid->MoveToRow(hit.line.recNo) && !grid->owner.CurrentRowSelected())
            grid->SelectCurrent(false, false);
        return;
    }

    switch (hit.zone) {
    case Hit::Title:
        return grid->SortByTitle(*hit.column, held & Qt::ShiftModifier, held & Qt::ControlModifier);
    case Hit::TitleBorder:
        // Only remembers the column; Drag changes its width on the moves that follow.
        resizing = hit.column;
        return;
    case Hit::NewItem:
        grid->AddRow(true);
        return grid->MoveToFirstColumn();
    case Hit::Expander:
        // Folding follows a successful move and works on the row that is current after it.
        if (grid->MoveToRow(hit.line.recNo))
            grid->Unfold(grid->CurrentRecNo(), !grid->IsUnfolded(grid->CurrentRecNo()));
        return;
    case Hit::Detail:
        grid->MoveToRow(hit.line.recNo);
        return;
    case Hit::Row:
        return PressCell(hit, event);
    case Hit::Nothing:
        return;
    }
}

void GridView::PressCell(const Hit& hit, const QMouseEvent& event)
{
    TDBGrid& owner = grid->owner;
    GridColumn* column = hit.column;
    // Must be read before the move below, after which the clicked cell would look focused already
    // and a first click would open the editor.
    const bool wasFocused = hit.line.recNo == grid->CurrentRecNo() && column == grid->FocusedColumn();
    const bool onButton =
        column && ((CellAt(hit).button && ButtonRect(hit.rect).contains(event.position().toPoint())) ||
                   (column->Has(Col::Link) && !CellAt(hit).text.isEmpty()));
    const bool onCheck = column && column->Has(Col::Check) && grid->IsEditable(*column);
    const bool twice = event.type() == QEvent::MouseButtonDblClick;
    // The first press of the double click has already worked the button, so the second does
    // nothing.
    if (twice && onButton)
        return;

    // The anchor has to be set while the cursor is still on the row it is about to leave.
    if (event.modifiers() & Qt::ShiftModifier)
        grid->AnchorAtCursor();
    if (!grid->MoveToRow(hit.line.recNo))
        return;
    if (column && !column->Has(Col::NoFocus))
        grid->MoveToColumn(*column);
    // Tick boxes are left out, so that a double click toggles twice and ends where it began.
    if (twice && !onCheck && owner.OnDblClick)
        return owner.Fire(owner.OnDblClick);
    grid->SelectCurrent(event.modifiers() & Qt::ControlModifier, event.modifiers() & Qt::ShiftModifier);

    if (onButton && !column->Definition().choices.items.empty())
        ShowChoices(*column, viewport()->mapToGlobal(hit.rect.bottomLeft()));
    else if (onButton)
        grid->ClickButton(*column);
    else if (onCheck && column == grid->FocusedColumn())
        grid->ToggleCheck();
    else if (wasFocused && !owner.OnDblClick)
        OpenEditor();

    if (column)
        owner.OnCellClick(*column);
    owner.Click();
}

void GridView::Drag(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    // The new width runs from the column's left edge to the pointer: with the edge at 120 and the
    // pointer at 200, it asks for 80.
    if (const auto* place = resizing ? columns->Of(*resizing) : nullptr) {
        columns->Resize(*resizing, point.x() - place->left);
        return Refresh();
    }

    const Hit hit = HitAt(point);
    if (hit.zone == Hit::TitleBorder)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (hit.zone == Hit::Row && hit.column && hit.column->Has(Col::Link))
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

// The cell's own hint, or else its text where that does not fit.
void GridView::ShowHint(QHelpEvent& event)
{
    const Hit hit = HitAt(event.pos());
    if (!hit.column || (hit.zone != Hit::Row && hit.zone != Hit::Detail))
        return;
    const GridCell cell = CellAt(hit);
    const bool cut = !hit.column->Has(Col::Check) &&
                     fontMetrics().horizontalAdvance(cell.text) > hit.rect.width() - 2 * GridLayout::Padding;
    // Only the cell's own hint is translated; the text of a cut cell is shown as it stands.
    const QString hint = cell.hint.isEmpty() && cut ? cell.text : Translated(cell.hint);
    if (hint.isEmpty())
        return;
    // The conversion escapes markup, so a cell holding "<b>" shows those characters, and it lets a
    // long text wrap.
    QToolTip::showText(event.globalPos(), Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal), viewport(), hit.rect);
    event.accept();
}

QAction* GridView::AddItem(QMenu& menu, const QString& caption, std::function<void()> action)
{
    // The item may be picked long after the menu was built, so `grid` is tested at that moment.
    // With `this` as context, the connection ends with the view.
    return menu.addAction(caption, this, [this, action = std::move(action)] {
        if (grid)
            Act(action);
    });
}

void GridView::ShowChoices(const GridColumn& column, QPoint point)
{
    QMenu& menu = NewMenu(this);
    for (const auto& item : column.Definition().choices.items)
        AddItem(menu, MenuText(Translated(item.second)), [this, value = item.first] { grid->Choose(value); });
    menu.popup(point);
}

void GridView::ShowTitleMenu(GridColumn& column, QPoint point)
{
    if (column.Has(Col::NoSort) || !column.Field())
        return;
    QMenu& menu = NewMenu(this);
    const QString field = column.FieldName();
    if (!grid->owner.OnTitleClick) {
        AddItem(menu, Translated("Ordem &crescente"), [this, field] { grid->SetSortKeys({{field}}); });
        AddItem(menu, Translated("Ordem &decrescente"), [this, field] { grid->SetSortKeys({{field, true}}); });
        AddItem(menu, Translated("&Sem ordenação"), [this] {
            grid->SetSortKeys({});
        })->setEnabled(!grid->rows.sortKeys.empty());
        menu.addSeparator();
    }
    AddFilterItems(*menu.addMenu(Translated("&Filtrar")), column);
    AddItem(menu, Translated("&Remover filtro"), [this, field] {
        grid->owner.FilterBy(field, {});
    })->setEnabled(grid->rows.filters.contains(&column));
    menu.popup(point);
}

void GridView::AddFilterItems(QMenu& menu, const GridColumn& column)
{
    const auto filter = grid->rows.filters.find(&column);
    const QStringList chosen = filter == grid->rows.filters.end() ? QStringList() : filter->second;
    for (const QString& text : grid->rows.Texts(column, MostFilterTexts)) {
        // Each item carries the whole list that picking it leaves. With A and C chosen, item C
        // carries {A} and item B carries {A, C, B}. Unticking the last one gives an empty list,
        // which is what removing the filter passes.
        QStringList toggled = chosen;
        if (!toggled.removeOne(text))
            toggled += text;
        QAction* item = AddItem(menu, MenuText(text),
                                [this, field = column.FieldName(), toggled] { grid->owner.FilterBy(field, toggled); });
        item->setCheckable(true);
        item->setChecked(chosen.contains(text));
    }
}
