#include "componentes/kit/KitException.h"

#include "componentes/kit/KitArquivos.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QThread>

EKitException::EKitException(const QString& message, const QString& logFolder, const char* className,
                             const char* logFile)
    : Exception(message)
{
    const QString line =
        QString("[%1] %2 - %3 : %4\r\n")
            .arg(FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", Now()),
                 QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())), QString(className), message);
    GarantirPasta(logFolder);
    try {
        AppendFile(JoinPath(logFolder.isEmpty() ? ProgramFolder() : logFolder, logFile), line.toUtf8());
    } catch (const EInOutError&) {
        // A log that cannot be written must not hide the error that it was to record.
    }
}
