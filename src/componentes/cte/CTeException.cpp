#include "componentes/cte/CTeException.h"

#include "platform/core/Files.h"

namespace cte {

EKitCTeException::EKitCTeException(const QString& message, const QString& logFolder, const char* className,
                                   const char* logFile)
    : EKitCTeBaseException(message)
{
    // One lock for both of the engine's logs.
    static QMutex lock;
    const QString folder = logFolder.isEmpty() ? ProgramFolder() : logFolder;
    if (!DirectoryExists(folder))
        return;
    // A folder given without its trailing separator still holds the log: the name is not glued onto the folder's.
    const QString path = JoinPath(folder, logFile);
    switch (AppendKitExceptionLine(lock, path, KitExceptionLine(className, message))) {
    case KitLogFailure::None:
        return;
    case KitLogFailure::Write:
        throw EKitCTeBaseException(QString("Não foi possível gravar o log no arquivo %1.").arg(path));
    case KitLogFailure::Close:
        throw EKitCTeBaseException(QString("Não foi possível fechar o arquivo %1.").arg(path));
    }
}

} // namespace cte
