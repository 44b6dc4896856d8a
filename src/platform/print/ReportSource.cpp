/*
 * Gives a report one way to walk rows, whether they come from a data set or from nested tables of
 * plain values. A data set source moves the set's own cursor and restores it in End. Table sources
 * keep an index of their own and share the outermost table; a detail source finds its rows through
 * its master's current row, so the master must stand on that row before the detail begins. Collect
 * builds one such source per table name.
 */
#include "platform/print/ReportSource.h"

#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace {

class DataSetSource : public ReportSource {
public:
    // The set is held by reference, so it must outlive the source.
    explicit DataSetSource(TDataSet& set) : set(set) {}

    const void* Identity() const override { return &set; }

    void Begin() override
    {
        set.Open();
        // The bookmark is taken before First moves the cursor, and only if there is a row to mark;
        // otherwise End has nothing to go back to.
        start = set.IsEmpty() ? std::nullopt : std::optional(set.Bookmark());
        set.First();
    }

    void End() override
    {
        if (start && set.Active())
            set.GotoBookmark(*start);
    }

    bool IsEmpty() const override { return set.IsEmpty(); }

    bool Next() override
    {
        set.Next();
        return !set.Eof();
    }

    void Prior() override { set.Prior(); }

    bool Has(const QString& field) const override { return Opened().FindField(field); }
    Variant Value(const QString& field) const override { return Opened()[field].Value(); }
    QString Text(const QString& field) const override { return Opened()[field].DisplayText(); }

private:
    // A source that is only read by name has no pass of its own to open it.
    TDataSet& Opened() const
    {
        set.Open();
        return set;
    }

    TDataSet& set;
    std::optional<TBookmark> start;
};

bool Named(const std::pair<QString, Variant>& field, const QString& name)
{
    return field.first.size() == name.size() && field.first.compare(name, Qt::CaseInsensitive) == 0;
}

class TableSource : public ReportSource {
public:
    TableSource(std::shared_ptr<const ReportTable> root, std::shared_ptr<const TableSource> master, QString name)
        : root(std::move(root)), master(std::move(master)), name(std::move(name))
    {}

    void Begin() override { index = 0; }
    void End() override { index = 0; }
    bool IsEmpty() const override { return !Row(0); }

    bool Next() override
    {
        // Looked up before the index moves, so that after the last row Value still reads that row.
        if (!Row(index + 1))
            return false;
        ++index;
        return true;
    }

    void Prior() override { --index; }

    bool Has(const QString& field) const override
    {
        // Asked for every value that a band shows: each name as written is put in capitals once.
        const auto known = asked.constFind(field);
        // The answer is kept for good, so `fields` has to be complete before the first call;
        // Collect fills it before the sources are handed out.
        if (known != asked.constEnd())
            return *known;
        return *asked.insert(field, fields.contains(field.toUpper()));
    }

    Variant Value(const QString& field) const override
    {
        const ReportRow* row = Row(index);
        if (!row)
            return Null;
        // The rows of a table mostly hold their fields in one order: where a name was found is looked at first.
        // Where a row names a field twice, the first of the two counts, and every search starts from the first field.
        size_t& hint = hints[field];
        if (!twiceNamed && hint < row->Fields.size() && Named(row->Fields[hint], field))
            return row->Fields[hint].second;
        const auto found = std::ranges::find_if(row->Fields, [&](const auto& each) { return Named(each, field); });
        if (found == row->Fields.end())
            return Null;
        hint = size_t(found - row->Fields.begin());
        return found->second;
    }

    QString Text(const QString& field) const override { return Value(field).AsString(); }
    bool TextIsValue() const override { return true; }
    bool XmlNumbers() const override { return root->XmlNumbers; }

    QSet<QString> fields; // of any row, in capitals
    bool twiceNamed = false;

private:
    const ReportTable* Table() const
    {
        if (!master)
            return root.get();
        // Asked for at each value: the answer stands while the master stays on its row.
        const ReportRow* row = master->Row(master->index);
        // Rows are compared by address, which works because the shared table is const and its rows
        // do not move. Without a master row there is no table, and the source is empty. The index
        // does not follow the master: Begin sets it back to 0.
        if (row == masterRow && row)
            return table;
        masterRow = row;
        table = nullptr;
        if (row)
            for (const ReportTable& detail : row->Details)
                if (SameText(detail.Name, name)) {
                    table = &detail;
                    break;
                }
        return table;
    }

    const ReportRow* Row(size_t number) const
    {
        const ReportTable* table = Table();
        return table && number < table->Rows.size() ? &table->Rows[number] : nullptr;
    }

    std::shared_ptr<const ReportTable> root;
    std::shared_ptr<const TableSource> master;
    QString name;
    size_t index = 0;
    mutable QHash<QString, size_t> hints;
    mutable QHash<QString, bool> asked;
    mutable const ReportRow* masterRow = nullptr;
    mutable const ReportTable* table = nullptr;
};

using Sources = QHash<QString, std::shared_ptr<ReportSource>>;

void Collect(Sources& sources, const std::shared_ptr<const ReportTable>& root, const ReportTable& table,
             const std::shared_ptr<TableSource>& master)
{
    std::shared_ptr<ReportSource>& entry = sources[table.Name.toUpper()];
    // A detail table turns up again under other rows of its master; the first one creates the
    // source and the later ones add their fields to it.
    if (!entry)
        entry = std::make_shared<TableSource>(root, master, table.Name);
    // A pointer of its own, since the calls below may add to the hash and move what `entry` refers
    // to.
    const auto source = std::static_pointer_cast<TableSource>(entry);

    const ReportRow* previous = nullptr;
    for (const ReportRow& row : table.Rows) {
        // Rows of one table mostly share their names' texts: those are known already.
        const bool same = previous && previous->Fields.size() == row.Fields.size() &&
                          std::ranges::equal(previous->Fields, row.Fields, [](const auto& a, const auto& b) {
                              return a.first.isSharedWith(b.first);
                          });
        if (!same) {
            QSet<QString> names;
            for (const auto& field : row.Fields)
                names.insert(field.first.toUpper());
            // Fewer names than fields means a repeat: "Valor" and "VALOR" are two fields but one
            // name in capitals. Once set by one row, this turns off the hints for the whole
            // source.
            source->twiceNamed = source->twiceNamed || names.size() < qsizetype(row.Fields.size());
            source->fields.unite(names);
        }
        previous = &row;
        for (const ReportTable& detail : row.Details)
            Collect(sources, root, detail, source);
    }
}

} // namespace

std::shared_ptr<ReportSource> ReportSourceOf(TDataSet& dataSet)
{
    return std::make_shared<DataSetSource>(dataSet);
}

Sources ReportSourcesOf(ReportTable table)
{
    // The table is moved to its final place before Collect runs, and each source holds a share of
    // it, so pointers into its rows last as long as the sources.
    const auto root = std::make_shared<const ReportTable>(std::move(table));
    Sources sources;
    Collect(sources, root, *root, nullptr);
    return sources;
}
