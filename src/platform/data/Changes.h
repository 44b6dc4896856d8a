// Word that committed statements changed the rows of some tables, so that whatever shows those rows can follow them.
#pragma once

#include <QStringList>

#include <functional>

class Session;

/// The tables, as SCHEMA.NAME in capitals, that a statement may change: those that it updates, inserts into, deletes
/// from or merges into; and, for each stored routine that a block calls as SCHEMA.PACKAGE.ROUTINE, "SCHEMA.*", since
/// the routine may change any table of its schema. Names without a schema are left out.
QStringList TablesWritten(const QString& sql);
/// The tables, as SCHEMA.NAME in capitals, that a statement names.
QStringList TablesNamed(const QString& sql);
/// Whether a change to the tables `written` may change what a statement naming the tables `named` reads.
bool Concerns(const QStringList& written, const QStringList& named);

namespace TableChanges {

/// Hears of the tables whose changes were just committed; one at a time, and the last set wins.
using Listener = std::function<void(const QStringList& tables)>;
void SetListener(Listener listener);

/// A statement ran on the session: outside a transaction its changes are told at once, inside they wait for its end.
void Ran(const Session& session, const QString& sql, bool inTransaction);
/// The session's transaction ended: what it changed is told when it committed, and forgotten when it rolled back.
void Ended(const Session& session, bool committed);

} // namespace TableChanges
