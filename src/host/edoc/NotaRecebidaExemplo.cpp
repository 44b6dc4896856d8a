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
constexpr auto CodigoNumerico = "18421842";

} // namespace

QString NotaRecebidaExemplo(const QString& cnpjDestinatario, TDateTime agora)
{
    const TDateTime emissao = std::max(agora - 1.0 / 24, agora.DateOnly() + EncodeTime(0, 1));
    const QString dhEmi = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", emissao) + "-03:00";
    const QString chave = MontarChaveNFe(dhEmi, "35", Fornecedor, "55", "1", "1842", "1", CodigoNumerico);
    QString texto = host_edoc_resources().Get("nfe-embalagens.xml").Text().trimmed();
    texto.replace("{CHAVE}", chave)
        .replace("{CNF}", CodigoNumerico)
        .replace("{CDV}", chave.right(1))
        .replace("{DHEMI}", dhEmi)
        .replace("{DESTINATARIO}", cnpjDestinatario)
        .replace("{VENCIMENTO}", FormatDateTime("yyyy-mm-dd", emissao.DateOnly() + 28));

    const XmlDocument nota = XmlDocument::Parse(texto);
    // The supplier's certificate lives only for this signature.
    const QString senha = QString::fromLatin1(RandomBytes(12).toHex());
    SigningCertificate::Load(Certificate::Issue(QString("EMITENTE:") + Fornecedor).Pkcs12(senha), senha)
        .Sign(nota, "NFe" + chave);
    const QString recebimento = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", emissao + EncodeTime(0, 2)) + "-03:00";
    const QString protocolo =
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" + chave +
        "</chNFe><dhRecbto>" + recebimento + "</dhRecbto><nProt>135" + FormatDateTime("yy", emissao) +
        "0018421842</nProt><digVal>" + nota.Find("DigestValue").Text() +
        "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + nota.Root().Xml() + protocolo +
           "</nfeProc>";
}
