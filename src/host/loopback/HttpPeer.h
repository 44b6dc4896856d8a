// An HTTP server on this machine that plays an outside service, for the sample company and for tests.
#pragma once

#include "platform/net/Http.h"

#include <functional>
#include <memory>

struct PeerRequest {
    QString verb;
    QString path;
    QString query; ///< as it was sent, without the "?"
    HttpHeaders headers;
    QByteArray body;
    QString version; ///< "HTTP/1.1"

    QString Text() const { return QString::fromUtf8(body); }
};

struct PeerReply {
    enum class Fault {
        None,
        Silence, ///< no answer until the peer stops, so the client times out
        CutOff,  ///< the connection drops in the middle of the body
    };

    QByteArray body;
    int status = 200;
    QString contentType = "application/json";
    Fault fault = Fault::None;
};

/// It listens on a free port from its creation on. Handlers run one at a time, on a thread of the peer's.
class HttpPeer {
public:
    /// The secure kinds use Certificate::Authority(), which a client must be told to trust.
    enum class Security { None, Tls, TlsWithClientCertificate };
    using Handler = std::function<PeerReply(const PeerRequest&)>;

    explicit HttpPeer(Security security = Security::None);
    ~HttpPeer();

    /// "http://127.0.0.1:port" and the path.
    QString Url(const QString& path = {}) const;

    /// Answers the requests whose path starts so; an empty verb is any verb. The latest rule that fits is used. A
    /// request that none fits gets 404, and a handler that raises gives 500.
    void On(const QString& verb, const QString& pathStart, Handler handler);
    void On(const QString& verb, const QString& pathStart, const PeerReply& reply);

    /// Everything received so far.
    std::vector<PeerRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
