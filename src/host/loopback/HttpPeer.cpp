/*
 * Runs an httplib server on a thread of its own and answers from a list of rules. Each request is
 * converted by Received, recorded and matched by State::Answer, and its reply written by
 * State::Serve, which also plays out the faults. The rules and the recorded requests are shared
 * between the server's threads and the owner, under one mutex. The constructor returns once the
 * server runs; the destructor releases waiting replies, stops the server and joins the thread.
 */
#include "host/loopback/HttpPeer.h"

#include "host/loopback/Certificates.h"

#include <httplib.h>

#include <future>

namespace {

std::unique_ptr<httplib::Server> NewServer(HttpPeer::Security security)
{
    if (security == HttpPeer::Security::None)
        return std::make_unique<httplib::Server>();
    // With no store the server asks for no client certificate. With one, which the server takes
    // over, it accepts only clients whose certificate the authority issued.
    X509_STORE* clients = nullptr;
    if (security == HttpPeer::Security::TlsWithClientCertificate) {
        clients = X509_STORE_new();
        X509_STORE_add_cert(clients, Certificate::Authority().x509.get());
    }
    const Certificate own = Certificate::Issue("127.0.0.1");
    return std::make_unique<httplib::SSLServer>(own.x509.get(), own.key.get(), clients);
}

PeerRequest Received(const httplib::Request& native)
{
    // The query is everything after the first "?", so a later "?" stays in it.
    PeerRequest request{QString::fromStdString(native.method),
                        QString::fromStdString(native.path),
                        QString::fromStdString(native.target).section('?', 1),
                        {},
                        QByteArray::fromStdString(native.body),
                        QString::fromStdString(native.version)};
    for (const auto& [name, value] : native.headers)
        request.headers.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
    return request;
}

} // namespace

struct HttpPeer::State {
    struct Rule {
        QString verb;
        QString pathStart;
        Handler handler;
    };

    PeerReply Answer(const PeerRequest& request);
    void Serve(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    QString address;
    std::thread listener;
    std::promise<void> stop;
    // Initialised from stop, so it must be declared after it. It is shared because several silent
    // replies may wait for the same stop.
    std::shared_future<void> stopped = stop.get_future();

    // Handlers run with this held; being recursive, it lets a handler call On or Requests on its
    // own peer.
    std::recursive_mutex mutex;
    std::vector<Rule> rules;
    std::vector<PeerRequest> requests;
};

PeerReply HttpPeer::State::Answer(const PeerRequest& request)
{
    const std::lock_guard lock(mutex);
    // Recorded before the rules are searched, so requests that end in 404 or 500 are listed too.
    requests.push_back(request);
    const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const Rule& each) {
        return (each.verb.isEmpty() || each.verb == request.verb) && request.path.startsWith(each.pathStart);
    });
    try {
        // The handler is copied before the call: it may add a rule, and the growing vector would
        // move the function that is running.
        return rule == rules.rend() ? PeerReply{{}, 404} : Handler(rule->handler)(request);
    } catch (const std::exception& error) {
        return {error.what(), 500, "text/plain"};
    }
}

void HttpPeer::State::Serve(const httplib::Request& request, httplib::Response& response)
{
    const PeerReply reply = Answer(Received(request));
    const std::string body = reply.body.toStdString();
    const std::string type = reply.contentType.toStdString();
    response.status = reply.status;
    // Answer has released the mutex by now, so a silent reply doesn't block other requests or
    // Requests().
    if (reply.fault == PeerReply::Fault::Silence)
        stopped.wait();
    if (reply.fault != PeerReply::Fault::CutOff)
        return response.set_content(body, type);
    // The announced length is one more than the body, and sending stops halfway: for 10 bytes, 11
    // are announced and 5 sent. The extra byte also keeps the length above zero for an empty body.
    // The body is captured by value because the provider runs after this method returns.
    response.set_content_provider(body.size() + 1, type, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

HttpPeer::HttpPeer(Security security) : state(std::make_unique<State>())
{
    state->server = NewServer(security);
    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    // A body is read here whole: the library's own reading refuses form bodies above a length compiled into it.
    const httplib::Server::HandlerWithContentReader read =
        [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
            httplib::Request whole = request;
            reader([&whole](const char* data, size_t length) {
                whole.body.append(data, length);
                return true;
            });
            state->Serve(whole, response);
        };
    server.Get(".*", serve).Post(".*", read).Put(".*", read).Patch(".*", read).Delete(".*", read);
    // Each connection carries one request, so an idle client can't hold a server thread.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The default options would let two peers share a port.
    server.set_socket_options([](socket_t) {});

    // Bound before the thread starts, so the port is known for the address.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        Raise("Não foi possível abrir uma porta local.");
    state->address = (security == Security::None ? "http://127.0.0.1:" : "https://127.0.0.1:") + QString::number(port);
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // stop() acts only on a running server; without this wait, a peer destroyed at once could miss
    // its stop and hang in join().
    while (!server.is_running())
        std::this_thread::yield();
}

HttpPeer::~HttpPeer()
{
    // Silent replies must be released first, as the listener can't finish while they wait.
    state->stop.set_value();
    state->server->stop();
    state->listener.join();
}

QString HttpPeer::Url(const QString& path) const
{
    return state->address + path;
}

void HttpPeer::On(const QString& verb, const QString& pathStart, Handler handler)
{
    const std::lock_guard lock(state->mutex);
    state->rules.push_back({verb, pathStart, std::move(handler)});
}

void HttpPeer::On(const QString& verb, const QString& pathStart, const PeerReply& reply)
{
    On(verb, pathStart, [reply](const PeerRequest&) { return reply; });
}

std::vector<PeerRequest> HttpPeer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
