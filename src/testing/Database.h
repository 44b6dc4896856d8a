// A private copy of the sample company for each test. Needs `testing/database` in the module's TEST_DEPENDS.
#pragma once

#include "platform/data/Session.h"
#include "testing/Test.h"

/// DefaultDatabase() is attached to it for as long as it lives.
class SampleDatabase {
public:
    using Bindings = std::vector<Binding>;

    explicit SampleDatabase(const QString& user = "ADMIN");
    virtual ~SampleDatabase();

    /// Runs one statement, and returns the number of rows changed.
    qint64 Sql(const QString& sql, Bindings bindings = {});
    /// Runs several statements, each ending in ";".
    void SqlScript(const QString& script);
    /// The first value of a query's only row. It raises for any other number of rows.
    Variant Scalar(const QString& sql, const Bindings& bindings = {});
    /// Each row as its values' texts with "|" between them, as in "1|Picanha|59,9|31/12/2025".
    QStringList SqlRows(const QString& sql, const Bindings& bindings = {});
    /// The access key of the sample's incoming invoice of that number and series in company 1. A key bears the month
    /// of its note's emission, which the sample counts from today, so tests read it rather than write it.
    QString IncomingInvoiceKey(int number, const QString& series = "1");
    /// The access key of the carrier's CT-e of that number that the distribution found for company 1; it bears the
    /// month of its emission, as an invoice's key does.
    QString IncomingCteKey(int number);
    /// The same of the supplier's NF-e of that number.
    QString IncomingNfeKey(int number);

    Session& DatabaseSession() { return *session; }
    const QString& DatabaseFile() const { return file; }
    /// Replaces the session by one of another user.
    void ConnectAs(const QString& user);

private:
    QString ReceivedKey(const QString& kind, int number);

    QString file;
    std::unique_ptr<Session> session;
};

class DatabaseTest : public testing::Test, public SampleDatabase {};
