/*
 * Turns stored definition texts into parsed objects and keeps the SQLite tables that hold their
 * rows. Record appends a definition's text, Materialize then makes the storage, and lookups go
 * from Find through Named, which lists a name's owners, to Load, which parses on first use and
 * caches the result. Record and Drop raise the store's generation, and each catalog on that store
 * empties its cache at its next lookup. Temporary tables differ: their names are stored once, but
 * each session has its own copy, told apart by its session number.
 */
#include "host/database/storage/Catalog.h"

#include "host/database/syntax/Parser.h"
#include "platform/data/Session.h"

namespace db {
namespace {

// The dot is part of one quoted table name, as in the names that CreateStorage gets from FullName.
const QString ColumnList = Quoted("SYS.ALL_TAB_COLUMNS");

bool IsAmong(ObjectKind kind, Kinds kinds)
{
    return std::ranges::count(kinds, kind) > 0;
}

// Of several primary keys, left by a merge, the first counts.
void SettleKeys(Object& object)
{
    bool keyed = false;
    // The exchange runs only for primary keys: the first finds false and stays, each later one
    // finds true and is erased.
    std::erase_if(object.table.constraints, [&](const Constraint& constraint) {
        return constraint.kind == Constraint::PrimaryKey && std::exchange(keyed, true);
    });
    for (Constraint& constraint : object.table.constraints) {
        // Indexed by the constraint's kind, so the order here must follow that enumeration. An
        // unnamed primary key of EMP becomes PK_EMP.
        constexpr const char* prefixes[] = {"PK_", "UK_", "IX_", "CK_", "FK_"};
        if (constraint.name.isEmpty())
            constraint.name = prefixes[constraint.kind] + object.name;
        // The flag is only ever added, so a column already required stays so under any other
        // constraint. A constraint on an unknown column raises ORA-00904 here, and so when the
        // object is loaded.
        for (const QString& column : constraint.columns)
            object.table.columns[object.ColumnIndex(column)].required |= constraint.kind == Constraint::PrimaryKey;
    }
}

QString QuotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << Quoted(name);
    return quoted.join(", ");
}

} // namespace

size_t Object::ColumnIndex(const QString& column) const
{
    for (size_t index = 0; index < table.columns.size(); ++index)
        if (table.columns[index].name == column)
            return index;
    Fail(904, Quoted(column) + ": invalid identifier: no such column in " + FullName());
}

Catalog::Catalog(Store& store) : store(store)
{
    // Sessions of a process share a connection and with it one temp schema, so the number keeps
    // their tables apart.
    static int sessions = 0;
    sessionNumber = ++sessions;
}

Catalog::~Catalog()
{
    try {
        for (const QString& table : temporaries) {
            // Compiled here rather than run as text, because the store keeps each text it runs
            // until it closes, and this one holds a session number.
            Compiled drop("DROP TABLE IF EXISTS temp." + Quoted(table));
            store.Run(drop, {});
        }
    } catch (const EDatabaseError&) {
        // A query of another session is running; the tables go when the file is closed.
    }
}

void Catalog::Install(Store& store)
{
    // No key on definitions is unique, since an object may have several rows; their rowid order is
    // the order in which they are applied.
    for (const char* sql : {"CREATE TABLE definitions (name, owner, kind, origin, line, source)",
                            "CREATE INDEX definitions_by_name ON definitions (name, owner, kind)",
                            "CREATE TABLE dependents (target, owner, name, PRIMARY KEY (target, owner, name))",
                            "CREATE TABLE temporaries (owner, name, PRIMARY KEY (owner, name))",
                            "CREATE TABLE sequences (name PRIMARY KEY, next)"})
        store.Run(sql);
}

Catalog::Owners& Catalog::Named(const QString& name)
{
    // The exchange adopts the store's generation and compares the previous one with it. Clearing
    // invalidates references to owners and entries, while an ObjectPtr already handed out stays
    // valid, though it shows the old definition.
    if (std::exchange(generation, store.generation) != store.generation)
        byName.clear();
    Owners& owners = byName[name];
    if (owners.empty()) {
        const Rows rows = store.Run("SELECT owner, kind FROM definitions WHERE name = ?", {name});
        for (size_t i = 0; i < rows.Count(); ++i)
            owners[rows[i][0].AsString()].kind = static_cast<ObjectKind>(rows[i][1].AsInteger());
    }
    return owners;
}

ObjectPtr Catalog::Load(const QString& owner, const QString& name)
{
    // Throws std::out_of_range when the owner has no such name, so callers must know that it
    // exists.
    Entry& entry = Named(name).at(owner);
    if (entry.object)
        return entry.object;

    Object object{{}, entry.kind, owner, name};
    const Rows rows = store.Run(
        "SELECT source, line, origin FROM definitions WHERE name = ? AND owner = ? ORDER BY rowid", {name, owner});
    // Each pass reads into the same object, so later definitions add to earlier ones. If one
    // fails, nothing is cached and the next use parses again.
    for (size_t i = 0; i < rows.Count(); ++i, ++object.definitions) {
        try {
            Parser(rows[i][0].AsString(), ToInt(rows[i][1])).ReadDefinition(object);
        } catch (const EDatabaseError& error) {
            Fail(6550,
                 QString("%1 has errors in %2: %3").arg(object.FullName(), rows[i][2].AsString(), error.Message()));
        }
    }
    SettleKeys(object);
    return entry.object = std::make_shared<const Object>(std::move(object));
}

ObjectPtr Catalog::Find(const Name& name, const QString& schema, Kinds kinds)
{
    if (name.isEmpty() || name.size() > 2)
        return nullptr;
    QStringList owners;
    // Synonyms are collected whatever kinds are asked for, because their target may be of the
    // right kind.
    for (const auto& [owner, entry] : Named(name.last()))
        if (IsAmong(entry.kind, kinds) || entry.kind == ObjectKind::Synonym)
            owners << owner;

    // A bare name is tried in the current schema, then PUBLIC, then the main schema; a sole owner
    // elsewhere comes last.
    QStringList preferred = name.size() == 2 ? QStringList{name[0]} : QStringList{schema, "PUBLIC", MainSchema};
    if (name.size() == 1 && owners.size() == 1)
        preferred << owners;
    for (const QString& owner : preferred) {
        if (!owners.contains(owner))
            continue;
        const ObjectPtr object = Load(owner, name.last());
        if (IsAmong(object->kind, kinds))
            return object;
        const Name& target = object->synonymFor;
        // Exists must come first, as the subscript would insert a missing owner. Only one step is
        // followed, and a synonym whose target does not fit ends the search without trying the
        // next schema.
        if (target.size() != 2 || !Exists(target[0], target[1]) || !IsAmong(Named(target[1])[target[0]].kind, kinds))
            return nullptr;
        return Load(target[0], target[1]);
    }
    // A bare name gets here only with two or more owners, none of them preferred: a sole owner was
    // added to the list above.
    if (name.size() == 1 && !owners.isEmpty())
        Fail(942, name[0] + " exists in " + owners.join(" and ") + ": name the schema, or create a public synonym");
    return nullptr;
}

ObjectPtr Catalog::Table(const Name& name, const QString& schema)
{
    ObjectPtr table = Find(name, schema, {ObjectKind::Table});
    // The second search only chooses the clearer error.
    if (!table && Find(name, schema, {ObjectKind::View}))
        Fail(1732, "data manipulation operation not legal on this view: " + name.join('.'));
    if (!table)
        Fail(942, "table or view does not exist: " + name.join('.'));
    return table;
}

std::vector<Name> Catalog::All(Kinds kinds)
{
    std::vector<Name> names;
    // Reads only names and kinds, so a definition that does not parse does no harm here.
    const Rows rows = store.Run("SELECT DISTINCT owner, name, kind FROM definitions ORDER BY rowid");
    for (size_t i = 0; i < rows.Count(); ++i)
        if (IsAmong(static_cast<ObjectKind>(rows[i][2].AsInteger()), kinds))
            names.push_back({rows[i][0].AsString(), rows[i][1].AsString()});
    return names;
}

std::vector<ObjectPtr> Catalog::Dependents(const Object& table)
{
    std::vector<ObjectPtr> objects;
    // Targets are matched without their schema, so the result can include objects that refer to a
    // table of the same name elsewhere.
    const Rows rows = store.Run("SELECT owner, name FROM dependents WHERE target = ?", {table.name});
    for (size_t i = 0; i < rows.Count(); ++i)
        objects.push_back(Load(rows[i][0].AsString(), rows[i][1].AsString()));
    return objects;
}

void Catalog::Record(const QString& owner, const Define& define, const QString& origin, int line)
{
    const QString name = define.name.last();
    // Stored code may come in several definitions, but a table or a sequence is created once: ALTER TABLE adds to it.
    const bool again =
        (define.kind == ObjectKind::Table || define.kind == ObjectKind::Sequence) && define.verb == Define::Create;
    // A second CREATE TABLE fails here, while an ALTER TABLE passes and adds a row. No definition
    // may change an object's kind.
    if (Exists(owner, name) && (again || Named(name)[owner].kind != define.kind))
        Fail(955, "name is already used by an existing object: " + owner + '.' + name);
    store.Run("INSERT INTO definitions VALUES (?, ?, ?, ?, ?, ?)",
              {name, owner, static_cast<int>(define.kind), origin, line, define.source});
    for (const QString& target : define.targets)
        store.Run("INSERT OR IGNORE INTO dependents VALUES (?, ?, ?)", {target, owner, name});
    ++store.generation;
}

void Catalog::Materialize(const Name& name)
{
    // The object must have been recorded before, or Load throws.
    const ObjectPtr object = Load(name[0], name[1]);
    if (object->kind == ObjectKind::Sequence)
        store.Run("INSERT INTO sequences VALUES (?, ?)", {object->FullName(), object->start});
    if (object->kind != ObjectKind::Table)
        return;
    if (object->table.temporary)
        store.Run("INSERT OR IGNORE INTO temporaries VALUES (?, ?)", {name[0], name[1]});
    else
        CreateStorage(*object, "main.", object->FullName());
    ListColumns(*object);
}

// The columns have neither types nor constraints: the engine enforces them, and undoing a change never fails.
void Catalog::CreateStorage(const Object& table, const QString& database, const QString& name)
{
    QStringList columns;
    for (const Column& column : table.table.columns)
        columns << column.name;
    QStringList statements{"CREATE TABLE IF NOT EXISTS " + database + Quoted(name) + " (" + RowId +
                           " INTEGER PRIMARY KEY AUTOINCREMENT, " + QuotedList(columns) + ")"};
    // The index is named after its columns, as in "TALVO.EMP:ID,DEPT", so constraints on the same
    // columns share one.
    for (const Constraint& constraint : table.table.constraints)
        if (!constraint.columns.isEmpty())
            statements << "CREATE INDEX IF NOT EXISTS " + database + Quoted(name + ':' + constraint.columns.join(',')) +
                              " ON " + Quoted(name) + " (" + QuotedList(constraint.columns) + ")";
    for (const QString& sql : statements) {
        Compiled statement(sql);
        store.Run(statement, {});
    }
}

void Catalog::ListColumns(const Object& table)
{
    store.Run("DELETE FROM " + ColumnList + " WHERE OWNER = ? AND TABLE_NAME = ?", {table.owner, table.name});
    int position = 0;
    for (const TableColumn& column : table.table.columns) {
        const DataType& type = column.type;
        // A size is listed only under its own base type: a number of size 10 and scale 2 gives
        // NULL, 10, 2. A scale of 0 is written as 0, and only an absent one as NULL.
        const auto sizeOf = [&](Type base) { return type.base == base && type.size ? Variant(type.size) : Variant(); };
        store.Run("INSERT INTO " + ColumnList + " VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {table.owner, table.name, column.name, type.large ? "CLOB" : NameOf(type.base), sizeOf(Type::Text),
                   sizeOf(Type::Number), type.scale ? Variant(*type.scale) : Variant(), column.required ? "N" : "Y",
                   ++position});
    }
}

void Catalog::Drop(const Name& name)
{
    const QString fullName = name.join('.'), temporary = fullName + '#' + QString::number(sessionNumber);
    store.Run("DROP TABLE IF EXISTS main." + Quoted(fullName));
    // Only this session's copy goes; other sessions drop theirs when their catalogs are destroyed.
    if (temporaries.erase(temporary))
        store.Run("DROP TABLE temp." + Quoted(temporary));
    // In dependents this removes what the object refers to, not the rows of objects that refer to
    // it.
    for (const QString table : {"definitions", "dependents", "temporaries"})
        store.Run("DELETE FROM " + table + " WHERE owner = ? AND name = ?", {name[0], name[1]});
    store.Run("DELETE FROM sequences WHERE name = ?", {fullName});
    store.Run("DELETE FROM " + ColumnList + " WHERE OWNER = ? AND TABLE_NAME = ?", {name[0], name[1]});
    ++store.generation;
}

QString Catalog::StorageOf(const Object& table)
{
    if (!table.table.temporary)
        return Quoted(table.FullName());
    const QString name = table.FullName() + '#' + QString::number(sessionNumber);
    // Only the first request in a session creates the table: for session 3, TALVO.EMP is kept in
    // "TALVO.EMP#3".
    if (temporaries.insert(name).second)
        CreateStorage(table, "temp.", name);
    return Quoted(name);
}

void Catalog::CreateTemporaryTables()
{
    // Run returns all rows at once, so this query is finished before the first table is created.
    const Rows rows = store.Run("SELECT owner, name FROM temporaries");
    for (size_t i = 0; i < rows.Count(); ++i)
        StorageOf(*Load(rows[i][0].AsString(), rows[i][1].AsString()));
}

} // namespace db
