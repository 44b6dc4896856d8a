/*
 * Undoes a session's changes by running their stored inverses, newest first, and ends the
 * transaction by clearing that list, the savepoints and the writer lock; Rollback is the undo
 * followed by Commit.
 */
#include "host/database/storage/UnitOfWork.h"

#include "platform/core/Errors.h"

namespace db {

UnitOfWork::~UnitOfWork()
{
    try {
        Rollback();
    } catch (const Exception& error) {
        // The file's own transaction stays open, and is abandoned when the file is closed.
        qWarning("%s", error.what());
    }
}

void UnitOfWork::Lock(bool wait)
{
    if (!locked)
        store.AddWriter(wait);
    locked = true;
}

void UnitOfWork::Remember(const QString& inverse, Values parameters)
{
    inverses.push_back({serial++, inverse, std::move(parameters)});
}

void UnitOfWork::UndoTo(qint64 mark)
{
    // An inverse leaves the list only after it has run. With serials 0 to 4 and a mark of 3, 4
    // runs, then 3, and 0 to 2 stay.
    for (; !inverses.empty() && inverses.back().serial >= mark; inverses.pop_back())
        store.Run(inverses.back().sql, inverses.back().parameters);
}

void UnitOfWork::RollbackTo(const QString& savepoint)
{
    if (!savepoints.contains(savepoint))
        Fail(1086, "savepoint '" + savepoint + "' never established in this session");
    UndoTo(savepoints[savepoint]);
}

void UnitOfWork::Commit()
{
    begun = false;
    inverses.clear();
    savepoints.clear();
    for (const QString& table : std::exchange(emptied, {}))
        store.Run("DELETE FROM " + table);
    if (std::exchange(locked, false))
        store.RemoveWriter();
}

void UnitOfWork::Rollback()
{
    UndoTo(0);
    Commit();
}

} // namespace db
