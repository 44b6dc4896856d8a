// Blocking HTTP.
#pragma once

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"

#include <vector>

/// No complete answer came: a refused connection, a time-out, an untrusted server or a cut-off reply.
class ENetworkError : public Exception {
public:
    enum class Cause { Unreachable, Timeout, Certificate, CutOff, Other };

    ENetworkError(const QString& message, Cause cause);
    ~ENetworkError() override;

    Cause cause;
};

/// Names and values, in order. Names are found in any letter case.
struct HttpHeaders : std::vector<std::pair<QString, QString>> {
    using vector::vector;

    QString Value(const QString& name) const;
    void Set(const QString& name, const QString& value);
};

struct HttpResponse {
    int status = 0;
    QString statusLine; ///< "HTTP/1.1 404 Not Found"
    HttpHeaders headers;
    QByteArray body;

    bool Ok() const { return status >= 200 && status < 300; }
    QString Text() const { return Decode(body, Encoding::Detect); }
};

/// The server answered with a status outside 200-299. The message is the status line.
class EHttpError : public Exception {
public:
    explicit EHttpError(HttpResponse response);
    ~EHttpError() override;

    HttpResponse response;
};

/// How to reach and trust a server.
struct Connection {
    /// Waits for the answer however long it takes.
    static constexpr int NoLimit = -1;
    /// NoLimit, or a bound; zero takes the default.
    int TimeoutMilliseconds = 60'000;

    QString Proxy; ///< "host:port"
    QString ProxyUser;
    QString ProxyPassword;

    /// The content of a PKCS#12 file.
    QByteArray ClientCertificate;
    QString ClientCertificatePassword;

    /// A PEM file of authorities to trust beside the system's; by default the setting [Rede] Autoridades.
    QString TrustedAuthorities;
    bool VerifyServer = true;
};

/// Only http and https addresses are accepted. Redirections are not followed, so that no token travels to another host.
class HttpClient : public Connection {
public:
    HttpHeaders Headers;
    /// For a peer that is spoken to in HTTP/1.0 rather than 1.1.
    bool Http10 = false;

    void SetBasicAuthentication(const QString& user, const QString& password);
    void SetBearerToken(const QString& token);

    /// Any answer is returned, whatever its status.
    HttpResponse Send(const QString& verb, const QString& url, const QByteArray& body = {}) const;

    /// These raise EHttpError unless the status is 200-299.
    HttpResponse Get(const QString& url) const;
    HttpResponse Post(const QString& url, const QByteArray& body) const;
    HttpResponse Put(const QString& url, const QByteArray& body) const;
    HttpResponse Delete(const QString& url) const;
    void Download(const QString& url, const QString& path) const;
};

/// Percent-encodes the UTF-8 of everything but letters, digits and "-._~".
QString UrlEncode(const QString& text);
/// "a=1&b=2", for a query or a form body.
QString UrlEncodeForm(const std::vector<std::pair<QString, QString>>& fields);
