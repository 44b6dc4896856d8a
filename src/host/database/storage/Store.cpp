#include "host/database/storage/Store.h"

#include "host/database/storage/Bridge.h"

#include <mutex>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

namespace db {
namespace {

constexpr int LockWaitMilliseconds = 30'000;

void Bind(sqlite3_stmt* statement, int index, const Variant& value)
{
    switch (value.Type()) {
    case Variant::Kind::Null:
        sqlite3_bind_null(statement, index);
        break;
    case Variant::Kind::Float:
        sqlite3_bind_double(statement, index, value.AsFloat());
        break;
    case Variant::Kind::String: {
        const QByteArray text = value.AsString().toUtf8();
        sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Variant::Kind::DateTime:
    case Variant::Kind::Bytes: {
        const QByteArray bytes = Tagged(value);
        sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_bind_int64(statement, index, value.AsInteger());
    }
}

// Taking the memory for a large result page by page can cost more than reading its rows does.
void PreferHugePages(const QList<Variant>& cells)
{
    constexpr size_t Large = 4 << 20;
    const size_t bytes = cells.capacity() * sizeof(Variant);
    if (bytes < Large)
        return;
    const auto start = reinterpret_cast<quintptr>(cells.constData());
    // The hint takes in the allocator's own bytes at both ends, or it would split the block, which could then not grow.
    const quintptr page = getpagesize(), intoPage = start % page;
    madvise(reinterpret_cast<void*>(start - intoPage), intoPage + bytes + page, MADV_HUGEPAGE);
}

} // namespace

QString Quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString Literal(const Variant& value)
{
    switch (TypeOf(value)) {
    case Type::Unknown:
        return "NULL";
    case Type::Text:
        return '\'' + value.AsString().replace('\'', "''") + '\'';
    case Type::Date:
        return "X'" + Tagged(value).toHex() + '\'';
    default:
        return value.Type() == Variant::Kind::Float ? QString::number(value.AsFloat(), 'g', 17) : ToText(value);
    }
}

Compiled::Compiled(Compiled&& other) noexcept : sql(std::move(other.sql)), handle(std::exchange(other.handle, nullptr))
{}

Compiled::~Compiled()
{
    sqlite3_finalize(handle);
}

std::shared_ptr<Store> Store::Open(const QString& file)
{
    // A child process must not take over the connections of its parent.
    static std::map<std::pair<qint64, QString>, std::weak_ptr<Store>> open;
    std::weak_ptr<Store>& shared = open[{QCoreApplication::applicationPid(), QFileInfo(file).canonicalFilePath()}];
    std::shared_ptr<Store> store = shared.lock();
    if (!store)
        shared = store = std::make_shared<Store>(file, false);
    return store;
}

namespace {

/// A database holds passwords: its file is the owner's alone, from its creation on and also when an older one was left
/// open to others. Its journal and write-ahead log take the file's permissions as they are made; those already there
/// are closed too.
void OwnerOnly(const QString& file)
{
    for (const char* part : {"", "-journal", "-wal", "-shm"})
        if (QFile::exists(file + part))
            QFile::setPermissions(file + part, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

Store::Store(const QString& file, bool create)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    // Created empty first, so that it is never open to others even for a moment.
    if (create)
        if (const int made = ::open(QFile::encodeName(file).constData(), O_CREAT | O_WRONLY, 0600); made >= 0)
            ::close(made);
    OwnerOnly(file);
    auto close = qScopeGuard([this] { sqlite3_close_v2(connection); });
    if (sqlite3_open_v2(file.toUtf8().constData(), &connection, flags, nullptr) != SQLITE_OK)
        Fail(1034, "database not available: " + file);
    sqlite3_busy_timeout(connection, LockWaitMilliseconds);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    RegisterFunctions(connection, *this);
    // Most tables are small or empty, so small pages make for a small file.
    const char* settings = create ? "PRAGMA page_size = 1024; PRAGMA synchronous = OFF; PRAGMA temp_store = MEMORY"
                                  : "PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY";
    if (sqlite3_exec(connection, settings, nullptr, nullptr, nullptr) != SQLITE_OK)
        Throw();
    close.dismiss();
}

Store::~Store()
{
    known.clear();
    sqlite3_close_v2(connection);
}

void Store::Throw()
{
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
    if (sqlite3_errcode(connection) == SQLITE_BUSY)
        Fail(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    Fail(600, "internal error: " + QString::fromUtf8(sqlite3_errmsg(connection)));
}

void Store::Compile(Compiled& statement)
{
    if (!statement.handle &&
        sqlite3_prepare_v2(connection, statement.sql.toUtf8().constData(), -1, &statement.handle, nullptr) != SQLITE_OK)
        Throw();
}

Rows Store::Run(Compiled& statement, Arguments parameters, std::span<const Callback> own)
{
    if (statement.running) { // through a function that it called
        Compiled again(statement.sql);
        return Run(again, parameters, own);
    }
    Compile(statement);
    sqlite3_stmt* handle = statement.handle;
    statement.running = true;
    const auto finish = qScopeGuard([&, outer = std::exchange(callbacks, own)] {
        sqlite3_reset(handle);
        statement.running = false;
        callbacks = outer;
        failure = nullptr;
    });

    const int used = std::min(sqlite3_bind_parameter_count(handle), static_cast<int>(parameters.size()));
    for (int i = 0; i < used; ++i)
        Bind(handle, i + 1, parameters[i]);

    // The first step compiles the statement anew if a table has changed, so the columns are counted after it.
    int status = sqlite3_step(handle);
    const int width = sqlite3_column_count(handle);
    Rows rows{static_cast<size_t>(width)};
    rows.cells.reserve(rows.width);
    for (; status == SQLITE_ROW; status = sqlite3_step(handle)) {
        const qsizetype room = rows.cells.capacity();
        for (int column = 0; column < width; ++column)
            rows.cells.push_back(FromSqlite(sqlite3_column_value(handle, column)));
        if (rows.cells.capacity() != room)
            PreferHugePages(rows.cells);
    }
    if (status != SQLITE_DONE)
        Throw();
    return rows;
}

Rows Store::Run(const QString& sql, const Values& parameters)
{
    return Run(known.try_emplace(sql, sql).first->second, parameters);
}

namespace {

std::mutex linksMutex;
std::map<QString, QString>& Links()
{
    static std::map<QString, QString> links;
    return links;
}

} // namespace

void Store::Attach(const QStringList& links)
{
    for (const QString& link : links) {
        if (attached.contains(link))
            continue;
        QString file;
        {
            const std::lock_guard lock(linksMutex);
            const auto found = Links().find(link);
            if (found == Links().end())
                Fail(2019, "connection description for remote database not found: " + link);
            file = found->second;
        }
        Run("ATTACH DATABASE ? AS " + Quoted(link), {file});
        attached.insert(link);
    }
}

void RegisterLink(const QString& name, const QString& file)
{
    const std::lock_guard lock(linksMutex);
    if (file.isEmpty())
        Links().erase(name.toUpper());
    else
        Links()[name.toUpper()] = file;
}

qint64 Store::LastRowId() const
{
    return sqlite3_last_insert_rowid(connection);
}

void Store::AddWriter(bool wait)
{
    if (writers == 0) {
        sqlite3_busy_timeout(connection, wait ? LockWaitMilliseconds : 0);
        const auto restore = qScopeGuard([this] { sqlite3_busy_timeout(connection, LockWaitMilliseconds); });
        Run("BEGIN IMMEDIATE");
    }
    ++writers;
}

void Store::RemoveWriter()
{
    if (--writers > 0)
        return;
    auto undo = qScopeGuard([this] { sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr); });
    Run("COMMIT");
    undo.dismiss();
}

} // namespace db
