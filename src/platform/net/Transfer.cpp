#include "platform/net/Transfer.h"

#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

#include <QUrl>

namespace {

using Cause = ENetworkError::Cause;

std::pair<Cause, const char*> Explain(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {Cause::Unreachable, "Não foi possível conectar ao servidor %1."};
    case CURLE_OPERATION_TIMEDOUT:
        return {Cause::Timeout, "Tempo esgotado à espera do servidor %1."};
    case CURLE_PEER_FAILED_VERIFICATION:
        return {Cause::Certificate, "O certificado do servidor %1 não é confiável."};
    case CURLE_SSL_CERTPROBLEM:
        return {Cause::Certificate, "Não foi possível usar o certificado digital com o servidor %1."};
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
        return {Cause::CutOff, "A resposta do servidor %1 foi interrompida."};
    case CURLE_LOGIN_DENIED:
        return {Cause::Other, "O servidor %1 recusou o usuário ou a senha."};
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {Cause::Other, "O endereço do servidor %1 é inválido ou não foi configurado."};
    default:
        return {Cause::Other, "Falha na comunicação com o servidor %1."};
    }
}

} // namespace

Transfer::Transfer(const QString& url, const char* protocols, const Connection& connection)
    : handle(curl_easy_init()), host(QUrl(url).host())
{
    if (!handle)
        Raise("Não foi possível iniciar a comunicação.");
    SetText(CURLOPT_URL, url);
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_NOSIGNAL, 1L);
    const int timeout = connection.TimeoutMilliseconds;
    Set(CURLOPT_TIMEOUT_MS, long{timeout == Connection::NoLimit ? 0
                                 : timeout > 0                  ? timeout
                                                                : Connection().TimeoutMilliseconds});

    // Set even when empty: only the configured proxy counts, not one from the environment.
    SetText(CURLOPT_PROXY, connection.Proxy);
    Set(CURLOPT_NOPROXY, "");
    if (!connection.ProxyUser.isEmpty()) {
        SetText(CURLOPT_PROXYUSERNAME, connection.ProxyUser);
        SetText(CURLOPT_PROXYPASSWORD, connection.ProxyPassword);
    }
    Secure(connection);
}

Transfer::~Transfer()
{
    curl_easy_cleanup(handle);
    std::ranges::for_each(lists, curl_slist_free_all);
}

void Transfer::Secure(const Connection& connection)
{
    Set(CURLOPT_SSL_VERIFYPEER, connection.VerifyServer ? 1L : 0L);
    Set(CURLOPT_SSL_VERIFYHOST, connection.VerifyServer ? 2L : 0L);
    const QString authorities =
        connection.TrustedAuthorities.isEmpty() ? Setting("Rede", "Autoridades") : connection.TrustedAuthorities;
    if (!authorities.isEmpty())
        SetText(CURLOPT_CAINFO, ResolvePath(authorities));
    if (!connection.ClientCertificate.isEmpty()) {
        Set(CURLOPT_SSLCERTTYPE, "P12");
        SetBytes(CURLOPT_SSLCERT_BLOB, connection.ClientCertificate);
        SetText(CURLOPT_KEYPASSWD, connection.ClientCertificatePassword);
    }
}

void Transfer::SetText(CURLoption option, const QString& text)
{
    Set(option, text.toUtf8().constData());
}

void Transfer::SetList(CURLoption option, const QStringList& items)
{
    curl_slist*& list = lists.emplace_back();
    for (const QString& item : items) {
        if (item.contains('\r') || item.contains('\n'))
            Raise("Quebra de linha não permitida em um cabeçalho ou endereço.");
        list = curl_slist_append(list, item.toUtf8().constData());
    }
    Set(option, list);
}

void Transfer::SetBytes(CURLoption option, QByteArray bytes)
{
    curl_blob blob{bytes.data(), static_cast<size_t>(bytes.size()), CURL_BLOB_COPY};
    Set(option, &blob);
}

void Transfer::Perform()
{
    char detail[CURL_ERROR_SIZE] = {};
    Set(CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(handle);
    Set(CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    if (code == CURLE_OK)
        return;
    const auto [cause, message] = Explain(code);
    throw ENetworkError(QString(message).arg(host) + " (" + (*detail ? detail : curl_easy_strerror(code)) + ')', cause);
}
