// A data set that lives in memory.
#pragma once

#include "platform/data/DataSet.h"

class TMemoryTable : public TDataSet {
public:
    explicit TMemoryTable(TComponent* owner = nullptr, std::vector<ColumnInfo> columns = {});

    /// Takes effect when the table is next opened. Closing the table drops its rows.
    void AddColumn(const ColumnInfo& column);
    /// Appends and posts one row, opening the table if need be.
    void AppendRecord(const NamedValues& values);
    void EmptyTable();
    /// Takes the columns and rows of another set.
    void LoadFrom(TDataSet& source);

private:
    ResultSet Fetch() override;

    std::vector<ColumnInfo> columns;
    QList<Variant> cellsToLoad;
};
