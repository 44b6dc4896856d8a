#include "host/shell/Program.h"

#include "host/averbacao/AverbacaoLocal.h"
#include "host/banco/BancoLocal.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/MdeLocal.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/freight/PlataformaFreteLocal.h"
#include "host/leitorcarnes/LeitorCarnesLocal.h"
#include "host/loopback/Certificates.h"
#include "host/monitoramento/MonitoramentoLocal.h"
#include "host/shell/Host.h"
#include "host/shell/SampleCompany.h"
#include "host/shell/U_Entrada.h"
#include "host/shell/U_Principal.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/IniFile.h"
#include "platform/data/OracleSession.h"
#include "platform/ui/Dialogs.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace {

constexpr int WrongUsage = 2;

struct Server {
    QString name;
    QString note;
    QString proposedUser;
    std::function<std::unique_ptr<Session>(const QString& user, const QString& password)> login;
};

void DeclareOptions(QCommandLineParser& options)
{
    options.setApplicationDescription("Loads the libraries Varnok and Felmar, and offers their screens.");
    options.addOptions({
        {"reset", "Create the sample company anew, losing its changes."},
        {"oracle", "Work on this Oracle service or ODBC data source; the password is asked for.", "database"},
        {"user", "The user that the login proposes.", "name"},
        {"company", "The company that the login proposes.", "number", "1"},
        {"language", "1 Portuguese, 2 Spanish, 3 English.", "number", "1"},
        {{"h", "help"}, "Show this text."},
    });
}

QString UsageError(QCommandLineParser& options, const QStringList& arguments)
{
    if (!options.parse(arguments))
        return options.errorText();
    if (!options.positionalArguments().isEmpty())
        return "Unexpected argument '" + options.positionalArguments().first() + "'.";
    if (options.isSet("reset") && options.isSet("oracle"))
        return "--reset is for the sample company, and does not go with --oracle.";
    if (options.value("company").toInt() < 1 || options.value("language").toInt() < 1)
        return "--company and --language take a positive number.";
    return {};
}

struct SampleServices {
    std::unique_ptr<BoletoWebLocal> boletoWeb;
    std::unique_ptr<PlataformaFreteLocal> plataformaFrete;
    std::unique_ptr<MonitoramentoLocal> monitoramento;
    /// Started once the sample company's file is ready, whose parameters name them.
    ServicosEdocExemplo edoc;
    /// The database's questions to the authority about the notes its companies receive; after edoc, whose authority
    /// it asks.
    std::unique_ptr<MdeLocal> mde;
    /// The meat traceability service, which the library beside the program posts to.
    std::unique_ptr<LeitorCarnesLocal> leitorCarnes = std::make_unique<LeitorCarnesLocal>();
    /// The cargo insurer that endorses the branch's CT-e.
    std::unique_ptr<AverbacaoLocal> averbacao = std::make_unique<AverbacaoLocal>();
    /// The banks that answer the payment files left in the sample company's bank folders.
    std::unique_ptr<BancoLocal> bancos;
};

void Configure(const char* section, const std::vector<std::pair<QString, QString>>& settings)
{
    for (const auto& [key, value] : settings)
        qputenv((QString("VARNOK_") + section + '_' + key).toUpper().toLatin1(), value.toUtf8());
}

/// The sample company prints its standalone invoices and its customers' returns on editions that suit its data, unless
/// the user has chosen others, so that both prints work from the first run.
void PrintSampleDocuments()
{
    for (const auto& [section, edition] : {std::pair{"NotasAvulsas", "ex_impressao_nota_avulsa_tiller"},
                                           std::pair{"DevolucoesClientes", "ex_impressao_nota_devolucao_vespra"}})
        if (Setting(section, "Impressao").isEmpty())
            Configure(section, {{"Impressao", edition}});
}

Server ChosenServer(const QCommandLineParser& options, SampleServices& services)
{
    if (const QString database = options.value("oracle"); options.isSet("oracle"))
        return {database, "Banco de dados: " + database, {}, [database](const QString& user, const QString& password) {
                    return OpenOracleSession({database, user, password});
                }};

    const QString file = PrepareSampleCompany(options.isSet("reset"));
    services.edoc = IniciaServicosEdoc(file);
    for (const QString& aviso : std::as_const(services.edoc.avisos))
        ShowError(aviso);
    Configure("ArmazemXml", {{"Servidor", services.edoc.armazem->Url()}});
    services.mde = std::make_unique<MdeLocal>(services.edoc.configuracoes);
    // The database's distribution job runs at start, as the server's schedule would run it. Without the authority's
    // schemas every request is refused: the user is told so once, and where the packages go, instead of each refusal.
    if (const QStringList ausentes = EsquemasAusentes(); !ausentes.isEmpty())
        Warn(AvisoDosEsquemas(ausentes));
    else
        try {
            services.mde->Distribui(file);
        } catch (const std::exception& falha) {
            ShowError("A consulta de distribuição de documentos da SEFAZ falhou: " + QString::fromUtf8(falha.what()));
        }
    services.plataformaFrete->ExigeToken(PointAtFreightPlatform(file, services.plataformaFrete->UrlServicos()));
    // The platform draws the DACTE and DAMDFE of what it issues with the transport engines, as the document server
    // does.
    services.plataformaFrete->DesenharCom(PastaDoServidorEdoc());
    PointAtTripMonitoring(file, services.monitoramento->UrlTrafegus(), services.monitoramento->UrlSivira());
    services.leitorCarnes->ApontaEmpresaExemplo(file);
    services.averbacao->ApontaEmpresaExemplo(file);
    services.bancos = std::make_unique<BancoLocal>(file);
    PrintSampleDocuments();
    return {"empresa de exemplo",
            "Empresa de exemplo: entre como ADMIN, GERENTE, VENDAS, FINANCEIRO, AGENTE ou CONSULTA.\nA senha é o nome "
            "em minúsculas.",
            "ADMIN", std::bind_front(EmbeddedDatabase::Login, file)};
}

/// The services on this machine speak HTTPS under an authority of their own, trusted beside those configured.
void TrustLocalServices()
{
    const QString configured = Setting("Rede", "Autoridades");
    const QString path = TempFolder() + "varnok-autoridades-locais.pem";
    WriteFile(path, Certificate::Authority().Pem() + (FileExists(configured) ? ReadFile(configured) : QByteArray()));
    qputenv("VARNOK_REDE_AUTORIDADES", path.toUtf8());
}

/// The sample company registers its boletos with a service on this machine, sends its loads to a freight platform
/// and its trips to the monitoring providers there; all live as long as the host.
SampleServices StartSampleServices()
{
    SampleServices services{std::make_unique<BoletoWebLocal>(), std::make_unique<PlataformaFreteLocal>(),
                            std::make_unique<MonitoramentoLocal>()};
    Configure("BoletoWeb", services.boletoWeb->Configuracao());
    Configure("PlataformaFrete", services.plataformaFrete->Configuracao());
    Configure("ApisulLog", {{"Host", services.monitoramento->HostApisul()}});
    Configure("Ravex", {{"Host", services.monitoramento->HostSivira()}});
    Configure("Averbacao", {{"Host", services.averbacao->Host()}});
    TrustLocalServices();
    return services;
}

void Report(const std::exception& error)
{
    constexpr int LoginDenied = 1017;
    const auto* refusal = dynamic_cast<const EDatabaseError*>(&error);
    ShowError(refusal && refusal->Code() == LoginDenied ? "Usuário ou senha inválidos." : error.what());
}

/// Null when the user gives up.
std::unique_ptr<Host> LogIn(const Server& server, const QCommandLineParser& options)
{
    TF_Entrada form(server.note);
    form.E_Usuario.SetText(options.isSet("user") ? options.value("user").toUpper() : server.proposedUser);
    form.E_Empresa.SetValue(options.value("company").toInt());
    (form.E_Usuario.IsEmpty() ? form.E_Usuario : form.E_Senha).SetFocus();

    std::unique_ptr<Host> host;
    form.OnLogin = [&] {
        const HostLogin login{server.name, form.E_Usuario.Text().trimmed(), form.E_Empresa.AsInteger(),
                              options.value("language").toInt()};
        host = std::make_unique<Host>(server.login(login.user, form.E_Senha.Text()), login);
    };
    form.ShowModal();
    return host;
}

void Work(const Host& host)
{
    QEventLoop loop;
    TF_Principal window(host);
    window.OnClose = [&loop] { loop.quit(); };
    window.Show();
    loop.exec();
}

/// A folder of a setting that names a Windows drive is kept under the user's data folder; the user is told where, so
/// that a file made there is found, and may give the setting a folder of this machine.
void TellDriveFolder(const QString& stored, const QString& here)
{
    const QString text = QString("A pasta \"%1\", gravada nos parâmetros, é de uma máquina Windows.\n"
                                 "Nesta máquina ela fica em \"%2\".\n\nPara usar outra pasta, altere-a nos parâmetros.")
                             .arg(stored, here);
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        Inform(text, "Pasta do Windows");
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

/// Whether the lock that stands names a host that may be running: one of this machine whose process lives, or one of
/// another machine, which cannot be asked. A lock that names no process (empty, NUL bytes, garbage, a process of 0)
/// was left half-written by a host that died as it started, or was damaged: it names no living host.
bool NamesALivingHost(QLockFile& lock)
{
    qint64 process = 0;
    QString machine, program;
    if (!lock.getLockInfo(&process, &machine, &program) || process <= 0) {
        // A host that is taking the lock right now writes its lines just after it made the file.
        QThread::msleep(200);
        return lock.getLockInfo(&process, &machine, &program) && process > 0;
    }
    // The process of a lock of this machine has ended, or its number went to another program, since QLockFile, asked
    // again, takes such a lock over itself.
    return true;
}

/// One host on a data folder: a second would start the sample company's services again and write the same engines'
/// files. The lock is the process's: one that ended without a word, or left its lock unreadable, leaves a lock that the
/// next start takes over. A lock is never taken over for its age alone: a host may run for weeks.
std::unique_ptr<QLockFile> LockDataFolder()
{
    const QString path = UserDataFolder() + "host.lock";
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError && !NamesALivingHost(*lock) &&
        lock->removeStaleLockFile())
        lock->tryLock(0);
    if (lock->isLocked()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return lock;
    }
    qint64 process = 0;
    QString machine, program;
    lock->getLockInfo(&process, &machine, &program);
    std::fprintf(stderr, "Another host (process %lld) is running on the data folder %s: close it first.\n",
                 static_cast<long long>(process), qUtf8Printable(UserDataFolder()));
    ShowError(
        QString("O programa já está aberto sobre a pasta de dados \"%1\" (processo %2).\nFeche-o antes de abri-lo "
                "de novo.")
            .arg(UserDataFolder())
            .arg(process));
    return nullptr;
}

} // namespace

QString UsageText(const QString& program)
{
    QCommandLineParser options;
    DeclareOptions(options);
    QString text = options.helpText();
    // The parser names the running program, which under ./run is the host.
    text.replace(QRegularExpression("^Usage: \\S+"), "Usage: " + program);
    return text;
}

int RunHost(const QStringList& arguments)
{
    QCommandLineParser options;
    DeclareOptions(options);
    if (const QString error = UsageError(options, arguments); !error.isEmpty()) {
        std::fprintf(stderr, "%s See --help.\n", qUtf8Printable(error));
        return WrongUsage;
    }
    if (options.isSet("help")) {
        std::fputs(qUtf8Printable(UsageText(QFileInfo(arguments.value(0)).fileName())), stdout);
        return EXIT_SUCCESS;
    }

    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Until a library installs its own.
    const ErrorHandler handler(Report);
    const auto alone = LockDataFolder();
    if (!alone)
        return EXIT_FAILURE;
    OnDriveFolder = TellDriveFolder;
    const Finally untold([] { OnDriveFolder = nullptr; });
    auto sampleServices = options.isSet("oracle") ? SampleServices() : StartSampleServices();
    const bool completed = Guarded([&] {
        if (const auto host = LogIn(ChosenServer(options, sampleServices), options))
            Work(*host);
    });
    return completed ? EXIT_SUCCESS : EXIT_FAILURE;
}
