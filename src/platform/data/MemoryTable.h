// A data set that lives in memory.
#pragma once

#include "platform/data/DataSet.h"

class TMemoryTable : public TDataSet {
public:
    explicit TMemoryTable(TComponent* owner = nullptr, std::vector<ColumnInfo> columns = {});

    void AddColumn(const ColumnInfo& column);
    /// Appends and posts one row.
    void AppendRecord(const NamedValues& values);
    void EmptyTable();
    /// Takes the columns and rows of another set.
    void LoadFrom(TDataSet& source);
};
