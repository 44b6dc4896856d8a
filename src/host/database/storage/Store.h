// The SQLite file. All the sessions of a process share one connection to it, so they never wait for each other.
#pragma once

#include "host/database/values/Value.h"

#include <QHash>
#include <QSet>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

/// What `call(n, ...)` runs in a translated query.
using Callback = std::function<Variant(Arguments)>;

/// The column of every table that identifies a row.
inline const QString RowId = "\"$row\"";

QString Quoted(const QString& name);
/// A value as SQLite text.
QString Literal(const Variant& value);

/// A statement in SQLite's dialect, compiled when it is first run.
class Compiled {
public:
    explicit Compiled(QString sql = {}) : sql(std::move(sql)) {}
    Compiled(Compiled&& other) noexcept;
    ~Compiled();

private:
    friend class Store;

    QString sql;
    sqlite3_stmt* handle = nullptr;
    bool running = false;
};

/// A database link: `table@NAME` reads the table in that file, which has the same schema. An empty file takes it
/// back from the stores that have not attached it yet.
void RegisterLink(const QString& name, const QString& file);

class Store {
public:
    static std::shared_ptr<Store> Open(const QString& file);

    Store(const QString& file, bool create);
    Store(const Store&) = delete;
    ~Store();

    void Compile(Compiled& statement);
    Rows Run(Compiled& statement, Arguments parameters, std::span<const Callback> callbacks = {});
    Rows Run(const QString& sql, const Values& parameters = {});
    qint64 LastRowId() const;
    /// Attaches each registered database link that is not attached yet; an unknown one raises ORA-02019.
    void Attach(const QStringList& links);

    /// Other processes cannot write, and do not see our changes, until the last writer has left.
    void AddWriter(bool wait);
    void RemoveWriter();

    /// Counts the changes of definitions, after which whatever was derived from them is stale.
    int generation = 0;

    // Shared with the functions that SQLite calls back.
    std::span<const Callback> callbacks;
    std::vector<Values> pipedRows;
    std::exception_ptr failure;

private:
    [[noreturn]] void Throw();

    sqlite3* connection = nullptr;
    std::map<QString, Compiled> known;
    std::set<QString> attached;
    int writers = 0;
};

} // namespace db
