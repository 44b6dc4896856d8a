/*
 * Holds the current session, either borrowed from the caller or owned, and runs transactions on
 * it. When a transaction ends, the table changes and the attached queries are told whether it was
 * committed. Transaction ties a rollback to the end of a scope.
 */
#include "platform/data/Database.h"

#include "platform/core/Guard.h"
#include "platform/data/Changes.h"
#include "platform/data/Query.h"

TDatabase::TDatabase(TComponent* owner) : TComponent(owner) {}

TDatabase::~TDatabase() = default;

void TDatabase::Attach(Session& newSession)
{
    Close();
    // Only borrowed: the session must outlive its use here.
    session = &newSession;
    AfterConnect();
}

void TDatabase::Attach(std::unique_ptr<Session> newSession)
{
    Close();
    ownSession = std::move(newSession);
    session = ownSession.get();
    AfterConnect();
}

void TDatabase::Close()
{
    // A close handler may create or destroy queries.
    for (TQuery* query : std::vector<Watched<TQuery>>(queries.begin(), queries.end()))
        if (query)
            query->Disconnect();
    // Cleared after the queries have disconnected, and before an owned session is destroyed.
    session = nullptr;
    ownSession.reset();
}

bool TDatabase::Connected() const
{
    return session;
}

Session& TDatabase::Handle() const
{
    if (!session)
        throw EDatabaseError("Não há conexão com o banco de dados.");
    return *session;
}

void TDatabase::StartTransaction()
{
    // Joins a running transaction instead of nesting, so an inner commit or rollback ends the
    // whole of it.
    if (Handle().InTransaction())
        return;
    TransactionEnded(true); // a block may have committed the last one
    session->Begin();
}

void TDatabase::Commit()
{
    Handle().Commit();
    TransactionEnded(true);
}

void TDatabase::Rollback()
{
    if (!InTransaction())
        return;
    session->Rollback();
    TransactionEnded(false);
}

bool TDatabase::InTransaction() const
{
    return session && session->InTransaction();
}

void TDatabase::TransactionEnded(bool committed)
{
    if (session)
        TableChanges::Ended(*session, committed);
    for (TQuery* query : queries)
        query->TransactionEnded(committed);
}

Transaction::Transaction(TDatabase& database) : database(database)
{
    database.StartTransaction();
}

Transaction::~Transaction()
{
    if (!committed)
        Guarded([this] { database.Rollback(); });
}

void Transaction::Commit()
{
    database.Commit();
    // Set only after success, so a commit that raises is followed by a rollback in the destructor.
    committed = true;
}

namespace {

DatabaseOpener& Opener()
{
    // Created on first use, so setting the opener does not depend on the order of static
    // initialisation.
    static DatabaseOpener opener;
    return opener;
}

} // namespace

void SetDatabaseOpener(DatabaseOpener opener)
{
    Opener() = std::move(opener);
}

void OpenNamedDatabase(TDatabase& database, const QString& name)
{
    if (!Opener())
        throw EDatabaseError("Banco de dados " + name + " não configurado.");
    // The opener runs before Attach() closes the old connection, which therefore survives if
    // opening raises.
    database.Attach(Opener()(name));
}
