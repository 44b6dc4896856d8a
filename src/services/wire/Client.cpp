/*
 * Carries a SOAP call over HTTP. An `Interface` finds its registered service by name and hands
 * each call to the `Client` that it may share with others. `Invoke` takes the address and action
 * from `Url` and the registration, or from the service description that `Described` loads and
 * keeps, then has the request written, posts it and leaves the body to `ReadReply`. An address
 * must be set first, by `Bind` or on the client. `PostEnvelope` stands apart: it sends a finished
 * envelope and judges no status.
 */
#include "services/wire/Client.h"

#include "platform/xml/Xml.h"
#include "services/wire/Text.h"

namespace wire {

namespace {

// The address and action follow the message on the same line, so "timed out\r\n" has to become
// "timed out" first.
QString WithoutTrailingBreaks(QString text)
{
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

bool IsUtf8(const QString& encoding)
{
    return encoding.startsWith("utf", Qt::CaseInsensitive);
}

// Gives an empty node when nothing matches. `Described` relies on this to chain lookups: a missing
// service or port ends as an empty address, which it checks once.
XmlNode ChildNamed(const XmlNode& parent, const char* element, const QString& name)
{
    for (const XmlNode& child : parent.Children(element))
        if (child.Attribute("name") == name)
            return child;
    return {};
}

} // namespace

EFault::EFault(const QString& message, QString code, QString actor, QString detail)
    : Exception(message), code(std::move(code)), actor(std::move(actor)), detail(std::move(detail))
{}
EFault::~EFault() = default;

// The status text is what follows the second space: "HTTP/1.1 404 Not Found" gives "Not Found
// (404) - '...'".
EStatus::EStatus(const HttpResponse& response, const QString& url)
    : Exception(QString("%1 (%2) - '%3'").arg(response.statusLine.section(' ', 2)).arg(response.status).arg(url)),
      status(response.status)
{}
EStatus::~EStatus() = default;

ETransport::ETransport(const QString& message, const QString& url, const QString& action)
    : Exception(QString("%1 - URL:%2 - SOAPAction:%3").arg(WithoutTrailingBreaks(message), url, action))
{}
ETransport::~ETransport() = default;

EConversion::~EConversion() = default;

// The client is taken by value, so the headers set here stay in this copy and don't reach the
// caller's.
HttpResponse PostEnvelope(HttpClient client, const QString& url, const QByteArray& envelope, const QString& action)
{
    const bool soap11 = envelope.contains("http://schemas.xmlsoap.org/soap/envelope/");
    client.Headers.Set("Content-Type", soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8");
    client.Headers.Set("SOAPAction", '"' + action + '"');
    return client.Send("POST", url, envelope);
}

Arg::Arg(const std::vector<qint64>& numbers)
{
    List items;
    for (const qint64 number : numbers)
        items.emplace_back(number);
    owned = Value(std::move(items));
}

Arg::Arg(const QStringList& texts)
{
    List items;
    for (const QString& text : texts)
        items.emplace_back(text);
    owned = Value(std::move(items));
}

// The pointers still refer to the caller's objects, which must outlive the copy too; only the
// owned value is cloned.
Arg::Arg(const Arg& other)
    : object(other.object),
      isObject(other.isObject),
      reference(other.reference),
      valueReference(other.valueReference),
      owned(other.owned.Clone())
{}

const Client::Description& Client::Described()
{
    if (description && describedFrom == WsdlLocation)
        return *description;

    HttpClient http;
    // Copies just the connection part of this client into a new HTTP client, leaving out its SOAP
    // settings and hooks.
    static_cast<Connection&>(http) = *this;
    HttpResponse response;
    try {
        response = http.Send("GET", WsdlLocation);
    } catch (const ENetworkError& error) {
        throw ETransport(error.Message(), WsdlLocation, {});
    }
    if (!response.Ok())
        throw EStatus(response, WsdlLocation);

    const std::optional<XmlDocument> document = XmlDocument::TryParse(response.Text());
    const XmlNode definitions = document ? document->Root() : XmlNode();
    const XmlNode port = ChildNamed(ChildNamed(definitions, "service", Service), "port", Port);
    Description described{port.Child("address").Attribute("location")};
    if (described.url.isEmpty())
        throw Exception(QString("Unable to retrieve the URL endpoint for Service/Port '%1'/'%2' from WSDL '%3'")
                            .arg(Service, Port, WsdlLocation));
    // The attribute may carry a prefix: "tns:PedidosSoap" and "PedidosSoap" both look for the
    // binding "PedidosSoap".
    const XmlNode binding = ChildNamed(definitions, "binding", port.Attribute("binding").section(':', -1));
    for (const XmlNode& operation : binding.Children("operation")) {
        const QString name = operation.Attribute("name");
        // Tests that the attribute exists, not its text: a written empty action replaces the
        // registered one, while a missing attribute lets `Invoke` fall back to it.
        if (const XmlNode action = operation.Child("operation").AttributeNode("soapAction"))
            described.actions.insert(name, action.Text());
        if (const QString ns = operation.Child("input").Child("body").Attribute("namespace"); !ns.isEmpty())
            described.bodyNamespaces.insert(name, ns);
    }
    // Stored only after everything was read, so a load that throws leaves the earlier description
    // as it was.
    describedFrom = WsdlLocation;
    return description.emplace(std::move(described));
}

Value Client::Invoke(const wire::Service& service, const Operation& operation, std::span<const Arg> args)
{
    QString url = Url;
    QString action = operation.action;
    QString bodyNamespace;
    if (!WsdlLocation.isEmpty()) {
        const Description& described = Described();
        url = described.url;
        action = described.actions.value(operation.name, action);
        bodyNamespace = described.bodyNamespaces.value(operation.name);
    }

    const QString encoding = service.def->encoding;
    QByteArray request = WriteRequest({service, operation, args, Headers, bodyNamespace, Soap12});
    // The hook works on text, so the bytes are decoded and encoded again in the service's
    // encoding. What it adds to a Latin-1 request must exist in Latin-1.
    if (BeforeSend) {
        QString text = IsUtf8(encoding) ? QString::fromUtf8(request) : QString::fromLatin1(request);
        BeforeSend(operation.name, text);
        request = IsUtf8(encoding) ? text.toUtf8() : text.toLatin1();
    }

    HttpClient http;
    static_cast<Connection&>(http) = *this;
    if (Soap12)
        http.Headers = {{"Content-Type", "application/soap+xml; charset=" + encoding + "; action=\"" + action + '"'}};
    else
        http.Headers = {{"Content-Type", "text/xml; charset=" + encoding}, {"SOAPAction", '"' + action + '"'}};
    HttpResponse response;
    try {
        response = http.Send("POST", url, request);
    } catch (const ENetworkError& error) {
        throw ETransport(error.Message(), url, action);
    }
    // A fault comes with status 500, and is read as a reply.
    if (response.status > 299 && response.status != 500)
        throw EStatus(response, url);
    // Runs before the reply is parsed, so it also sees faults and malformed bodies, but not the
    // statuses refused above.
    if (AfterReceive)
        AfterReceive(operation.name, response.Text());
    return ReadReply(operation, response.body);
}

Interface::Interface(const QString& interfaceName, std::shared_ptr<Client> client)
    : client(std::move(client)), service(Registry::Instance().FindService(interfaceName))
{
    if (!service)
        throw Exception(QString("Interface %1 not registered").arg(interfaceName));
}

void Interface::Bind(bool useWsdl, const QString& address) const
{
    if (useWsdl) {
        client->WsdlLocation = address;
        client->Service = service->def->serviceName;
        client->Port = service->def->portName;
    } else {
        // Clearing this is what leaves WSDL mode, since `Invoke` goes by whether it is empty. The
        // change reaches every interface that shares the client.
        client->WsdlLocation.clear();
        client->Url = address;
    }
}

Value Interface::Call(const QString& operation, std::initializer_list<Arg> args) const
{
    // The span points into the argument list, which lives until the call returns; `Invoke` must
    // not keep it.
    return client->Invoke(*service, service->OperationNamed(operation), std::span(args.begin(), args.size()));
}

std::unique_ptr<Object> Interface::CallForObject(const QString& operation, std::initializer_list<Arg> args) const
{
    return Call(operation, args).TakeObject();
}

} // namespace wire
