#include "platform/core/DateTime.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/IniFile.h"
#include "platform/core/Secrets.h"
#include "platform/core/SerialPort.h"
#include "testing/Terminal.h"
#include "testing/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

TEST(Files, StoredPathsAreFoundInAnyCase)
{
    ForceDirectories(TestPath("Remessa/Itau"));
    WriteTextFile(TestPath() + R"(\REMESSA\itau\Novo.REM)", "ação\r\n");
    EXPECT_TRUE(QFile::exists(TestPath("Remessa/Itau/Novo.REM")));
    EXPECT_EQ(ReadFile(TestPath("remessa/ITAU/novo.rem")), "a\xE7\xE3o\r\n");
    EXPECT_TRUE(ResolvePath(R"(C:\Temp\a.txt)").startsWith(UserDataFolder()));
    // Below a missing folder nothing is sought: the rest stays as given, and a text that is no path costs one look.
    EXPECT_EQ(ResolvePath(TestPath("REMESSA/Nada/ITAU/novo.rem")), TestPath("Remessa/Nada/ITAU/novo.rem"));
    const QString xml = "<a xmlns=\"http://x/y\">" + QString("<b>1/2</b>").repeated(20'000) + "</a>";
    EXPECT_EQ(ResolvePath(xml), xml);
    EXPECT_FALSE(FileExists(xml));
}

TEST(Files, AStoredWindowsFolderIsToldOnceWithTheFolderThatStandsForItHere)
{
    std::vector<std::pair<QString, QString>> told;
    OnDriveFolder = [&](const QString& stored, const QString& here) { told.emplace_back(stored, here); };
    const Finally unset([] { OnDriveFolder = nullptr; });

    ForceDirectories(R"(C:\Remessa Unica\Itau)");
    WriteTextFile(R"(c:\remessa unica\Itau\novo.rem)", "1");
    ForceDirectories(R"(c:\remessa unica\Bradesco)");
    EXPECT_TRUE(FileExists(R"(C:\REMESSA UNICA\ITAU\NOVO.REM)"));
    ResolvePath(TestPath("sem-drive.txt"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, R"(C:\Remessa Unica\Itau)");
    EXPECT_EQ(told[0].second, UserDataFolder() + "c/Remessa Unica/Itau");
    EXPECT_TRUE(FileExists(told[0].second + "/novo.rem"));

    // Another folder of the drive's root is told too, as the file's folder when a file is named.
    ResolvePath(R"(C:\Retorno Unico\retorno.ret)");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].first, R"(C:\Retorno Unico\)");
    QDir(UserDataFolder() + "c/Remessa Unica").removeRecursively();
}

TEST(Files, TheInstallationIsTheUsersOwnAndTheExecutablesFolderIsOnlyRead)
{
    // A test installs in a folder of its own, empty: what a run of the programs left is no test's concern.
    const QString own = ProgramFolder();
    EXPECT_TRUE(ListFiles(own).isEmpty());
    {
        // The program's own installation is in the user's data folder, which only its owner may enter.
        Temporarily installed{InstalledFolder, QString()};
        EXPECT_EQ(ProgramFolder(), UserDataFolder() + "programa/");
        EXPECT_EQ(QFile::permissions(ProgramFolder()) & 0x0077, 0);
    }
    EXPECT_EQ(ProgramFolder(), own);
    // The settings shipped beside the executable are read from there.
    EXPECT_EQ(ExecutableFolder(), QCoreApplication::applicationDirPath() + '/');
    ASSERT_TRUE(FileExists(ExecutableFolder() + "varnok.ini"));
    WriteTextFile(own + "varnok.ini", "[Instalacao]\nLocal=outro\n");
    EXPECT_EQ(Setting("Instalacao", "Local"), "");
}

// The user's data folder, the installation's and the temporary folder hold keys, certificates, settings and logs:
// whatever writes there, a file is its owner's alone and so is each folder, whatever the process's mask; a folder that
// the user chose elsewhere keeps the system's usual rights.
TEST(Files, WhatIsWrittenInTheUsersFoldersIsTheOwnersAlone)
{
    const auto open = [](const QString& path) { return (QFile::permissions(path) & 0x0077) != 0; };
    const mode_t mask = umask(0);
    const Finally restore([mask] { umask(mask); });
    for (const QString& root : {UserDataFolder(), ProgramFolder(), TempFolder()}) {
        SCOPED_TRACE(root.toStdString());
        QDir(root + "a").removeRecursively();
        ForceDirectories(root + "a/b/c");
        WriteFile(root + "a/b/c/escrito.txt", "1");
        WriteFile(root + "a/b/c/escrito.txt", "2");
        AppendFile(root + "a/b/acrescido.log", "1");
        TIniFile ini(root + "a/config.ini");
        ini.WriteString("S", "K", "V");
        ini.Save();
        CopyFile(root + "a/config.ini", root + "a/copia.ini");
        QFile log(root + "a/proprio.log");
        ASSERT_TRUE(OpenToAppend(log));
        log.close();
        for (const char* path : {"a", "a/b", "a/b/c", "a/b/c/escrito.txt", "a/b/acrescido.log", "a/config.ini",
                                 "a/copia.ini", "a/proprio.log"})
            EXPECT_FALSE(open(root + path)) << path;
        QDir(root + "a").removeRecursively();
    }
    // An older run's folder opened to all is closed again by the next that makes a folder in it.
    ForceDirectories(UserDataFolder() + "velha");
    QFile::setPermissions(UserDataFolder() + "velha", QFileDevice::Permissions(0x7755));
    ForceDirectories(UserDataFolder() + "velha/nova");
    EXPECT_FALSE(open(UserDataFolder() + "velha"));
    QDir(UserDataFolder() + "velha").removeRecursively();

    WriteFile(TestPath("escolhido.txt"), "1");
    EXPECT_TRUE(QFile::permissions(TestPath("escolhido.txt")) & QFile::ReadOther);
}

TEST(Files, AnOutsideNameCannotLeaveItsFolder)
{
    for (const char* name : {"../../a.pdf", R"(..\..\a.pdf)", "C:a.pdf", "/etc/a.pdf"})
        EXPECT_EQ(SafeFileName(name), "a.pdf");
    for (const char* name : {"", ".", "..", "a/..", "a/"})
        EXPECT_THROW(SafeFileName(name), EInOutError) << name;
}

TEST(Files, AFailedWriteLeavesTheOldContent)
{
    // The temporary folder's files take another road to the disk, and hold to the same.
    for (const QString& folder : {TestPath(), TempFolder()}) {
        const QString path = JoinPath(folder, "a.rem");
        WriteFile(path, "old");
        {
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit fullDisk{100, usual.rlim_max};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &fullDisk);
            Finally restore{[&] { setrlimit(RLIMIT_FSIZE, &usual); }};
            EXPECT_THROW(WriteFile(path, QByteArray(1000, 'x')), EInOutError);
        }
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(ListFiles(folder), QStringList{"a.rem"});
        WriteFile(JoinPath(folder, "A.REM"), "new");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(ListFiles(folder), QStringList{"a.rem"});
        EXPECT_ERROR(WriteFile(JoinPath(folder, "missing/a.rem"), "x"), "missing/a.rem");
    }
}

TEST(Files, AFilesTimeIsReadAndSetOnThePlatformsClock)
{
    constexpr double Second = 1.0 / 86400;
    const QString path = JoinPath(TestPath(), "lista.ini");
    EXPECT_TRUE(FileModified(path).IsEmpty());
    WriteFile(path, "x");
    EXPECT_NEAR(FileModified(path).Days(), Now().Days(), 2 * Second);
    SetFileModified(path, Now() - 5.0 / 24);
    EXPECT_NEAR(FileModified(path).Days(), (Now() - 5.0 / 24).Days(), 2 * Second);

    // On a clock that a test stops elsewhere, a file written now was written at the clock's moment.
    const TDateTime moment = EncodeDate(2028, 2, 29) + EncodeTime(2, 30);
    Clock::Set(moment);
    Finally release{[] { Clock::Release(); }};
    WriteFile(path, "y");
    EXPECT_NEAR(FileModified(path).Days(), moment.Days(), 2 * Second);
    SetFileModified(path, moment - 1);
    EXPECT_NEAR(FileModified(path).Days(), (moment - 1).Days(), 2 * Second);
    EXPECT_ERROR(SetFileModified(JoinPath(TestPath(), "missing.ini"), moment), "missing.ini");
}

TEST(Files, TheTemporaryFolderIsThisProcesssAlone)
{
    const QString folder = TempFolder();
    const QFileInfo info(folder.chopped(1));
    EXPECT_EQ(info.absolutePath(), QDir::tempPath());
    EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteFile(folder + "Merge.pdf", "meu");

    // Another process, with a file of the same name, gets a folder of its own and takes it away when it ends.
    EXPECT_EXIT(
        {
            WriteFile(TempFolder() + "Merge.pdf", "outro");
            std::exit(TempFolder() != folder && ReadFile(folder + "Merge.pdf") == "meu" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{info.fileName()});
    EXPECT_EQ(ReadFile(folder + "Merge.pdf"), "meu");

    // Gone, as when the machine's temporary folder is cleaned, it is made again.
    QDir(folder).removeRecursively();
    EXPECT_TRUE(DirectoryExists(TempFolder()));
}

TEST(IniFile, EditsKeepTheRestOfTheFile)
{
    WriteFile(TestPath("a.ini"), "; nota\n[NFe]\nUF = SP\n;Senha=1\n\n[Mail]\nUrl=a=b\n");
    TIniFile file(TestPath("a.ini"));
    EXPECT_EQ(file.ReadString("nfe", "uf") + file.ReadString("NFe", "Url") + file.ReadString("Mail", "URL"), "SPa=b");
    file.WriteString("NFE", "Senha", "x\n[Mail]");
    file.WriteBool("Novo", "Ativo", true);
    file.Save();
    EXPECT_EQ(ReadTextFile(TestPath("a.ini")).remove('\r'),
              "; nota\n[NFe]\nUF = SP\n;Senha=1\nSenha=x [Mail]\n\n[Mail]\nUrl=a=b\n[Novo]\nAtivo=1\n");
}

TEST(Secrets, OnlyThisUsersKeyRevealsThem)
{
    const QString stored = ProtectSecret("senha çã");
    EXPECT_FALSE(stored.contains("senha"));
    WriteSetting("Banco", "Senha", stored);
    EXPECT_EQ(Setting("Banco", "Senha"), "senha çã");
    EXPECT_FALSE(QFile::permissions(UserDataFolder() + "secret.key") & (QFile::ReadGroup | QFile::ReadOther));

    DeleteFile(UserDataFolder() + "secret.key");
    for (const QString& text : {stored, stored.left(10), QString("plain")})
        EXPECT_EQ(RevealSecret(text), std::nullopt);
}

TEST(Guard, HidesTheAbortAndReportsTheFirstError)
{
    QStringList reported;
    Temporarily handler{OnUnhandledError, [&](const std::exception& error) { reported << error.what(); }};
    EXPECT_FALSE(Guarded(Abort));
    Guarded([] {
        Finally cleanUp{[] { Raise("consequence"); }};
        Raise("cause");
    });
    EXPECT_EQ(reported, QStringList{"cause"});
}

TEST(Desktop, SpoolsBytesAndNamesUntouched)
{
    WriteFile(TestPath("lp"), "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.out\"; /bin/cat >>\"$0.out\"; [ \"$6\" != off ]\n");
    QFile::setPermissions(TestPath("lp"), QFile::ReadOwner | QFile::ExeOwner);
    Finally restore{[path = qgetenv("PATH")] { qputenv("PATH", path); }};
    qputenv("PATH", TestPath().toLocal8Bit());

    Desktop::Current->SpoolRaw("\x1B@", "a; $(b)", "Nota");
    EXPECT_EQ(ReadFile(TestPath("lp.out")), "-o|raw|-t|Nota|-d|a; $(b)|\x1B@");
    EXPECT_ERROR(Desktop::Current->SpoolRaw("x", "off", "Nota"), "recusou");
}

TEST(SerialPort, TalksToADevice)
{
    Terminal device;
    TComPort port;
    port.Port = device.Port();
    QByteArray received;
    port.OnRxChar = [&] { received += port.Read(); };
    port.Open();

    port.Write("\x05");
    EXPECT_EQ(device.Receive(), "\x05");
    device.Send("<34100011<\r");
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == "<34100011<\r"; }));

    port.Close();
    port.Port = "COM99";
    EXPECT_ERROR(port.Open(), "COM99");
}

TEST(SerialPort, CutsWhatArrivesIntoPacketsBetweenTheirStartAndStopStrings)
{
    Terminal device;
    TComPort port;
    port.Port = device.Port();
    port.ParityBits = TComPort::Parity::Mark;
    port.StopBits = 1.5;
    TComDataPacket packet(nullptr, port);
    packet.StartString = "\x02<";
    packet.StopString = ":\x03";
    std::vector<QByteArray> packets;
    packet.OnPacket = [&](const QByteArray& received) { packets.push_back(received); };
    port.Open();

    device.Send("noise\x02<0012");
    device.Send("3<:\x03\x02<9:\x03\x02<4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return packets.size() == 2; }));
    EXPECT_EQ(packets, (std::vector<QByteArray>{"00123<", "9"}));
}
