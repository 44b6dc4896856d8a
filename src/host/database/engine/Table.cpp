/*
 * Resolves the columns, keys and triggers of one table when the object is built, then reads and
 * writes single rows of its storage table. Rows are whole and in column order, as Conform()
 * expects and Read() returns them. The storage has one more column in front, the row id, which
 * Insert() and Delete() add and Read() strips. A write hands its inverse to the UnitOfWork after
 * its SQL has run, so a statement that raises leaves no inverse behind. The writes call neither
 * Conform() nor PrepareToWrite(), which are left to the caller.
 */
#include "host/database/engine/Table.h"

#include "platform/data/Session.h"

namespace db {
namespace {

Table::Positions PositionsIn(const Object& table, const QStringList& names)
{
    Table::Positions positions;
    for (const QString& name : names) {
        if (names.count(name) > 1)
            Fail(957, "duplicate column name: " + name);
        positions.push_back(table.ColumnIndex(name));
    }
    return positions;
}

std::vector<Table::Key> ReferencesOf(const ObjectPtr& child, Catalog& catalog)
{
    std::vector<Table::Key> keys;
    for (const Constraint& constraint : child->table.constraints) {
        if (constraint.kind != Constraint::Reference)
            continue;
        const ObjectPtr parent = catalog.Table(constraint.parent, child->owner);
        QStringList parentColumns = constraint.parentColumns;
        // A reference that names no parent columns means the primary key of the parent. If there
        // is none, the list stays empty and the size check raises, so the two position lists of a
        // Key pair up by index.
        for (const Constraint& key : parent->table.constraints)
            if (key.kind == Constraint::PrimaryKey && parentColumns.isEmpty())
                parentColumns = key.columns;
        if (parentColumns.size() != constraint.columns.size())
            Fail(2256, "the columns of " + constraint.name + " do not match the key of " + parent->FullName());
        keys.push_back({child->owner + '.' + constraint.name, child, parent, PositionsIn(*child, constraint.columns),
                        PositionsIn(*parent, parentColumns), constraint.onDelete});
    }
    return keys;
}

// Unlike Same(), it tells 1 from "1".
bool Identical(const Variant& a, const Variant& b)
{
    return a.Type() == b.Type() && Same(a, b);
}

} // namespace

// Initialisation follows the order of the members in the header: object comes first, columns
// before the statement that counts them, storage before the statements that name it. insertSql has
// one placeholder more than there are columns, for the row id: 2 columns give VALUES (?, ?, ?).
Table::Table(ObjectPtr table, Catalog& catalog, Store& store)
    : object(std::move(table)),
      columns(object->table.columns.begin(), object->table.columns.end()),
      parents(ReferencesOf(object, catalog)),
      store(store),
      storage(catalog.StorageOf(*object)),
      insertSql("INSERT INTO " + storage + " VALUES (?" + QString(", ?").repeated(std::ssize(columns)) + ')'),
      deleteSql("DELETE FROM " + storage + " WHERE " + RowId + " = ?")
{
    for (const Constraint& constraint : object->table.constraints)
        if (constraint.kind == Constraint::PrimaryKey || constraint.kind == Constraint::Unique)
            uniqueKeys.push_back(
                {.name = object->owner + '.' + constraint.name, .columns = PositionsOf(constraint.columns)});

    // A dependent may merely mention this table. A trigger is kept only if it is defined on the
    // table, and a reference only if the table is its parent.
    for (const ObjectPtr& dependent : catalog.Dependents(*object)) {
        if (dependent->kind == ObjectKind::Trigger &&
            catalog.Table(dependent->trigger.table, dependent->owner)->FullName() == object->FullName())
            triggers.push_back(dependent);
        for (const Key& key : ReferencesOf(dependent, catalog))
            if (key.parent->FullName() == object->FullName())
                children.push_back(key);
    }
}

// The positions keep the order of the names. With no names the loop counts up from 0, so 3 columns
// give 0, 1, 2.
Table::Positions Table::PositionsOf(const QStringList& names) const
{
    Positions positions = PositionsIn(*object, names);
    while (names.isEmpty() && positions.size() < columns.size())
        positions.push_back(positions.size());
    return positions;
}

// Values and columns are matched by index, so the row must not be longer than the column list. The
// row is changed in place: when a value raises, those before it are already converted.
void Table::Conform(Values& row, Action action) const
{
    for (size_t i = 0; i < row.size(); ++i) {
        const TableColumn& column = object->table.columns[i];
        const auto name = [&] {
            return Quoted(object->owner) + '.' + Quoted(object->name) + '.' + Quoted(column.name);
        };
        if (row[i].IsNull()) {
            if (column.required && action == Action::Insert)
                Fail(1400, "cannot insert NULL into (" + name() + ')');
            if (column.required)
                Fail(1407, "cannot update (" + name() + ") to NULL");
            continue;
        }
        try {
            row[i] = Convert(row[i], column.type);
        } catch (const EDatabaseError& error) {
            // The code of the error is kept, and only its text gains the column.
            throw EDatabaseError(error.Message() + " for column " + name(), error.Code());
        }
        if (Fits(row[i], column.type))
            continue;
        if (column.type.base == Type::Number)
            Fail(1438, "value larger than specified precision allowed for this column: " + name());
        Fail(12899, "value too large for column " + name() +
                        QString(" (actual: %1, maximum: %2)").arg(row[i].AsString().size()).arg(column.type.size));
    }
}

Values Table::Read(qint64 rowId) const
{
    const Rows found = store.Run("SELECT * FROM " + storage + " WHERE " + RowId + " = ?", {rowId});
    Values row(found.cells.begin(), found.cells.end());
    // The first cell is the row id, dropped so that the rest line up with columns. A missing row
    // has no cells, and stays empty.
    if (!row.empty())
        row.erase(row.begin());
    return row;
}

// IS lets a null find a null, which = would not. The size of converted is the index of the next
// value, so with positions {4, 1} the first value is tested against position 4 and the second
// against position 1. There must be at least one position, or the WHERE would have no test.
Values Table::Find(const Positions& positions, const Values& values) const
{
    QStringList tests;
    Values converted;
    for (const size_t position : positions) {
        tests << Quoted(columns[position].name) + " IS ?";
        converted.push_back(Convert(values[converted.size()], columns[position].type.base));
    }
    const Rows found = store.Run("SELECT " + RowId + " FROM " + storage + " WHERE " + tests.join(" AND "), converted);
    return {found.cells.begin(), found.cells.end()};
}

void Table::PrepareToWrite(UnitOfWork& work) const
{
    if (!object->table.temporary)
        work.Lock();
    else if (!object->table.keepsRows)
        work.EmptyAtCommit(storage);
}

// The null in front leaves the choice of the row id to SQLite. LastRowId() must be read before
// another insert replaces it.
void Table::Insert(const Values& row, UnitOfWork& work) const
{
    Values values(1);
    values.insert(values.end(), row.begin(), row.end());
    store.Run(insertSql, values);
    work.Remember(deleteSql, {store.LastRowId()});
}

// One statement serves both directions, since from and to grow together and end with the row id.
// Changing the second column of row 3 from 5 to 7 runs it with {7, 3} and remembers {5, 3}.
void Table::Update(qint64 rowId, const Values& before, const Values& after, UnitOfWork& work) const
{
    QStringList assignments;
    Values from, to;
    for (size_t i = 0; i < columns.size(); ++i)
        if (!Identical(before[i], after[i])) {
            assignments << Quoted(columns[i].name) + " = ?";
            from.push_back(before[i]);
            to.push_back(after[i]);
        }
    if (assignments.isEmpty())
        return;
    from.push_back(rowId);
    to.push_back(rowId);
    const QString sql = "UPDATE " + storage + " SET " + assignments.join(", ") + " WHERE " + RowId + " = ?";
    store.Run(sql, to);
    work.Remember(sql, std::move(from));
}

// The inverse inserts the whole row under its old row id, so before must hold every column. Row 3
// with the values 10 and 'A' is remembered as {3, 10, 'A'}.
void Table::Delete(qint64 rowId, Values before, UnitOfWork& work) const
{
    store.Run(deleteSql, {rowId});
    before.insert(before.begin(), rowId);
    work.Remember(insertSql, std::move(before));
}

} // namespace db
