// The embedded database: a file that runs the same Oracle statements as a server does. See README.md.
#pragma once

#include "platform/core/Resources.h"
#include "platform/data/Params.h"
#include "platform/data/Session.h"

#include <QStringList>

namespace EmbeddedDatabase {

/// Writes a new file with the schema, the stand-in routines and the sample company. It appears whole or not at all.
void Create(const QString& file);
/// The same from other scripts, laid out as resources/ is.
void Create(const QString& file, std::span<const Resource> scripts);

/// Changes whenever Create(file) would write something else, the date aside.
QString Fingerprint();

/// A wrong user or password raises ORA-01017.
std::unique_ptr<Session> Login(const QString& file, const QString& user, const QString& password);
/// Without a password, for the program that owns the file. The user "SYS" always exists.
std::unique_ptr<Session> OpenTrusted(const QString& file, const QString& user);

/// Runs statements that end in ";". A stored routine ends at a line with "/", or at the next CREATE.
void RunScript(Session& session, const QString& script);

/// Raises what running the statement would raise about its syntax and its names, without running it.
void Check(Session& session, const QString& sql);
/// Checks every view, routine and trigger, and returns a line for each one that fails.
QStringList CheckStoredCode(Session& session);

/// A stored routine's body in C++, for what the database does outside itself (asking an authority, say). It gets the
/// IN and OUT parameters by name, changes the OUT ones in place and returns a function's result. The routine stays
/// declared, and its PL/SQL body serves whenever no body is registered for it.
using ExternalRoutine = std::function<Variant(NamedValues& arguments)>;
/// Under the routine's full name, as "TALVO_FIS.PKG_MDE.FN_SITUACAO_CHAVE", for every session of this process. An
/// empty body takes the registration back.
void RegisterExternal(const QString& name, ExternalRoutine body);
/// A database link of this process: statements read `table@NAME` from that file, made by Create() as this one was,
/// as Oracle reads another plant's tables. Nothing is written through a link.
void RegisterLink(const QString& name, const QString& file);

} // namespace EmbeddedDatabase
