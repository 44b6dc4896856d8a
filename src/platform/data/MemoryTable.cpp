#include "platform/data/MemoryTable.h"

TMemoryTable::TMemoryTable(TComponent* owner, std::vector<ColumnInfo> columns)
    : TDataSet(owner), columns(std::move(columns))
{
    for (const ColumnInfo& column : this->columns)
        Field(column.name);
}

ResultSet TMemoryTable::Fetch()
{
    return {columns, std::exchange(cellsToLoad, {})};
}

void TMemoryTable::AddColumn(const ColumnInfo& column)
{
    columns.push_back(column);
    Field(column.name);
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
