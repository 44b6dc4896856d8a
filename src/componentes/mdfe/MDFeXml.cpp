/*
 * Reads and mends MDF-e XML, in some functions by plain text search and in others through XPath.
 * The text searches return an empty string when a tag is not found, while ValidarQuantidadeMDFe
 * and DesenveloparSOAP report failure by raising. No state is kept between calls.
 */
#include "componentes/mdfe/MDFeXml.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "componentes/mdfe/MDFeException.h"

namespace mdfe {

QString ObterValorTag(const QString& tag, const QString& texto)
{
    const QString abertura = '<' + tag + '>';
    const qsizetype inicio = texto.indexOf(abertura);
    const qsizetype fim = texto.indexOf("</" + tag + '>');
    // Also covers an end tag that is missing or stands before the start tag. For
    // "<cStat>100</cStat>" the start tag has 7 characters and the end tag begins at 10, so three
    // characters are taken from position 7.
    if (inicio < 0 || fim < inicio + abertura.size())
        return {};
    return texto.mid(inicio + abertura.size(), fim - inicio - abertura.size());
}

QString ObterElemento(const QString& tag, const QString& texto)
{
    return ExtrairElementoComAtributos(tag, texto);
}

int ContarMDFe(const QString& xml)
{
    // Matching on local-name counts the elements whatever namespace or prefix they carry.
    return static_cast<int>(TKitGovUtils::XPathSelectNodes(xml, "//*[local-name()=\"infMDFe\"]", false).size());
}

int ValidarQuantidadeMDFe(const QString& xml)
{
    constexpr int limite = 1;
    const int quantidade = ContarMDFe(xml);
    if (quantidade > limite)
        throw EKitMDFeTamanhoMaximoException("O Lote não pode possuir mais de 1 nota.");
    if (quantidade == 0)
        throw EKitMDFeTamanhoMinimoException("Não foi encontrada nenhuma MDF-e no arquivo");
    return quantidade;
}

QString CorrigirEntidadesDuplas(const QString& texto)
{
    QString resultado = texto;
    // "&amp;amp;" follows the named entities so that "&amp;amp;lt;" loses one level and becomes
    // "&amp;lt;"; placed first, it would let the "&amp;lt;" rule take a second level.
    for (const auto& [de, para] : {std::pair{"&amp;apos;", "&apos;"},
                                   {"&amp;quot;", "&quot;"},
                                   {"&amp;lt;", "&lt;"},
                                   {"&amp;gt;", "&gt;"},
                                   {"&amp;amp;", "&amp;"},
                                   {"&amp;#39;", "&apos;"}})
        resultado.replace(de, para);
    return resultado;
}

QString MontarTagCNPJCPF(bool permiteCPF, const QString& numero)
{
    // Only the length decides: any number that has not 11 characters becomes a CNPJ, even with the
    // flag set.
    if (permiteCPF && numero.size() == 11)
        return "<CPF>" + numero + "</CPF>";
    return "<CNPJ>" + numero + "</CNPJ>";
}

QString ExtrairMDFeDoLote(int indice, const QString& texto, bool comProtocolo)
{
    qsizetype inicio = -1;
    // Each round resumes beyond the start tag just found, so index 0 takes one search and index 2
    // takes three.
    for (int achado = 0, de = 0; achado <= indice; ++achado, de = static_cast<int>(inicio) + 12)
        if ((inicio = texto.indexOf("<infMDFe", de)) < 0)
            return {};
    // The piece begins at infMDFe, so with the protocol it also spans the end tag of the
    // surrounding MDFe and is not well-formed by itself.
    const QString fechamento = comProtocolo ? "</protMDFe>" : "</infMDFe>";
    const qsizetype fim = texto.indexOf(fechamento, inicio);
    // An MDF-e without its protocol is not authorised by the protocol of the MDF-e after it.
    const qsizetype proximo = texto.indexOf("<infMDFe ", inicio + 1);
    if (fim < 0 || (proximo >= 0 && fim > proximo))
        return {};
    return texto.mid(inicio, fim + fechamento.size() - inicio);
}

QString DesenveloparSOAP(const QString& xml, const QString& ns, const QString& resultTag)
{
    try {
        TKitXPath documento;
        documento.SetXml(xml);
        documento.AddNameSpace("xmlns:tns=\"" + ns + '"');
        // The result element is tried before the fault, and its first child element is what comes
        // back.
        if (documento.SelectSingleNode(".//tns:" + resultTag + "/*"))
            return documento.SelectedNode.Xml();
        documento.AddNameSpace("xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"");
        if (documento.SelectSingleNode(".//soap:Fault/faultstring"))
            return documento.SelectedNode.Xml();
        return xml;
    } catch (const Exception&) {
        // The message carries the whole reply, which may be long.
        throw EKitException("Não foi limpar o soap do XML: " + xml);
    }
}

} // namespace mdfe
