// The rows of one table: writing them, with the inverse of each write, and looking them up by a key.
#pragma once

#include "host/database/storage/Catalog.h"
#include "host/database/storage/UnitOfWork.h"

namespace db {

class Table {
public:
    using Positions = std::vector<size_t>;

    /// A unique key, or a reference from `child` to `parent`.
    struct Key {
        QString name;
        ObjectPtr child, parent;
        Positions columns, parentColumns;
        Constraint::OnDelete onDelete = Constraint::Restrict;
    };

    Table(ObjectPtr object, Catalog& catalog, Store& store);

    /// All the columns when no name is given.
    Positions PositionsOf(const QStringList& names) const;
    /// Converts each value for its column, and raises for one that the column does not take.
    void Conform(Values& row, Action action) const;

    /// Empty when the row is gone.
    Values Read(qint64 rowId) const;
    /// The ROWIDs of the rows that have these values.
    Values Find(const Positions& positions, const Values& values) const;

    void PrepareToWrite(UnitOfWork& work) const;
    void Insert(const Values& row, UnitOfWork& work) const;
    void Update(qint64 rowId, const Values& before, const Values& after, UnitOfWork& work) const;
    void Delete(qint64 rowId, Values before, UnitOfWork& work) const;

    const ObjectPtr object;
    std::vector<Column> columns;
    std::vector<ObjectPtr> triggers;
    std::vector<Key> uniqueKeys, parents, children;

private:
    Store& store;
    QString storage, insertSql, deleteSql;
};

} // namespace db
