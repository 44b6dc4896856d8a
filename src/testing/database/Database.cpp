#include "testing/Database.h"

#include "host/database/EmbeddedDatabase.h"
#include "platform/data/Database.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>

namespace {

// The newest few are kept, since another test program may be copying one.
void RemoveOldTemplates(const QDir& folder)
{
    for (const QFileInfo& old : folder.entryInfoList({"*.db"}, QDir::Files, QDir::Time).mid(8))
        QFile::remove(old.filePath());
}

// The sample's dates are relative to the day on which it is built. A program takes its template once, on the day of
// its clock and in its zone, so that one that runs across midnight does not mix two; and each template is made on a
// clock stopped at the start of its day, so that no moment of the sample depends on the hour of the first test.
QString Template()
{
    static const QString file = [] {
        const QString fingerprint = EmbeddedDatabase::Fingerprint();
        const TDateTime day = Today();
        const QDir folder(BuildPath("sample"));
        const QString name =
            folder.filePath(QString("%1-%2-%3.db").arg(fingerprint).arg(day.Days()).arg(UtcOffsetMinutes()));
        if (QFile::exists(name))
            return name;

        folder.mkpath(".");
        QLockFile lock(folder.filePath("lock"));
        lock.setStaleLockTime(0);
        if (!lock.lock())
            Raise("Cannot lock " + folder.path());
        if (!QFile::exists(name)) {
            RemoveOldTemplates(folder);
            const std::optional<TDateTime> stopped = Clock::Stopped();
            Clock::Set(day);
            try {
                EmbeddedDatabase::Create(name);
            } catch (...) {
                stopped ? Clock::Set(*stopped) : Clock::Release();
                throw;
            }
            stopped ? Clock::Set(*stopped) : Clock::Release();
        }
        return name;
    }();
    return file;
}

} // namespace

SampleDatabase::SampleDatabase(const QString& user) : file(TestPath("sample.db"))
{
    QFile::remove(file);
    if (!QFile::copy(Template(), file))
        Raise("Cannot copy the sample company to " + file);
    ConnectAs(user);
}

SampleDatabase::~SampleDatabase()
{
    DefaultDatabase().Close();
}

void SampleDatabase::ConnectAs(const QString& user)
{
    auto next = EmbeddedDatabase::OpenTrusted(file, user);
    DefaultDatabase().Close();
    session = std::move(next);
    DefaultDatabase().Attach(*session);
}

qint64 SampleDatabase::Sql(const QString& sql, Bindings bindings)
{
    return session->Prepare(sql)->Execute(bindings);
}

void SampleDatabase::SqlScript(const QString& script)
{
    EmbeddedDatabase::RunScript(*session, script);
}

Variant SampleDatabase::Scalar(const QString& sql, const Bindings& bindings)
{
    const ResultSet result = session->Prepare(sql)->Query(bindings);
    if (result.cells.size() != std::ssize(result.columns))
        Raise(QString("%1 rows instead of one from: ").arg(result.cells.size() / result.columns.size()) + sql);
    return result.cells[0];
}

QStringList SampleDatabase::SqlRows(const QString& sql, const Bindings& bindings)
{
    const ResultSet result = session->Prepare(sql)->Query(bindings);
    QStringList rows;
    for (qsizetype i = 0; i < result.cells.size(); ++i) {
        if (i % result.columns.size() == 0)
            rows << result.cells[i].AsString();
        else
            rows.last() += '|' + result.cells[i].AsString();
    }
    return rows;
}

QString SampleDatabase::IncomingInvoiceKey(int number, const QString& series)
{
    return Scalar("SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = 1 AND NOTA_ENTRADA = :N "
                  "AND SERIE = :S",
                  {{"N", number}, {"S", series}})
        .AsString();
}

QString SampleDatabase::IncomingCteKey(int number)
{
    return ReceivedKey("CTE", number);
}

QString SampleDatabase::IncomingNfeKey(int number)
{
    return ReceivedKey("NFE", number);
}

QString SampleDatabase::ReceivedKey(const QString& kind, int number)
{
    return Scalar("SELECT CHAVE FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CODIGO_EMPRESA = 1 AND TIPO_CONSULTA = :K "
                  "AND NNF = :N",
                  {{"K", kind}, {"N", number}})
        .AsString();
}
