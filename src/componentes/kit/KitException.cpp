/*
 * Turns an error into a stamped log line and appends it under a lock. The EKitException
 * constructor does both while the error is being made and drops the outcome of the append, so the
 * error is raised whether or not its line was written.
 */
#include "componentes/kit/KitException.h"

#include "componentes/kit/KitArquivos.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QFile>
#include <QThread>

QString KitExceptionLine(const QString& className, const QString& message, const QString& dash)
{
    // One call fills all five places, so a percent sign inside the message is not taken for
    // another place.
    return QString("[%1] %2%3%4 : %5")
        .arg(FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", Now()),
             QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())), dash, className, message);
}

KitLogFailure AppendKitExceptionLine(QMutex& lock, const QString& path, const QString& line)
{
    const QMutexLocker locked(&lock);
    const QByteArray content = (line + "\r\n").toUtf8();
    QFile file(ResolvePath(path));
    if (!OpenToAppend(file) || file.write(content) != content.size())
        return KitLogFailure::Write;
    // Writes are buffered, so a failure such as a full disk may show only on closing.
    file.close();
    return file.error() == QFileDevice::NoError ? KitLogFailure::None : KitLogFailure::Close;
}

EKitException::EKitException(const QString& message, const QString& logFolder, const char* className,
                             const char* logFile)
    : Exception(message)
{
    static QMutex lock;
    GarantirPasta(logFolder);
    // A log that cannot be written must not hide the error that it was to record.
    AppendKitExceptionLine(lock, JoinPath(logFolder.isEmpty() ? ProgramFolder() : logFolder, logFile),
                           KitExceptionLine(className, message));
}
