// The SQL text that would store the MDF-e engine's data sets in a relational database, one table per data set, and
// read them back. The statements are PostgreSQL's; nothing here runs them.
#pragma once

#include "componentes/mdfe/MDFeXsd.h"

namespace mdfe {

/// The paging, filter and relations of a load.
class TKitMDFeConvertSQLOptions {
public:
    int Start = 0;
    /// 0 or less: no paging.
    int Limit = 0;
    /// The main query's condition, or the argument text of a function call.
    QString Filter;
    QString Order;
    /// The main query calls a set-returning function named like the main table.
    bool IsFunction = false;

    /// The main query's select list, one entry a line; empty: every data field of the main table.
    TStringList& Fields() { return *fields; }
    void SetFields(std::unique_ptr<TStringList> list) { fields = std::move(list); }
    /// Related groups to load: a group name, or a group name, "=" and its select list.
    TStringList& Relationships() { return *relationships; }
    void SetRelationships(std::unique_ptr<TStringList> list) { relationships = std::move(list); }

private:
    std::unique_ptr<TStringList> fields = std::make_unique<TStringList>();
    std::unique_ptr<TStringList> relationships = std::make_unique<TStringList>();
};

class TKitMDFeSQLFactory {
public:
    /// Not owned. Reading it while unset raises.
    TKitMDFeConvertSQLOptions& Options() const;
    void SetOptions(TKitMDFeConvertSQLOptions* options) { this->options = options; }
    QString MainQuery() const { return mainQuery; }
    /// One line a related group: its name = its query, whose master key is the parameter :MASTER_HANDLE.
    const TStringList& SubQueries() const { return subQueries; }

    /// The query of the main group, the second data set of the list, and those of the related groups.
    void GetLoadQueries(const TKitMDFeCustomXsdDataset& aXsdDS);
    /// Stores the current record: a record being inserted, or one without a key, is inserted (its key from the
    /// table's default), any other updated by its key. A pair of an associative data set is inserted unless stored
    /// already, its keys the parameters :HANDLE_ and each group's name. Followed by a line break; empty when there is
    /// no record.
    QString GetSaveQuery(const TKitXSDMDFeClientDataSet& aDataset) const;
    /// Deletes the current record by its key, empty when there is none; of an associative data set, every pair of the
    /// main table's record given as the parameter :HANDLE_ and the main table's name.
    QString GetDeleteQuery(const TKitXSDMDFeClientDataSet& aDataset, const QString& aMainTable) const;

private:
    TKitMDFeConvertSQLOptions* options = nullptr;
    QString mainQuery;
    TStringList subQueries;
};

/// The column that stores the field: its name with "XSDDS_ID" as "HANDLE".
QString ColunaDoCampo(const QString& fieldName);
/// The field's value as a literal: quoted, with backslashes in escape strings; NULL for an empty number or date.
QString LiteralDoCampo(const TField& field);

} // namespace mdfe
