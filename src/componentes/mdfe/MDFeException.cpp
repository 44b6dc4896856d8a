/*
 * Logs an exception while it is being constructed. The public constructors only choose the dash
 * and delegate to the private one, which appends the line to a log in a folder shared by all
 * threads under a mutex.
 */
#include "componentes/mdfe/MDFeException.h"

#include "platform/core/Files.h"

namespace mdfe {

namespace {

QMutex folderLock;
QString folder;

// The first call that finds no folder settles on the program's; a copy is returned, so the path is
// used outside the lock.
QString LogFolder()
{
    const QMutexLocker locked(&folderLock);
    if (folder.isEmpty())
        folder = ProgramFolder();
    return folder;
}

} // namespace

// An empty name is ignored, so the earlier folder stays.
void DefinirPastaLogExcecoes(const QString& pasta)
{
    if (pasta.isEmpty())
        return;
    const QMutexLocker locked(&folderLock);
    folder = pasta;
}

EKitMDFeException::EKitMDFeException(const QString& message, const char* className)
    : EKitMDFeException(message, className, " -  ")
{}

EKitMDFeException::EKitMDFeException(KitCreateFmt, const QString& message, const char* className)
    : EKitMDFeException(message, className, " - ")
{}

EKitMDFeException::EKitMDFeException(const QString& message, const char* className, const QString& dash)
    : EKitMDFeBaseException(message)
{
    static QMutex lock;
    const QString pasta = LogFolder();
    const QString path = JoinPath(pasta, "mdfe_exception.log");
    try {
        ForceDirectories(pasta);
    } catch (const EInOutError&) {
        // Thrown from the constructor, so it replaces the exception being built; its class logs
        // nothing, which keeps a failing log from calling itself.
        throw EKitMDFeBaseException(QString("Não foi possível gravar o log no arquivo %1.").arg(path));
    }
    switch (AppendKitExceptionLine(lock, path, KitExceptionLine(className, message, dash))) {
    case KitLogFailure::None:
        return;
    case KitLogFailure::Write:
        throw EKitMDFeBaseException(QString("Não foi possível gravar o log no arquivo %1.").arg(path));
    case KitLogFailure::Close:
        throw EKitMDFeBaseException(QString("Não foi possível fechar o arquivo %1.").arg(path));
    }
}

} // namespace mdfe
