// The errors of the e-document engines. Each one leaves a line in its family's log as it is made.
#pragma once

#include "platform/core/Errors.h"

class EKitException : public Exception {
protected:
    /// An empty folder is the program's.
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
