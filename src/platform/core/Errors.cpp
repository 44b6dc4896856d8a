#include "platform/core/Errors.h"

// The message is copied: a text that points into a library's constants would not survive its unloading.
Exception::Exception(const QString& message) : message(message.constData(), message.size()), utf8(message.toUtf8()) {}

EAbort::EAbort() : Exception("Operação cancelada") {}

Exception::~Exception() = default;
EAbort::~EAbort() = default;
EConvertError::~EConvertError() = default;
EInOutError::~EInOutError() = default;
EUnavailable::~EUnavailable() = default;

void Abort()
{
    throw EAbort();
}

void Raise(const QString& message)
{
    throw Exception(message);
}

void Unavailable(const QString& what)
{
    throw EUnavailable("Recurso não disponível neste sistema: " + what);
}
