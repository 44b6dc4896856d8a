// Paths and files. Every routine here takes stored paths: with backslashes, and in any letter case.
// Failures raise EInOutError, naming the file.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Encoding.h"

#include <QStringList>

#include <functional>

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
/// For a file that another program takes from its folder, such as a bank's: the content is written beside `path`
/// under a temporary name, and gets its own name only once `keep`, given the temporary path, has returned true, so
/// that nobody takes a file whose recording failed. When `keep` returns false or raises, the file is removed and the
/// error goes on. Gives whether the file was kept.
bool WriteFileIf(const QString& path, const QByteArray& content, const std::function<bool(const QString&)>& keep);
void AppendFile(const QString& path, const QByteArray& content);
/// For a writer that tells its own failures apart, as a log does: opens the file to append to, with the rights that
/// the folder's files get (see UserDataFolder). Gives whether it opened.
bool OpenToAppend(class QFile& file);
