#include "platform/core/Files.h"

#include "platform/core/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

namespace {

[[noreturn]] void Fail(const char* action, const QString& path)
{
    throw EInOutError(QString("Não foi possível %1 \"%2\".").arg(action, path));
}

QString DataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/varnok/";
}

constexpr QFileDevice::Permissions OwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFileDevice::Permissions OwnerFolder = OwnerFile | QFile::ExeOwner;

/// The folder of the user's own under which the path lies, where what is written is the owner's alone; empty
/// elsewhere. The installation's folder may lie outside the data folder, as a test's does.
QString PrivateRoot(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString& root : {DataFolderPath(), ProgramFolder(), TempFolder()})
        if (const QString folder = QDir::cleanPath(QFileInfo(root).absoluteFilePath()) + '/';
            absolute.startsWith(folder) || absolute + '/' == folder)
            return folder;
    return {};
}

/// Each folder from the path up to its private root becomes the owner's alone, also one that an older run left open.
void MakeFoldersPrivate(const QString& path)
{
    const QString root = PrivateRoot(path);
    if (root.isEmpty())
        return;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         (folder + '/').startsWith(root) && QFileInfo(folder).isDir(); folder = QFileInfo(folder).path()) {
        QFile::setPermissions(folder, OwnerFolder);
        if (folder + '/' == root)
            break;
    }
}

void MakeFilePrivate(QFileDevice& file, const QString& path)
{
    if (!PrivateRoot(path).isEmpty())
        file.setPermissions(OwnerFile);
}

qsizetype NameStart(const QString& path)
{
    return std::max({path.lastIndexOf('/'), path.lastIndexOf('\\'), path.lastIndexOf(':')}) + 1;
}

/// Says a drive's folder once in a run: the folder where a file is named, the folder itself where none is. The
/// folders below one folder of the drive's root (the months of an export, the banks of the payments) are said once.
void TellDriveFolder(const QString& stored, const QString& here)
{
    static std::mutex guard;
    static QSet<QString> told;
    const auto folder = [](const QString& path) {
        return ExtractFileExt(path).isEmpty() ? path : ExtractFilePath(path);
    };
    const QString key = stored.toLower().section('/', 0, 1, QString::SectionSkipEmpty);
    {
        const std::lock_guard lock(guard);
        if (!OnDriveFolder || told.contains(key))
            return;
        told.insert(key);
    }
    OnDriveFolder(QString(folder(stored)).replace('/', '\\'), folder(here));
}

QString WithoutDrive(const QString& path)
{
#ifndef Q_OS_WIN
    if (path.size() >= 2 && path[0].isLetter() && path[1] == ':') {
        const QString drive = UserDataFolder() + path[0].toLower();
        QDir().mkpath(drive);
        MakeFoldersPrivate(drive);
        const QString here = drive + (path.mid(2).startsWith('/') ? "" : "/") + path.mid(2);
        TellDriveFolder(path, here);
        return here;
    }
#endif
    return path;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
}

/// The folder's entry that is that name in some letter case; nothing when there is none.
std::optional<QString> InAnyCase(const QString& folder, const QString& name)
{
    if (name.isEmpty() || QFileInfo::exists(folder + name))
        return name;
    // Every write of a new file comes here, so the entries are read as bare names, and only a name that is not plain
    // ASCII is decoded to be compared.
    const QByteArray wanted = QFile::encodeName(name);
    const bool plain = IsAscii({wanted.constData(), static_cast<size_t>(wanted.size())});
    std::error_code error;
    for (std::filesystem::directory_iterator
             entry(QFile::encodeName(folder.isEmpty() ? "." : folder).toStdString(), error),
         end;
         !error && entry != end; entry.increment(error)) {
        const std::string found = entry->path().filename().native();
        if (plain && IsAscii(found)) {
            if (found.size() == static_cast<size_t>(wanted.size()) &&
                qstrnicmp(found.data(), wanted.data(), wanted.size()) == 0)
                return QString::fromLatin1(found);
        } else if (const QString decoded = QFile::decodeName(found.c_str());
                   decoded.compare(name, Qt::CaseInsensitive) == 0)
            return decoded;
    }
    return std::nullopt;
}

/// Waits for the disk to hold the folder's entries as they are now: a name just given stays after a crash.
void SyncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int descriptor = ::open(QFile::encodeName(folder.isEmpty() ? "." : folder).constData(), O_RDONLY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#else
    Q_UNUSED(folder);
#endif
}

bool InTempFolder(const QString& path)
{
    return path.startsWith(TempFolder());
}

// Replaced whole like any other file, but with no wait for the disk: nobody needs a scratch file after a crash.
void ReplaceScratchFile(const QString& path, const QByteArray& content)
{
    static std::atomic<int> written;
    QFile part(QString("%1.%2-%3.part").arg(path).arg(QCoreApplication::applicationPid()).arg(++written));
    const bool complete = part.open(QIODevice::WriteOnly | QIODevice::NewOnly) && part.setPermissions(OwnerFile) &&
                          part.write(content) == content.size() && part.flush();
    part.close();
    std::error_code error;
    if (complete)
        std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
    if (!complete || error) {
        part.remove();
        Fail("gravar o arquivo", path);
    }
}

} // namespace

std::function<void(const QString& stored, const QString& here)> OnDriveFolder;

QString ResolvePath(const QString& path)
{
    const QString given = WithoutDrive(QString(path).replace('\\', '/'));
    if (QFileInfo::exists(given))
        return given;
    // Nothing lies below a folder that is not there, so the parts after the first missing one are left as they are.
    // A text that is no path at all (the XML that a caller may pass for a file name) ends at its first part.
    QString resolved;
    for (qsizetype start = 0;;) {
        const qsizetype end = given.indexOf('/', start);
        const std::optional<QString> found = InAnyCase(resolved, given.mid(start, end < 0 ? -1 : end - start));
        if (!found)
            return resolved + given.mid(start);
        resolved += *found;
        if (end < 0)
            return resolved;
        resolved += '/';
        start = end + 1;
    }
}

QString SafeFileName(const QString& name)
{
    QString safe = ExtractFileName(name).trimmed();
    if (safe.count('.') == safe.size())
        throw EInOutError("Nome de arquivo inválido: \"" + name + "\".");
    for (QChar& character : safe)
        if (character < ' ' || QStringView(u"<>\"|?*").contains(character))
            character = '_';
    return safe;
}

QString JoinPath(const QString& folder, const QString& name)
{
    const bool ready = folder.isEmpty() || folder.endsWith('/') || folder.endsWith('\\');
    return ready ? folder + name : folder + '/' + name;
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    return dot >= NameStart(path) ? path.mid(dot) : QString();
}

QString UserDataFolder()
{
    const QString folder = DataFolderPath();
    QDir().mkpath(folder);
    // It holds the user's key and what is kept for the user, databases with passwords among it: the owner's alone,
    // also when an older run left it open to others.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void ForceDirectories(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (!QDir().mkpath(resolved))
        Fail("criar a pasta", path);
    MakeFoldersPrivate(resolved);
}

void CopyFile(const QString& from, const QString& to)
{
    WriteFile(to, ReadFile(from));
}

void RenameFile(const QString& from, const QString& to)
{
    if (ResolvePath(from) == ResolvePath(to) && FileExists(from))
        return;
    // In one step where both lie on one disk: a second copy would need room for two, and a crash between the copy and
    // the removal would leave both.
    if (!FileExists(from))
        Fail("mover o arquivo", from);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(ResolvePath(from)).toStdString(),
                            QFile::encodeName(ResolvePath(to)).toStdString(), error);
    if (!error)
        return SyncFolder(ExtractFilePath(ResolvePath(to)));
    if (error != std::errc::cross_device_link)
        Fail("mover o arquivo", from);
    CopyFile(from, to);
    if (!DeleteFile(from))
        Fail("mover o arquivo", from);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(ResolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        Fail("abrir o arquivo", path);
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        Fail("ler o arquivo", path);
    return content;
}

void WriteFile(const QString& path, const QByteArray& content)
{
    const QString resolved = ResolvePath(path);
    if (InTempFolder(resolved))
        return ReplaceScratchFile(resolved, content);
    QSaveFile file(resolved);
    if (!file.open(QIODevice::WriteOnly))
        Fail("gravar o arquivo", path);
    MakeFilePrivate(file, resolved);
    if (file.write(content) != content.size() || !file.flush() || !file.commit())
        Fail("gravar o arquivo", path);
}

namespace {

constexpr char JournalFolder[] = "gravacoes/";

QString TemporaryBeside(const QString& path)
{
    return ExtractFilePath(path) + '~' + ExtractFileName(path) + ".tmp";
}

/// The note of a write in progress: the file's path, the writer's kind and its note, one after another.
QString WriteJournal(const QString& path, const QString& kind, const QString& note)
{
    static std::atomic<int> written;
    const QString folder = ProgramFolder() + JournalFolder;
    ForceDirectories(folder);
    const QString journal = folder + QString("%1-%2-%3.txt")
                                         .arg(QDateTime::currentMSecsSinceEpoch())
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(++written);
    WriteFile(journal, (path + '\n' + kind + '\n' + note).toUtf8());
    return journal;
}

} // namespace

std::function<void(const char* step)> OnWriteStep;

bool WriteFileAndRecord(const QString& path, const QByteArray& content, const QString& kind, const QString& note,
                        const std::function<bool(const QString&)>& check, const std::function<void()>& record)
{
    const QString written = TemporaryBeside(path);
    // The note comes first, so that no temporary file of this writer stands without one.
    QString journal = WriteJournal(path, kind, note);
    bool recorded = false;
    try {
        WriteFile(written, content);
        if (OnWriteStep)
            OnWriteStep("written");
        recorded = !check || check(written);
        if (!recorded) {
            // A file that is not to be recorded is no send that a start must finish.
            DeleteFile(journal);
            journal.clear();
        }
        try {
            RenameFile(written, path);
        } catch (const EInOutError&) {
            Fail("gravar o arquivo", path);
        }
    } catch (...) {
        DeleteFile(written);
        if (!journal.isEmpty())
            DeleteFile(journal);
        throw;
    }
    if (!recorded)
        return false;
    if (OnWriteStep)
        OnWriteStep("named");
    try {
        if (record)
            record();
    } catch (...) {
        // Nothing was recorded: the bank's program must not take the file.
        DeleteFile(path);
        DeleteFile(journal);
        throw;
    }
    DeleteFile(journal);
    return true;
}

namespace {

/// Each note of a write in progress, by its path, with its text.
std::vector<std::pair<QString, QString>> Journals()
{
    const QString folder = ProgramFolder() + JournalFolder;
    std::vector<std::pair<QString, QString>> journals;
    for (const QString& name : ListFiles(folder, "*.txt"))
        journals.emplace_back(folder + name, QString::fromUtf8(ReadFile(folder + name)));
    return journals;
}

} // namespace

std::vector<InterruptedWrite> InterruptedWrites(const QString& kind)
{
    std::vector<InterruptedWrite> writes;
    for (const auto& [journal, text] : Journals()) {
        const QString path = text.section('\n', 0, 0);
        if (text.section('\n', 1, 1) != kind)
            continue;
        // The temporary file goes away only as the file takes its name.
        writes.push_back({journal, path, text.section('\n', 2), !FileExists(TemporaryBeside(path))});
    }
    std::ranges::sort(writes, {}, [](const InterruptedWrite& write) {
        return ExtractFileName(write.journal).section('-', 0, 0).toLongLong();
    });
    return writes;
}

void EndInterruptedWrite(const InterruptedWrite& write, bool removeFile)
{
    DeleteFile(TemporaryBeside(write.path));
    if (removeFile)
        DeleteFile(write.path);
    DeleteFile(write.journal);
}

QStringList UnnotedTemporaries(const QString& folder)
{
    QStringList noted;
    for (const auto& [journal, text] : Journals())
        noted << ResolvePath(text.section('\n', 0, 0));
    const QString inside = ExtractFilePath(JoinPath(folder, "x"));
    QStringList unnoted;
    for (const QString& name : ListFiles(inside, "~*.tmp"))
        if (const QString path = inside + name.mid(1, name.size() - 5);
            name.size() > 5 && !noted.contains(ResolvePath(path)))
            unnoted << path;
    return unnoted;
}

void WriteTextFile(const QString& path, const QString& text, Encoding encoding)
{
    WriteFile(path, Encode(text, encoding));
}

void AppendFile(const QString& path, const QByteArray& content)
{
    QFile file(ResolvePath(path));
    if (!OpenToAppend(file) || file.write(content) != content.size() || !file.flush())
        Fail("gravar o arquivo", path);
}

bool OpenToAppend(QFile& file)
{
    if (!file.open(QIODevice::Append))
        return false;
    MakeFilePrivate(file, file.fileName());
    return true;
}

QString ReadTextFile(const QString& path, Encoding encoding)
{
    return Decode(ReadFile(path), encoding);
}

QString ExtractFileName(const QString& path)
{
    return path.mid(NameStart(path));
}

QString ExtractFilePath(const QString& path)
{
    return path.left(NameStart(path));
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    return path.chopped(ExtractFileExt(path).size()) + extension;
}

namespace {

// Scratch files have fixed names ("Merge.pdf"), and the machine's temporary folder is shared by its users: in a folder
// of this process alone, which nobody else may read or write, no other user can overwrite, plant or lock one.
class ScratchFolder {
public:
    ~ScratchFolder() { Remove(); }

    QString Path()
    {
        const std::scoped_lock lock(mutex);
        const QString base = QDir::tempPath();
        const qint64 process = QCoreApplication::applicationPid();
        if (base != made.base || process != made.process || !QFileInfo(made.path).isDir()) {
            if (process == made.process)
                Remove();
            QTemporaryDir folder(base + "/varnok-XXXXXX"); // made for the owner alone
            if (!folder.isValid())
                throw EInOutError("Não foi possível criar a pasta temporária em \"" + base + "\".");
            folder.setAutoRemove(false);
            made = {base, process, folder.path()};
        }
        return made.path + '/';
    }

private:
    // A child process that forked inherits the folder, and leaves it to its parent.
    void Remove()
    {
        if (!made.path.isEmpty() && made.process == QCoreApplication::applicationPid())
            QDir(made.path).removeRecursively();
        made = {};
    }

    struct {
        QString base;
        qint64 process = 0;
        QString path;
    } made;
    std::mutex mutex;
};

ScratchFolder scratch;

} // namespace

QString TempFolder()
{
    return scratch.Path();
}

QString InstalledFolder;

QString ProgramFolder()
{
    if (!InstalledFolder.isEmpty())
        return InstalledFolder.endsWith('/') ? InstalledFolder : InstalledFolder + '/';
    const QString folder = UserDataFolder() + "programa/";
    if (!QFileInfo(folder).isDir()) {
        QDir().mkdir(folder);
        QFile::setPermissions(folder, OwnerFolder);
    }
    return folder;
}

QString ExecutableFolder()
{
    return QCoreApplication::applicationDirPath() + '/';
}

namespace {

/// The file system's present, in milliseconds since 1970: the time that it writes on a file made now. It is the clock
/// of every file's time, which a shifted or stopped platform clock does not move.
qint64 FileSystemNow()
{
    QTemporaryFile probe(QDir::tempPath() + "/clock-XXXXXX");
    if (!probe.open())
        throw EInOutError("Não foi possível criar um arquivo em \"" + QDir::tempPath() + "\".");
    return QFileInfo(probe.fileName()).lastModified().toMSecsSinceEpoch();
}

constexpr double MillisecondsPerDay = 86'400'000.0;

} // namespace

TDateTime FileModified(const QString& path)
{
    const QFileInfo file(ResolvePath(path));
    if (!file.exists())
        return {};
    const qint64 age = FileSystemNow() - file.lastModified().toMSecsSinceEpoch();
    return Now() - double(age) / MillisecondsPerDay;
}

void SetFileModified(const QString& path, TDateTime moment)
{
    const qint64 ahead = qRound64((moment - Now()) * MillisecondsPerDay);
    QFile file(ResolvePath(path));
    if (!file.open(QFile::ReadWrite | QFile::ExistingOnly) ||
        !file.setFileTime(QDateTime::fromMSecsSinceEpoch(FileSystemNow() + ahead, Qt::UTC),
                          QFile::FileModificationTime))
        throw EInOutError("Não foi possível datar o arquivo \"" + path + "\".");
}

bool FileExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isDir();
}

bool DeleteFile(const QString& path)
{
    return FileExists(path) && QFile::remove(ResolvePath(path));
}

QStringList ListFiles(const QString& folder, const QString& pattern)
{
    return QDir(ResolvePath(folder)).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}
