#include "host/edoc/NotaRecebidaExemplo.h"

#include "componentes/nfe/NFeUtils.h"
#include "host/edoc/resources.h"
#include "host/loopback/Certificates.h"
#include "platform/core/Encoding.h"
#include "platform/core/Format.h"
#include "platform/xml/XmlSignature.h"

#include <algorithm>

namespace {

constexpr auto Fornecedor = "44068371000180";

} // namespace

namespace {

/// Note `numero` of the packaging supplier, issued at `emissao` of this machine's clock, authorised at `autorizacao`
/// and due `vencimento`. The supplier and the authority name those instants as they are in Brasília.
QString Nota(const QString& cnpjDestinatario, TDateTime emissao, TDateTime autorizacao, TDateTime vencimento,
             const QString& numero)
{
    const QString codigoNumerico = numero + numero;
    const QString dhEmi = BrasiliaDateTime(emissao);
    const QString chave = MontarChaveNFe(dhEmi, "35", Fornecedor, "55", "1", numero, "1", codigoNumerico);
    QString texto = host_edoc_resources().Get("nfe-embalagens.xml").Text().trimmed();
    texto.replace("{CHAVE}", chave)
        .replace("{CNF}", codigoNumerico)
        .replace("{CDV}", chave.right(1))
        .replace("{DHEMI}", dhEmi)
        .replace("{DESTINATARIO}", cnpjDestinatario)
        .replace("{VENCIMENTO}", FormatDateTime("yyyy-mm-dd", vencimento))
        .replace("<nNF>1842</nNF>", "<nNF>" + numero + "</nNF>")
        .replace("<nFat>1842</nFat>", "<nFat>" + numero + "</nFat>");

    const XmlDocument nota = XmlDocument::Parse(texto);
    // The supplier's certificate lives only for this signature.
    const QString senha = QString::fromLatin1(RandomBytes(12).toHex());
    SigningCertificate::Load(Certificate::Issue(QString("EMITENTE:") + Fornecedor).Pkcs12(senha), senha)
        .Sign(nota, "NFe" + chave);
    const QString recebimento = BrasiliaDateTime(autorizacao);
    const QString protocolo =
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" + chave +
        "</chNFe><dhRecbto>" + recebimento + "</dhRecbto><nProt>135" + recebimento.mid(2, 2) + "00" + codigoNumerico +
        "</nProt><digVal>" + nota.Find("DigestValue").Text() +
        "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + nota.Root().Xml() + protocolo +
           "</nfeProc>";
}

} // namespace

QString NotaRecebidaExemplo(const QString& cnpjDestinatario, TDateTime agora)
{
    // Never after `agora`, which the authority's clock has reached.
    const TDateTime emissao = std::min(std::max(agora - 1.0 / 24, agora.DateOnly() + EncodeTime(0, 1)), agora);
    return Nota(cnpjDestinatario, emissao, std::min(emissao + EncodeTime(0, 2), agora), emissao.DateOnly() + 28,
                "1842");
}

QString NotaDeOntemExemplo(const QString& cnpjDestinatario, TDateTime agora)
{
    const TDateTime emissao = agora.DateOnly() - 1 + EncodeTime(10, 0);
    return Nota(cnpjDestinatario, emissao, emissao + EncodeTime(0, 2), emissao.DateOnly() + 28, "1810");
}

QString NotaGuardadaExemplo(const QString& cnpjDestinatario, TDateTime agora)
{
    // At ten in Brasília, whatever the machine's zone, so that its key is always of December.
    const TDateTime emissao = FromUtcOffset(EncodeDate(2026, 12, 1) + EncodeTime(10, 0), BrasiliaUtcOffsetMinutes);
    return Nota(cnpjDestinatario, emissao, emissao + EncodeTime(0, 2), agora.DateOnly() + 28, "1843");
}
