#include "host/shell/SampleCompany.h"

#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/monitoramento/MonitoramentoLocal.h"
#include "host/shell/SampleCompany.sql.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QRegularExpression>

using sql = SampleCompany_sql;

namespace {

/// The administrator of the sample company, who may lock collection parameters. Its password is a setting, so that
/// none is written here; without it there is no administrator. The collection logins compare passwords in lower case.
void PrepareAdministrator(const QString& file)
{
    const QString password = Setting("EmpresaExemplo", "SenhaSupervisor").toLower();
    if (password.isEmpty())
        return;
    if (password.contains('"'))
        Raise("A senha do SUPERVISOR da empresa de exemplo não pode conter aspas.");
    const auto session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    const QString identified = " IDENTIFIED BY \"" + password + "\";";
    try {
        EmbeddedDatabase::RunScript(*session, "ALTER USER SUPERVISOR" + identified);
    } catch (const EDatabaseError&) {
        EmbeddedDatabase::RunScript(*session, "CREATE USER SUPERVISOR" + identified +
                                                  "\nCREATE ROLE TALVO_ADMIN;\nGRANT TALVO_USER TO SUPERVISOR;\n"
                                                  "GRANT TALVO_ADMIN TO SUPERVISOR;");
    }
}

/// The sample company names the folders of an office's Windows machine for its bank files and its exported XML, such
/// as "C:\Pagamentos\Brasil\".
/// On this machine each is that path under the user's data folder, and exists, as an office's folders do.
void PlaceBankFolders(const QString& file)
{
    const auto session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    const auto move = session->Prepare(sql::MoveBankFolder);
    for (const Variant& antiga : session->Prepare(sql::BankFolders)->Query({}).cells) {
        if (antiga.IsNull())
            continue;
        QString relativa = antiga.AsString();
        relativa.replace('\\', '/').remove(QRegularExpression("^([A-Za-z]:)?/*"));
        std::vector<Binding> pastas{{"NOVA", UserDataFolder() + relativa}, {"ANTIGA", antiga}};
        ForceDirectories(pastas[0].value.AsString());
        move->Execute(pastas);
    }
}

} // namespace

QString PrepareSampleCompany(bool reset)
{
    const QString file = UserDataFolder() + "empresa-exemplo.db";
    const QString stamp = ChangeFileExt(file, ".versao");
    const QString version = EmbeddedDatabase::Fingerprint();

    const auto outdated = [&] { return !FileExists(stamp) || ReadTextFile(stamp) != version; };
    if (reset || !FileExists(file) ||
        (outdated() && Confirm("A empresa de exemplo foi criada por outra versão do sistema, e algumas telas podem "
                               "falhar.\nDeseja recriá-la? O que foi alterado nela será perdido."))) {
        ForceDirectories(UserDataFolder());
        // The authorities and the document server forget the documents of the company that is replaced, whose
        // numbers the new one reuses.
        QDir(PastaDasAutoridades()).removeRecursively();
        QDir(PastaDoServidorEdoc()).removeRecursively();
        EmbeddedDatabase::Create(file);
        PlaceBankFolders(file);
        WriteTextFile(stamp, version);
    }
    PrepareAdministrator(file);
    return file;
}

QString PointAtFreightPlatform(const QString& file, const QString& url)
{
    const auto session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    std::vector<Binding> address{{"URL", url}};
    session->Prepare(sql::FreightPlatform)->Execute(address);
    const auto token = session->Prepare(sql::FreightPlatformToken)->Query({});
    return token.cells.empty() ? QString() : token.cells.front().AsString();
}

void PointAtTripMonitoring(const QString& file, const QString& url, const QString& sivira)
{
    const auto session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    std::vector<Binding> address{{"URL", url}};
    session->Prepare(sql::TripMonitoring)->Execute(address);
    std::vector<Binding> soap{
        {"URL", sivira}, {"USUARIO", MonitoramentoLocal::UsuarioSivira}, {"SENHA", MonitoramentoLocal::SenhaSivira}};
    session->Prepare(sql::MonitoredTrips)->Execute(soap);
    session->Prepare(sql::TripMonitoringLayout)->Execute({});
}
