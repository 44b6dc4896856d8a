#include "host/loopback/Assinatura.h"

#include "host/loopback/Certificates.h"
#include "platform/core/Encoding.h"
#include "platform/xml/XmlSignature.h"

#include <map>

namespace {

constexpr auto NamespaceAssinatura = "http://www.w3.org/2000/09/xmldsig#";

SigningCertificate Certificado(const QString& cnpj, bool chavePropria)
{
    // The common name of an e-CNPJ: the firm's name, a colon and its CNPJ.
    const QString nome = "EMITENTE:" + cnpj;
    const QString senha = QString::fromLatin1(RandomBytes(12).toHex());
    if (chavePropria)
        return SigningCertificate::Load(Certificate::IssueWithOwnKey(nome).Pkcs12(senha), senha);
    static std::map<QString, SigningCertificate> feitos;
    const auto achado = feitos.find(cnpj);
    if (achado != feitos.end())
        return achado->second;
    return feitos.emplace(cnpj, SigningCertificate::Load(Certificate::Issue(nome).Pkcs12(senha), senha)).first->second;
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
    for (const XmlNode& assinatura : fiscal.Children("Signature"))
        if (assinatura.NamespaceUri() == NamespaceAssinatura)
            assinatura.Remove();
    XmlNode inf;
    for (const XmlNode& filho : fiscal.Children())
        if (!inf && filho.AttributeNode("Id"))
            inf = filho;
    const XmlNode emitente = inf.Child("emit");
    QString cnpj = assinante.cnpj;
    if (cnpj.isEmpty())
        cnpj = emitente.Child("CNPJ") ? emitente.Child("CNPJ").Text() : emitente.Child("CPF").Text();
    Certificado(cnpj, assinante.chavePropria).Sign(documento, inf.Attribute("Id"));
    const QString resumo = fiscal.Child("Signature").Find("DigestValue").Text();
    if (const XmlNode digVal = raiz.Find("infProt").Child("digVal"))
        digVal.SetText(resumo);
    return raiz.Xml();
}
