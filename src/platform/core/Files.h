// Paths and files. Every routine here takes stored paths: with backslashes, and in any letter case.
// Failures raise EInOutError, naming the file.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Encoding.h"

#include <QStringList>

#include <functional>
#include <vector>

/// The path on this machine: each part that exists in another letter case is replaced by it; the rest stays as given.
/// Where there are no drives, "C:" is the folder "c" in the user's data folder.
QString ResolvePath(const QString& path);

/// Told, once for each folder in a run, that a stored path names a drive that this machine has not: the folder as
/// stored and the folder that stands for it here. The program shows it to the user, who may then correct the setting;
/// unset, nothing is said.
extern std::function<void(const QString& stored, const QString& here)> OnDriveFolder;

/// The last component of a name that came from outside, fit to be joined to a folder. Raises when nothing usable is
/// left ("", "." or "..").
QString SafeFileName(const QString& name);

QString JoinPath(const QString& folder, const QString& name);
QString ExtractFileName(const QString& path);
/// The folder, with its final separator.
QString ExtractFilePath(const QString& path);
/// With its dot.
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& extension);

/// These end with a separator.
/// A folder of this process alone, under the system's temporary folder, that only its user may enter. It is made
/// anew when it is gone, and removed when the program ends.
QString TempFolder();
/// The installation's folder, where the engines' settings, certificates and logs lie, and whatever else the program
/// keeps for itself: "programa" in the user's data folder, which only its owner may read, unless `InstalledFolder`
/// names another, as a test does that installs the engines in a folder of its own. Nothing is written beside the
/// executable, whose folder others may read.
QString ProgramFolder();
extern QString InstalledFolder;
/// The executable's own folder, with what is shipped beside it: the settings "varnok.ini", the banks' logos, the
/// authority's schemas that the user unpacked there. It is only read.
QString ExecutableFolder();
/// The user's data folder. A file written in it, in the installation's folder or in the temporary folder is its
/// owner's alone (0600), as is each folder made there (0700); elsewhere, in a folder that the user or a setting
/// named, a file takes the system's usual rights.
QString UserDataFolder();

bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);
void ForceDirectories(const QString& path);
/// Whether a file was removed.
bool DeleteFile(const QString& path);
/// These replace an existing target.
void CopyFile(const QString& from, const QString& to);
void RenameFile(const QString& from, const QString& to);
/// When the file was last written, on the platform's clock (`Now()`): the file's age as the file system tells it,
/// taken back from now, so that a clock that a test stops or shifts reads files as it reads the rest. Empty where
/// there is no file.
TDateTime FileModified(const QString& path);
/// Dates the file's last write at a moment of the platform's clock, as `FileModified` reads it.
void SetFileModified(const QString& path, TDateTime moment);
/// The names of the folder's files that match a wildcard pattern in any letter case, sorted.
QStringList ListFiles(const QString& folder, const QString& pattern = "*");

QByteArray ReadFile(const QString& path);
QString ReadTextFile(const QString& path, Encoding encoding = Encoding::Windows1252);

/// All or nothing: a failure leaves whatever was there before. The folder must exist. Outside the temporary folder
/// the call returns when the content is on the disk.
void WriteFile(const QString& path, const QByteArray& content);
void WriteTextFile(const QString& path, const QString& text, Encoding encoding = Encoding::Windows1252);
/// For a file that another program takes from its folder, such as a bank's, and that is recorded as sent once it stands
/// there. A note of the write is kept first in the installation's folder; the content is written beside `path` under a
/// temporary name ("~NAME.tmp") and flushed to the disk; `check`, given that temporary path, says whether the file is
/// to be recorded (none: it is). The file then takes its own name in one step, and only then does `record` run, which
/// marks what it stands for as sent; the note goes once it has. A failure before the rename removes the temporary
/// file, and one of `record` the file itself, so that the bank's program never takes a file that nothing records; the
/// error goes on. A file that `check` refused keeps its name, unrecorded. Gives whether it was recorded.
///
/// A crash leaves the note: a start asks InterruptedWrites for those of its kind, and finishes or undoes each.
bool WriteFileAndRecord(const QString& path, const QByteArray& content, const QString& kind, const QString& note,
                        const std::function<bool(const QString& written)>& check, const std::function<void()>& record);
/// A write that a crash cut short between the writing of its file and its record.
struct InterruptedWrite {
    QString journal;
    QString path; ///< as the writer named it
    QString note; ///< as the writer gave it
    /// Whether the file had taken its name, complete: the other program may have taken it since. Otherwise what was
    /// written lies under the temporary name, perhaps cut short, and nothing was recorded.
    bool named = false;
};
/// Those of a writer's kind, oldest first.
std::vector<InterruptedWrite> InterruptedWrites(const QString& kind);
/// Once the writer has finished or undone it: the note goes, and the temporary file; with `removeFile` the file too.
void EndInterruptedWrite(const InterruptedWrite& write, bool removeFile);
/// The files of the folder under a temporary name ("~NAME.tmp") that no note of a write names, each as the path that
/// it stands for (the folder and NAME). A writer that kept no note left them, or another program that names its own
/// files so, in a folder that others share: nothing proves who wrote one or whether it is complete, so nothing here
/// removes or renames them. A writer whose records name NAME may tell the user.
QStringList UnnotedTemporaries(const QString& folder);
/// Told of each step of WriteFileAndRecord ("written", "named"), for a test that stops a process there.
extern std::function<void(const char* step)> OnWriteStep;
void AppendFile(const QString& path, const QByteArray& content);
/// For a writer that tells its own failures apart, as a log does: opens the file to append to, with the rights that
/// the folder's files get (see UserDataFolder). Gives whether it opened.
bool OpenToAppend(class QFile& file);
