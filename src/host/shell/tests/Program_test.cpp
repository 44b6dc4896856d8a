#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/shell/Program.h"
#include "host/shell/SampleCompany.h"
#include "host/shell/U_Entrada.h"
#include "host/shell/U_Principal.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "testing/Paths.h"
#include "testing/Test.h"
#include "testing/User.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

/// Counts the runs in the sample company itself.
qint64 CountRun(const QString& file)
{
    TDatabase database;
    database.Attach(EmbeddedDatabase::OpenTrusted(file, "SYS"));
    ExecSQL("INSERT INTO TALVO.LOG_TALVO (FORM) VALUES ('teste')", {}, database);
    return SelectValue("SELECT COUNT(*) FROM TALVO.LOG_TALVO WHERE FORM = 'teste'", {}, database).AsInteger();
}

/// A clone with nothing beside it has none of the authority's schemas: its host says so before the login.
void ExpectTheSchemasNotice(User& user)
{
    if (!EsquemasAusentes().isEmpty())
        user.Expect(AvisoDosEsquemas(EsquemasAusentes()));
}

} // namespace

TEST(HostProgram, LogsInAfterRefusalsAndWorksUntilItsWindowIsClosed)
{
    User user;
    QTimer leave;
    QString shown;
    leave.callOnTimeout([&] {
        if (auto* window = dynamic_cast<TF_Principal*>(Application::ActiveForm())) {
            leave.stop();
            shown = window->StatusBar.Text(0) + ", " + window->StatusBar.Text(1);
            // A setting that names a Windows folder is told where it lies here, once.
            user.Expect("A pasta \"C:\\Pasta Do Host\\Remessa\", gravada nos parâmetros, é de uma máquina Windows.\n"
                        "Nesta máquina ela fica em \"" +
                        UserDataFolder() + "c/Pasta Do Host/Remessa\".");
            ForceDirectories(R"(C:\Pasta Do Host\Remessa)");
            EXPECT_TRUE(DirectoryExists(R"(c:\pasta do host\remessa)"));
            user.Choose(window->Sair1);
        }
    });

    ExpectTheSchemasNotice(user);
    user.ExpectModal<TF_Entrada>([&](TF_Entrada& login) {
        user.Screenshot(login);
        // Enter with the password still empty says what is missing.
        user.Expect("Informe a senha.");
        user.Press(Qt::Key_Return);
        EXPECT_TRUE(login.E_Senha.Focused());
        user.Expect("Usuário ou senha inválidos.");
        user.Type("errada\n");
        user.Expect("A empresa 77 não existe");
        user.Type("vendas\n");
        user.Type(login.E_Empresa, "2");
        user.Type(login.E_Senha, "vendas\n");
        leave.start(1);
    });

    EXPECT_EQ(RunHost({"host", "--user", "vendas", "--company", "77"}), 0);
    EXPECT_EQ(shown, "Usuário: VENDAS, Empresa: 2");
    EXPECT_FALSE(OnDriveFolder);
    QDir(UserDataFolder() + "c/Pasta Do Host").removeRecursively();
    // Its standalone invoices and customers' returns print without a setting of the user's.
    EXPECT_EQ(Setting("NotasAvulsas", "Impressao"), "ex_impressao_nota_avulsa_tiller");
    EXPECT_EQ(Setting("DevolucoesClientes", "Impressao"), "ex_impressao_nota_devolucao_vespra");
    EXPECT_TRUE(Application::Forms().empty());
}

TEST(HostProgram, RefusesOptionsThatMakeNoSense)
{
    for (const QString line : {"host --nada", "host sobra", "host --company x", "host --reset --oracle ERP"})
        EXPECT_EQ(RunHost(line.split(' ')), 2) << line;
}

// Two hosts on one data folder would start its services twice and write the same engines' files: the second is
// refused with a word, until the first has ended, however it ended.
TEST(HostProgram, ASecondHostOnTheSameDataFolderIsRefused)
{
    const QString path = UserDataFolder() + "host.lock";
    {
        QLockFile first(path);
        ASSERT_TRUE(first.tryLock(0));
        User user;
        user.Expect("O programa já está aberto sobre a pasta de dados \"" + UserDataFolder() + "\" (processo " +
                    QString::number(QCoreApplication::applicationPid()) + ").\nFeche-o antes de abri-lo de novo.");
        EXPECT_EQ(RunHost({"host"}), EXIT_FAILURE);
        EXPECT_TRUE(Application::Forms().empty());
    }

    // A host that was killed leaves its lock behind, naming a process that is gone.
    QProcess ended;
    ended.start("sh", {"-c", "echo $$"});
    ASSERT_TRUE(ended.waitForFinished(10000));
    const QString gone = QString::fromLatin1(ended.readAllStandardOutput()).trimmed();
    WriteTextFile(path, gone + "\nhost\n" + QSysInfo::machineHostName() + "\n");
    User user;
    ExpectTheSchemasNotice(user);
    user.ExpectModal<TF_Entrada>([&](TF_Entrada& login) { user.Close(login); });
    EXPECT_EQ(RunHost({"host"}), EXIT_SUCCESS);
    EXPECT_FALSE(FileExists(path)) << "the lock goes with the host";
}

// A lock that names no living host is taken over: a host that died as it started leaves it empty, and a damaged disk
// leaves NUL bytes or garbage. Only a process that lives keeps the next host out.
TEST(HostProgram, ALockThatNamesNoLivingHostIsTakenOver)
{
    const QString path = UserDataFolder() + "host.lock";
    const QByteArray conteudos[] = {
        "",
        QByteArray(64, '\0'),
        QByteArray(3, '\0') + "\n" + QByteArray(2, '\0') + "\n",
        "lixo\nnada\n",
        "0\nhost\n" + QSysInfo::machineHostName().toUtf8() + "\n",
        "-7\nhost\n\n",
    };
    for (const QByteArray& conteudo : conteudos) {
        SCOPED_TRACE(conteudo.toHex().toStdString());
        WriteFile(path, conteudo);
        User user;
        ExpectTheSchemasNotice(user);
        user.ExpectModal<TF_Entrada>([&](TF_Entrada& login) { user.Close(login); });
        EXPECT_EQ(RunHost({"host"}), EXIT_SUCCESS);
        EXPECT_FALSE(FileExists(path));
    }
}

// Without the authority's schemas every request would be refused, the distribution's first: the host says so once,
// in Portuguese, naming the folders where the packages go, and goes on to the login.
TEST(HostProgram, WithoutTheAuthoritysSchemasItSaysOnceWhereTheyGoAndGoesOnToTheLogin)
{
    const QByteArray antes = qgetenv("FISCAL_DATA_DIR");
    qputenv("FISCAL_DATA_DIR", TestPath("nada").toUtf8());
    const auto volta = qScopeGuard([&] { qputenv("FISCAL_DATA_DIR", antes); });
    User user;
    const QString pasta = ExecutableFolder() + "Esquemas/";
    user.Expect("Os esquemas XML publicados pela SEFAZ não estão instalados: sem eles, toda requisição às autoridades "
                "fiscais é recusada, e a distribuição de documentos não é consultada.\n\nDescompacte cada pacote de "
                "esquemas na sua pasta:\nNF-e 4.00: " +
                pasta + "vm60\nCT-e 4.00: " + pasta + "cte\nMDF-e 3.00: " + pasta + "mdfe");
    bool entrou = false;
    user.ExpectModal<TF_Entrada>([&](TF_Entrada& login) {
        entrou = true;
        user.Close(login);
    });
    EXPECT_EQ(RunHost({"host"}), EXIT_SUCCESS);
    EXPECT_TRUE(entrou);
    user.Verify();
    // Only that one word was said.
    EXPECT_EQ(user.Dialogs().size(), 1u);
}

// A newcomer's first question comes before anything is built: ./run answers it with the host's own list of options.
TEST(HostProgram, TheRunScriptListsTheHostsOptionsWithoutBuilding)
{
    QProcess run;
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    run.setProcessEnvironment(bare);
    run.start("bash", {SourcePath("../run"), "--help"});
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()), UsageText("./run"));
}

TEST(HostProgram, TheSampleCompanyHasAnAdministratorOnlyWithItsPasswordSet)
{
    const QString file = PrepareSampleCompany(true);
    EXPECT_THROW(EmbeddedDatabase::Login(file, "SUPERVISOR", "cofre"), EDatabaseError);

    WriteSetting("EmpresaExemplo", "SenhaSupervisor", "Cofre");
    PrepareSampleCompany(false);
    TDatabase database;
    database.Attach(EmbeddedDatabase::Login(file, "SUPERVISOR", "cofre"));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM SYS.USER$ U, SYS.SYSAUTH$ A, SYS.USER$ R WHERE U.NAME = 'SUPERVISOR' "
                          "AND A.GRANTEE# = U.USER# AND A.PRIVILEGE# = R.USER# AND R.NAME = 'TALVO_ADMIN'",
                          {}, database)
                  .AsInteger(),
              1);

    // A changed setting changes the password.
    WriteSetting("EmpresaExemplo", "SenhaSupervisor", "outra");
    PrepareSampleCompany(false);
    EXPECT_THROW(EmbeddedDatabase::Login(file, "SUPERVISOR", "cofre"), EDatabaseError);
    EXPECT_NO_THROW(EmbeddedDatabase::Login(file, "SUPERVISOR", "outra"));
}

TEST(HostProgram, KeepsTheSampleCompanyUntilToldOtherwise)
{
    User user;
    const QString file = PrepareSampleCompany(false);
    EXPECT_EQ(CountRun(file), 1);
    // What the authorities and the document server saw of the company is kept with it, and forgotten with it.
    const QStringList registros{PastaDasAutoridades() + "nfe.txt", PastaDoServidorEdoc() + "documentos.txt"};
    for (const QString& registro : registros) {
        ForceDirectories(ExtractFilePath(registro));
        WriteTextFile(registro, "registro");
    }
    const auto guardados = [&] {
        return std::ranges::count_if(registros, [](const QString& r) { return FileExists(r); });
    };
    EXPECT_EQ(CountRun(PrepareSampleCompany(false)), 2);
    EXPECT_EQ(guardados(), 2);

    WriteTextFile(ChangeFileExt(file, ".versao"), "outra");
    user.Expect("outra versão", Answer::No);
    EXPECT_EQ(CountRun(PrepareSampleCompany(false)), 3);
    EXPECT_EQ(guardados(), 2);
    EXPECT_EQ(CountRun(PrepareSampleCompany(true)), 1);
    EXPECT_EQ(guardados(), 0);
}

TEST(HostProgram, KeepsTheSampleCompanysBankFilesInFoldersOfThisMachine)
{
    TDatabase database;
    database.Attach(EmbeddedDatabase::OpenTrusted(PrepareSampleCompany(true), "SYS"));
    const auto pasta = [&](const QString& sql) { return SelectValue(sql, {}, database).AsString(); };

    const QString remessa = pasta("SELECT DIRETORIO_ARQUIVO_REMESSA FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                  "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    const QString retorno = pasta("SELECT DIRETORIO_RETORNO FROM TALVO_FIN.PARAMETROS WHERE ROWNUM = 1");
    EXPECT_EQ(remessa, UserDataFolder() + "Pagamentos/Brasil/");
    EXPECT_EQ(retorno, UserDataFolder() + "COBRANCA/RETORNO");
    EXPECT_TRUE(DirectoryExists(remessa));
    EXPECT_TRUE(DirectoryExists(retorno));
    // The exported XML of the incoming invoices too, and no stored folder names a drive any more.
    const QString xml = pasta("SELECT CAMINHO_BASE FROM TALVO_FIS.PARAMETRO_LIVROS WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(xml, UserDataFolder() + "XML/Notas Entrada/");
    EXPECT_TRUE(DirectoryExists(xml));
    EXPECT_EQ(
        pasta("SELECT COUNT(*) FROM (SELECT DIRETORIO_ARQUIVO_REMESSA P FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
              "UNION ALL SELECT DIRETORIO_ARQUIVO_RETORNO FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO UNION ALL "
              "SELECT DIRETORIO_REMESSA FROM TALVO_FIN.PARAMETROS UNION ALL SELECT DIRETORIO_RETORNO FROM "
              "TALVO_FIN.PARAMETROS UNION ALL SELECT CAMINHO_BASE FROM TALVO_FIS.PARAMETRO_LIVROS) WHERE P LIKE '_:%'"),
        "0");
}

// The data folder holds the sample company's database, with the outside services' passwords, the key that protects
// the settings' secrets and what the services on this machine were given: no other user reads any of it, whether the
// host made it now or an older run left it open.
TEST(HostProgram, NoOtherUserReadsWhatTheHostKeepsInTheDataFolder)
{
    const auto aberto = [](const QString& caminho) {
        return QFile::permissions(caminho) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    };
    const QString pasta = UserDataFolder();
    const QString banco = PrepareSampleCompany(true);
    for (const bool antigo : {false, true}) {
        SCOPED_TRACE(antigo ? "left open by an older run" : "made now");
        if (antigo) {
            // Everything that the last start wrote is opened to all, as an older version left it.
            QFile::setPermissions(pasta, QFileDevice::Permissions(0x7755));
            QDirIterator todos(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (todos.hasNext()) {
                const QString caminho = todos.next();
                QFile::setPermissions(caminho, QFileDevice::Permissions(DirectoryExists(caminho) ? 0x7755 : 0x6644));
            }
        }
        // A start of the host: the folder, the database, the services' records, a session that writes.
        const QString usado = PrepareSampleCompany(false);
        ForceDirectories(TestPath("programa"));
        const ServicosEdocExemplo servicos = IniciaServicosEdoc(usado, TestPath("programa"));
        EXPECT_EQ(CountRun(usado), antigo ? 2 : 1);

        EXPECT_FALSE(aberto(pasta)) << "the data folder is the owner's alone";
        for (const char* parte : {"", "-wal", "-shm", "-journal"})
            if (FileExists(banco + parte))
                EXPECT_FALSE(aberto(banco + parte)) << parte;
        for (const QString& registro : {PastaDasAutoridades() + "nfe.txt", PastaDasAutoridades() + "cte.txt",
                                        PastaDasAutoridades() + "mdfe.txt"}) {
            ASSERT_TRUE(FileExists(registro)) << registro;
            EXPECT_FALSE(aberto(registro)) << registro;
        }
        // No path under the folder is within another user's reach.
        QDirIterator todos(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        int vistos = 0;
        while (todos.hasNext()) {
            const QString caminho = todos.next();
            ++vistos;
            bool alcancavel = true;
            for (QString acima = QFileInfo(caminho).path(); alcancavel && acima.startsWith(QDir::cleanPath(pasta));
                 acima = QFileInfo(acima).path())
                alcancavel = QFile::permissions(acima) & (QFile::ExeGroup | QFile::ExeOther);
            EXPECT_FALSE(alcancavel && aberto(caminho)) << caminho;
        }
        EXPECT_GT(vistos, 5);
    }
}
