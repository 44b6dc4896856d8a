// One session's transaction. It keeps the inverse of each of its changes, so that it can be rolled back, wholly or to a
// mark, without touching what sequences and the other sessions wrote through the same connection.
#pragma once

#include "host/database/storage/Store.h"

namespace db {

class UnitOfWork {
public:
    explicit UnitOfWork(Store& store) : store(store) {}
    UnitOfWork(const UnitOfWork&) = delete;
    /// Rolls back.
    ~UnitOfWork();

    /// Keeps other processes from writing until the end of the transaction.
    void Lock(bool wait = true);
    void Remember(const QString& inverse, Values parameters);
    /// For a temporary table that does not preserve its rows.
    void EmptyAtCommit(const QString& table) { emptied.insert(table); }
    bool HasChanges() const { return !inverses.empty(); }

    /// Runs `action`, and undoes its changes if it raises.
    template <typename Action>
    auto Atomically(Action action)
    {
        const qint64 mark = serial;
        try {
            return action();
        } catch (...) {
            UndoTo(mark);
            throw;
        }
    }

    void Savepoint(const QString& name) { savepoints[name] = serial; }
    void RollbackTo(const QString& savepoint);
    void Commit();
    void Rollback();

    /// The client started a transaction, so statements do not commit by themselves.
    bool begun = false;

private:
    struct Inverse {
        qint64 serial;
        QString sql;
        Values parameters;
    };

    void UndoTo(qint64 mark);

    Store& store;
    std::vector<Inverse> inverses;
    std::map<QString, qint64> savepoints;
    std::set<QString> emptied;
    qint64 serial = 0;
    bool locked = false;
};

} // namespace db
