// The CT-e engine's routines over XML held as text: flattening and indenting, and the check of the NF-e keys that a
// CT-e carries.
#pragma once

#include "componentes/cte/CTeTypes.h"

#include <QString>
#include <QStringList>

namespace cte {

void ConverterBrEmQuebraLinha(QString& texto);
/// Each line trimmed, and one that does not start a tag given one blank in front; each ends in CR LF.
QString NormalizarLinhasXml(const QString& texto);
/// On one line.
QString CompactarXml(const QString& texto);
/// One element on each line where the text is XML; otherwise flattened, one tag on each line.
QString FormatarXml(const QString& texto);
/// Whether an event of the text cancels that CT-e: every event is examined, since a cancellation may follow others,
/// such as a correction letter.
bool CteIsCancelado(const QString& aChaveCte, const QString& aXML);
/// Raises EKitCTeException naming every NF-e key of the CT-e's documents whose check digit is wrong.
void ValidarChavesNFeDoCTe(const QString& xml, const QString& pastaLogErro);

/// The QR code's address as a CDATA section. Its text is unescaped as it goes in, so that its value stays the same.
QString QrCodeEmCData(QString xml);

/// The XML routines of the requests: cleaning, envelopes and the CT-e of a batch. What the authority's replies carry
/// is read also where they carry it as escaped XML, and is empty when absent.
struct TKitCTeXmlUtils {
    /// Without its first XML declaration and its line breaks, and with the text of KeyInfo and SignatureValue
    /// free of double blanks (LimparEspacosTag).
    static QString LimparXML(const QString& aXMLSujo);
    /// The tag's text rid of its adjacent pairs of blanks, again and again, wherever that text stands: an even run
    /// of blanks vanishes and an odd one leaves one. A tag that is absent changes nothing.
    static QString LimparEspacosTag(const QString& xml, const QString& tag);
    /// The template filled and cleaned: before 4.00 its header names the state and the version of the data.
    static QString Cte_EnveloparSoap(const QString& aXML, const QString& aTemplate, const QString& aCodigoUF,
                                     TVersaoManualCTe aVersaoManual);
    /// Line by line, trimmed; a line of text that does not open a tag keeps one blank in front; joined with CR LF.
    static QString UnindentXml(const QString& aXml);
    /// `UnindentXml`, then no line feed, carriage return or tab: a text that ran over lines stays in one.
    static QString CompressXML(const QString& aXml);
    /// Where the data of a CT-e begins: its element bears attributes, which the elements of a complemented or
    /// annulled CT-e, whose names begin alike, do not.
    static constexpr const char* InicioCTe = "<infCte ";
    /// The occurrences of `InicioCTe`.
    static int GetNumCTs(const QString& aLote);
    /// The CT-e of that place, from 0: its infCte, with its protocol when `bolAprovada`; empty past the last.
    static QString GetCT(int Index, const QString& aLote, bool bolAprovada);
    static int GetNumEventosCte(const QString& aLote);
    /// The first element of a SOAP envelope's body; the text itself when it holds none or is no XML. Never raises.
    static QString Cte_DesenveloparSOAP(const QString& aXML);
    /// The text of the first node that the XPath selects in a well-formed text: `aValor` is cleared first.
    static bool XmlSelect(const QString& aXml, const QString& aComando, QString& aValor);
    static QString GetChave(const QString& aXML, const QString& aPathLogErro);
    static QString GetProtocolo(const QString& aXML, const QString& aPathLogErro);
    static QString GetRecibo(const QString& aXML, const QString& aPathLogErro);
};

/// Searches in the request and reply logs that the component writes. A log is a file's name or the text itself.
class TKitCTeXMLLogs {
public:
    explicit TKitCTeXMLLogs(const QString& aDiretorioLogErro) : diretorioLogErro(aDiretorioLogErro) {}

    QString DiretorioLogErro() const { return diretorioLogErro; }
    /// A name with a folder must be of a file; a bare name is looked for in the log folder; anything else is the
    /// log's text.
    QString LoadLog(const QString& aLog, const QString& aLogDir) const;
    /// The signed CT-e of the key as it was sent, its text untouched so that its signature still holds: for 4.00 the
    /// whole log, before it the CT-e of the batch that holds the key.
    QString AchaCTeAssinadaLogEnvio(const QString& aIdCTe, const QString& aLogEnvLote,
                                    TVersaoManualCTe aVersaoManual) const;
    /// The first protCTe of a situation query's reply, a file or its text.
    QString AchaInfProtLogConsCT(const QString& aIdCTe, const QString& aLogConsCT) const;
    /// The protCTe of the key in a receipt query's reply, a file or its text, without its namespace declaration.
    QString AchaInfProtLogConsRec(const QString& aChCTe, const QString& aLogConsRecibo) const;
    /// Each infCte of a send log's file.
    void ListaChavesLogEnv(const QString& aLogEnv, QStringList& aListOut) const;
    /// The keys of a receipt query's reply, in its log file, whose protocol has that status.
    void ListaChavesLogRecibo(const QString& aLogConsRecibo, int cStat, QStringList& aListOut) const;

private:
    /// The log file's text; a missing file raises.
    QString LerLog(const QString& log) const;
    /// The log file's text, or the argument itself when it is no file.
    QString ArquivoOuTexto(const QString& log) const;
    void ChecarChave(const QString& chave) const;

    QString diretorioLogErro;
};

} // namespace cte
