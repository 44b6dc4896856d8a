/*
 * Opens files and web addresses with the user's programs, and sends bytes to printers through the
 * command-line tools lp and lpstat or straight to a port. Both spooled routes, a file and raw
 * bytes, end in one helper that feeds lp on its standard input and turns a failure into
 * EInOutError. Port names are first turned into device paths, and the "/dev/" prefix then decides
 * between writing to a device and writing a file.
 */
#include "platform/core/Desktop.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

namespace {

Desktop systemDesktop;

void Spool(QStringList options, const QString& printer, const QByteArray& content)
{
    // Without -d, lp picks the default printer itself.
    if (!printer.isEmpty())
        options << "-d" << printer;
    QProcess spooler;
    spooler.start("lp", options);
    if (!spooler.waitForStarted())
        throw EInOutError("Não foi possível imprimir: o serviço de impressão (lp) não está instalado.");
    spooler.write(content);
    // lp reads its input up to the end, so closing the channel is what lets it finish; left open,
    // the wait below would run out.
    spooler.closeWriteChannel();
    if (!spooler.waitForFinished() || spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0)
        throw EInOutError("A impressora recusou o trabalho. " + Trim(spooler.readAllStandardError()));
}

// The desktop hands a file to the program that it has for the file's type, and without one the hand-over still
// succeeds and nothing opens: that has to be asked beforehand.
bool HasProgramFor(const QFileInfo& file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return true;
#else
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(file).name()});
    // No answer within five seconds, a failed query and an empty answer all count as having no
    // program.
    return query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

} // namespace

// Callers go through this pointer, which starts at a static object: whoever replaces it must put
// it back and never delete it.
Desktop* Desktop::Current = &systemDesktop;

Desktop::~Desktop() = default;

void Desktop::Open(const QString& target)
{
    const bool web = target.startsWith("http://") || target.startsWith("https://");
    const QFileInfo file(web ? QString() : ResolvePath(target));
    const QUrl url = web ? QUrl(target) : QUrl::fromLocalFile(file.absoluteFilePath());
    // Asked only of a file or folder that exists, so that a missing one gets the plain message
    // below.
    if (!web && file.exists() && !HasProgramFor(file))
        throw EInOutError("Não foi possível abrir \"" + target + "\": não há programa para arquivos deste tipo.");
    if ((!web && !file.exists()) || !QDesktopServices::openUrl(url))
        throw EInOutError("Não foi possível abrir \"" + target + "\".");
}

// The content travels through ReadFile, so the path is resolved as for any other file, and lp sees
// only the bare name, as the job's title.
void Desktop::PrintFile(const QString& path, const QString& printer)
{
    Spool({"-t", ExtractFileName(path)}, printer, ReadFile(path));
}

int Desktop::QueuedJobs(const QString& printer)
{
    QProcess spooler;
    spooler.start("lpstat", printer.isEmpty() ? QStringList{"-o"} : QStringList{"-o", printer});
    if (!spooler.waitForFinished(5000) || spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0)
        return 0;
    // lpstat prints one line for each job, so the line ends are the count.
    return static_cast<int>(spooler.readAllStandardOutput().count('\n'));
}

void Desktop::SpoolRaw(const QByteArray& bytes, const QString& printer, const QString& title)
{
    Spool({"-o", "raw", "-t", title}, printer, bytes);
}

void Desktop::WriteToPort(const QByteArray& bytes, const QString& port)
{
    const QString path = PortDevice(port);
    if (!path.startsWith("/dev/"))
        return WriteFile(path, bytes);
    QFile device(path);
    // ExistingOnly keeps a missing device from being created as an ordinary file. The flush brings
    // out a write error that buffering would hide until the file closes.
    if (!device.open(QFile::WriteOnly | QFile::ExistingOnly) || device.write(bytes) != bytes.size() || !device.flush())
        throw EInOutError("Não foi possível imprimir na porta \"" + port + "\".");
}

bool Desktop::HasPort(const QString& port)
{
    const QString path = PortDevice(port);
    return !path.startsWith("/dev/") || QFile::exists(path);
}

QString PortDevice(const QString& port)
{
    // "lpt1:" becomes "LPT1". Ports count from 1 and devices from 0, so it gives /dev/lp0, and
    // "COM2" gives /dev/ttyS1.
    const QString name = UpperCase(Trim(port)).remove(':');
    for (const auto& [prefix, device] : {std::pair{"LPT", "/dev/lp"}, std::pair{"COM", "/dev/ttyS"}})
        if (name.startsWith(prefix) && IsDigits(name.mid(3)))
            return device + QString::number(name.mid(3).toInt() - 1);
    return ResolvePath(port);
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString SystemUserName()
{
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}
