/*
 * Builds the database file from scripts and opens sessions on it. Create has Fill work on a draft
 * beside the target: definitions are recorded, tables and sequences made from them, then sample
 * rows executed, and the finished draft is renamed into place. Scripts pass through
 * ForEachCommand, which adds the place to an error. The functions that take a Session need an
 * EmbeddedSession, since the reference cast throws std::bad_cast on another kind.
 */
#include "host/database/EmbeddedDatabase.h"

#include "host/database/engine/EmbeddedSession.h"
#include "host/database/resources.h"
#include "host/database/syntax/Parser.h"
#include "host/loopback/Assinatura.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>

#include <filesystem>

using namespace db;

namespace {

// To be raised whenever the same scripts would give another file.
constexpr auto FileFormat = "1";
constexpr auto SystemScript = "system.sql";
constexpr auto SignedByIssuer = "TALVO_FIS.XML_ASSINADO_PELO_EMITENTE";

void ForEachCommand(const QString& script, const QString& origin, const std::function<void(const Command&)>& action)
{
    QString place = origin;
    try {
        Parser parser(script);
        while (const auto command = parser.NextInScript()) {
            place = origin + ':' + QString::number(command->line);
            action(*command);
            place = origin;
        }
    } catch (const EDatabaseError& error) {
        throw EDatabaseError(error.Message() + "\nin " + place, error.Code());
    }
}

// Definitions are only recorded at first, so that they may come in any order and more than once.
void RecordDefinitions(Catalog& catalog, const Resource& script)
{
    const QString path = script.path;
    // A path such as "schema/ABC/x.sql" gives the schema ABC; with any other number of slashes, or
    // outside schema/, it is MainSchema. A name qualified in the statement itself overrides this
    // below.
    const QString schema = path.startsWith("schema/") && path.count('/') == 2 ? path.section('/', 1, 1) : MainSchema;
    ForEachCommand(script.Text(), path, [&](const Command& command) {
        const auto* define = std::get_if<Define>(&command.what);
        if (define && !define->source.isEmpty())
            catalog.Record(define->name.size() > 1 ? define->name[0] : schema, *define, path, command.line);
        else if (!std::holds_alternative<Control>(command.what))
            Fail(900, "only definitions belong here; rows go into sample/");
    });
}

void Fill(const std::shared_ptr<Store>& store, std::span<const Resource> scripts)
{
    const auto isSample = [](const Resource& script) { return QString(script.path).startsWith("sample/"); };
    Catalog::Install(*store);
    Accounts(*store).Install();

    Catalog catalog(*store);
    RecordDefinitions(catalog, host_database_resources().Get(SystemScript));
    for (const Resource& script : scripts)
        if (!isSample(script) && QString(script.path) != SystemScript)
            RecordDefinitions(catalog, script);
    // Waits until every script is recorded, since definitions may come in any order, and precedes
    // the sample, whose rows need the tables.
    for (const Name& name : catalog.All({ObjectKind::Table, ObjectKind::Sequence}))
        catalog.Materialize(name);

    EmbeddedSession session(store, SystemUser);
    EmbeddedDatabase::RunScript(session, "INSERT INTO SYS.DUAL VALUES ('X')");
    // The suppliers' and carriers' documents of the sample are signed as their issuers sign them, which no statement
    // can do.
    EmbeddedDatabase::RegisterExternal(
        SignedByIssuer, [](NamedValues& arguments) { return Variant(Assinado(arguments.front().value.AsString())); });
    // The registration holds for the whole process, so it is taken back even when a sample script
    // throws.
    const auto forget = qScopeGuard([] { EmbeddedDatabase::RegisterExternal(SignedByIssuer, {}); });
    // Unlike definitions, sample commands take effect at once, so their scripts run in the order
    // of `scripts`.
    for (const Resource& script : scripts)
        if (isSample(script))
            ForEachCommand(script.Text(), script.path,
                           [&](const Command& command) { session.Execute(command, MainSchema); });
}

} // namespace

void EmbeddedDatabase::Create(const QString& file)
{
    Create(file, host_database_resources());
}

void EmbeddedDatabase::Create(const QString& file, std::span<const Resource> scripts)
{
    // The process id keeps two processes that create the same file from writing one draft. Being
    // in the same folder, the draft can be renamed without crossing volumes.
    const QString draft = file + '.' + QString::number(QCoreApplication::applicationPid());
    QFile::remove(draft);
    // Drops the draft on failure; after a successful rename there is nothing left under that name.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(draft); });
    {
        // The block gives up its hold on the store before the rename below.
        const auto store = std::make_shared<Store>(draft, true);
        store->AddWriter(true);
        Fill(store, scripts);
        store->RemoveWriter();
        // So that readers do not wait for a writer.
        store->Run("PRAGMA journal_mode = WAL");
    }
    // SQLite would take a -wal or -shm left by an earlier database of this name as belonging to
    // the new file.
    for (const char* leftOver : {"-wal", "-shm"})
        QFile::remove(file + leftOver);
    std::error_code error;
    std::filesystem::rename(draft.toStdU16String(), file.toStdU16String(), error);
    if (error)
        Fail(1119, "error in creating database file '" + file + "'");
}

QString EmbeddedDatabase::Fingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Stands for changes in this code that the scripts do not show.
    hash.addData(FileFormat);
    for (const Resource& script : host_database_resources()) {
        // The path counts too, because it decides the schema and whether a script is definitions
        // or sample.
        hash.addData(script.path);
        hash.addData(QByteArrayView(script.content));
    }
    return hash.result().toHex();
}

std::unique_ptr<Session> EmbeddedDatabase::Login(const QString& file, const QString& user, const QString& password)
{
    const auto store = Store::Open(file);
    return std::make_unique<EmbeddedSession>(store, Accounts(*store).Authenticate(user, password));
}

std::unique_ptr<Session> EmbeddedDatabase::OpenTrusted(const QString& file, const QString& user)
{
    const auto store = Store::Open(file);
    return std::make_unique<EmbeddedSession>(store, Accounts(*store).Find(user));
}

void EmbeddedDatabase::RunScript(Session& session, const QString& script)
{
    auto& embedded = dynamic_cast<EmbeddedSession&>(session);
    // Commands run one by one as the session's own user, and the first that fails ends the script,
    // with the earlier ones already executed.
    ForEachCommand(script, "script", [&](const Command& command) { embedded.Execute(command, embedded.user.name); });
}

void EmbeddedDatabase::Check(Session& session, const QString& sql)
{
    dynamic_cast<EmbeddedSession&>(session).Check(sql);
}

QStringList EmbeddedDatabase::CheckStoredCode(Session& session)
{
    return dynamic_cast<EmbeddedSession&>(session).CheckStoredCode();
}
