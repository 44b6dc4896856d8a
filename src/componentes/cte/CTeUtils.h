// The CT-e engine's utilities: access keys and check digits, the names of versions, modes and events, the simplified
// CT-e, tags read by plain text search, entities, dates, folders and files.
#pragma once

#include "componentes/cte/CTeTypes.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/DateTime.h"

#include <QLocale>
#include <QStringList>

namespace cte {

/// The parts of a 44-digit NF-e access key that a CT-e carries, by their places in the key.
struct TKitDecodeChaveNFeTransportada {
    QString cUF, AAMM, CNPJ, Modelo, Serie, nNF, tpEmis, cNF, cDV;
};

struct TKitCTEUtils {
    /// The date is "YYYY-MM-DD"; the code has nine digits.
    static QString CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                                const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                                const QString& aCodigo, const QString& aPathLogErro);
    /// With the emission type, and a code of eight digits.
    static QString CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                                const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                                const QString& aTipoEmissao, const QString& aCodigo, const QString& aPathLogErro);
    static QString DigVerificador(const QString& aValor, int aBase, bool aResto);
    /// The 36 digits of the bar code that a DACTE in contingency carries besides the key's.
    static QString CalcularCodigoBarrasAdic(const QString& aCUF, const QString& aTpEmis, const QString& aCNPJ,
                                            const QString& aVCT, const QString& aICMSp, const QString& aICMSs,
                                            const QString& aDD, const QString& aPathLogErro);
    /// A longer text comes back as it is.
    static QString Czro(const QString& aTexto, int aQtde);
    /// False for an empty text.
    static bool PossuiSomenteNros(const QString& aTexto);

    static QString VersaoManualToStr(TVersaoManualCTe aVersao);
    /// The version written in the documents: "3.00" for both 3.00 editions.
    static QString GetVersaoManualXML(TVersaoManualCTe aVersao);
    static TVersaoManualCTe StrToVersaoManual(const QString& aVersao, const QString& aPathLogErro);
    static QString UseTLSToStr(TUseTLS aUseTLS);
    static TUseTLS StrToUseTLS(const QString& aUseTLS, const QString& aPathLog);
    /// The word of the recipient's file names.
    static QString TipoEventoToStr(TEventoKind aTpEvento);
    static QString TpEventoToStr(int aTpEvento, bool aAbreviado);
    /// An unknown type is a correction letter.
    static TEventoKind TpEventoToKind(int aTpEvento);

    /// Each takes a file's name or the text itself.
    static bool isTx2Simplificado(const QString& aTX2);
    static bool isXMlSimplificado(const QString& aXml);
    /// Whether the CT-e that the send log of the key holds is a simplified one.
    static bool possuiLogEnvioSimplificado(const QString& aChave, const QString& aDiretorioLog,
                                           const QString& aDiretorioXmlTomadorServico, TVersaoManualCTe aVersaoManual);

    static QString GetValueTag(const QString& aTag, const QString& aTxt);
    static bool CompareDigValLogsCTe(const QString& aXmlEnvio, const QString& aXmlInfProt);

    /// 0 the user's documents, 1 the common application data, 2 the user's local application data, 3 the programs'
    /// folder, 4 the public documents; without a final separator, and empty where there is none.
    static QString GetDiretoriosEspeciais(int aFolder);
    static QString ExpandPath(const QString& aPath);
    static QString ExpandPathFull(const QString& aPath);
    static bool kitDirectoryExists(const QString& aDirectoryPath);
    static QString GetActualDir();
    static QString LoadFromFile(const QString& aFileName);
    /// In UTF-8; an empty name does nothing.
    static void SaveToFile(const QString& aString, const QString& aFileName);
};

/// By plain text search. The tag matches as a prefix, so a longer name or a start tag with attributes matches too:
/// the value then starts inside the attributes. Empty without the end tag.
QString ObterValorTag(const QString& tag, const QString& texto);
QString ObterValorTagAninhada(const QString& externa, const QString& interna, const QString& texto);
/// From the start tag, which must carry attributes, to the end of the end tag.
QString ObterElemento(const QString& tag, const QString& texto);
/// The 44 digits of the first Id that starts with "CTe".
QString ObterIdCTe(const QString& texto);

QString ModoOperacaoToStr(TModoOperacao modo);
/// In any letter case.
TModoOperacao StrToModoOperacao(const QString& texto);

QString RemoverAcentos(const QString& texto);
QString EscaparXml(const QString& texto);
QString DecodificarEntidades(const QString& texto);
/// Mends entities escaped twice.
QString CorrigirEntidadesDuplas(const QString& texto);
/// The XML that a reply carries escaped inside an element; empty when there is none.
void ExtrairXmlEscapado(QString& texto);
/// The time zone is not taken into account.
TDateTime XsdDateTimeParaDateTime(const QString& texto, const QString& pastaLogErro);
/// Keeps the empty parts; an empty text has none.
QStringList DividirTexto(const QString& texto, const QString& delimitadores);
/// Numbers with "." between thousands and "," before the decimals.
QLocale FormatoBrasileiro();

void IncluirBarraFinal(QString& caminho);
/// The program's folder, with its final separator.
QString DiretorioAplicacao();
void ListarArquivos(const QString& pasta, const QString& mascara, bool recursivo, const QString& pastaLogErro,
                    QStringList& lista);

TKitDecodeChaveNFeTransportada DecodificarChaveNFe(const QString& chave, const QString& pastaLogErro);
bool ChaveNFeTransportadaValida(const QString& chave, const QString& pastaLogErro);

/// Items parted by a delimiter, counted from 1.
class TKitStringParse {
public:
    QString Delimiter() const { return fDelimiter; }
    void SetDelimiter(const QString& delimiter) { fDelimiter = delimiter; }
    QString Text() const { return fText; }
    /// Ends the text with the delimiter when it does not.
    void SetText(const QString& text);
    int Count() const;
    /// Empty for 0 and past the last item.
    QString GetItem(int aPosicao) const;

private:
    QString fDelimiter = ";";
    QString fText;
};

} // namespace cte
