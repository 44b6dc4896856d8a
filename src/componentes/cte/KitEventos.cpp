/*
 * Builds the id and the schema folder of CT-e events, and cleans, unwraps and checks the texts
 * that travel with them. One table of state codes feeds both the component's LocalList and the
 * lookup by state letters. The id's padding and the folder follow the manual's version set in the
 * component, so that version has to be chosen before either is asked for. The XML text routines
 * are static and hold no state: some parse the document, while GetValueTag searches plain text.
 */
#include "componentes/cte/KitEventos.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

#include <QRegularExpression>

namespace cte {

const QStringList& EstadosIBGE()
{
    // Built on the first call and then shared by reference.
    static const QStringList Estados{"AC=12", "AL=27", "AP=16", "AM=13", "BA=29", "CE=23", "DF=53", "ES=32", "GO=52",
                                     "MA=21", "MT=51", "MS=50", "MG=31", "PA=15", "PB=25", "PR=41", "PE=26", "PI=22",
                                     "RJ=33", "RN=24", "RS=43", "RO=11", "RR=14", "SC=42", "SP=35", "SE=28", "TO=17"};
    return Estados;
}

void TKitEventos::PreencherLocais()
{
    // Appends without clearing, so a second call would list every state twice.
    for (const QString& linha : EstadosIBGE())
        LocalList << linha;
}

QString TKitEventos::GerarIdEvento(const QString& aChaveCTe, const QString& aTpEvento, const QString& aSeqEvento) const
{
    // Before 4.00 one zero goes in front, whatever the sequence lacks.
    const qsizetype tamanho = aSeqEvento.trimmed().size();
    QString sequencia = aSeqEvento;
    // In 4.00 "1" becomes "001" and an empty sequence "000"; a sequence that is already long
    // enough is never cut.
    if (VersaoManualCustom == vm400 && tamanho < 3)
        sequencia.prepend(QString(3 - tamanho, '0'));
    else if (VersaoManualCustom != vm400 && tamanho < 2)
        sequencia.prepend('0');
    return "ID" + aTpEvento + aChaveCTe + sequencia;
}

QString TKitEventos::PastaEsquemasVersao() const
{
    return DiretorioEsquemas() + VersaoManualStr() + '/';
}

QString TKitEventos::LimparEspacosAssinatura(const QString& xml) const
{
    QString limpo = xml;
    // Each pass works on the result of the one before, so both elements end up cleaned in the same
    // text.
    for (const char* tag : {"KeyInfo", "SignatureValue"})
        limpo = TKitCTeXmlUtils::LimparEspacosTag(limpo, tag);
    return limpo;
}

QString TKitEventos::LimparXmlAssinado(const QString& xml) const
{
    QString limpo = LimparEspacosAssinatura(xml);
    const QString declaracao = "<?xml version=\"1.0\"?>";
    // The match is exact: a declaration that also names an encoding stays in the text.
    if (const qsizetype onde = limpo.indexOf(declaracao); onde >= 0)
        limpo.remove(onde, declaracao.size());
    // Removes the pair only; a lone line feed stays.
    return limpo.remove("\r\n");
}

QString TKitEventosXMLUtils::Eventos_DesenveloparSOAP(const QString& aXML)
{
    const auto documento = XmlDocument::TryParse(aXML);
    if (!documento)
        return aXML;
    const XmlNode raiz = documento->Root();
    if (raiz.LocalName() != "Envelope")
        return aXML;
    // The Body must share the Envelope's namespace, whichever that is, and have content. The first
    // such Body decides the result.
    for (const XmlNode& corpo : raiz.Children())
        if (corpo.LocalName() == "Body" && corpo.NamespaceUri() == raiz.NamespaceUri() && !corpo.Children().empty()) {
            const XmlNode retorno = documento->Find(XmlName("retEventoCTe"));
            return retorno ? retorno.Xml() : aXML;
        }
    return aXML;
}

QString TKitEventosXMLUtils::FormataDataHoraEvento(const QString& aDataHoraEvento)
{
    const QString texto = aDataHoraEvento.trimmed();
    if (SeguePadrao(texto, "####-##-##T##:##:##"))
        return texto;
    // Reached only by texts that miss the pattern, so one already in the final form is never
    // parsed and written again.
    const TDateTime momento = texto.isEmpty() ? Now() : StrToDateTime(texto);
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", momento);
}

QString TKitEventosXMLUtils::FormataDataHoraEventoV300(const QString& aDataHoraEvento, const QString& aPathLogErro)
{
    const QString texto = aDataHoraEvento.trimmed();
    if (texto.isEmpty())
        throw EKitCTeCCeException("Data do evento deve ser informado no formato \"yyyy-mm-dd\"T\"hh:nn:ss-ff:ff\" onde "
                                  "o \"ff:ff\" é o fuso horário",
                                  aPathLogErro);
    // The pattern has a fixed minus before the offset: "-03:00" fits, while "+00:00" or "Z"
    // raises.
    if (!SeguePadrao(texto, "####-##-##T##:##:##-##:##"))
        throw EKitCTeCCeException("Data do evento deve estar no formato \"yyyy-mm-dd\"T\"hh:nn:ss-ff:ff\" onde o "
                                  "\"ff:ff\" é o fuso horário",
                                  aPathLogErro);
    return texto;
}

QString TKitEventosXMLUtils::GetCodeUF(const QString& aUF)
{
    // The national entry joins a temporary copy, so EstadosIBGE keeps to the states. For "sp" the
    // line "SP=35" matches and gives "35".
    for (const QString& linha : EstadosIBGE() + QStringList{"AN=91"})
        if (linha.section('=', 0, 0).compare(aUF, Qt::CaseInsensitive) == 0)
            return linha.section('=', 1);
    return {};
}

QString TKitEventosXMLUtils::GetValueTag(const QString& aTag, const QString& aTxt)
{
    // A start tag with attributes does not match this text and counts as absent.
    const QString abertura = '<' + aTag + '>';
    const qsizetype inicio = aTxt.indexOf(abertura);
    const qsizetype fim = aTxt.indexOf("</" + aTag + '>');
    if (inicio < 0 || fim < 0)
        return {};
    const qsizetype conteudo = inicio + abertura.size();
    // For "<a>5</a>" the content starts at 3 and the end tag at 4, which gives "5". An end tag
    // found before the content yields an empty text.
    return fim > conteudo ? aTxt.mid(conteudo, fim - conteudo) : QString();
}

bool TKitEventosXMLUtils::IsValidXml(const QString& aXml)
{
    return TKitGovUtils::IsValidXml(aXml);
}

QString TKitEventosXMLUtils::RemoveHeaderXml(const QString& aXml)
{
    TKitXPath documento;
    documento.SetXml(aXml);
    return documento.Document().Root().Xml();
}

bool TKitEventosXMLUtils::SeguePadrao(const QString& aStr, const QString& aPadrao)
{
    // The leading :: reaches the free function; without it the method would call itself without
    // end.
    return ::SeguePadrao(aStr, aPadrao);
}

bool TKitEventosXMLUtils::SomenteDigitos(const QString& aTexto)
{
    // Compares with the ASCII range, so digits of other scripts, which QChar::isDigit accepts, are
    // refused.
    return std::ranges::all_of(aTexto, [](QChar letra) { return letra >= '0' && letra <= '9'; });
}

} // namespace cte
