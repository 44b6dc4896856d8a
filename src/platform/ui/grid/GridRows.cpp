/*
 * Works out which records of a grid's data set are shown, in what order, and on which screen
 * lines. Shown, Lines, LineOf and the member Total first run Update, which rebuilds only after
 * Invalidate or when the record count differs. A rebuild filters, then sorts, then lays out group
 * headings, rows and unfolded details. Record numbers start at 1, while positions and line indexes
 * start at 0.
 */
#include "platform/ui/grid/GridRows.h"

#include "platform/core/Text.h"
#include "platform/ui/grid/GridState.h"

#include <numeric>

namespace {

// People expect "Água" beside "agua", and both before "Boi".
Variant SortValue(Variant value)
{
    // BuildLines compares groups by this value too, so "Água" and "agua" fall under one heading.
    return value.Type() == Variant::Kind::String ? Variant(UpperCase(StripAccents(value.AsString()))) : value;
}

Variant Summarize(const GridColumn& column, std::size_t count, const auto& valueAt)
{
    // Counts rows, not values: a row with a null cell counts as well.
    if (column.Has(Col::Count))
        return count;

    // Nulls are skipped, so the result is null when there are no rows or none has a value.
    if (column.Has(Col::Min)) {
        Variant least;
        for (std::size_t i = 0; i < count; ++i)
            if (const Variant value = valueAt(i); !value.IsNull() && (least.IsNull() || Compare(value, least) < 0))
                least = value;
        return least;
    }

    long double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += valueAt(i).AsFloat();
    // Rules compare totals, so 0.1 + 0.2 must be 0.3.
    constexpr long double Grain = 1e8;
    return static_cast<double>(std::round(sum * Grain) / Grain);
}

} // namespace

void GridRows::Invalidate()
{
    // Only a mark: however many changes come in a row, the next getter rebuilds once.
    stale = true;
    totals.clear();
}

const std::vector<int>& GridRows::Shown()
{
    Update();
    return shown;
}

const std::vector<GridLine>& GridRows::Lines()
{
    Update();
    return lines;
}

int GridRows::PositionOf(int recNo)
{
    const auto found = std::ranges::find(Shown(), recNo);
    return found == shown.end() ? -1 : int(found - shown.begin());
}

int GridRows::LineOf(int recNo)
{
    Update();
    // Record 0, which means no current record, gives -1, and so does a row that was filtered out.
    return recNo >= 1 && recNo <= recordCount ? lineOfRecord[recNo - 1] : -1;
}

Variant GridRows::Total(const GridColumn& column)
{
    Update();
    const TField* field = column.Field();
    if (!field)
        return {};
    // Kept by column address, over the shown rows only.
    if (!totals.contains(&column)) {
        const TDataSet& set = *grid.OpenSet();
        totals[&column] = Summarize(column, shown.size(), [&](std::size_t i) { return set.ValueAt(shown[i], *field); });
    }
    return totals[&column];
}

Variant GridRows::Total(const GridColumn& column, const CopiedRows& rows)
{
    const TField* field = column.Field();
    if (!field)
        return {};
    return Summarize(column, rows.size(),
                     [&](std::size_t i) { return GridRow(field->DataSet(), rows[i].data())[column]; });
}

QStringList GridRows::Texts(const GridColumn& column, int limit) const
{
    const TField* field = column.Field();
    QHash<QString, Variant> values;
    // Keyed by text, so equal texts take one place towards the limit.
    for (int recNo = 1; field && recNo <= field->DataSet().RecordCount() && values.size() < limit; ++recNo) {
        const Variant value = field->DataSet().ValueAt(recNo, *field);
        values.insert(column.TextOf(value), SortValue(value));
    }
    QStringList texts = values.keys();
    std::ranges::sort(texts, [&](const QString& a, const QString& b) { return Compare(values[a], values[b]) < 0; });
    return texts;
}

void GridRows::Update()
{
    const TDataSet* set = grid.OpenSet();
    const int count = set ? set->RecordCount() : 0;
    // The count reveals added or deleted records, but a change that keeps the count needs
    // Invalidate.
    if (!stale && count == recordCount)
        return;

    stale = false;
    recordCount = count;
    totals.clear();
    lines.clear();
    lineOfRecord.assign(count, -1);
    shown.resize(count);
    std::iota(shown.begin(), shown.end(), 1);
    if (count == 0)
        return;

    // A new row has no values yet to be filtered or sorted by: it waits at the end.
    const bool holdsNewRow = set->Inserting() && (!filters.empty() || !sortKeys.empty() || grid.GroupColumn());
    // Taken out before Filter and put back after Sort, so neither of them ever sees the new row.
    if (holdsNewRow)
        std::erase(shown, set->RecNo());
    Filter(*set);
    Sort(*set);
    if (holdsNewRow)
        shown.push_back(set->RecNo());
    BuildLines(*set);
}

void GridRows::Filter(const TDataSet& set)
{
    // A row must pass every filter whose column has a field, and it is matched by its displayed
    // text.
    for (const auto& filter : filters) {
        if (const TField* field = filter.first->Field())
            std::erase_if(shown, [&](int recNo) {
                return !filter.second.contains(filter.first->TextOf(set.ValueAt(recNo, *field)));
            });
    }
}

void GridRows::Sort(const TDataSet& set)
{
    // The group column sorts first, because BuildLines starts a heading wherever the value changes
    // and needs equal values side by side.
    std::vector<SortKey> keys = sortKeys;
    if (const GridColumn* group = grid.GroupColumn())
        keys.insert(keys.begin(), {group->FieldName()});

    // One stable pass for each key, from the last to the first.
    std::vector<Variant> values(keys.empty() ? 0 : recordCount + 1);
    // With keys city and name, rows are sorted by name, then by city, and equal cities keep their
    // name order.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const TField* field = set.FindField(key->field);
        if (!field)
            continue;
        for (const int recNo : shown)
            values[recNo] = SortValue(set.ValueAt(recNo, *field));
        const int sign = key->descending ? -1 : 1;
        std::ranges::stable_sort(shown, [&](int a, int b) { return sign * Compare(values[a], values[b]) < 0; });
    }
}

void GridRows::BuildLines(const TDataSet& set)
{
    const GridColumn* group = grid.GroupColumn();
    std::optional<Variant> groupValue;
    lines.reserve(shown.size());
    for (const int recNo : shown) {
        if (group) {
            const Variant value = SortValue(GridRow(set, recNo)[*group]);
            // groupValue is empty only before the first row, so a first group whose value is null
            // still gets a heading.
            if (!groupValue || !(value == *groupValue))
                lines.push_back({GridLine::Group, recNo});
            groupValue = value;
        }
        lineOfRecord[recNo - 1] = int(lines.size());
        lines.push_back({GridLine::Row, recNo});
        if (!unfolded.empty())
            AddDetailLines(set, recNo);
    }
}

void GridRows::AddDetailLines(const TDataSet& set, int recNo)
{
    const auto details = unfolded.find(set.BookmarkAt(recNo));
    if (details == unfolded.end() || !grid.Detail())
        return;
    // A master without details still gets this line, so unfolding it shows something.
    lines.push_back({GridLine::DetailTitles, recNo});
    for (int i = 0; i < std::ssize(details->second); ++i)
        lines.push_back({GridLine::DetailRow, recNo, i});
    if (grid.Detail()->HasFooter())
        lines.push_back({GridLine::DetailFooter, recNo});
}
