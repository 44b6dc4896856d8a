// The connection that queries run on, and its transactions.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/StringList.h"
#include "platform/data/Session.h"

#include <functional>

class TQuery;

class TDatabase : public TComponent {
public:
    explicit TDatabase(TComponent* owner = nullptr);
    ~TDatabase() override;

    /// Works on a session that somebody else owns.
    void Attach(Session& session);
    void Attach(std::unique_ptr<Session> session);
    /// Closes its queries and lets the session go.
    void Close();
    bool Connected() const;
    /// Raises when not connected.
    Session& Handle() const;

    /// Starts a transaction unless one is open.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    TStringList Params;
    Event<> AfterConnect;

private:
    friend class TQuery;

    void TransactionEnded(bool committed);

    Session* session = nullptr;
    std::unique_ptr<Session> ownSession;
    std::vector<TQuery*> queries;
};

/// Opens a session on a database of another installation by its name (an outside server's own database, say), as
/// the host knows it. A name it does not know raises.
using DatabaseOpener = std::function<std::unique_ptr<Session>(const QString& name)>;
void SetDatabaseOpener(DatabaseOpener opener);
/// Attaches the database to a session on the database of that name.
void OpenNamedDatabase(TDatabase& database, const QString& name);

/// The connection of queries that name none, "Data_Base". Being hidden, it exists once in each library and in the host.
__attribute__((visibility("hidden"))) inline TDatabase& DefaultDatabase()
{
    static TDatabase database;
    return database;
}

/// Starts a transaction unless one is open, and rolls back at the end of the scope unless Commit() was reached.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(TDatabase& database = DefaultDatabase());
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    TDatabase& database;
    bool committed = false;
};
