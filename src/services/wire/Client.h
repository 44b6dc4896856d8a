// The client of a registered SOAP service: it turns a call into a request, posts it and turns the reply into values.
// Every failure reaches the caller as an error, and none is retried.
#pragma once

#include "platform/core/Errors.h"
#include "platform/net/Http.h"
#include "platform/xml/Xml.h"
#include "services/wire/Typed.h"
#include "services/wire/Value.h"

#include <functional>
#include <memory>

namespace wire {

/// The service answered with a fault. The message is its `faultstring`; without one, the XML of its `detail`; without
/// that either, the XML of the whole fault.
class EFault : public Exception {
public:
    EFault(const QString& message, QString code, QString actor, QString detail);
    ~EFault() override;

    QString code;
    QString actor;
    /// The XML of `detail`.
    QString detail;
};

/// A reply of a status above 299 other than 500: "%s (%d) - '%s'" with the status text, the code and the address.
class EStatus : public Exception {
public:
    EStatus(const HttpResponse& response, const QString& url);
    ~EStatus() override;

    int status;
};

/// No reply: "%s - URL:%s - SOAPAction:%s" with the transport's message, the address and the action.
class ETransport : public Exception {
public:
    ETransport(const QString& message, const QString& url, const QString& action);
    ~ETransport() override;
};

/// A reply that is no envelope, or a value in it that cannot be read.
class EConversion : public EConvertError {
public:
    using EConvertError::EConvertError;
    ~EConversion() override;
};

/// The fault that an envelope of SOAP 1.1 or 1.2 carries as its body's first element; none when it carries none.
std::optional<EFault> FaultOf(const XmlNode& envelope);

/// Posts an envelope that the caller wrote, as it stands, for callers that build their own documents: one of SOAP
/// 1.2 as "application/soap+xml", one of 1.1 as "text/xml", each with the quoted action. The reply is returned
/// whatever its status; a transport failure raises ENetworkError.
HttpResponse PostEnvelope(HttpClient client, const QString& url, const QByteArray& envelope, const QString& action);

/// An element of the envelope's header, which writes itself; with no namespace of its own it lies in the envelope's.
struct Header {
    QString name;
    QString namespaceUri;
    QString text;
};

/// A parameter of a call, which the call only reads: a contract (null for nil), a list, or a scalar.
class Arg {
public:
    Arg(std::nullptr_t) : isObject(true) {}
    Arg(const Object* object) : object(object), isObject(true) {}
    template <class View>
    Arg(const Typed<View>& view) : object(view ? &view.Raw() : nullptr), isObject(true)
    {}
    Arg(const Object& object) : object(&object), isObject(true) {}
    Arg(const List& items) : reference(&items) {}
    Arg(const Value& value) : valueReference(&value) {}
    Arg(Value value) : owned(std::move(value)) {}
    Arg(const QString& text) : owned(text) {}
    Arg(const char* text) : owned(text) {}
    /// Bytes, which travel in base64.
    Arg(const QByteArray& bytes) : owned(Value::Bytes(bytes)) {}
    Arg(int number) : owned(number) {}
    Arg(qint64 number) : owned(number) {}
    Arg(bool flag) : owned(flag) {}
    Arg(double number) : owned(number) {}
    Arg(const std::vector<qint64>& numbers);
    Arg(const QStringList& texts);
    Arg(const Arg& other);

    const Object* AsObject() const { return isObject ? object : valueReference ? valueReference->AsObject() : nullptr; }
    const List& AsList() const { return reference ? *reference : Held().AsList(); }
    const Value& Held() const { return valueReference ? *valueReference : owned; }

private:
    const Object* object = nullptr;
    bool isObject = false;
    const List* reference = nullptr;
    const Value* valueReference = nullptr;
    Value owned;
};

/// The proxy: where and how a service is reached. It is shared by the interfaces obtained from it, and lives as long
/// as the last of them.
class Client : public Connection {
public:
    /// The endpoint address, in URL mode.
    QString Url;
    /// In WSDL mode, the address of the service description, and the service and port whose address and actions are
    /// taken from it.
    QString WsdlLocation;
    QString Service;
    QString Port;

    /// Whether requests are of SOAP 1.2: an envelope of its namespace, posted as "application/soap+xml" with the
    /// action as a parameter of that content type. Otherwise of SOAP 1.1, as "text/xml" with a SOAPAction header.
    bool Soap12 = false;

    std::vector<Header> Headers;
    /// Called with the operation and the complete request, which it may change, before the request is posted.
    std::function<void(const QString& operation, QString& request)> BeforeSend;
    /// Called with the operation and the complete reply before it is read.
    std::function<void(const QString& operation, const QString& reply)> AfterReceive;

    /// Posts one call of a registered operation and gives its result: absent when the reply carries none or the
    /// operation returns nothing.
    Value Invoke(const wire::Service& service, const Operation& operation, std::span<const Arg> args);

private:
    struct Description {
        QString url;
        QHash<QString, QString> actions;
        QHash<QString, QString> bodyNamespaces;
    };
    const Description& Described();

    std::optional<Description> description;
    QString describedFrom;
};

/// A registered service interface bound to a client.
class Interface {
public:
    Interface(const QString& interfaceName, std::shared_ptr<Client> client);

    Client& Proxy() const { return *client; }
    const wire::Service& Service() const { return *service; }
    /// Points the client at the address: in WSDL mode the service description, read for the registered service and
    /// port, else the endpoint.
    void Bind(bool useWsdl, const QString& address) const;

    Value Call(const QString& operation, std::initializer_list<Arg> args) const;
    /// The result contract of the call, or null.
    std::unique_ptr<Object> CallForObject(const QString& operation, std::initializer_list<Arg> args) const;

private:
    std::shared_ptr<Client> client;
    const wire::Service* service;
};

} // namespace wire
