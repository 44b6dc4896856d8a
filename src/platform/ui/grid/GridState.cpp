/*
 * Keeps the state of one grid, between its data set, its view and its owner's events. The data
 * link reports changes here, and the handlers mark the rows stale, refresh the view, close an
 * editor that no longer fits and tell the owner. Commands such as sorting, filtering and moving
 * first commit the editor or finish the row, and only then change the state. Selected and unfolded
 * rows are held as bookmarks, so they outlast a new order but not a new opening of the data set.
 */
#include "platform/ui/grid/GridState.h"

#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "platform/ui/Grid.h"
#include "platform/ui/grid/GridView.h"

GridState::GridState(TDBGrid& owner) : owner(owner)
{
    link.OnActiveChanged = {this, &GridState::ActiveChanged};
    link.OnDataSetChanged = {this, &GridState::DataSetChanged};
    link.OnScrolled = {this, &GridState::Scrolled};
    link.OnFieldChanged = {this, &GridState::FieldChanged};
    link.OnUpdateData = [this] {
        const Temporarily busy(posting, true);
        CommitEditor();
    };
    // An editor may stay open only while the data set is being edited.
    link.OnStateChanged = [this] {
        if (const TDataSet* set = OpenSet(); !set || !set->Editing())
            view->CloseEditor();
        LookChanged();
    };
}

TDataSet* GridState::OpenSet() const
{
    // Null stands for a missing data set and a closed one alike, so callers need a single test.
    return link.Active() ? link.DataSet() : nullptr;
}

int GridState::CurrentRecNo() const
{
    const TDataSet* set = OpenSet();
    // 0 means no current record, as real record numbers start at 1.
    return set && set->RecordCount() > 0 ? set->RecNo() : 0;
}

void GridState::RowsChanged()
{
    rows.Invalidate();
    LookChanged();
}

void GridState::LookChanged()
{
    view->Refresh();
}

void GridState::CatchUp()
{
    // Marks the rows stale by hand while controls are disabled: Update alone would miss a change
    // that leaves the record count the same.
    if (const TDataSet* set = link.DataSet(); set && set->ControlsDisabled()) {
        rows.Invalidate();
        ForgetBookmarks();
    }
}

void GridState::ForgetBookmarks()
{
    // The set and its open count together identify one opening. Bookmarks are dropped only when
    // that pair changes, so calling this often does no harm.
    const decltype(opening) now{OpenSet(), OpenSet() ? OpenSet()->OpenCount() : 0};
    if (std::exchange(opening, now) == now)
        return;
    rows.unfolded.clear();
    selection.clear();
    selectedSet.clear();
    anchorRecNo = 0;
}

void GridState::ActiveChanged()
{
    view->CloseEditor();
    // Makes Scrolled see a new row even if the bookmark in the new opening equals the old one.
    currentRow.reset();
    if (showsAllFields)
        ShowAllFields();
    RowsChanged();

    // Must be read before ForgetBookmarks, which may empty the selection.
    const bool hadSelection = !selection.empty();
    ForgetBookmarks();
    // A data set that dies may be a member of a form that is half destroyed.
    if (hadSelection && selection.empty() && link.DataSet())
        owner.OnSelectionChanged();
    Scrolled();
}

void GridState::DataSetChanged()
{
    // Comes first, so that owner events fired by the next two calls find the rows already marked
    // stale.
    RowsChanged();
    DropDeletedFromSelection();
    Scrolled();
}

void GridState::Scrolled()
{
    view->RevealCursor();
    const auto row = CurrentRecNo() ? std::optional(OpenSet()->Bookmark()) : std::nullopt;
    // The new row is stored before the owner is told, so a nested call on the same row finds no
    // change and stops there.
    if (std::exchange(currentRow, row) != row) {
        view->CloseEditor();
        owner.OnRowChanged();
    }
}

void GridState::FieldChanged(const TField& field)
{
    // A look-up has filled the cell: that replaces whatever was being typed.
    if (!committing && FocusedColumn() && FocusedColumn()->Field() == &field)
        view->CloseEditor();
    // Only the totals are dropped: a changed value does not by itself move or hide its row.
    rows.InvalidateTotals();
    LookChanged();
}

// The same fields as before keep their columns, with whatever was set on them.
void GridState::ShowAllFields()
{
    // Remembered so that ActiveChanged matches the columns to the fields again at the next
    // opening.
    showsAllFields = true;
    if (!OpenSet())
        return;
    const auto& fields = OpenSet()->Fields();
    if (std::ranges::equal(fields, columns, {}, &TField::FieldName, &GridColumn::FieldName))
        return;
    ClearColumns();
    // ClearColumns leaves the sort keys alone, and these may name fields of the former set.
    rows.sortKeys.clear();
    for (const TField* field : fields)
        AddColumn({field->FieldName(), std::nullopt});
}

void GridState::ClearColumns()
{
    // The view, the focus and the filters refer to columns by pointer, so they let go before the
    // columns are destroyed. RowsChanged then drops the totals, which are keyed the same way.
    view->ForgetColumns();
    focusedColumn = nullptr;
    rows.filters.clear();
    columns.clear();
    bands.assign(1, {});
    RowsChanged();
}

GridColumn& GridState::AddColumn(const ColumnDef& definition)
{
    RowsChanged();
    // A new column joins the last band: with three bands it gets index 2. Being held by pointer,
    // it keeps its address when the vector grows.
    return *columns.emplace_back(std::make_unique<GridColumn>(*this, definition, int(bands.size()) - 1));
}

std::vector<GridColumn*> GridState::VisibleColumns() const
{
    // One pass for each zone puts left columns first and right ones last, keeping their own order
    // within a zone.
    std::vector<GridColumn*> visible;
    for (const auto zone : {Col::Band::FixedLeft, Col::Band::Scrolls, Col::Band::FixedRight})
        for (const auto& column : columns)
            if (column->Visible() && bands[column->Band()].visible && bands[column->Band()].fixed == zone)
                visible.push_back(column.get());
    return visible;
}

const GridColumn* GridState::GroupColumn() const
{
    const auto found = std::ranges::find_if(columns, [](const auto& column) { return column->Has(Col::GroupBy); });
    return found == columns.end() ? nullptr : found->get();
}

bool GridState::HasFooter() const
{
    return !footerCaption.isEmpty() || std::ranges::any_of(VisibleColumns(), &GridColumn::HasTotal);
}

bool GridState::HasBandCaptions() const
{
    return std::ranges::any_of(bands, [](const Col::Band& band) { return !band.caption.isEmpty(); });
}

void GridState::SortByTitle(GridColumn& column, bool addToKeys, bool removeFromKeys)
{
    // An owner that handles title clicks replaces the sorting below altogether.
    if (owner.OnTitleClick)
        return owner.OnTitleClick(column);
    if (column.Has(Col::NoSort) || !column.Field())
        return;

    const auto isOfColumn = [&](const SortKey& key) { return SameText(key.field, column.FieldName()); };
    std::vector<SortKey> keys = rows.sortKeys;
    if (removeFromKeys) {
        std::erase_if(keys, isOfColumn);
    } else {
        // With keys A and B, a plain click on B leaves only B, its direction flipped, while adding
        // C gives A, B, C.
        if (!addToKeys)
            std::erase_if(keys, std::not_fn(isOfColumn));
        if (const auto key = std::ranges::find_if(keys, isOfColumn); key != keys.end())
            key->descending = !key->descending;
        else
            keys.push_back({column.FieldName()});
    }
    SetSortKeys(std::move(keys));
}

void GridState::SetSortKeys(std::vector<SortKey> keys)
{
    // A value still being typed must reach the data set before the rows are ordered by it.
    CommitEditor();
    rows.sortKeys = std::move(keys);
    RowsChanged();
    view->RevealCursor();
    owner.OnSortChanged();
}

void GridState::SetFilter(const GridColumn& column, const QStringList& texts)
{
    // LeaveHiddenRow does nothing while the set is editing, so the row has to be finished
    // beforehand.
    FinishRow();
    // An empty list lifts the filter instead of hiding every row.
    if (texts.isEmpty())
        rows.filters.erase(&column);
    else
        rows.filters[&column] = texts;
    RowsChanged();

    // Nothing may act on a row that the user cannot see.
    for (int recNo = 1; !selection.empty() && recNo <= OpenSet()->RecordCount(); ++recNo)
        if (rows.LineOf(recNo) < 0)
            Select(OpenSet()->BookmarkAt(recNo), false);
    LeaveHiddenRow();
    view->RevealCursor();
}

void GridState::LeaveHiddenRow()
{
    if (rows.filters.empty() || CurrentRecNo() == 0 || OpenSet()->Editing() || OpenSet()->ControlsDisabled())
        return;
    // A filter that no longer matches anything is lifted.
    if (rows.Shown().empty()) {
        rows.filters.clear();
        RowsChanged();
    } else if (rows.LineOf(CurrentRecNo()) < 0) {
        // The current row is hidden but others are not, so the cursor goes to the first one shown.
        MoveToRow(rows.Shown().front());
    }
}

GridColumn* GridState::FocusedColumn() const
{
    // A hidden column keeps its place in focusedColumn and has the focus again once it is visible.
    return focusedColumn && focusedColumn->Visible() ? focusedColumn : FirstColumn();
}

GridColumn* GridState::FirstColumn() const
{
    for (GridColumn* column : VisibleColumns())
        if (!column->Has(Col::NoFocus))
            return column;
    return nullptr;
}

void GridState::MoveToColumn(GridColumn& column)
{
    if (&column == FocusedColumn())
        return;
    CommitEditor();
    view->CloseEditor();
    // Runs while FocusedColumn still gives the old column; OnColEnter runs when it gives the new
    // one.
    owner.OnColExit();
    focusedColumn = &column;
    view->RevealColumn(column);
    owner.OnColEnter();
}

GridColumn* GridState::ColumnBeside(int step) const
{
    const auto visible = VisibleColumns();
    auto index = std::ranges::find(visible, FocusedColumn()) - visible.begin();
    for (index += step; index >= 0 && index < std::ssize(visible); index += step)
        if (!visible[index]->Has(Col::NoFocus))
            return visible[index];
    return nullptr;
}

void GridState::MoveToFirstColumn()
{
    if (GridColumn* first = FirstColumn())
        MoveToColumn(*first);
}

void GridState::NextColumnOrFirst()
{
    // Needed here because MoveToColumn returns before committing when the only focusable column
    // already has the focus.
    CommitEditor();
    if (GridColumn* next = ColumnBeside(1))
        MoveToColumn(*next);
    else
        MoveToFirstColumn();
}

bool GridState::MoveToRow(int recNo)
{
    if (recNo == CurrentRecNo())
        return true;
    // Taken before FinishRow, since finishing the row may change record numbers.
    const TBookmark target = OpenSet()->BookmarkAt(recNo);
    FinishRow();
    return OpenSet() && OpenSet()->GotoBookmark(target);
}

void GridState::StepRow(int step)
{
    if (!OpenSet())
        return;
    CommitEditor();
    const int position = rows.PositionOf(CurrentRecNo());
    const int last = int(rows.Shown().size()) - 1;
    const bool onUntouchedRow = OpenSet()->Inserting() && !OpenSet()->Modified();
    // In an empty grid position and last are both -1, so a step down adds the first row. A new row
    // with nothing entered does not lead to another.
    if (step == 1 && position == last && owner.AllowInsert && !onUntouchedRow)
        AddRow(true);
    else if (last >= 0)
        MoveToRow(rows.Shown()[std::clamp(position + step, 0, last)]);
}

void GridState::Select(TBookmark row, bool selected)
{
    if (selected == IsSelected(row))
        return;
    if (selected) {
        // The vector keeps the order of selecting and the set answers look-ups, so both must
        // change together.
        selection.push_back(row);
        selectedSet.insert(row);
    } else {
        std::erase(selection, row);
        selectedSet.remove(row);
    }
    LookChanged();
    owner.OnSelectionChanged();
}

void GridState::SelectOnly(const std::vector<int>& recNos)
{
    std::vector<TBookmark> bookmarks;
    for (const int recNo : recNos)
        bookmarks.push_back(OpenSet()->BookmarkAt(recNo));
    // Order counts: the same rows in another order are a change.
    if (bookmarks == selection)
        return;
    selection = std::move(bookmarks);
    selectedSet = {selection.begin(), selection.end()};
    LookChanged();
    owner.OnSelectionChanged();
}

void GridState::SelectCurrent(bool toggle, bool extend)
{
    const int position = multiSelect ? rows.PositionOf(CurrentRecNo()) : -1;
    if (position < 0)
        return;

    // The anchor stays put while extending, so the range turns around it: anchor at position 2 and
    // cursor at 5 select positions 2 to 5. If the anchor is no longer shown, this acts as a plain
    // selection.
    if (const int anchor = extend ? rows.PositionOf(anchorRecNo) : -1; anchor >= 0) {
        const auto first = rows.Shown().begin();
        return SelectOnly({first + std::min(anchor, position), first + std::max(anchor, position) + 1});
    }
    anchorRecNo = CurrentRecNo();
    if (toggle)
        Select(OpenSet()->Bookmark(), !IsSelected(OpenSet()->Bookmark()));
    else
        SelectOnly({anchorRecNo});
}

void GridState::AnchorAtCursor()
{
    if (rows.PositionOf(anchorRecNo) < 0)
        anchorRecNo = CurrentRecNo();
}

// Or filtered out of the data set, which to the grid is the same.
void GridState::DropDeletedFromSelection()
{
    const TDataSet* set = OpenSet();
    if (selection.empty() || !set)
        return;
    // Starts with all selected rows and strikes out those still found. It is a copy, because
    // Select changes selectedSet during the last loop.
    QSet<TBookmark> gone = selectedSet;
    for (int recNo = 1; recNo <= set->RecordCount() && !gone.isEmpty(); ++recNo)
        gone.remove(set->BookmarkAt(recNo));
    for (const TBookmark row : gone)
        Select(row, false);
}

GridState* GridState::Detail() const
{
    return detail && detailShown ? &detail->State() : nullptr;
}

bool GridState::IsUnfolded(int recNo) const
{
    return rows.unfolded.contains(OpenSet()->BookmarkAt(recNo));
}

void GridState::Unfold(int recNo, bool unfold)
{
    if (!Detail() || recNo == 0)
        return;
    // Clears bookmarks of an earlier opening now; done later, that would also wipe the row
    // unfolded below.
    CatchUp();
    const TBookmark row = OpenSet()->BookmarkAt(recNo);
    bool folded = false;
    if (unfold)
        rows.unfolded[row] = LoadDetails(GridRow(*OpenSet(), recNo)[masterKey]);
    else
        folded = rows.unfolded.erase(row) > 0;
    RowsChanged();
    if (folded)
        owner.OnCollapsed();
}

GridRow GridState::DetailRow(const GridLine& line) const
{
    // Reads from the copies, not the detail set's current records, and is valid only while this
    // master stays unfolded.
    return {*Detail()->OpenSet(), rows.unfolded.at(OpenSet()->BookmarkAt(line.recNo))[line.detail].data()};
}

CopiedRows GridState::LoadDetails(const Variant& key) const
{
    // Not OpenSet(), because a query may still be closed until Reopen below.
    TDataSet* set = Detail()->link.DataSet();
    auto* query = dynamic_cast<TQuery*>(set);
    if (query && query->HasParam(detailKey))
        query->Reopen({{detailKey, key}});
    if (!set || !set->Active())
        return {};

    CopiedRows copies;
    const TField& keyField = (*set)[detailKey];
    for (int recNo = 1; recNo <= set->RecordCount(); ++recNo) {
        // Other sets may hold the details of many masters, so each record's key is compared.
        if (!(set->ValueAt(recNo, keyField) == key))
            continue;
        auto& copy = copies.emplace_back();
        // Values are copied in field order, as a Reopen for the next master replaces the records.
        for (const TField* field : set->Fields())
            copy.push_back(set->ValueAt(recNo, *field));
    }
    return copies;
}
