/*
 * Feeds rows held in memory into the data set's open cycle and narrows them to a master's current
 * row. Columns outlive closing, while loaded cells are handed over once. The master-detail setters
 * and the link's events all end in FollowMaster(), which stores the wanted key; InRange() tests
 * rows against that key and InitNewRow() writes it into new ones.
 */
#include "platform/data/MemoryTable.h"

#include "platform/core/Text.h"
#include "platform/data/DataSource.h"

TMemoryTable::TMemoryTable(TComponent* owner, std::vector<ColumnInfo> columns)
    : TDataSet(owner), columns(std::move(columns))
{
    // The parameter of the same name has been moved from, hence this->.
    for (const ColumnInfo& column : this->columns)
        Field(column.name);
}

TMemoryTable::~TMemoryTable() = default;

ResultSet TMemoryTable::Fetch()
{
    // Leaves cellsToLoad empty, so a later opening starts without rows unless LoadFrom() filled it
    // again.
    return {columns, std::exchange(cellsToLoad, {})};
}

void TMemoryTable::AddColumn(const ColumnInfo& column)
{
    columns.push_back(column);
    Field(column.name);
}

void TMemoryTable::SetColumnSize(const QString& name, int size)
{
    for (ColumnInfo& column : columns)
        if (SameText(column.name, name))
            column.size = size;
}

void TMemoryTable::AppendRecord(const NamedValues& values)
{
    Open();
    Append();
    try {
        for (const auto& [name, value] : values)
            (*this)[name] = value;
        Post();
    } catch (...) {
        // A refused value or a failed Post() must not leave the half-made row behind.
        Cancel();
        throw;
    }
}

void TMemoryTable::EmptyTable()
{
    if (Active())
        RemoveAllRows();
}

void TMemoryTable::LoadFrom(TDataSet& source)
{
    // Everything is copied before Close(), as closing drops this table's rows and the source may
    // be this very table. Cells lie row by row: with 3 columns, row 2 starts at index 3.
    ResultSet copy;
    for (const TField* field : source.Fields())
        copy.columns.push_back({field->FieldName(), field->DataType(), field->Size()});
    for (int row = 1; row <= source.RecordCount(); ++row)
        for (const TField* field : source.Fields())
            copy.cells.push_back(source.ValueAt(row, *field));

    Close();
    columns = std::move(copy.columns);
    cellsToLoad = std::move(copy.cells);
    Open();
}

void TMemoryTable::SetMasterSource(TDataSource* source)
{
    masterSource = source;
    master.reset();
    if (source) {
        master = std::make_unique<DataLink>();
        master->Attach(source);
        master->OnActiveChanged = master->OnDataSetChanged = master->OnScrolled = {this, &TMemoryTable::FollowMaster};
        master->OnFieldChanged = [this](TField&) { FollowMaster(); };
    }
    FollowMaster();
}

void TMemoryTable::SetMasterFields(const QString& names)
{
    masterFields = names.split(';', Qt::SkipEmptyParts);
    FollowMaster();
}

void TMemoryTable::SetIndexFieldNames(const QString& names)
{
    indexFields = names.split(';', Qt::SkipEmptyParts);
    FollowMaster();
}

std::optional<std::vector<Variant>> TMemoryTable::MasterKey() const
{
    // Surplus index fields are allowed and ignored: with two master fields and three index fields,
    // the first two are compared.
    if (!master || !master->Active() || masterFields.isEmpty() || indexFields.size() < masterFields.size())
        return std::nullopt;
    std::vector<Variant> key;
    for (const QString& name : masterFields)
        key.push_back((*master->DataSet())[name].Value());
    return key;
}

void TMemoryTable::FollowMaster()
{
    auto key = MasterKey();
    keyFields.clear();
    if (key)
        for (int i = 0; i < masterFields.size(); ++i)
            keyFields.push_back(&(*this)[indexFields[i]]);
    // A master event that leaves the key as it was causes no refiltering.
    if (key == followed)
        return;
    followed = std::move(key);
    Refilter();
}

bool TMemoryTable::Ranged() const
{
    return followed.has_value();
}

bool TMemoryTable::InRange() const
{
    for (size_t i = 0; i < keyFields.size(); ++i) {
        const Variant value = keyFields[i]->Value();
        const Variant& wanted = (*followed)[i];
        // Two nulls match, a null and a value do not, and Compare() is called with real values
        // only.
        if (value.IsNull() != wanted.IsNull() || (!value.IsNull() && Compare(value, wanted) != 0))
            return false;
    }
    return true;
}

void TMemoryTable::InitNewRow()
{
    if (followed)
        for (size_t i = 0; i < keyFields.size(); ++i)
            (*this)[indexFields[int(i)]] = (*followed)[i];
}
