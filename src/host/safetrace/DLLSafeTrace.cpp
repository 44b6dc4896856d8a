// The traceability service's library as this machine has it: the one entry point posts the message to the address with
// the user and password, and returns the service's answer. A failure to reach the service is answered as one.
#include "platform/net/Http.h"

#include <QByteArray>

extern "C" Q_DECL_EXPORT const char* envioXML(const char* url, const char* xml, const char* usuario, const char* senha)
{
    // The caller copies the answer before the library is unloaded.
    static QByteArray resposta;
    try {
        HttpClient cliente;
        cliente.SetBasicAuthentication(QString::fromLocal8Bit(usuario), QString::fromLocal8Bit(senha));
        cliente.Headers.Set("Content-Type", "text/xml; charset=UTF-8");
        const HttpResponse r = cliente.Send("POST", QString::fromLocal8Bit(url), QByteArray(xml));
        resposta = r.Ok() ? r.body : "FALHA " + QByteArray::number(r.status) + ": " + r.body;
    } catch (const std::exception& erro) {
        resposta = QByteArray("FALHA: ") + erro.what();
    }
    return resposta.constData();
}
