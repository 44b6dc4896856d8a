/*
 * Signs a fiscal document anew. Assinado finds the fiscal element, drops its old signature, picks
 * the part to sign and the signer's number, and has Certificado supply a certificate whose
 * validity is counted from the issue date read by Emissao. Once signed, the new digest is copied
 * into the protocol, so that signature and protocol agree.
 */
#include "host/loopback/Assinatura.h"

#include "host/loopback/Certificates.h"
#include "platform/core/Encoding.h"
#include "platform/xml/XmlSignature.h"

#include <QDateTime>

#include <map>
#include <tuple>

namespace {

constexpr auto NamespaceAssinatura = "http://www.w3.org/2000/09/xmldsig#";

constexpr qint64 SegundosPorDia = 86'400;

/// The moment of the document's issue, in seconds since the epoch; now, when it states none.
qint64 Emissao(const XmlNode& inf)
{
    const XmlNode ide = inf.Child("ide");
    const QString texto = ide.Child("dhEmi") ? ide.Child("dhEmi").Text() : ide.Child("dEmi").Text();
    QDateTime emissao = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
    // A time without an offset is taken as UTC-3, so the result doesn't depend on the machine's
    // time zone: a plain 2026-01-10 becomes 03:00 UTC on that day.
    if (emissao.isValid() && emissao.timeSpec() == Qt::LocalTime)
        emissao.setOffsetFromUtc(-3 * 3600);
    return emissao.isValid() ? emissao.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

SigningCertificate Certificado(const QString& cnpj, const Assinante& assinante, qint64 emissao)
{
    // The common name of an e-CNPJ: the firm's name, a colon and its CNPJ.
    const QString nome = "EMITENTE:" + cnpj;
    const QString senha = QString::fromLatin1(RandomBytes(12).toHex());
    // The days may be fractional: 0.5 gives 43,200 seconds.
    const qint64 desde = emissao + qint64(assinante.desde * SegundosPorDia);
    const qint64 ate = emissao + qint64(assinante.ate * SegundosPorDia);
    const auto feito = [&] {
        return SigningCertificate::Load(
            Certificate::IssueInForce(nome, desde, ate, assinante.chavePropria).Pkcs12(senha), senha);
    };
    if (assinante.chavePropria)
        return feito();
    // Certificates are reused for the same number and the same two instants. Those with a key of
    // their own have returned above, since each needs a new key.
    static std::map<std::tuple<QString, qint64, qint64>, SigningCertificate> feitos;
    const auto chave = std::make_tuple(cnpj, desde, ate);
    const auto achado = feitos.find(chave);
    if (achado != feitos.end())
        return achado->second;
    return feitos.emplace(chave, feito()).first->second;
}

} // namespace

QString Assinado(const QString& processado, const Assinante& assinante)
{
    const XmlDocument documento = XmlDocument::Parse(processado);
    const XmlNode raiz = documento.Root();
    XmlNode fiscal;
    for (const char* nome : {"NFe", "CTe", "MDFe"})
        if (!fiscal)
            fiscal = raiz.IsNamed(nome) ? raiz : raiz.Child(nome);
    // The old signature must go before signing, because the digest is read below from the
    // element's Signature child.
    for (const XmlNode& assinatura : fiscal.Children("Signature"))
        if (assinatura.NamespaceUri() == NamespaceAssinatura)
            assinatura.Remove();
    XmlNode inf;
    // The part to sign is the first child with an Id, whatever its name; the signature refers to
    // it by that Id.
    for (const XmlNode& filho : fiscal.Children())
        if (!inf && filho.AttributeNode("Id"))
            inf = filho;
    const XmlNode emitente = inf.Child("emit");
    QString cnpj = assinante.cnpj;
    if (cnpj.isEmpty())
        cnpj = emitente.Child("CNPJ") ? emitente.Child("CNPJ").Text() : emitente.Child("CPF").Text();
    Certificado(cnpj, assinante, Emissao(inf)).Sign(documento, inf.Attribute("Id"));
    const QString resumo = fiscal.Child("Signature").Find("DigestValue").Text();
    // A document alone, without its protocol, has no digVal to update.
    if (const XmlNode digVal = raiz.Find("infProt").Child("digVal"))
        digVal.SetText(resumo);
    return raiz.Xml();
}
