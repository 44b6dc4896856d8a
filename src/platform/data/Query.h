// A data set over an SQL statement.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/SqlText.h"

/// The statements that write a query's changed rows. ":X" is field X of the row, ":OLD_X" its old value.
struct TUpdateSQL {
    QString InsertSQL;
    QString ModifySQL;
    QString DeleteSQL;
};

/// The usual three statements for a table: `columns` are written, `keys` are inserted and find the row.
TUpdateSQL UpdateTable(const QString& table, const QStringList& keys, const QStringList& columns);

class TQuery : public TDataSet {
public:
    explicit TQuery(TComponent* owner = nullptr, TDatabase& database = DefaultDatabase());
    TQuery(TComponent* owner, const SqlText& sql, TDatabase& database = DefaultDatabase());
    explicit TQuery(const SqlText& sql, TDatabase& database = DefaultDatabase());
    explicit TQuery(const QString& sql, TDatabase& database = DefaultDatabase());
    ~TQuery() override;

    TDatabase& Database() const;

    /// Changing the text closes the query. Parameters keep their values.
    const QString& SQL() const;
    void SetSQL(const QString& sql);
    void AddSQL(const QString& line);
    /// Replaces every occurrence of a marker such as "/*FILTRO*/".
    void ReplaceSQL(const QString& marker, const QString& text);

    /// A parameter's value, to set or, after a block has run, to read. An unknown name raises.
    Variant& Param(const QString& name);
    bool HasParam(const QString& name) const;
    void SetParams(const NamedValues& values);

    /// Closes, sets the parameters given, and opens.
    TQuery& Reopen(const NamedValues& values = {});
    /// Runs a statement or a block; returns the number of rows changed.
    qint64 ExecSQL(const NamedValues& values = {});

    /// Follows the master's current row, which gives the parameters of the same names; a new row inherits them.
    void SetMaster(TDataSet* master);

    /// With cached updates, posted and deleted rows wait until ApplyUpdates() writes them through UpdateObject.
    bool CachedUpdates = false;
    TUpdateSQL UpdateObject;
    bool UpdatesPending() const;
    void ApplyUpdates();
    /// Forgets the applied changes, once the transaction has committed.
    void CommitUpdates();
    void CancelUpdates();
};

/// Runs a statement or a block once; returns the number of rows changed.
qint64 ExecSQL(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());

/// The first column of the first row, or Null.
Variant SelectValue(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());
