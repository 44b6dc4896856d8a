/*
 * Gives the engines static helpers for XML, text, dates, files and encodings, and an object that
 * writes request logs and validates documents. Only logging and validating need an instance, for
 * its save flag, its events and ValidatorErrors. Validation by folder picks a schema and hands
 * over to validation by file. Look-ups of a single node or a root attribute go through
 * XPathSelectNodes, and the zone methods share one reader of offsets. The last log number and the
 * file cache are static, so all instances share them.
 */
#include "componentes/kit/KitGovUtils.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Brazil.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Secrets.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/xml/XmlSchema.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace {

// Two passes over the folder: the file name cited by the document wins, and only when no file
// bears it are the schemas opened and searched for a declaration of the root.
QString EsquemaNaPasta(const XmlNode& raiz, const QString& pasta)
{
    // The attribute holds namespace and location in turn, parted by any white space. Once
    // simplified, "urn:a x_v1.00.xsd" gives its last word, "x_v1.00.xsd".
    const QString citado = raiz.Attribute("schemaLocation").simplified().section(' ', -1);
    // The root itself may carry no version, so the elements below it are searched too.
    const QString versao = raiz.Select("descendant-or-self::*/@versao").Text();
    // The closing quote keeps a longer name that begins alike from matching; the tag is left open
    // because other attributes may follow.
    const QString declaracao = "<xs:element name=\"" + raiz.LocalName() + '"';
    const QStringList esquemas = ListarArquivos(pasta, "*.xsd", true);

    for (const QString& esquema : esquemas)
        if (SameText(ExtractFileName(esquema), ExtractFileName(citado)))
            return esquema;
    // The layout files, which name the same elements further down, hold types only.
    for (const QString& esquema : esquemas)
        if (esquema.endsWith("_v" + versao + ".xsd") && !ExtractFileName(esquema).startsWith("leiaute") &&
            ReadTextFile(esquema, Encoding::Detect).contains(declaracao))
            return esquema;
    throw EXmlError(QString("Não há esquema para <%1> versão %2 na pasta %3").arg(raiz.LocalName(), versao, pasta));
}

} // namespace

QString TKitGovUtils::GetLogFileName(const QString& suffix, const QString& id)
{
    // Batches are all numbered "1", so only the time keeps one batch's log from replacing another's.
    static qint64 ultimo = 0;
    // The time to the millisecond is read as one number of 17 digits, which a qint64 holds. Two
    // calls within one millisecond still differ, since the second gets the last number plus one.
    ultimo = std::max(ultimo + 1, FormatDateTime("yyyymmddhhnnsszzz", Now()).toLongLong());

    static const QRegularExpression improprio("[^0-9A-Za-z-]");
    // An id "35:1" with the suffix "env" ends in "-35_1-env.xml". The extension is added after the
    // replacement, which would turn its dot into an underscore.
    QString nome = QString::number(ultimo) + (id.isEmpty() ? QString() : '-' + id) + '-' + suffix;
    return nome.replace(improprio, "_") + ".xml";
}

void TKitGovUtils::Log(const QString& content, const QString& kind, const QString& folder, QString fileName,
                       const QString& id)
{
    if (fileName.isEmpty())
        fileName = GetLogFileName(kind, id);
    if (SaveLogToFile) {
        const QString arquivo = ExpandirPasta(folder) + fileName;
        // The file gets the text put together again from its lines, while OnLogContent passes it
        // on as it came. OnLog follows the writing, so its listeners can open the file.
        SaveToFileUtf8(JoinLines(SplitLines(content)), arquivo);
        OnLog(kind, id, arquivo);
    }
    OnLogContent(kind, id, fileName, content);
}

// Errors are gathered rather than raised one by one: a wrong namespace does not stop the schema
// check, and an EXmlError from parsing or from loading the schema joins the same list.
void TKitGovUtils::ValidateSchema(const QString& xml, const QString& uri, const QString& xsdFile)
{
    QStringList erros;
    try {
        const XmlDocument documento = XmlDocument::Parse(RemoveBOM(xml));
        if (!uri.isEmpty() && documento.Root().NamespaceUri() != uri)
            erros << "O documento não está no namespace " + uri;
        for (const XmlViolation& violacao : XmlSchema::Load(ResolvePath(xsdFile)).Validate(documento))
            erros << violacao.message;
    } catch (const EXmlError& erro) {
        erros << erro.Message();
    }
    // Set on success too, so that the errors of an earlier validation do not linger.
    ValidatorErrors = erros.join(CRLF);
    if (!erros.isEmpty())
        throw EXmlError("Falha na validação do esquema XML: " + ValidatorErrors);
}

void TKitGovUtils::ValidateSchemaByDirectory(const QString& xml, const QString& folder)
{
    QString esquema;
    try {
        esquema = EsquemaNaPasta(XmlDocument::Parse(RemoveBOM(xml)).Root(), folder);
    } catch (const Exception& erro) {
        // Here the failure comes before ValidateSchema is reached, so ValidatorErrors must be set
        // or it would still tell of the previous document.
        ValidatorErrors = erro.Message();
        throw;
    }
    // The empty namespace skips that check; the schema alone decides.
    ValidateSchema(xml, {}, esquema);
}

QString TKitGovUtils::GetValueTag(const QString& tag, const QString& xml, int index, const QString& parent)
{
    // A text without the names holds no such element, and need not be read.
    if (!xml.contains(tag) || (!parent.isEmpty() && !xml.contains(parent)))
        return {};
    // Under one root, a batch of documents is a document too.
    const auto documento = XmlDocument::TryParse(MontarTag("_", RemoveHeaderXml(xml)));
    if (!documento)
        return {};
    // With no parent named, the added root "_" serves as the parent, so the whole text is
    // searched. The index runs on from one parent to the next: with two elements in each, index 2
    // is the first element of the second parent.
    for (const XmlNode& pai : documento->FindAll(parent.isEmpty() ? "_" : parent))
        for (const XmlNode& elemento : pai.FindAll(tag))
            if (index-- == 0)
                return elemento.Text();
    return {};
}

// Unlike GetValueTag, this raises on text that is not well-formed, so an empty list means that
// nothing matched.
QStringList TKitGovUtils::XPathSelectNodes(const QString& xml, const QString& xpath, bool textContent,
                                           const QString& namespaces)
{
    // Finds every declaration in the text, with either kind of quote, so several prefixes can be
    // given in one string.
    static const QRegularExpression declaracao(R"(xmlns:(\w+)=["']([^"']*))");
    XmlNamespaces prefixos;
    for (const auto& achado : declaracao.globalMatch(namespaces))
        prefixos[achado.captured(1)] = achado.captured(2);

    QStringList valores;
    // Attributes and text nodes have no markup of their own worth returning, so they give their
    // text even when XML is asked for.
    for (const XmlNode& no : XmlDocument::Parse(RemoveBOM(xml)).SelectAll(xpath, prefixos))
        valores << (textContent || no.Kind() != XmlKind::Element ? no.Text() : no.Xml());
    return valores;
}

std::optional<QString> TKitGovUtils::XPathSelectSingleNode(const QString& xml, const QString& xpath, bool textContent,
                                                           const QString& namespaces)
{
    // The parentheses matter: "//a[1]" is the first a under each parent, "(//a)[1]" the first in
    // the whole document.
    const QStringList valores = XPathSelectNodes(xml, '(' + xpath + ")[1]", textContent, namespaces);
    // No match gives nullopt, which the caller can tell from a match whose text is empty.
    return valores.isEmpty() ? std::nullopt : std::optional(valores.first());
}

QString TKitGovUtils::GetXMLNamespace(const QString& xml)
{
    return XmlDocument::Parse(RemoveBOM(xml)).Root().NamespaceUri();
}

QString TKitGovUtils::GetXMLAttributeByIndex(const QString& xml, int index)
{
    // An index out of range gives an empty text. Namespace declarations are not attributes to
    // XPath and are not counted.
    return XPathSelectNodes(xml, "/*/@*", true).value(index);
}

bool TKitGovUtils::IsValidXml(const QString& xml)
{
    return XmlDocument::IsWellFormed(RemoveBOM(xml));
}

QString TKitGovUtils::Escape(const QString& xml)
{
    return ReplaceAmpersandToEntity(RemoveBOM(xml));
}

QString TKitGovUtils::Unescape(const QString& text)
{
    return XmlUnescape(text);
}

QString TKitGovUtils::RemoveBOM(const QString& text)
{
    return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
}

QString TKitGovUtils::RemoveAccents(const QString& text)
{
    // The ordinal signs are characters of their own, not letters with an accent, so they are
    // replaced by hand.
    return StripAccents(text).replace(u'º', u'o').replace(u'ª', u'a');
}

QString TKitGovUtils::DynamicRemoveAccents(const QString& text, const QString& characters)
{
    // Position by position the substitutes of the listed characters, which relies on one character
    // coming back for each. With "áç" listed, "ação" becomes "acão": ç is found at 1 and takes the
    // c there, while ã is not listed and stays.
    const QString semAcento = RemoveAccents(characters);
    QString resultado = text;
    for (QChar& letra : resultado)
        if (letra.unicode() > 127)
            if (const qsizetype posicao = characters.indexOf(letra); posicao >= 0)
                letra = semAcento[posicao];
    return resultado;
}

QString TKitGovUtils::Czro(const QString& text, int length)
{
    return PadLeft(text, length, '0');
}

QStringList TKitGovUtils::ParseString(const QString& text, const QString& separator)
{
    // Empty pieces are dropped, so "a;;b" gives two parts and a part's place does not tell how
    // many separators came before it.
    return text.split(separator, Qt::SkipEmptyParts);
}

QString TKitGovUtils::GetValueParam(const QString& parameters, const QString& name)
{
    // The first line that starts with the name and an equals sign, in any letter case; a print reads some forty
    // settings from one text, so the lines are walked in place rather than split for each of them.
    const QString start = name + '=';
    for (QStringView rest = parameters; !rest.isEmpty();) {
        const auto end = std::ranges::find_if(rest, [](QChar letter) { return letter == u'\n' || letter == u'\r'; });
        const QStringView line = rest.first(end - rest.begin());
        // The value is all that follows the first equals sign, with its blanks and any further
        // equals signs.
        if (line.startsWith(start, Qt::CaseInsensitive))
            return line.sliced(line.indexOf(u'=') + 1).toString();
        rest = rest.sliced(line.size());
        // What is left starts with a line break or is empty. CR LF counts as one break, and the
        // minimum keeps the step from passing the end after a last line without a break.
        rest = rest.sliced(rest.startsWith(u"\r\n") ? 2 : std::min<qsizetype>(rest.size(), 1));
    }
    return {};
}

TDateTime TKitGovUtils::XsdDateTimeToDateTime(const QString& text)
{
    // No zone is applied here; MomentoLocal is the one that converts to this machine's clock.
    if (const auto momento = TryIsoToDateTime(text))
        return *momento;
    throw EConvertError("'" + text + "' não é uma data e hora válida");
}

bool TKitGovUtils::ValidateCPF(const QString& number)
{
    return IsValidCpf(number);
}

bool TKitGovUtils::ValidateCNPJ(const QString& number)
{
    return IsValidCnpj(number);
}

QString TKitGovUtils::ExpandPath(const QString& path)
{
    return ExpandirCaminho(path);
}

QString TKitGovUtils::GetActualDir()
{
    return ObterDiretorioAtual();
}

QString TKitGovUtils::FixSlash(const QString& path)
{
    // An empty path stays empty, since a lone separator would make it the root folder.
    if (path.isEmpty() || path.endsWith('/') || path.endsWith('\\'))
        return path;
    // One backslash anywhere decides for backslashes: "C:\logs" gets one, while "/var/logs" and a
    // bare "logs" get a slash.
    return path + (path.contains('\\') ? '\\' : '/');
}

QString TKitGovUtils::LoadFromFile(const QString& path)
{
    return ReadTextFile(path, Encoding::Detect);
}

QString TKitGovUtils::LoadFromFileUTF8(const QString& path)
{
    return ReadTextFile(path, Encoding::Utf8);
}

QString TKitGovUtils::LoadFromFileCached(const QString& path)
{
    struct Read {
        QDateTime modified;
        qint64 size = -1;
        QString text;
    };
    static QMutex lock;
    static QHash<QString, Read> read;

    const QFileInfo file(ResolvePath(path));
    // Held through the reading as well, so callers that meet a changed file together read it once,
    // and the reference into the table stays valid until its text is copied out.
    const QMutexLocker locked(&lock);
    Read& known = read[file.absoluteFilePath()];
    // A new entry has size -1 and no time, so its first use reads. A file that is gone always goes
    // to LoadFromFile, never to the text kept from before.
    if (!file.isFile() || known.modified != file.lastModified() || known.size != file.size()) {
        // The file is read before the entry is assigned, so an error in reading leaves the old
        // entry as it was.
        known = {file.lastModified(), file.size(), LoadFromFile(path)};
    }
    return known.text;
}

void TKitGovUtils::AppendToFile(const QString& text, const QString& path)
{
    GarantirPasta(ExtractFilePath(path));
    // No line end is added; the caller's text must bring its own.
    AppendFile(path, text.toUtf8());
}

QString TKitGovUtils::CleanXml(const QString& xml, bool assinado)
{
    // White space inside signed content is part of what the digest was computed over, so such a
    // text must not go through CompressXml.
    if (assinado)
        return LimparXmlAssinado(RemoveBOM(xml));
    return CompressXml(RemoverQuebrasDeLinha(RemoveHeaderXml(xml)));
}

QString TKitGovUtils::CompressXml(const QString& xml)
{
    // Blanks beside other text stay, but an element holding nothing but white space comes out
    // empty.
    static const QRegularExpression entreElementos(">\\s+<");
    return QString(xml).replace(entreElementos, "><").trimmed();
}

QString TKitGovUtils::ReformatXML(const QString& xml)
{
    // The old indentation goes first, or its white space would be read as text between the
    // elements.
    return XmlDocument::Parse(CompressXml(RemoveHeaderXml(xml))).IndentedXml().trimmed();
}

bool TKitGovUtils::CompareDigValLogs(const QString& enviado, const QString& protocolo)
{
    // Two logs without a digest are no proof that the protocol is this document's.
    return !ExtrairValorTag("DigestValue", enviado).isEmpty() && ComparaDigestValueDigVal(enviado, protocolo);
}

QString TKitGovUtils::LoadLog(const QString& log)
{
    return TextoOuArquivo(log);
}

bool TKitGovUtils::IsNumber(const QString& text)
{
    // Compared with the ASCII digits, because QChar::isDigit would also accept those of other
    // scripts.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

bool TKitGovUtils::RegexMatchInsensitive(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        throw EConvertError("Expressão regular inválida: " + pattern);
    // A match anywhere in the text is enough; a pattern meant for the whole text needs its own
    // anchors.
    return expression.match(text).hasMatch();
}

namespace {

std::optional<int> MinutosDoFuso(const QString& fuso)
{
    if (!TKitGovUtils::ValidateTimeZone(fuso))
        return std::nullopt;
    // The check above fixes the places of sign, hours and minutes. "-03:30" gives 3 * 60 + 30 =
    // 210, returned as -210.
    const int minutos = fuso.mid(1, 2).toInt() * 60 + fuso.mid(4, 2).toInt();
    return fuso[0] == '-' ? -minutos : minutos;
}

} // namespace

QString TKitGovUtils::DataHoraNoFusoSemZona(TDateTime local, const QString& fuso)
{
    const auto minutos = MinutosDoFuso(fuso.isEmpty() ? "-03:00" : fuso);
    if (!minutos)
        throw EConvertError("Fuso horário inválido: \"" + fuso + "\"");
    // On a machine at -03:00, 10:00 with the zone "-04:00" is written as 09:00.
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", AtUtcOffset(local, *minutos));
}

QString TKitGovUtils::DataHoraNoFuso(TDateTime local, const QString& fuso)
{
    return DataHoraNoFusoSemZona(local, fuso) + (fuso.isEmpty() ? "-03:00" : fuso);
}

std::optional<TDateTime> TKitGovUtils::MomentoLocal(const QString& xmlDataHora)
{
    const QString texto = xmlDataHora.trimmed();
    const auto lido = TryIsoToDateTime(texto);
    if (!lido)
        return std::nullopt;
    if (texto.endsWith('Z'))
        return FromUtcOffset(*lido, 0);
    // Date and time down to the seconds take 19 characters, so only a longer text can end in a
    // zone. On a machine at -03:00, 10:00:00-04:00 becomes 11:00; an ending that is no zone leaves
    // the time as read.
    const auto minutos = texto.size() > 19 ? MinutosDoFuso(texto.right(6)) : std::nullopt;
    return minutos ? FromUtcOffset(*lido, *minutos) : lido;
}

bool TKitGovUtils::ValidateTimeZone(const QString& zone)
{
    static const QRegularExpression fuso("^[+-](0\\d|1[0-4]):[0-5]\\d$");
    // The pattern lets 14 pass with any minutes, so the second test narrows it to 14:00 exactly,
    // while 13:59 is still accepted.
    return fuso.match(zone).hasMatch() && (zone.mid(1, 2) != "14" || zone.mid(4) == "00");
}

void TKitGovUtils::SaveToFileUtf8(const QString& text, const QString& path)
{
    GarantirPasta(ExtractFilePath(path));
    WriteTextFile(path, text, Encoding::Utf8);
}

QString TKitGovUtils::CompressBase64Gz(const QString& text)
{
    return ToBase64(Gzip(text.toUtf8()));
}

QString TKitGovUtils::DecompressBase64Gz(const QString& base64)
{
    // Undoes CompressBase64Gz step by step, but detects the encoding of the unpacked bytes instead
    // of assuming UTF-8.
    return Decode(Gunzip(FromBase64(base64)), Encoding::Detect);
}

QString TKitGovUtils::HashSha1Base64(const QString& text)
{
    return ToBase64(Sha1(text.toUtf8()));
}

QString TKitGovUtils::Encrypt(const QString& secret)
{
    return ProtectSecret(secret);
}

QString TKitGovUtils::Decrypt(const QString& stored)
{
    return RevealSecret(stored).value_or(stored);
}
