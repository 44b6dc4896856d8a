/*
 * Gives forms the grid's public face: its calls are handed to a shared GridState, which holds the
 * columns, bands, rows, selection and data link, while the GridView widget draws from that same
 * state. Many changes made here end in one of two notices, LookChanged when only the drawing
 * differs and RowsChanged when the lines themselves do. Calls that read the rows or the selection
 * first let the state catch up with the data set. Export takes the shown rows and visible columns
 * and hands them to the spreadsheet writer.
 */
#include "platform/ui/Grid.h"

#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Spreadsheet.h"
#include "platform/ui/Translation.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"

namespace {

// The width follows the longest text among the title and the first 200 rows, plus 2, held between
// 8 and 60: a longest text of 11 gives 13, one of 3 gives 8, one of 90 gives 60.
Sheet::Heading HeadingOf(const GridColumn& column, const std::vector<GridRow>& rows)
{
    constexpr std::size_t SampledRows = 200;
    Sheet::Heading heading{Translated(column.Caption())};
    qsizetype longest = heading.title.size();
    for (std::size_t i = 0; i < std::min(rows.size(), SampledRows); ++i)
        longest = std::max(longest, column.TextOf(rows[i][column]).size());
    heading.width = int(std::clamp<qsizetype>(longest + 2, 8, 60));

    // Only the mask's part before the first ';' counts, and only a '.' or ',' in it settles the
    // decimals: "#,##0.00" gives 2, "#,##0" gives 0, and "0" leaves them to the reader.
    const QString mask = column.Format().section(';', 0, 0);
    if (mask.contains('.') || mask.contains(',')) {
        const QString decimals = mask.section('.', 1);
        heading.decimals = int(decimals.count('0') + decimals.count('#'));
    }
    return heading;
}

// Numbers and dates as such; codes as the captions that stand for them.
Variant ExportedValue(const GridColumn& column, const Variant& value)
{
    const bool coded = column.Has(Col::Check) || !column.Definition().choices.items.empty();
    if (!coded && (value.IsNull() || value.IsNumber() || value.Type() == Variant::Kind::DateTime))
        return value;
    return column.TextOf(value);
}

} // namespace

TDBGrid::TDBGrid(TForm* form, const ControlOptions& options)
    : TControl(form, new GridView(options.lines), options), state(std::make_unique<GridState>(*this))
{
    state->view = static_cast<GridView*>(Widget());
    state->view->SetGrid(state.get());
}

TDBGrid::TDBGrid(TForm* form, TDataSource& source, const ControlOptions& options) : TDBGrid(form, options)
{
    SetDataSource(&source);
}

TDBGrid::TDBGrid(TForm* form, TDataSet& dataSet, const ControlOptions& options) : TDBGrid(form, options)
{
    SetDataSet(&dataSet);
}

TDBGrid::~TDBGrid()
{
    // The state goes with this object's members, before the base class that was given the view;
    // unhooking it here keeps the view from reaching a state that is gone.
    state->view->SetGrid(nullptr);
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    state->link.Attach(source);
}

void TDBGrid::SetDataSet(TDataSet* dataSet)
{
    state->link.Attach(dataSet);
}

TDataSet* TDBGrid::DataSet() const
{
    return state->link.DataSet();
}

void TDBGrid::SetColumns(const std::vector<ColumnDef>& table)
{
    state->ClearColumns();
    state->showsAllFields = false;
    for (const ColumnDef& line : table) {
        // A line is read either as a band or as a column; when it carries a band, its column
        // settings are ignored.
        if (line.band)
            state->bands.push_back(*line.band);
        else
            state->AddColumn(line);
    }
    if (table.empty())
        state->ShowAllFields();
}

GridColumn& TDBGrid::AddColumn(const ColumnDef& definition)
{
    // Columns made for all the fields give way to the first one added by hand. The exchange also
    // clears the flag, so that the next call adds beside that column instead of clearing again.
    if (std::exchange(state->showsAllFields, false))
        state->ClearColumns();
    return state->AddColumn(definition);
}

GridColumn* TDBGrid::FindColumn(const QString& field) const
{
    for (const auto& column : state->columns)
        if (SameText(column->FieldName(), field))
            return column.get();
    return nullptr;
}

GridColumn& TDBGrid::operator[](const QString& field) const
{
    GridColumn* column = FindColumn(field);
    if (!column)
        Raise("A grade não tem a coluna '" + field + "'.");
    return *column;
}

std::vector<GridColumn*> TDBGrid::Columns() const
{
    std::vector<GridColumn*> all;
    for (const auto& column : state->columns)
        all.push_back(column.get());
    return all;
}

std::vector<GridColumn*> TDBGrid::VisibleColumns() const
{
    return state->VisibleColumns();
}

// Matches the caption exactly, case included, and raises when no band bears it; of two bands with
// the same caption the first is taken.
static Col::Band& BandOf(GridState& state, const QString& caption)
{
    const auto band = std::ranges::find(state.bands, caption, &Col::Band::caption);
    if (band == state.bands.end())
        Raise("A grade não tem a banda '" + caption + "'.");
    return *band;
}

bool TDBGrid::BandVisible(const QString& caption) const
{
    return BandOf(*state, caption).visible;
}

QString TDBGrid::BandCaption(int band) const
{
    // The index follows the order of the state's bands, and one out of range makes at() throw.
    return state->bands.at(static_cast<size_t>(band)).caption;
}

void TDBGrid::SetBandVisible(const QString& caption, bool visible)
{
    Col::Band& band = BandOf(*state, caption);
    if (band.visible == visible)
        return;
    band.visible = visible;
    state->rows.InvalidateTotals();
    state->LookChanged();
}

GridColumn* TDBGrid::FocusedColumn() const
{
    return state->FocusedColumn();
}

bool TDBGrid::IsInColumn(const QString& field) const
{
    return FocusedColumn() && SameText(FocusedColumn()->FieldName(), field);
}

void TDBGrid::FocusColumn(const QString& field)
{
    SetFocus();
    state->MoveToColumn((*this)[field]);
}

void TDBGrid::FocusNextColumn()
{
    state->NextColumnOrFirst();
}

int TDBGrid::RowCount() const
{
    state->CatchUp();
    return int(state->rows.Shown().size());
}

std::vector<GridRow> TDBGrid::Rows() const
{
    std::vector<GridRow> rows;
    // RowCount also brings the state up to date, so the shown records walked next are current.
    // Without that call the list could be stale.
    rows.reserve(RowCount());
    for (const int recNo : state->rows.Shown())
        rows.emplace_back(*DataSet(), recNo);
    return rows;
}

void TDBGrid::ForEachRow(const std::function<void()>& action)
{
    // Record numbers can shift when the action deletes rows, so the rows are remembered by
    // bookmark before the first action runs. A bookmark that no longer leads to a row is skipped.
    std::vector<TBookmark> bookmarks;
    for (const GridRow& row : Rows())
        bookmarks.push_back(row.Bookmark());
    // With no rows there may be no data set at all, and the next step dereferences it.
    if (bookmarks.empty())
        return;

    const KeptPosition position(*DataSet());
    for (const TBookmark bookmark : bookmarks)
        if (DataSet()->GotoBookmark(bookmark))
            action();
}

void TDBGrid::SortBy(const std::vector<SortKey>& keys)
{
    state->SetSortKeys(keys);
}

const std::vector<SortKey>& TDBGrid::SortKeys() const
{
    return state->rows.sortKeys;
}

void TDBGrid::FilterBy(const QString& field, const QStringList& texts)
{
    state->SetFilter((*this)[field], texts);
}

void TDBGrid::SetMultiSelect(bool multiSelect)
{
    state->multiSelect = multiSelect;
    if (!multiSelect)
        ClearSelection();
    state->LookChanged();
}

const std::vector<TBookmark>& TDBGrid::SelectedRows() const
{
    state->CatchUp();
    return state->Selection();
}

int TDBGrid::SelectedCount() const
{
    return int(SelectedRows().size());
}

bool TDBGrid::CurrentRowSelected() const
{
    state->CatchUp();
    // A current record number of 0 means that there is no current row, so the bookmark is not
    // asked for.
    return state->CurrentRecNo() != 0 && state->IsSelected(DataSet()->Bookmark());
}

void TDBGrid::SelectCurrentRow(bool selected)
{
    state->CatchUp();
    if (state->CurrentRecNo() != 0)
        state->Select(DataSet()->Bookmark(), selected);
}

void TDBGrid::SelectAll()
{
    state->CatchUp();
    state->SelectOnly(state->rows.Shown());
}

void TDBGrid::ClearSelection()
{
    state->SelectOnly({});
}

void TDBGrid::ForEachSelected(const std::function<void()>& action)
{
    // Walks a copy, since the action can change the selection, and checks before each row that the
    // data set is still open, as the action may close it. Unlike ForEachRow, nothing here brings
    // the cursor back afterwards.
    for (const TBookmark bookmark : std::vector(SelectedRows()))
        if (state->OpenSet() && DataSet()->GotoBookmark(bookmark))
            action();
}

void TDBGrid::SetNewItemRow(const QString& text)
{
    state->newItemText = text;
    state->LookChanged();
}

void TDBGrid::SetDetail(TDBGrid& detail, const QString& masterKey, const QString& detailKey)
{
    state->detail = &detail;
    state->masterKey = masterKey;
    state->detailKey = detailKey;
    // The unfolded rows hold copies taken under the former detail and keys, so they are dropped.
    state->rows.unfolded.clear();
    state->RowsChanged();
}

void TDBGrid::SetDetailVisible(bool visible)
{
    if (state->detailShown == visible)
        return;
    state->detailShown = visible;
    state->rows.unfolded.clear();
    state->RowsChanged();
}

bool TDBGrid::DetailVisible() const
{
    return state->Detail() != nullptr;
}

void TDBGrid::Expand(bool expanded)
{
    state->Unfold(state->CurrentRecNo(), expanded);
}

void TDBGrid::ExpandAll()
{
    state->CatchUp();
    // Loops over a copy, so that the walk does not depend on the list staying as it is while rows
    // unfold.
    for (const int recNo : std::vector(state->rows.Shown()))
        state->Unfold(recNo, true);
    // Rows without details fold again: of three rows with 2, 0 and 5 details, only the first and
    // the third stay unfolded.
    std::erase_if(state->rows.unfolded, [](const auto& details) { return details.second.empty(); });
}

void TDBGrid::CollapseAll()
{
    // With nothing unfolded, OnCollapsed does not fire.
    if (state->rows.unfolded.empty())
        return;
    state->rows.unfolded.clear();
    state->RowsChanged();
    OnCollapsed();
}

void TDBGrid::SetFooterCaption(const QString& caption)
{
    state->footerCaption = caption;
    state->LookChanged();
}

void TDBGrid::SetTitleColor(Color fill)
{
    state->titleFill = fill;
    state->LookChanged();
}

void TDBGrid::ExportTo(const QString& path) const
{
    const WaitCursor wait;
    const std::vector<GridRow> rows = Rows();
    const std::vector<GridColumn*> columns = VisibleColumns();
    Sheet sheet{.rowCount = int(rows.size())};
    for (const GridColumn* column : columns)
        sheet.columns.push_back(HeadingOf(*column, rows));
    // The function refers to the local rows and columns, so the sheet must be written before this
    // method returns.
    sheet.value = [&](int row, int column) { return ExportedValue(*columns[column], rows[row][*columns[column]]); };
    WriteSpreadsheet(path, sheet);
}

void TDBGrid::CommitTyped()
{
    state->CommitEditor();
}

void TDBGrid::FocusChanged(bool focused)
{
    state->view->ShowFocus(focused);
}

bool TDBGrid::WantsKey(const KeyEvent& key) const
{
    return state->view->WantsKey(key);
}

void TDBGrid::Settle()
{
    // A running action may be walking the data set.
    if (ParentForm() && !ParentForm()->IsBusy())
        state->LeaveHiddenRow();
    // A field's format or label changes without telling.
    state->LookChanged();
}

void TDBGrid::ShowReadOnly()
{
    // An editor left open would go on taking text in a grid that has become read-only.
    if (ReadOnly())
        state->view->CloseEditor();
    state->LookChanged();
}
