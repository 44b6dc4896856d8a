// The embedded database: a file that runs the same Oracle statements as a server does. See README.md.
#pragma once

#include "platform/core/Resources.h"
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

} // namespace EmbeddedDatabase
