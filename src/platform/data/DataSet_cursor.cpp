// Moving about, and which rows are shown in which order.
#include "platform/data/DataSet.h"

#include "platform/data/RowFilter.h"

namespace {

// Both options apply only to stored strings; a value of another type must equal the whole key.
// With partialKey the key "Ca" finds "Carro", and with caseInsensitive as well "ca" does too.
bool Matches(const Variant& value, const Variant& key, LocateOptions options)
{
    if (value.Type() != Variant::Kind::String)
        return value == key || (value.IsNull() && key == "");
    const auto sensitivity = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? value.AsString().startsWith(key.AsString(), sensitivity)
                              : value.AsString().compare(key.AsString(), sensitivity) == 0;
}

} // namespace

// Brings `current`, `bof` and `eof` into line with the wanted index, which is clamped: 7 among 3
// rows gives 2, and an empty set gives 0 with no current row. It must follow a change to `shown`,
// `cells` or the state, because `current` is a raw pointer into `cells` or `edited`. Both flags
// are cleared while there are rows, so a caller sets its own afterwards.
void TDataSet::SetPosition(int wanted)
{
    position = std::max(0, std::min(wanted, RecordCount() - 1));
    current = shown.empty() ? nullptr : Editing() ? edited.data() : Cells(shown[position]);
    bof = eof = shown.empty();
}

int TDataSet::PositionOf(int row) const
{
    // Rows that were neither sorted nor filtered sit at the index equal to their number, which
    // spares the search.
    if (row >= 0 && row < RecordCount() && shown[row] == row)
        return row;
    const auto found = std::ranges::find(shown, row);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

void TDataSet::BeginScroll()
{
    CheckBrowseMode();
    BeforeScroll(*this);
    CheckBrowseMode(); // the handler may have started an edit
}

void TDataSet::EndScroll()
{
    Notify(DataEvent::Scroll);
    AfterScroll(*this);
}

void TDataSet::First()
{
    BeginScroll();
    SetPosition(0);
    bof = true;
    EndScroll();
}

void TDataSet::Last()
{
    BeginScroll();
    SetPosition(RecordCount());
    eof = true;
    EndScroll();
}

void TDataSet::MoveBy(int distance)
{
    BeginScroll();
    // Tested after BeginScroll(), whose handlers may have moved the cursor themselves.
    if (distance == 0 || (distance > 0 ? eof : bof))
        return;
    const int wanted = position + distance;
    SetPosition(wanted);
    // The flags tell that a step went over the edge, not that the cursor is on the outermost row.
    // With 3 rows and the cursor at 2, Next() wants 3, stays at 2 and sets `eof`; from 1 it lands
    // on 2 with `eof` still false, so a walk gets to visit the last row.
    bof |= wanted < 0;
    eof |= wanted >= RecordCount();
    EndScroll();
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

bool TDataSet::Bof() const
{
    return bof;
}

bool TDataSet::Eof() const
{
    return eof;
}

bool TDataSet::IsEmpty() const
{
    return shown.empty();
}

int TDataSet::RecordCount() const
{
    return static_cast<int>(shown.size());
}

int TDataSet::RecNo() const
{
    return shown.empty() ? 0 : position + 1;
}

void TDataSet::SetRecNo(int number)
{
    BeginScroll();
    SetPosition(number - 1);
    EndScroll();
}

TDataSet::Walk TDataSet::begin()
{
    First();
    return {this};
}

bool TDataSet::Locate(const NamedValues& keys, LocateOptions options)
{
    CheckBrowseMode();
    std::vector<int> columns;
    for (const NamedValue& key : keys)
        columns.push_back((*this)[key.name].column);

    // Searches from the first shown row, wherever the cursor is; without keys that first row
    // matches.
    const auto found = std::ranges::find_if(shown, [&](int row) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (!Matches(Cells(row)[columns[i]], keys[i].value, options))
                return false;
        return true;
    });
    return found != shown.end() && GotoBookmark(*found + 1);
}

// The row number plus 1, so that 0 stands for no row and GotoBookmark(0) finds nothing.
TBookmark TDataSet::Bookmark() const
{
    return CurrentRow() + 1;
}

bool TDataSet::GotoBookmark(TBookmark bookmark)
{
    const int row = static_cast<int>(bookmark - 1);
    CheckBrowseMode();
    if (PositionOf(row) < 0)
        return false;
    BeginScroll();
    // Looked up again, because a scroll handler may have reordered the rows since the test.
    SetPosition(PositionOf(row));
    EndScroll();
    return true;
}

Variant TDataSet::ValueAt(int recNo, const TField& field) const
{
    if (recNo < 1 || recNo > RecordCount() || field.column < 0 || &field.set != this)
        return Null;
    // While a row is edited its cells still hold the old values, so the cursor's row is read from
    // `edited`.
    return Editing() && recNo == RecNo() ? edited[field.column] : Cells(shown[recNo - 1])[field.column];
}

TBookmark TDataSet::BookmarkAt(int recNo) const
{
    return recNo < 1 || recNo > RecordCount() ? 0 : shown[recNo - 1] + 1;
}

bool TDataSet::Accepts(int row)
{
    if (removed[row])
        return false;
    if (!filtered && !Ranged())
        return true;
    // Points the fields at this row for the range and filter tests, then back, so the cursor does
    // not move.
    const Temporarily candidate{current, Cells(row)};
    if (!InRange())
        return false;
    if (!filtered)
        return true;
    bool accepted = !filter || filter->Accepts(*this);
    // The handler is asked only about rows that the condition let through.
    if (accepted)
        OnFilterRecord(accepted);
    return accepted;
}

void TDataSet::CollectShownRows()
{
    SortRows(index);
    if (!filtered && !Ranged() && std::find(removed.begin(), removed.end(), true) == removed.end()) {
        shown = order;
        return;
    }
    // Collected apart, so that a filter that raises leaves `shown` as it was.
    std::vector<int> accepted;
    std::ranges::copy_if(order, std::back_inserter(accepted), [this](int row) { return Accepts(row); });
    shown = std::move(accepted);
}

void TDataSet::ShowRows()
{
    // The row is remembered by number, since its index may change. If it is no longer shown, the
    // cursor keeps its index, clamped to the rows that are left.
    const int row = CurrentRow();
    CollectShownRows();
    const int found = PositionOf(row);
    SetPosition(found < 0 ? position : found);
    Notify(DataEvent::Rows);
}

void TDataSet::SetFilter(const QString& condition)
{
    filter = condition.trimmed().isEmpty() ? nullptr : std::make_unique<RowFilter>(condition);
    if (filtered)
        Refilter();
}

void TDataSet::SetFiltered(bool on)
{
    // Turning it on again while it is on filters anew, which picks up a changed OnFilterRecord
    // result; only off to off does nothing.
    if (std::exchange(filtered, on) || on)
        Refilter();
}

bool TDataSet::Filtered() const
{
    return filtered;
}

void TDataSet::Refilter()
{
    if (!Active())
        return;
    CheckBrowseMode();
    ShowRows();
    First();
}

TDataSet::RowOrder TDataSet::OrderBy(const std::vector<SortKey>& keys) const
{
    // Names become column numbers once, so an unknown field raises before the sorting starts.
    std::vector<std::pair<int, bool>> columns;
    for (const SortKey& key : keys)
        columns.emplace_back((*this)[key.field].column, key.descending);
    return [this, columns](int a, int b) {
        for (const auto& [column, descending] : columns)
            if (const int sign = Compare(Cells(a)[column], Cells(b)[column]))
                return descending ? sign > 0 : sign < 0;
        return false;
    };
}

void TDataSet::SortRows(const std::vector<SortKey>& keys)
{
    if (keys.empty())
        return;
    // On a copy, so that values which cannot be compared leave the order whole.
    std::vector<int> sorted = order;
    std::ranges::stable_sort(sorted, OrderBy(keys));
    order = std::move(sorted);
}

void TDataSet::Sort(const std::vector<SortKey>& keys)
{
    CheckBrowseMode();
    SortRows(keys);
    index.clear();
    ShowRows();
}

void TDataSet::SetIndex(const std::vector<SortKey>& keys)
{
    if (Active())
        Sort(keys);
    // Assigned last, because Sort() clears the index. A closed set only remembers the keys.
    index = keys;
}

// Needs the new values in `cells` already. With keys 10, 20, 30, changing 20 to 25 leaves the row
// where it is; changing it to 40 finds 30 out of order after it and moves the row to the end, with
// `position` following to 2.
void TDataSet::MoveCurrentRowToItsPlace()
{
    const int row = CurrentRow();
    const RowOrder before = OrderBy(index);
    const auto place = [&](std::vector<int>& rows) {
        auto at = rows.erase(std::ranges::find(rows, row));
        // A row that is still in order keeps its place among its equals, so that a walk that edits goes on from there.
        if ((at != rows.begin() && before(row, at[-1])) || (at != rows.end() && before(*at, row)))
            at = std::ranges::upper_bound(rows, row, before);
        at = rows.insert(at, row);
        return static_cast<int>(at - rows.begin());
    };
    place(order);
    position = place(shown);
}
