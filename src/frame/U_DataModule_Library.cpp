/*
 * Makes Oracle sessions ready for the application: role, formats and company. Attach does so for
 * the host's session on the shared connection, after taking the parameters that the host left in a
 * table; AbreSegundaConexao opens another session with a copy of those parameters. Both read the
 * default company from them, so the parameters must be in place before PreparaSessao is called.
 */
#include "frame/U_DataModule_Library.h"

#include "frame/Consultas.h"
#include "frame/U_DataModule_Library.sql.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"

using sql = U_DataModule_Library_sql;

// The connection is made first, so that it outlives a data module that was left without LibExit.
[[maybe_unused]] static const TDatabase& connection = DefaultDatabase();
std::unique_ptr<TDataModule_Library> DataModule_Library;

namespace {

/// SET ROLE takes no bind variable, so the password is in the statement, and neither may reach an error text.
void EnableRole(TDatabase& database)
{
    const QString password = Setting("Banco", "SenhaRole");
    // The password stands between double quotes in the statement, so a quote within it would end
    // it early.
    if (password.contains('"'))
        Raise("A senha da role TALVO_USER não pode conter aspas.");
    try {
        ExecSQL("SET ROLE TALVO_USER" + (password.isEmpty() ? "" : " IDENTIFIED BY \"" + password + '"'), {}, database);
    } catch (const EDatabaseError& error) {
        // Replaces the database's text, which could repeat the statement, but keeps the code: 1924
        // is shown as ORA-01924.
        throw EDatabaseError("ORA-" + FormatFloat("00000", error.Code()) +
                                 ": não foi possível habilitar a role TALVO_USER.",
                             error.Code());
    }
}

qint64 DefaultCompany(const TDatabase& database, qint64 fallback = 1)
{
    return StrToIntDef(database.Params.Value("DEFAULT COMPANY"), fallback);
}

TStringList TakeHandOver()
{
    TStringList parameters;
    // Each row becomes one NAME=value entry without its marker: "*BDE*LANGUAGE" with the value 2
    // gives "LANGUAGE=2". The rows are deleted once read, so they serve one attach.
    for (TDataSet& row : CriaQuery(sql::HandOver))
        parameters << row["NAME"].AsString().remove("*BDE*") + '=' + row["C_VALUE"].AsString();
    ExecSQL(sql::DeleteHandOver);
    return parameters;
}

} // namespace

void PreparaSessao(TDatabase& database, qint64 empresa)
{
    EnableRole(database);
    ExecSQL(sql::SetNls, {}, database);
    ExecSQL(sql::SetEmpresa, {{"EMPRESA", empresa}}, database);
}

void AbreSegundaConexao(TDatabase& database, qint64 semEmpresa)
{
    database.Params = DefaultDatabase().Params;
    database.Attach(DefaultDatabase().Handle().OpenAnother());
    try {
        PreparaSessao(database, DefaultCompany(database, semEmpresa));
    } catch (...) {
        // The caller gets either a prepared session or a closed connection.
        database.Close();
        throw;
    }
}

TDataModule_Library::~TDataModule_Library()
{
    // Database1 refers to the shared connection, which outlives this object, so its session and
    // parameters have to be let go here.
    Database1.Close();
    Database1.Params.clear();
}

void TDataModule_Library::Attach(Session& handle)
{
    Database1.Close();
    Database1.Attach(handle);
    // The hand-over rows may be readable only through the role.
    EnableRole(Database1);
    Database1.Params = TakeHandOver();
    PreparaSessao(Database1, DefaultCompany(Database1));
    siLangDispatcher_Main.SetActiveLanguage(static_cast<int>(StrToIntDef(Database1.Params.Value("LANGUAGE"), 1)));
}

void TDataModule_Library::SetEmpresa(qint64 empresa)
{
    ExecSQL(sql::SetEmpresa, {{"EMPRESA", empresa}}, Database1);
}
