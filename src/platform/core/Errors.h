// The errors of the system. They live in the shared run-time, so they cross between the host and the libraries.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// An ordinary error, with a message for the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);
    ~Exception() override;

    const QString& Message() const { return message; }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QString message;
    QByteArray utf8;
};

/// The silent abort: it abandons the running action, and nobody shows it.
class EAbort : public Exception {
public:
    EAbort();
    ~EAbort() override;
};

/// A text that is not the number or date it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    ~EConvertError() override;
};

/// A file or device that cannot be read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
    ~EInOutError() override;
};

class EUnavailable : public Exception {
public:
    using Exception::Exception;
    ~EUnavailable() override;
};

[[noreturn]] void Abort();
[[noreturn]] void Raise(const QString& message);

/// Stands where a call leads to something that this system does not have.
[[noreturn]] void Unavailable(const QString& what);
