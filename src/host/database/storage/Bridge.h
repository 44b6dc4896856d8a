// Values and functions as SQLite sees them. A date is a blob of "D" and its seconds, so that it sorts properly and is
// known for a date wherever it goes; a real blob starts with "B".
#pragma once

#include "host/database/storage/Store.h"

struct sqlite3_value;

namespace db {

QByteArray Tagged(const Variant& dateOrBlob);
Variant FromSqlite(sqlite3_value* value);

/// Registers each built-in function as "f:NAME", and:
///   calc(a, '+', b, '*', c...)   arithmetic, from left to right
///   conv(value, type[, scale])   conversion to a Type
///   call(n, ...)                 a callback of the running statement
///   cell(row, column)            a value that a table function piped
///   only(value)                  aggregate: the value of the one row
///   summed(value)                aggregate: the decimal sum
///   gather(what, order, value, separator, keys...)   the aggregates that need all their rows
/// and the collation by which ORDER BY, MIN and MAX compare texts.
void RegisterFunctions(sqlite3* connection, Store& store);

inline constexpr char SortOrder[] = "ORACLE";
/// What follows a value that ORDER BY, MIN or MAX compares: only texts take it.
inline const QString InSortOrder = QString(" COLLATE ") + SortOrder;

} // namespace db
