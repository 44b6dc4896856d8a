/*
 * Flattens, cleans, wraps and searches CT-e XML, working mostly on the text itself and turning to
 * XPath where structure matters. Requests go through the cleaning routines and into a SOAP
 * template; replies come back through an XPath search that, finding nothing, is repeated on XML
 * carried escaped inside the reply. The log class accepts a file name or the log's text and picks
 * the signed CT-e or protocol of a key from it. The free functions and the static ones keep no
 * state; a log object holds just the error log folder that its exceptions receive.
 */
#include "componentes/cte/CTeXml.h"

#include "componentes/kit/KitTexto.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitLogs.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QRegularExpression>
#include <QStringList>

namespace cte {

void ConverterBrEmQuebraLinha(QString& texto)
{
    texto.replace("<br>", "\n");
}

QString NormalizarLinhasXml(const QString& texto)
{
    QString resultado;
    // CR LF stands first in the pattern so that it counts as one break; otherwise each would yield
    // an extra empty line.
    for (QString linha : texto.split(QRegularExpression("\r\n|\r|\n"))) {
        linha = linha.trimmed();
        // The blank keeps words apart once CompactarXml drops the breaks: "Rua A" and "Centro" on
        // two lines become " Rua A Centro", not "Rua ACentro".
        if (!linha.isEmpty() && !linha.startsWith('<'))
            linha.prepend(' ');
        resultado += linha + "\r\n";
    }
    return resultado;
}

QString CompactarXml(const QString& texto)
{
    return NormalizarLinhasXml(texto).remove('\n').remove('\r').remove('\t');
}

QString FormatarXml(const QString& texto)
{
    QString resultado = CompactarXml(texto).replace("><", ">\n<");
    // Must come before the well-formedness test, since an unclosed br would make the whole text
    // fail it.
    ConverterBrEmQuebraLinha(resultado);
    if (!XmlBemFormado(resultado))
        return resultado;
    TKitXPath documento;
    documento.SetXml(resultado);
    return documento.Xml();
}

void ValidarChavesNFeDoCTe(const QString& xml, const QString& pastaLogErro)
{
    TKitXPath documento;
    documento.SetXml(xml);
    documento.SelectNodes("//*[local-name()=\"infCte\"]//*[local-name()=\"infCTeNorm\"]//*[local-name()=\"infDoc\"]"
                          "//*[local-name()=\"infNFe\"]//*[local-name()=\"chave\"]");
    // The wrong keys are gathered first, so that one exception names them all. A CT-e that carries
    // no NF-e key passes.
    QStringList invalidas;
    for (const XmlNode& no : documento.SelectedNodes)
        if (!ChaveNFeTransportadaValida(no.Text(), pastaLogErro))
            invalidas << no.Text();
    if (!invalidas.isEmpty())
        throw EKitCTeException(
            CreateFmt,
            QString("O arquivo contém 1 ou mais NFe´s transportadas com chave inválida: %1").arg(invalidas.join(',')),
            pastaLogErro);
}

bool CteIsCancelado(const QString& aChaveCte, const QString& aXML)
{
    // Key and type must match inside the same infEvento: the cancellation of another CT-e beside a
    // correction letter of this one does not count.
    return std::ranges::any_of(ExtrairElementos("infEvento", aXML), [&](const QString& evento) {
        return ExtrairValorTag("chCTe", evento) == aChaveCte && ExtrairValorTag("tpEvento", evento) == "110111";
    });
}

QString QrCodeEmCData(QString xml)
{
    const qsizetype inicio = xml.indexOf("<qrCodCTe>");
    const qsizetype fim = xml.indexOf("</qrCodCTe>", inicio);
    // A text whose address is already in CDATA returns unchanged, so a second call does no harm.
    if (inicio < 0 || fim < 0 || xml.contains("<qrCodCTe><![CDATA["))
        return xml;
    // 10 is the length of the start tag, so the replacement covers just the text between the tags.
    // Entities are not resolved inside CDATA, hence the unescaping: an ampersand left escaped
    // would become part of the address.
    const qsizetype valor = inicio + 10;
    return xml.replace(valor, fim - valor, "<![CDATA[" + XmlUnescape(xml.mid(valor, fim - valor)) + "]]>");
}

namespace {

// Binds the prefix tec of the XPaths below. Matching goes by the namespace address, so the log may
// declare it as its default, with no prefix.
const QString Tec = QString("xmlns:tec=\"%1\"").arg("http://www.portalfiscal.inf.br/cte");

/// The search of a reply, then of the XML that the reply carries escaped when the first finds nothing.
template <class Busca>
QString NaRespostaOuEscapado(const QString& xml, const QString& pastaLogErro, Busca busca)
{
    try {
        QString valor = busca(xml);
        if (valor.isEmpty()) {
            QString escapado = xml;
            ExtrairXmlEscapado(escapado);
            // The second search is skipped when there is no escaped XML or when it equals the text
            // already searched.
            if (!escapado.isEmpty() && escapado != xml)
                valor = busca(escapado);
        }
        return valor;
    } catch (const EAbort&) {
        // EAbort leaves as it came; other errors caught below become EKitCTeException with the
        // same message.
        throw;
    } catch (const Exception& error) {
        throw EKitCTeException(error.Message(), pastaLogErro);
    }
}

QString Selecionar(const QString& xml, const QString& xpath, bool texto, const QString& ns = {})
{
    // Ill-formed text and an absent node both give an empty result, which is what sends
    // NaRespostaOuEscapado on to the escaped XML.
    if (!TKitGovUtils::IsValidXml(xml))
        return {};
    return TKitGovUtils::XPathSelectSingleNode(xml, xpath, texto, ns).value_or(QString());
}

} // namespace

QString TKitCTeXmlUtils::LimparXML(const QString& aXMLSujo)
{
    QString xml = aXMLSujo;
    const QString declaracao = "<?xml version=\"1.0\"?>";
    // Matched letter by letter: a declaration that also names an encoding stays in the text.
    if (const qsizetype onde = xml.indexOf(declaracao); onde >= 0)
        xml.remove(onde, declaracao.size());
    xml.remove("\r\n").remove('\n').remove('\r');
    for (const char* tag : {"KeyInfo", "SignatureValue"})
        xml = LimparEspacosTag(xml, tag);
    return xml;
}

QString TKitCTeXmlUtils::LimparEspacosTag(const QString& xml, const QString& tag)
{
    const QString lido = TKitCTEUtils::GetValueTag(tag, xml);
    QString limpo = lido;
    while (limpo.contains("  "))
        limpo.remove("  ");
    // Also covers the absent or empty tag: replacing an empty text would insert at every position
    // of the XML.
    if (limpo == lido)
        return xml;
    return QString(xml).replace(lido, limpo, Qt::CaseInsensitive);
}

QString TKitCTeXmlUtils::UnindentXml(const QString& aXml)
{
    QStringList linhas = aXml.split(QRegularExpression("\r\n|\r|\n"));
    for (QString& linha : linhas) {
        linha = linha.trimmed();
        if (!linha.isEmpty() && !linha.startsWith('<'))
            linha.prepend(' ');
    }
    return linhas.join("\r\n");
}

QString TKitCTeXmlUtils::CompressXML(const QString& aXml)
{
    return UnindentXml(aXml).remove('\n').remove('\r').remove('\t');
}

QString TKitCTeXmlUtils::Cte_EnveloparSoap(const QString& aXML, const QString& aTemplate, const QString& aCodigoUF,
                                           TVersaoManualCTe aVersaoManual)
{
    // The template needs one place for vm400, and three otherwise, in this order: state, version,
    // XML. Cleaning comes after filling, so it reaches aXML as well as the envelope.
    return LimparXML(aVersaoManual == vm400
                         ? Preencher(aTemplate, {aXML})
                         : Preencher(aTemplate, {aCodigoUF, TKitCTEUtils::GetVersaoManualXML(aVersaoManual), aXML}));
}

int TKitCTeXmlUtils::GetNumCTs(const QString& aLote)
{
    return int(aLote.count(InicioCTe));
}

QString TKitCTeXmlUtils::GetCT(int Index, const QString& aLote, bool bolAprovada)
{
    qsizetype inicio = -1;
    // Starting from -1, the first search begins at 0 and each later one just past the previous
    // find; Index 1 therefore takes two finds.
    for (int i = 0; i <= Index; ++i)
        if ((inicio = aLote.indexOf(InicioCTe, inicio + 1)) < 0)
            return {};
    const QString fim = bolAprovada ? "</protCTe>" : "</infCte>";
    const qsizetype final = aLote.indexOf(fim, inicio);
    // A CT-e without its protocol is not approved by the protocol of the CT-e after it.
    const qsizetype proximo = aLote.indexOf(InicioCTe, inicio + 1);
    if (final < 0 || (proximo >= 0 && final > proximo))
        return {};
    // The length includes the end tag. With bolAprovada the piece starts at infCte but also takes
    // in what lies between it and the end of protCTe, so treat it as a stretch of text, not as a
    // document.
    return aLote.mid(inicio, final + fim.size() - inicio);
}

int TKitCTeXmlUtils::GetNumEventosCte(const QString& aLote)
{
    // Only an infEvento directly under eventoCTe counts, not one inside the authority's answer to
    // an event. Ill-formed text counts as 0.
    return TKitGovUtils::IsValidXml(aLote)
               ? int(TKitGovUtils::XPathSelectNodes(
                         aLote, "//*[local-name()=\"eventoCTe\"]/*[local-name()=\"infEvento\"]", false)
                         .size())
               : 0;
}

QString TKitCTeXmlUtils::Cte_DesenveloparSOAP(const QString& aXML)
{
    try {
        // The namespace is taken from the text itself, so the XPath is not tied to one SOAP
        // version.
        const QString soap = QString("xmlns:soap=\"%1\"").arg(TKitGovUtils::GetXMLNamespace(aXML));
        return TKitGovUtils::XPathSelectSingleNode(aXML, "./soap:Envelope/soap:Body/*", false, soap).value_or(aXML);
    } catch (const EAbort&) {
        // EAbort does get through to the caller; other standard exceptions give back the text as
        // received.
        throw;
    } catch (const std::exception&) {
        return aXML;
    }
}

bool TKitCTeXmlUtils::XmlSelect(const QString& aXml, const QString& aComando, QString& aValor)
{
    aValor.clear();
    if (!TKitGovUtils::IsValidXml(aXml))
        return false;
    const std::optional<QString> valor = TKitGovUtils::XPathSelectSingleNode(aXml, aComando, true);
    aValor = valor.value_or(QString());
    // The result tells a node with empty text (true) from no node at all (false); aValor is empty
    // in both cases.
    return valor.has_value();
}

QString TKitCTeXmlUtils::GetChave(const QString& aXML, const QString& aPathLogErro)
{
    return NaRespostaOuEscapado(
        aXML, aPathLogErro, [](const QString& xml) { return Selecionar(xml, "//*[local-name()=\"chCTe\"]", true); });
}

QString TKitCTeXmlUtils::GetProtocolo(const QString& aXML, const QString& aPathLogErro)
{
    return NaRespostaOuEscapado(aXML, aPathLogErro, [](const QString& xml) {
        // The path through infProt keeps out an nProt that stands elsewhere, such as in an event.
        return Selecionar(xml, "//*[local-name()=\"protCTe\"]//*[local-name()=\"infProt\"]//*[local-name()=\"nProt\"]",
                          true);
    });
}

QString TKitCTeXmlUtils::GetRecibo(const QString& aXML, const QString& aPathLogErro)
{
    return NaRespostaOuEscapado(aXML, aPathLogErro, [](const QString& xml) {
        QString recibo;
        // The returned flag is not needed: recibo stays empty on failure, and that starts the
        // second search.
        XmlSelect(xml, "//*[local-name()=\"nRec\"]", recibo);
        return recibo;
    });
}

QString TKitCTeXMLLogs::LerLog(const QString& log) const
{
    if (!FileExists(log))
        throw EKitCTeCheckParams(Preencher("Arquivo de Log:  %s não encontrado.", {log}), diretorioLogErro);
    return TKitGovUtils::LoadFromFile(log);
}

QString TKitCTeXMLLogs::ArquivoOuTexto(const QString& log) const
{
    // A name that matches no file is taken for the log's text, so a mistyped path raises nothing
    // here; it shows up later as invalid XML or an empty result.
    return FileExists(log) ? LerLog(log) : log;
}

void TKitCTeXMLLogs::ChecarChave(const QString& chave) const
{
    // An empty key is refused too. The length is not checked.
    if (!TKitCTEUtils::PossuiSomenteNros(chave))
        throw EKitCTeCheckParams("A Chave deve ser composta apenas por Números", diretorioLogErro);
}

QString TKitCTeXMLLogs::LoadLog(const QString& aLog, const QString& aLogDir) const
{
    return CarregarLog<EKitCTeLoadLogCancelamento>(aLog, TKitGovUtils::ExpandPath(aLogDir), diretorioLogErro);
}

QString TKitCTeXMLLogs::AchaCTeAssinadaLogEnvio(const QString& aIdCTe, const QString& aLogEnvLote,
                                                TVersaoManualCTe aVersaoManual) const
{
    ChecarChave(aIdCTe);
    const QString texto = QrCodeEmCData(ArquivoOuTexto(aLogEnvLote));
    if (!TKitGovUtils::IsValidXml(texto))
        throw EKitCTeCheckParams("Arquivo de Log Vazio", diretorioLogErro);
    // For vm400 the key has no part in the choice, since the log holds a single CT-e.
    if (aVersaoManual == vm400)
        return RemoveHeaderXml(texto).trimmed();
    for (const QString& raiz : {"CTe", "CTeSimp"})
        for (const QString& cte : ExtrairElementos(raiz, texto))
            if (cte.contains(aIdCTe))
                return cte;
    return {};
}

QString TKitCTeXMLLogs::AchaInfProtLogConsCT(const QString& aIdCTe, const QString& aLogConsCT) const
{
    ChecarChave(aIdCTe);
    return Selecionar(ArquivoOuTexto(aLogConsCT), ".//tec:protCTe", false, Tec);
}

QString TKitCTeXMLLogs::AchaInfProtLogConsRec(const QString& aChCTe, const QString& aLogConsRecibo) const
{
    // Same test as ChecarChave, but with an exception type of its own. As only digits pass, the
    // key cannot break the quoted literal of the XPath below.
    if (!TKitCTEUtils::PossuiSomenteNros(aChCTe))
        throw EKitChaveCTeException("A Chave deve ser composta apenas por Números", diretorioLogErro);
    // The key must match in full; the two steps up then lead from chCTe through infProt to
    // protCTe.
    QString protocolo = Selecionar(
        ArquivoOuTexto(aLogConsRecibo),
        QString("//*[local-name()=\"protCTe\"]//*[local-name()=\"chCTe\"][text()=\"%1\"]/../..").arg(aChCTe), false);
    // The leading blank goes with the declaration, leaving none behind in the start tag.
    const QString declaracao = QString(" xmlns=\"%1\"").arg("http://www.portalfiscal.inf.br/cte");
    if (const qsizetype onde = protocolo.indexOf(declaracao); onde >= 0)
        protocolo.remove(onde, declaracao.size());
    return protocolo;
}

void TKitCTeXMLLogs::ListaChavesLogEnv(const QString& aLogEnv, QStringList& aListOut) const
{
    // Appends to what the list already holds, and adds whole infCte elements rather than bare
    // keys.
    aListOut << TKitGovUtils::XPathSelectNodes(LerLog(aLogEnv), ".//tec:infCte", false, Tec);
}

void TKitCTeXMLLogs::ListaChavesLogRecibo(const QString& aLogConsRecibo, int cStat, QStringList& aListOut) const
{
    for (const QString& protocolo :
         TKitGovUtils::XPathSelectNodes(LerLog(aLogConsRecibo), ".//tec:protCTe", false, Tec))
        if (StrToInt(ExtrairValorTag("cStat", protocolo)) == cStat)
            aListOut << ExtrairValorTag("chCTe", protocolo);
}

} // namespace cte
