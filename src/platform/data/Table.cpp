/*
 * Puts together the SQL text that TQuery then runs: an ordered select over a whole table, or a
 * block that calls a routine. Names go into the text as given, so they must be valid identifiers,
 * and a table needs at least one key for its ORDER BY.
 */
#include "platform/data/Table.h"

TTable::TTable(TComponent* owner, const QString& table, const QStringList& keys, TDatabase& database)
    : TQuery(owner, database), table(table), keys(keys)
{
    Name = table;
    SetSQL("SELECT * FROM " + table + " ORDER BY " + keys.join(", "));
}

ResultSet TTable::Fetch()
{
    ResultSet result = TQuery::Fetch();
    QStringList columns;
    for (const ColumnInfo& column : result.columns)
        columns << column.name;
    // The column names are known only from the result, so each fetch builds the write-back
    // statements anew.
    UpdateObject = UpdateTable(table, keys, columns);
    return result;
}

bool TTable::FindKey(const std::vector<Variant>& values)
{
    NamedValues wanted;
    // Values pair with keys by position; fewer values than keys search by the leading keys alone.
    for (size_t i = 0; i < values.size(); ++i)
        wanted.push_back({keys.value(i), values[i]});
    return Locate(wanted);
}

TStoredProc::TStoredProc(TComponent* owner, const QString& routine, const QStringList& arguments, Kind kind,
                         TDatabase& database)
    : TQuery(owner, database)
{
    QStringList named;
    for (const QString& argument : arguments)
        named << argument + " => :" + argument;
    // A function F with argument ID becomes "BEGIN :RESULT := F(ID => :ID); END;".
    const QString call = named.isEmpty() ? routine : routine + '(' + named.join(", ") + ')';
    Name = routine;
    SetSQL(QString(kind == Function ? "BEGIN :RESULT := %1; END;" : "BEGIN %1; END;").arg(call));
}
