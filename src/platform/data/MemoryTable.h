// A data set that lives in memory.
#pragma once

#include "platform/data/DataSet.h"

class DataLink;
class TDataSource;

class TMemoryTable : public TDataSet {
public:
    explicit TMemoryTable(TComponent* owner = nullptr, std::vector<ColumnInfo> columns = {});
    ~TMemoryTable() override;

    /// Takes effect when the table is next opened. Closing the table drops its rows.
    void AddColumn(const ColumnInfo& column);
    /// A text column's width; it too takes effect when the table is next opened.
    void SetColumnSize(const QString& name, int size);
    /// Appends and posts one row, opening the table if need be.
    void AppendRecord(const NamedValues& values);
    void EmptyTable();
    /// Takes the columns and rows of another set.
    void LoadFrom(TDataSet& source);

    /// A detail shows only its rows whose index fields hold the master fields' values of the master's current row,
    /// follows the master as it moves, and gives a new row those values. Names are separated by ";".
    void SetMasterSource(TDataSource* source);
    void SetMasterFields(const QString& names);
    void SetIndexFieldNames(const QString& names);
    TDataSource* MasterSource() const { return masterSource; }
    QString MasterFields() const { return masterFields.join(';'); }
    QString IndexFieldNames() const { return indexFields.join(';'); }

protected:
    /// Gives a detail's new row its master's key.
    void InitNewRow() override;

private:
    ResultSet Fetch() override;
    bool InRange() const override;
    bool Ranged() const override;

    /// The master's key, or nothing while there is no active master or fewer index fields than master fields.
    std::optional<std::vector<Variant>> MasterKey() const;
    void FollowMaster();

    std::vector<ColumnInfo> columns;
    QList<Variant> cellsToLoad;

    TDataSource* masterSource = nullptr;
    std::unique_ptr<DataLink> master;
    QStringList masterFields, indexFields;
    std::optional<std::vector<Variant>> followed;
    std::vector<const TField*> keyFields; ///< of this set, one for each master field
};
