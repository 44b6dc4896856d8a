// Whole tables and stored routines, reached by name.
#pragma once

#include "platform/data/Query.h"

/// Every row and column of a table, in key order. Posted and deleted rows are written back by their key.
class TTable : public TQuery {
public:
    TTable(TComponent* owner, const QString& table, const QStringList& keys, TDatabase& database = DefaultDatabase());

    /// Goes to the row with these values of the keys.
    bool FindKey(const std::vector<Variant>& values);

private:
    ResultSet Fetch() override;

    QString table;
    QStringList keys;
};

/// A call with named arguments. After ExecSQL(), Param() gives the OUT values, and a function's result as "RESULT".
class TStoredProc : public TQuery {
public:
    enum Kind { Procedure, Function };

    TStoredProc(TComponent* owner, const QString& routine, const QStringList& arguments, Kind kind = Procedure,
                TDatabase& database = DefaultDatabase());
};
