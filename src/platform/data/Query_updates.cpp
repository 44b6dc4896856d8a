// Writing a query's changed rows, at once or from the cache.
#include "platform/data/Query.h"

#include "platform/data/Changes.h"
#include "platform/data/SqlScan.h"
#include "platform/data/UpdateCache.h"

// For table T, key ID and column NAME this gives "INSERT INTO T (ID, NAME) VALUES (:ID, :NAME)",
// "UPDATE T SET NAME = :NAME WHERE ID = :OLD_ID" and "DELETE FROM T WHERE ID = :OLD_ID". The old
// key is used in the condition so that a row is found even when its key was edited. Without
// columns the UPDATE sets the keys, as an empty SET list would not be valid SQL.
TUpdateSQL UpdateTable(const QString& table, const QStringList& keys, const QStringList& columns)
{
    const auto each = [](QStringList names, const QString& pattern, const char* separator) {
        for (QString& name : names)
            name = pattern.arg(name);
        return names.join(separator);
    };
    QStringList inserted = keys;
    for (const QString& column : columns)
        if (!keys.contains(column, Qt::CaseInsensitive))
            inserted << column;
    const QString where = " WHERE " + each(keys, "%1 = :OLD_%1", " AND ");

    return {
        "INSERT INTO " + table + " (" + inserted.join(", ") + ") VALUES (" + each(inserted, ":%1", ", ") + ")",
        "UPDATE " + table + " SET " + each(columns.isEmpty() ? keys : columns, "%1 = :%1", ", ") + where,
        "DELETE FROM " + table + where,
    };
}

Binding TQuery::RowBinding(const QString& name, const Row& before, const Row& after)
{
    // A field whose real name starts with OLD_ wins over the prefix. Otherwise :OLD_ID means the
    // value of field ID before the change.
    const bool old = !FindField(name) && name.startsWith("OLD_", Qt::CaseInsensitive);
    // A name that is no field and has no prefix may still be a parameter of the query itself, and
    // then takes its value from there.
    if (!old && !FindField(name) && HasParam(name))
        return ParamBinding(name);

    TField& field = (*this)[old ? name.mid(4) : name];
    // A deleted row has no new values, so its plain names read the old ones. An inserted row has
    // no old values, so its OLD_ names become Null, still with the field's type.
    const Row& values = old || after.empty() ? before : after;
    const auto column = std::ranges::find(Fields(), &field) - Fields().begin();
    return {name, values.empty() ? Null : values[column], field.DataType()};
}

// An empty `before` means an insert, an empty `after` a delete, and both empty a row that was
// added and removed before it was ever written, for which there is nothing to do.
void TQuery::Write(const Row& before, const Row& after)
{
    if (before.empty() && after.empty())
        return;
    const QString& sql = before.empty()  ? UpdateObject.InsertSQL
                         : after.empty() ? UpdateObject.DeleteSQL
                                         : UpdateObject.ModifySQL;
    // Also empty for a statement made only of blanks and comments, which then counts as blank.
    const QString keyword = FirstKeyword(sql);
    if (keyword.isEmpty())
        return;

    std::vector<Binding> bindings;
    for (const QString& name : ParameterNames(sql))
        bindings.push_back(RowBinding(name, before, after));
    const qint64 changed =
        InWordsOnError([&] { return Database().Handle().Prepare(SessionText(sql))->Execute(bindings); });
    TableChanges::Ran(Database().Handle(), sql, Database().InTransaction());
    // Only an UPDATE must hit a row. A DELETE that finds none passes, since the row is gone either
    // way, and so does a block.
    if (changed == 0 && keyword == "UPDATE")
        Fail("o registro não foi gravado, pois foi alterado ou excluído por outro usuário.");
}

void TQuery::Store(int row, const Row& before, const Row& after)
{
    if (!CachedUpdates)
        return Write(before, after);
    if (!cache)
        cache = std::make_unique<UpdateCache>();
    // Only the old values are handed over. ApplyUpdates reads the new ones from the data set when
    // it writes, so several edits of a row end in one statement.
    cache->Record(row, before);
}

const TDataSet::Row* TQuery::OriginalRow(int row) const
{
    const UpdateCache::Change* change = cache ? cache->Find(row) : nullptr;
    return change ? &change->read : nullptr;
}

void TQuery::Closed()
{
    // Changes are kept by row number, which means nothing once the rows are gone; those not yet
    // applied are dropped with them.
    cache.reset();
}

void TQuery::TransactionEnded(bool committed)
{
    if (cache)
        cache->TransactionEnded(committed);
}

void TQuery::SettleUnlessInTransaction()
{
    // With no transaction open each statement has already committed by itself, so the cache is
    // told of a commit here.
    if (!Database().InTransaction())
        TransactionEnded(true);
}

bool TQuery::UpdatesPending() const
{
    return cache && std::ranges::any_of(cache->Changes(), [](const auto& entry) { return entry.second.pending; });
}

void TQuery::ApplyUpdates()
{
    // Posting passes the current edit through Store, so it is among the pending rows below.
    if (Editing())
        Post();
    if (!cache)
        return;
    for (const int row : cache->PendingRows()) {
        Row values = StoredRow(row);
        // The old values come from `written`, not from `read`, which is what OriginalRow shows. If
        // Write raises, MarkWritten is not reached for this row, and the rows before it stay
        // marked.
        Write(cache->Find(row)->written, values);
        cache->MarkWritten(row, std::move(values));
    }
    SettleUnlessInTransaction();
}

void TQuery::CommitUpdates()
{
    if (!cache)
        return;
    SettleUnlessInTransaction();
    cache->ForgetWritten();
}

void TQuery::CancelUpdates()
{
    Cancel();
    if (!cache)
        return;
    if (Editing())
        DropEdit(); // an after-cancel handler went back to editing
    SettleUnlessInTransaction();
    // The changes belong to the cache, so it may be released only after this loop.
    for (const auto& [row, change] : cache->Changes())
        RestoreRow(row, change.committed);
    cache.reset();
    ShowRows();
}

QStringList TQuery::RowKey() const
{
    // The first statement that yields a key decides: "DELETE FROM T WHERE ID = :OLD_ID" gives ID,
    // and the modify statement is then not looked at.
    for (const QString* sql : {&UpdateObject.DeleteSQL, &UpdateObject.ModifySQL}) {
        QStringList keys;
        for (const QString& name : ParameterNames(*sql))
            if (name.startsWith("OLD_", Qt::CaseInsensitive) && FindField(name.mid(4)) &&
                !keys.contains(name.mid(4), Qt::CaseInsensitive))
                keys << name.mid(4);
        if (!keys.isEmpty())
            return keys;
    }
    return {};
}

bool TQuery::RefreshRecord()
{
    if (!Active() || IsEmpty() || Editing() || (cache && cache->Find(CurrentRowNumber())))
        return false;
    const QStringList keys = RowKey();
    if (keys.isEmpty())
        return false;
    // The statement runs again as it stands, with the parameters that gave the rows: any statement can be read so,
    // where wrapping it in another might not be valid.
    TakeParamsFromMaster();
    return TakeRow(InWordsOnError([this] { return Prepared().Query(params); }), keys);
}
