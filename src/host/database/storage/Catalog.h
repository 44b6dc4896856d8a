// The stored objects. The file keeps the text of their definitions, and each is parsed when it is first used.
#pragma once

#include "host/database/storage/Store.h"
#include "host/database/syntax/Tree.h"

namespace db {

/// Where names without a schema are looked for when the current one lacks them, and where scripts create them.
inline const QString MainSchema = "TALVO";

struct Object : Definition {
    ObjectKind kind;
    QString owner, name;
    int definitions = 0;

    QString FullName() const { return owner + '.' + name; }
    /// Raises when the table has no such column.
    size_t ColumnIndex(const QString& column) const;
};

using ObjectPtr = std::shared_ptr<const Object>;
using Kinds = std::initializer_list<ObjectKind>;

class Catalog {
public:
    explicit Catalog(Store& store);
    /// Drops this session's temporary tables.
    ~Catalog();

    static void Install(Store& store);

    ObjectPtr Find(const Name& name, const QString& schema, Kinds kinds);
    /// Raises ORA-00942 when there is none.
    ObjectPtr Table(const Name& name, const QString& schema);
    bool Exists(const QString& owner, const QString& name) { return Named(name).contains(owner); }
    std::vector<Name> All(Kinds kinds);
    /// The triggers on a table, and the tables that may refer to it.
    std::vector<ObjectPtr> Dependents(const Object& table);

    /// Adds a definition to those that the object has. `origin` and `line` say where it was written.
    void Record(const QString& owner, const Define& define, const QString& origin = {}, int line = 1);
    /// Makes room for a recorded table's rows or a sequence's value.
    void Materialize(const Name& name);
    void Drop(const Name& name);

    /// The SQLite table that holds this session's rows of a table.
    QString StorageOf(const Object& table);
    /// Creating a temporary table interrupts running queries, so a session creates its own before it runs any.
    void CreateTemporaryTables();

private:
    struct Entry {
        ObjectKind kind;
        ObjectPtr object;
    };
    using Owners = std::map<QString, Entry>;

    Owners& Named(const QString& name);
    ObjectPtr Load(const QString& owner, const QString& name);
    void CreateStorage(const Object& table, const QString& database, const QString& name);
    void ListColumns(const Object& table);

    Store& store;
    int generation = -1;
    int sessionNumber;
    std::map<QString, Owners> byName;
    std::set<QString> temporaries;
};

} // namespace db
