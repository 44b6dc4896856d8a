/*
 * Runs SQL on an Oracle server through Qt's OCI or ODBC driver. OpenOracleSession() settles the
 * driver, and the session it returns prepares statements that share its connection. The connection
 * also holds the transaction flag, so a statement that ends a transaction on the server can update
 * what the session reports. Query() and Execute() both bind by name through Run(), and driver
 * errors become EDatabaseError in Fail().
 */
#include "platform/data/OracleSession.h"

#include "platform/data/OracleValues.h"
#include "platform/data/Params.h"
#include "platform/data/SqlScan.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

/// Drivers put their own names before the server's message.
[[noreturn]] void Fail(const QSqlError& error)
{
    // The match starts at the server's code and runs to the end, over line breaks: "[driver]
    // ORA-00001: text" gives the message "ORA-00001: text" and the code 1. An error without such a
    // code is raised with Qt's whole text and no number.
    static const QRegularExpression oracleError(R"(ORA-(\d{5}).*)", QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = oracleError.match(error.databaseText()); match.hasMatch())
        throw EDatabaseError(match.captured().trimmed(), match.captured(1).toInt());
    throw EDatabaseError(error.text());
}

/// Shared by a session and its statements, since Qt wants a connection to outlive its queries.
class Connection {
public:
    explicit Connection(const QString& driver) : database(QSqlDatabase::addDatabase(driver, name)) {}

    ~Connection()
    {
        // Qt wants no handle left on a connection when its name is removed, so the member lets go
        // first.
        database = {};
        QSqlDatabase::removeDatabase(name);
    }

    void Begin()
    {
        // Beginning twice is harmless: an open transaction is kept. Fail() raises, so the flag
        // turns true only after the driver has agreed.
        if (!inTransaction && !database.transaction())
            Fail(database.lastError());
        inTransaction = true;
    }

    void End(bool commit)
    {
        // When the driver refuses, the flag stays true and the caller may still roll back.
        if (inTransaction && !(commit ? database.commit() : database.rollback()))
            Fail(database.lastError());
        inTransaction = false;
    }

    /// The drivers do not notice a block's COMMIT or ROLLBACK, so the server is asked.
    void NoticeEndOfTransaction()
    {
        QSqlQuery probe(database);
        // A null id means that the server has no transaction open. End(true) then brings the
        // driver and the flag back in line. If the probe itself fails, the flag stays as it is.
        if (inTransaction && probe.exec("SELECT DBMS_TRANSACTION.LOCAL_TRANSACTION_ID FROM DUAL") && probe.next() &&
            probe.isNull(0))
            End(true);
    }

    // Must stay declared before the database, whose initializer registers the connection under
    // this name. A fresh UUID keeps several sessions apart in Qt's global list.
    const QString name = QUuid::createUuid().toString();
    QSqlDatabase database;
    bool inTransaction = false;
};

class OracleStatement : public Statement {
public:
    OracleStatement(std::shared_ptr<Connection> connection, const QString& sql)
        : connection(std::move(connection)),
          query(this->connection->database),
          named(query.driver()->hasFeature(QSqlDriver::NamedPlaceholders)),
          block(IsBlock(sql)),
          mayEndTransaction(MayEndTransaction(sql))
    {
        // Rows are read once from first to last, so the driver need not keep earlier ones.
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        // DriverText() fills the markers as it goes and reads `named`, so it runs once, after the
        // initializers.
        if (!query.prepare(DriverText(sql)))
            Fail(query.lastError());
    }

    ResultSet Query(std::span<const Binding> bindings) override
    {
        Run(bindings);
        ResultSet result;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            result.columns.push_back(DescribeColumn(record.field(i), query.driver()->dbmsType() == QSqlDriver::Oracle));
        while (query.next())
            for (int i = 0; i < record.count(); ++i)
                result.cells.push_back(FromDriver(query.value(i)));
        // A fetch that failed half-way must not pass for the end of the rows.
        if (query.lastError().isValid())
            Fail(query.lastError());
        // Lets the cursor go while the statement stays prepared for another run.
        query.finish();
        return result;
    }

    qint64 Execute(std::span<Binding> bindings) override
    {
        const std::vector<size_t> bound = Run(bindings);
        // Qt answers -1 when the count is unknown; callers get 0. It is read before finish(),
        // which ends the active result.
        const qint64 changed = std::max(0, query.numRowsAffected());
        if (block)
            ReadOutValues(bindings, bound);
        query.finish();
        if (mayEndTransaction)
            connection->NoticeEndOfTransaction();
        return changed;
    }

private:
    static bool IsBlock(const QString& sql)
    {
        const QString keyword = FirstKeyword(sql);
        return keyword == "BEGIN" || keyword == "DECLARE" || keyword == "CALL";
    }

    // Data definition counts too, because Oracle commits around it. The words are found anywhere
    // in the text, even within a literal, and the server then decides.
    static bool MayEndTransaction(const QString& sql)
    {
        static const QRegularExpression ending(R"(\b(COMMIT|ROLLBACK|CREATE|DROP|ALTER|TRUNCATE)\b)",
                                               QRegularExpression::CaseInsensitiveOption);
        return sql.contains(ending);
    }

    /// ODBC knows only "?" for a bind variable. Qt looks for variables and quotes even in comments, so there the marks
    /// that would mislead it become blanks. Nothing else changes.
    QString DriverText(const QString& sql)
    {
        static const QRegularExpression misleading(R"([:?'"`\[])");
        QString text;
        // For ODBC, "A = :X -- it's :Y" becomes "A = ? -- it s  Y" with the one marker X. A driver
        // with named placeholders keeps ":X".
        for (const auto& [kind, piece] : SplitSql(sql)) {
            if (kind == SqlPiece::Parameter)
                markers << piece.sliced(1).toString();
            if (kind == SqlPiece::Parameter && !named)
                text += '?';
            else if (kind == SqlPiece::Comment)
                text += piece.toString().replace(misleading, " ");
            else
                text += piece;
        }
        return text;
    }

    /// Returns, for each marker, which of the bindings it took.
    std::vector<size_t> Run(std::span<const Binding> bindings)
    {
        // A statement can outlive its session, which closes the connection under it.
        if (!connection->database.isOpen())
            throw EDatabaseError("ORA-03114: não conectado ao ORACLE", 3114);

        std::vector<size_t> bound;
        for (const QString& marker : std::as_const(markers)) {
            const auto binding =
                std::ranges::find_if(bindings, [&](const Binding& each) { return SameName(each.name, marker); });
            // A marker without a binding raises, while a binding that no marker names is ignored.
            if (binding == bindings.end())
                throw EDatabaseError("ORA-01008: nem todas as variáveis são limitadas (:" + marker + ")", 1008);
            // A block may write to its variables, and nothing here tells which ones, so all are
            // bound both ways.
            const QSql::ParamType direction = block ? QSql::InOut : QSql::In;
            if (named)
                query.bindValue(':' + marker, ToDriver(*binding, block), direction);
            else
                query.bindValue(static_cast<int>(bound.size()), ToDriver(*binding, block), direction);
            // For the markers A, B, A and the bindings A, B this ends as 0, 1, 0.
            bound.push_back(binding - bindings.begin());
        }
        if (!query.exec())
            Fail(query.lastError());
        return bound;
    }

    /// A name that occurs twice is two variables to ODBC: the one that the block changed counts.
    void ReadOutValues(std::span<Binding> bindings, const std::vector<size_t>& bound)
    {
        // Each answer is compared with what was sent, not with what an earlier marker stored. If A
        // was sent as 5 and its two places return 7 and 5, the second equals the sent value and
        // the 7 stays.
        const std::vector<Binding> sent(bindings.begin(), bindings.end());
        for (size_t i = 0; i < bound.size(); ++i) {
            Variant value = FromDriver(query.boundValue(static_cast<int>(i)));
            if (value != sent[bound[i]].value)
                bindings[bound[i]].value = std::move(value);
        }
    }

    // Declared before the query, so it is destroyed after it.
    std::shared_ptr<Connection> connection;
    QSqlQuery query;
    QStringList markers;
    bool named;
    bool block;
    bool mayEndTransaction;
};

class OracleSession : public Session {
public:
    explicit OracleSession(const OracleLogin& login)
        : login(login), connection(std::make_shared<Connection>(login.driver))
    {
        connection->database.setDatabaseName(login.database);
        // If this raises, the connection member is still destroyed and its name removed from Qt's
        // list.
        if (!connection->database.open(login.user, login.password))
            Fail(connection->database.lastError());
    }

    ~OracleSession() override
    {
        // Oracle commits what is open when a connection is closed in good order.
        if (connection->inTransaction)
            connection->database.rollback();
        // Closed explicitly, since statements may still share the connection and keep it alive.
        connection->database.close();
    }

    std::unique_ptr<Statement> Prepare(const QString& sql) override
    {
        return std::make_unique<OracleStatement>(connection, sql);
    }

    void Begin() override { connection->Begin(); }
    void Commit() override { connection->End(true); }
    void Rollback() override { connection->End(false); }
    bool InTransaction() const override { return connection->inTransaction; }

    std::unique_ptr<Session> OpenAnother() override { return OpenOracleSession(login); }

    std::unique_ptr<Session> OpenAs(const QString& user, const QString& password) override
    {
        // With either one missing, a driver would fall back on the login stored with the data source.
        if (user.isEmpty() || password.isEmpty())
            throw EDatabaseError("ORA-01017: senha/nome de usuário inválido; log-on negado", 1017);
        return OpenOracleSession({login.database, user, password, login.driver});
    }

private:
    // Holds the driver already settled, and the password, so that OpenAnother() can log in again
    // by itself.
    OracleLogin login;
    std::shared_ptr<Connection> connection;
};

} // namespace

std::unique_ptr<Session> OpenOracleSession(const OracleLogin& login)
{
    OracleLogin resolved = login;
    // With neither driver installed this settles on QODBC, and the check below raises with that
    // name.
    if (resolved.driver.isEmpty())
        resolved.driver = QSqlDatabase::isDriverAvailable("QOCI") ? "QOCI" : "QODBC";
    if (!QSqlDatabase::isDriverAvailable(resolved.driver))
        throw EDatabaseError("O driver de banco de dados " + resolved.driver + " não está instalado.");
    return std::make_unique<OracleSession>(resolved);
}
