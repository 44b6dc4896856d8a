/*
 * Signs XML, posts SOAP envelopes, downloads resources, calls the local updater and sends e-mail,
 * reading the public settings structs afresh on each call. Work with the configured certificate
 * goes through `Certificate`, which keeps `certificate`, `certificateFile` and
 * `certificatePassword` in step; `Post` depends on that call before it hands the same bytes to the
 * HTTP client. Both `PostSOAP` overloads send through `Post` and differ in how they cut the result
 * out of the reply.
 */
#include "componentes/kit/KitGovX.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/net/Json.h"
#include "platform/net/Mail.h"
#include "services/wire/Client.h"

#include <QRegularExpression>

namespace {

constexpr char RepositorioDeCertificados[] = "certificados do repositório do Windows, de cartão ou de token";

// Sets no client certificate: `Post` adds it, while downloads and updater requests go without one.
// A client is built per request, so a changed setting counts from the next request on.
HttpClient NewClient(const TKitHttpSettings& settings)
{
    HttpClient client;
    client.TimeoutMilliseconds = settings.TimeOut;
    client.Proxy = settings.Proxy;
    client.ProxyUser = settings.ProxyUser;
    client.ProxyPassword = settings.ProxyPassword;
    client.VerifyServer = !settings.IgnoreInvalidCertificates;
    return client;
}

/// `reply` is the envelope, or null when the reply is no XML.
void RaiseFailure(const HttpResponse& response, const XmlNode& reply)
{
    // The fault is tested before the status because SOAP 1.1 servers send faults with HTTP 500;
    // the other order would hide the server's own message behind a bare status.
    if (const std::optional<wire::EFault> fault = wire::FaultOf(reply))
        Raise("O servidor respondeu com uma falha SOAP: " + fault->Message().trimmed());
    // From "HTTP/1.1 503 Service Unavailable", `section(' ', 2)` takes everything after the second
    // space, so the message ends in "Service Unavailable (503)".
    if (!response.Ok()) {
        // HTTP/2 sends no phrase, and callers know a missing service by this one.
        const QString phrase = response.status == 404 ? "Not Found" : response.statusLine.section(' ', 2);
        Raise(QString("O servidor respondeu com erro: %1 (%2)").arg(phrase).arg(response.status));
    }
}

SmtpClient::Tls Security(const TKitEmailSettings& settings)
{
    switch (settings.UseTLS) {
    case utNoTLSSupport:
        return SmtpClient::Tls::None;
    case utUseImplicitTLS:
        return SmtpClient::Tls::Implicit;
    case utUseExplicitTLS:
        return SmtpClient::Tls::WhenOffered;
    // Leaves the switch instead of returning, because this mode still depends on the port.
    case utUseRequireTLS:
        break;
    }
    // On port 465 the server expects TLS from the first byte, so a client waiting to upgrade a
    // plain connection would hang there. Any other port, 0 (not configured) included, gets
    // `Required`.
    return settings.Porta == 465 ? SmtpClient::Tls::Implicit : SmtpClient::Tls::Required;
}

QByteArray ReadCertificateFile(const QString& path)
{
    if (!FileExists(ExpandirCaminho(path)))
        throw ECertificateError("Arquivo do certificado digital não encontrado: " + path);
    return ReadFile(ExpandirCaminho(path));
}

} // namespace

// The reference points into the cache, so a later call that reloads changes what it shows; keep a
// copy if other code may run in between.
const SigningCertificate& TKitGovX::Certificate()
{
    // Without a path, another kind or a certificate name asks for the system's store, which is
    // unavailable; only `ckFile` with both texts empty counts as not configured.
    if (SignerSettings.CertificatePath.isEmpty()) {
        if (SignerSettings.Kind != ckFile || !SignerSettings.CertificateName.isEmpty())
            Unavailable(RepositorioDeCertificados);
        throw ECertificateError("O arquivo do certificado digital não foi configurado.");
    }
    const QByteArray file = ReadCertificateFile(SignerSettings.CertificatePath);
    // Compares the file's bytes, not its path: a certificate renewed under the same name is
    // noticed at the next call, at the price of reading the file each time.
    if (!certificate || file != certificateFile || SignerSettings.CertificatePassword != certificatePassword) {
        // The load comes before the two keys are stored. If it throws, the old certificate and its
        // keys still match, and the next call tries again.
        certificate = SigningCertificate::Load(file, SignerSettings.CertificatePassword);
        certificateFile = file;
        certificatePassword = SignerSettings.CertificatePassword;
    }
    return *certificate;
}

void TKitGovX::CheckCertificate()
{
    // A copy, because the event runs foreign code that could call back here and reload the cache.
    // The event fires before the validity test, so handlers also hear of expired certificates;
    // what they write into `name` is not used.
    const SigningCertificate own = Certificate();
    QString name = own.Subject();
    OnCheckCertificate(name);
    if (!own.IsCurrent())
        throw ECertificateError(QString("O certificado digital está fora da validade (%1 a %2).")
                                    .arg(DateToStr(own.ValidFrom()), DateToStr(own.ValidTo())));
}

TDateTime TKitGovX::CertificateExpiration()
{
    return Certificate().ValidTo();
}

TDateTime TKitGovX::CertificateValidFrom()
{
    return Certificate().ValidFrom();
}

QString TKitGovX::CertificateNameByPath(const QString& path, const QString& password)
{
    // A given path is opened with the given password and bypasses the cache; with an empty path
    // `password` is ignored.
    return (path.isEmpty() ? Certificate() : SigningCertificate::Load(ReadCertificateFile(path), password)).Subject();
}

QStringList TKitGovX::ListCertificates()
{
    Unavailable(RepositorioDeCertificados);
}

bool TKitGovX::RemoveCertificate(const QString&)
{
    Unavailable(RepositorioDeCertificados);
}

QString TKitGovX::SignXmlById(const QString& xml, const QString& id)
{
    // Requests travel without line breaks; one that was signed and then taken out would break the signature.
    const XmlDocument document = XmlDocument::Parse(RemoverQuebrasDeLinha(RemoveHeaderXml(xml)));
    // "#A1" and "A1" both look for the element whose Id is "A1". Nothing may alter the signed
    // content after this call, or the digest no longer matches.
    Certificate().Sign(document, id.startsWith('#') ? id.mid(1) : id);
    return document.Root().Xml();
}

// The signature covers the UTF-8 bytes of the text, so whoever verifies it must encode the text
// the same way.
QString TKitGovX::SignMessageRsaSha1Base64(const QString& text)
{
    return ToBase64(Certificate().SignRsaSha1(text.toUtf8()));
}

std::pair<QString, XmlDocument> TKitGovX::Post(const QString& url, const QString& envelope, const QString& soapAction)
{
    // Called for its effect: it refreshes the `certificateFile` and `certificatePassword` used
    // below, which would be empty on a first post. It also raises before anything is sent when the
    // certificate does not open.
    Certificate();
    HttpClient client = NewClient(HttpSettings);
    client.ClientCertificate = certificateFile;
    client.ClientCertificatePassword = certificatePassword;
    const HttpResponse response = wire::PostEnvelope(client, url, envelope.toUtf8(), soapAction);
    // A reply that is no XML becomes an empty document instead of a parse error, so the HTTP
    // status can still be reported. With a success status, both `PostSOAP` overloads then return
    // its raw text.
    XmlDocument reply = XmlDocument::TryParse(response.Text()).value_or(XmlDocument());
    try {
        RaiseFailure(response, reply.Root());
    } catch (const Exception& error) {
        if (DiagnosticMode)
            Raise(error.Message() + "\r\nResposta: " + response.Text());
        throw;
    }
    return {response.Text(), reply};
}

// Returns the element with its own tags and sends the action exactly as given. The tag and the
// action stand in the opposite order in the five-argument overload, and swapping them still
// compiles.
QString TKitGovX::PostSOAP(const QString& url, const QString& envelope, const QString& resultTag,
                           const QString& soapAction)
{
    const auto [text, reply] = Post(url, envelope, soapAction);
    const XmlNode result = reply.Find(resultTag);
    return result ? result.Xml() : text;
}

// "wsdl/X" and "/wsdl/X" both become `FamilyNamespace` + "/wsdl/X". An empty text stays empty,
// which `PostSOAP` takes as no namespace filter.
QString TKitGovX::FullName(const QString& actionOrNamespace) const
{
    if (actionOrNamespace.isEmpty() || actionOrNamespace.contains("://"))
        return actionOrNamespace;
    return FamilyNamespace + (actionOrNamespace.startsWith('/') ? "" : "/") + actionOrNamespace;
}

QString TKitGovX::PostSOAP(const QString& url, const QString& envelope, const QString& soapAction,
                           const QString& resultTag, const QString& targetNamespace)
{
    const auto [text, reply] = Post(url, envelope, FullName(soapAction));
    const QString uri = FullName(targetNamespace);
    // The first element in the wanted namespace decides the result; later ones are not looked at.
    for (const XmlNode& result : reply.FindAll(resultTag)) {
        if (!uri.isEmpty() && result.NamespaceUri() != uri)
            continue;
        const std::vector<XmlNode> documents = result.Children();
        if (documents.empty())
            return result.Text();
        // The children are joined without their wrapper: a result holding `a` and `b` returns the
        // XML of `a` followed directly by that of `b`.
        QString content;
        for (const XmlNode& document : documents)
            content += document.Xml();
        return content;
    }
    return text;
}

QString TKitGovX::GerarJsonParaTx2(const QString& json)
{
    const Json document = Json::Parse(json);
    if (!document.IsArray())
        throw EConvertError("O JSON do TX2 deve ser uma lista de comandos e de grupos de campos.");
    // For example, ["INCLUIR", {"A": "1", "B": "x"}, "SALVAR"] gives the four lines INCLUIR, A=1,
    // B=x and SALVAR, parted by CRLF. An empty list gives an empty text.
    QStringList linhas;
    for (const Json& item : document.Items()) {
        if (item.IsObject()) {
            for (int i = 0; i < item.Count(); ++i)
                linhas << item.Names()[i] + '=' + item.Items()[i].AsString();
        } else if (!item.IsArray() && !item.IsNull()) {
            linhas << item.AsString();
        } else
            throw EConvertError("Item do JSON do TX2 inválido: " + item.Text());
    }
    return linhas.join("\r\n");
}

void TKitGovX::UpdateResource(const QString& url, const QString& fileName)
{
    // The file is written last, so an exception from the download or the unzipping leaves an
    // existing file as it was.
    WriteFile(fileName, PrimeiroArquivoDoZip(NewClient(HttpSettings).Get(url).body));
}

QString TKitGovX::RequestAutoUpdaterLocal(const QString& versao, const QString& documento, const QString& content,
                                          const QString& method, const QString& url, int timeoutMilliseconds, int pid)
{
    std::vector<std::pair<QString, QString>> campos{
        {"versao", versao}, {"documento", documento}, {"pid", QString::number(pid)}};
    // Splits at the first "=" only: "a=b=c" gives the name "a" and the value "b=c". A line without
    // "=" is sent with an empty value.
    for (const QString& linha : content.split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts))
        campos.emplace_back(linha.section('=', 0, 0), linha.section('=', 1));
    const QString parametros = UrlEncodeForm(campos);
    HttpClient client = NewClient(HttpSettings);
    // Replaces the timeout from `HttpSettings` for this request.
    client.TimeoutMilliseconds = timeoutMilliseconds;
    // GET carries the parameters in the query, joined with "&" when the URL already has one; other
    // methods carry them in the body.
    const bool consulta = method.compare("GET", Qt::CaseInsensitive) == 0;
    const HttpResponse reply = consulta ? client.Send("GET", url + (url.contains('?') ? '&' : '?') + parametros)
                                        : client.Send(method.toUpper(), url, parametros.toUtf8());
    if (!reply.Ok())
        Raise(QString("O atualizador de versão respondeu com erro: %1 (%2)")
                  .arg(reply.statusLine.section(' ', 2))
                  .arg(reply.status));
    return reply.Text();
}

QString TKitGovX::AutoUpdaterUrl()
{
    return Setting("Kit", "AtualizadorLocal", "http://127.0.0.1:8012/atualizar");
}

void TKitGovX::SendEmail(const QString& addresses, const QStringList& attachments)
{
    const TKitEmailSettings& mail = EmailSettings;
    SmtpClient client;
    client.Server = mail.ServidorSmtp;
    // A port of 0 keeps the client's own default.
    if (mail.Porta > 0)
        client.Port = mail.Porta;
    client.Security = Security(mail);
    client.TimeoutMilliseconds = mail.TimeOut;
    if (mail.Autenticacao) {
        client.User = mail.Usuario;
        client.Password = mail.Senha;
    }
    // `Usuario` stands in for a missing sender even when authentication is off.
    const MailMessage message{.From = mail.EmailRemetente.isEmpty() ? mail.Usuario : mail.EmailRemetente,
                              .To = SplitAddresses(addresses),
                              .Cc = SplitAddresses(mail.CC),
                              .Bcc = SplitAddresses(mail.CCo),
                              .Subject = mail.Assunto,
                              .Body = mail.Mensagem,
                              .Html = mail.ConteudoHtml,
                              .Attachments = attachments};
    // Left only by return or rethrow. With `QtdeTentativas` at 3, two unreachable errors are
    // swallowed and the third is thrown; 0 still makes one attempt. There is no pause between
    // attempts.
    for (int attempt = 1;; ++attempt) {
        try {
            return client.Send(message);
        } catch (const ENetworkError& error) {
            // After any other failure the message may have gone out, or would be refused again.
            if (error.cause != ENetworkError::Cause::Unreachable || attempt >= mail.QtdeTentativas)
                throw;
        }
    }
}
