// Between values and the text of requests and replies. For the sources of services/wire and their tests.
#pragma once

#include "services/wire/Client.h"

namespace wire {

struct Request {
    const wire::Service& service;
    const Operation& operation;
    std::span<const Arg> args;
    const std::vector<Header>& headers;
    /// Of the operation element; the service's target namespace when empty.
    QString bodyNamespace = {};
    /// Whether the envelope is of SOAP 1.2 rather than 1.1.
    bool soap12 = false;
};

/// The envelope of a call, in the service's encoding.
QByteArray WriteRequest(const Request& request);

/// The result of a reply; raises EFault, or EConversion for a reply that cannot be read.
Value ReadReply(const Operation& operation, const QByteArray& reply);

/// One value standing alone: an element in no namespace, written by the service's rules, in a root element that
/// declares the nil marker's prefix; and back.
QByteArray WriteElement(const wire::Service& service, const Type& type, const Value& value);
Value ReadElement(const Type& type, const QByteArray& xml, bool nilValuesUnset = false);

/// The text forms of scalars; reading raises EConversion.
QByteArray ScalarText(const Type& type, const Value& value);
Value ReadScalar(const Type& type, const QString& text);
/// Whether a text is an xs:dateTime.
bool IsDateTime(const QString& text);

} // namespace wire
