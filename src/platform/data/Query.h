// A data set over an SQL statement.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/SqlText.h"

class UpdateCache;

/// The statements that write a query's changed rows. ":X" is field X of the row, ":OLD_X" its old value.
/// A change whose statement is blank stays in memory.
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
    /// Says what a parameter holds, for a BLOB, a CLOB or an OUT value.
    void SetParamType(const QString& name, FieldType type);
    /// Those of the present text, in order of first appearance.
    const std::vector<Binding>& Params() const;

    /// Closes, sets the parameters given, and opens.
    TQuery& Reopen(const NamedValues& values = {});
    /// Runs a statement or a block; returns the number of rows changed.
    qint64 ExecSQL(const NamedValues& values = {});

    /// Follows the master's current row, which gives the parameters of the same names; a new row inherits them.
    /// Those named in `apart` keep the values given to the query itself.
    void SetMaster(TDataSet* master, const QStringList& apart = {});

    /// With cached updates, posted and deleted rows wait until ApplyUpdates() writes them through UpdateObject.
    /// Without, they are written at once.
    bool CachedUpdates = false;
    TUpdateSQL UpdateObject;
    /// Whether a posted or deleted row is still to be written; the row being edited does not count.
    bool UpdatesPending() const;
    /// Posts, then writes each pending row once. A rollback makes the rows pending again.
    void ApplyUpdates();
    /// Forgets the applied changes, once the transaction has committed.
    void CommitUpdates();
    /// Cancels the edit, and puts the rows back as they were last committed.
    void CancelUpdates();
    /// Reads the current row again through the query's own statement, found by the fields whose old values the delete
    /// statement (or else the modify statement) finds it by, so that what the database and the statement derive, such
    /// as a name, a situation or a balance, shows as a new search would show it. Returns false, and changes nothing,
    /// while the row is being edited or has changes to write, when there is no such key, or when the statement no
    /// longer yields the row.
    bool RefreshRecord();

protected:
    ResultSet Fetch() override;

private:
    friend class TDatabase;

    void Closed() override;
    void InitNewRow() override;
    void Store(int row, const Row& before, const Row& after) override;
    const Row* OriginalRow(int row) const override;
    QString Describe() const override;

    Binding& ParamBinding(const QString& name);
    Statement& Prepared();
    void Disconnect();
    bool TakeParamsFromMaster();
    /// The master's field that gives a parameter its value, or null.
    const TField* FromMaster(const QString& param) const;
    void FollowMaster();
    void Write(const Row& before, const Row& after);
    Binding RowBinding(const QString& name, const Row& before, const Row& after);
    void TransactionEnded(bool committed);
    QStringList RowKey() const;
    void SettleUnlessInTransaction();

    Watched<TDatabase> database;
    QString text;
    std::vector<Binding> params;
    std::vector<Binding> formerParams; ///< of earlier texts, in case their names come back
    std::unique_ptr<Statement> statement;
    QString preparedText;
    std::unique_ptr<DataLink> master;
    QStringList apartFromMaster;
    std::unique_ptr<UpdateCache> cache;
};

/// Runs a statement or a block once; returns the number of rows changed.
qint64 ExecSQL(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());

/// What a column holds, as a field over it learns it: "SCHEMA.TABLE.COLUMN".
ColumnInfo ColumnOf(const QString& column, TDatabase& database = DefaultDatabase());

/// The first column of the first row, or Null.
Variant SelectValue(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());
