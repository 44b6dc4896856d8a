// The errors of the e-document engines. The central ones of each family leave a line in their family's log as they are
// made; each family says where that log lies and what happens when it cannot be written.
#pragma once

#include "platform/core/Errors.h"

#include <QMutex>

/// "[dd/mm/yyyy hh:nn:ss:zzz] <thread><dash><class> : <message>", without a line end.
QString KitExceptionLine(const QString& className, const QString& message, const QString& dash = " - ");
enum class KitLogFailure { None, Write, Close };
/// Appends the line and CR LF, holding the lock from opening the file to closing it. The line is UTF-8, not the
/// machine's code page: the messages are Portuguese, and the log must read the same wherever it is opened.
KitLogFailure AppendKitExceptionLine(QMutex& lock, const QString& path, const QString& line);

/// Chooses the constructor of an error whose message was formatted from arguments, where a family's log tells the two
/// apart: `EKitMDFeCheckParamsException(CreateFmt, QString("Campo %1 inválido").arg(nome))`.
struct KitCreateFmt {};
inline constexpr KitCreateFmt CreateFmt{};

class EKitException : public Exception {
protected:
    /// An empty folder is the program's; a folder that is missing is created.
    EKitException(const QString& message, const QString& logFolder, const char* className, const char* logFile);
};

/// Declares the root of a family, with the name of the log that its members share.
#define KIT_EXCEPTION_FAMILY(Name, logFile)                                                                            \
    struct Name : EKitException {                                                                                      \
        Name(const QString& message, const QString& logFolder, const char* className = #Name)                          \
            : EKitException(message, logFolder, className, logFile)                                                    \
        {}                                                                                                             \
    }

#define KIT_EXCEPTION(Name, Base)                                                                                      \
    struct Name : Base {                                                                                               \
        Name(const QString& message, const QString& logFolder, const char* className = #Name)                          \
            : Base(message, logFolder, className)                                                                      \
        {}                                                                                                             \
    }

/// Runs an action; its failure is raised again as `Error`, with `prefix` before the message.
template <class Error, class Action>
decltype(auto) FalhandoComo(const QString& prefix, const QString& logFolder, Action&& action)
{
    try {
        return action();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& error) {
        throw Error(prefix + error.Message(), logFolder);
    }
}

/// The same, with the message between `prefix` and `suffix`.
template <class Error, class Action>
decltype(auto) FalhandoComo(const QString& prefix, const QString& suffix, const QString& logFolder, Action&& action)
{
    try {
        return action();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& error) {
        throw Error(prefix + error.Message() + suffix, logFolder);
    }
}
