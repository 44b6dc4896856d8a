#include "platform/net/Http.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Transfer.h"

namespace {

constexpr qsizetype LargestBody = 512 << 20;

size_t TakeBody(char* data, size_t, size_t size, void* target)
{
    QByteArray& body = static_cast<HttpResponse*>(target)->body;
    body.append(data, static_cast<qsizetype>(size));
    return body.size() <= LargestBody ? size : 0;
}

size_t TakeHeader(char* data, size_t, size_t size, void* target)
{
    auto& response = *static_cast<HttpResponse*>(target);
    const QString line = Trim(QString::fromLatin1(data, static_cast<qsizetype>(size)));
    if (line.startsWith("HTTP/"))
        response = {line.section(' ', 1, 1).toInt(), line};
    else if (line.contains(':'))
        response.headers.emplace_back(line.section(':', 0, 0), Trim(line.section(':', 1)));
    return size;
}

HttpResponse Accepted(HttpResponse response)
{
    if (!response.Ok())
        throw EHttpError(std::move(response));
    return response;
}

} // namespace

ENetworkError::ENetworkError(const QString& message, Cause cause) : Exception(message), cause(cause) {}
ENetworkError::~ENetworkError() = default;

EHttpError::EHttpError(HttpResponse response) : Exception(response.statusLine), response(std::move(response)) {}
EHttpError::~EHttpError() = default;

QString HttpHeaders::Value(const QString& name) const
{
    for (const auto& [key, value] : *this)
        if (SameText(key, name))
            return value;
    return {};
}

void HttpHeaders::Set(const QString& name, const QString& value)
{
    std::erase_if(*this, [&](const auto& header) { return SameText(header.first, name); });
    emplace_back(name, value);
}

void HttpClient::SetBasicAuthentication(const QString& user, const QString& password)
{
    Headers.Set("Authorization", "Basic " + ToBase64((user + ':' + password).toUtf8()));
}

void HttpClient::SetBearerToken(const QString& token)
{
    Headers.Set("Authorization", "Bearer " + token);
}

HttpResponse HttpClient::Send(const QString& verb, const QString& url, const QByteArray& body) const
{
    Transfer transfer(url, "http,https", *this);
    transfer.Set(CURLOPT_HTTP_VERSION, Http10 ? long{CURL_HTTP_VERSION_1_0} : long{CURL_HTTP_VERSION_1_1});
    transfer.Set(CURLOPT_ACCEPT_ENCODING, "");
    transfer.SetText(CURLOPT_CUSTOMREQUEST, verb);
    if (verb == "HEAD") {
        transfer.Set(CURLOPT_NOBODY, 1L);
    } else if (!body.isEmpty() || IsOneOf(verb, {"POST", "PUT", "PATCH"})) {
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{body.size()});
        transfer.Set(CURLOPT_POSTFIELDS, body.constData());
    }

    // To libcurl "Name:" means no such header, and "Name;" an empty one.
    QStringList lines{"Expect:"};
    for (const auto& [name, value] : Headers)
        lines << (value.isEmpty() ? name + ';' : name + ": " + value);
    transfer.SetList(CURLOPT_HTTPHEADER, lines);

    HttpResponse response;
    transfer.Set(CURLOPT_WRITEFUNCTION, TakeBody);
    transfer.Set(CURLOPT_WRITEDATA, &response);
    transfer.Set(CURLOPT_HEADERFUNCTION, TakeHeader);
    transfer.Set(CURLOPT_HEADERDATA, &response);
    transfer.Perform();
    return response;
}

HttpResponse HttpClient::Get(const QString& url) const
{
    return Accepted(Send("GET", url));
}

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body) const
{
    return Accepted(Send("POST", url, body));
}

HttpResponse HttpClient::Put(const QString& url, const QByteArray& body) const
{
    return Accepted(Send("PUT", url, body));
}

HttpResponse HttpClient::Delete(const QString& url) const
{
    return Accepted(Send("DELETE", url));
}

void HttpClient::Download(const QString& url, const QString& path) const
{
    WriteFile(path, Get(url).body);
}

QString UrlEncode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString UrlEncodeForm(const std::vector<std::pair<QString, QString>>& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << UrlEncode(name) + '=' + UrlEncode(value);
    return pairs.join('&');
}
