/*
 * Keeps protocols in one map for the whole process, under a mutex, so that Conhecer and Protocolo
 * may be called from different threads.
 */
#include "host/sefaz/DocumentosTerceiros.h"

#include "platform/xml/Xml.h"

#include <QMap>
#include <QMutex>

#include <optional>

namespace {

QMutex guarda;
/// By model and key.
QMap<QString, QString> protocolos;

// The model is put in upper case, so "cte" and "CTE" find the same entry; the key must match
// exactly.
QString Marca(const QString& modelo, const QString& chave)
{
    return modelo.toUpper() + '|' + chave;
}

} // namespace

void DocumentosTerceiros::Conhecer(const QString& processado)
{
    const std::optional<XmlDocument> documento = XmlDocument::TryParse(processado);
    const XmlNode raiz = documento ? documento->Root() : XmlNode();
    const bool cte = raiz && raiz.IsNamed("cteProc");
    const XmlNode protocolo = raiz ? raiz.Child(cte ? "protCTe" : "protNFe") : XmlNode();
    if (!protocolo)
        return;
    const QString chave = protocolo.Find(cte ? "chCTe" : "chNFe").Text().trimmed();
    // Locked only now, as the parsing above touches nothing shared.
    const QMutexLocker trava(&guarda);
    protocolos[Marca(cte ? "CTE" : "NFE", chave)] = protocolo.Xml();
}

QString DocumentosTerceiros::Protocolo(const QString& modelo, const QString& chave)
{
    const QMutexLocker trava(&guarda);
    return protocolos.value(Marca(modelo, chave));
}
