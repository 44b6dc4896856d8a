// The engines' utility service: request logs, XPath, schema checks, compression and digests.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

#include <QStringList>

#include <optional>

class TKitGovUtils {
public:
    bool SaveLogToFile = true;
    /// The errors of the last schema validation, one on each line.
    QString ValidatorErrors;

    /// Kind, id and full name of a log file that was written.
    Event<const QString&, const QString&, const QString&> OnLog;
    /// Kind, id, file name and text of every log, written or not.
    Event<const QString&, const QString&, const QString&, const QString&> OnLogContent;

    /// A name that was not given before: "<time>-<id>-<suffix>.xml".
    static QString GetLogFileName(const QString& suffix, const QString& id);
    /// An empty file name is made from the kind and the id.
    void Log(const QString& content, const QString& kind, const QString& folder, QString fileName, const QString& id);

    /// These raise EXmlError when the text is not valid. The namespace, when given, is the one that the root must have.
    void ValidateSchema(const QString& xml, const QString& uri, const QString& xsdFile);
    /// Against the schema of the folder that the text names, or else the one that declares its root in its version.
    void ValidateSchemaByDirectory(const QString& xml, const QString& folder);

    /// The text of an occurrence of a tag, within the parent tag when one is named; "" when absent or not XML.
    static QString GetValueTag(const QString& tag, const QString& xml, int index = 0, const QString& parent = {});
    /// Each match as its text content or as XML. A namespace is given as `xmlns:prefix="uri"`.
    static QStringList XPathSelectNodes(const QString& xml, const QString& xpath, bool textContent,
                                        const QString& namespaces = {});
    static std::optional<QString> XPathSelectSingleNode(const QString& xml, const QString& xpath, bool textContent,
                                                        const QString& namespaces = {});
    static QString GetXMLNamespace(const QString& xml);
    static QString GetXMLAttributeByIndex(const QString& xml, int index);
    static bool IsValidXml(const QString& xml);

    /// Makes a document fit to be embedded. Well-formed XML, and so every signed text, comes back as it is.
    static QString Escape(const QString& xml);
    static QString Unescape(const QString& text);
    static QString RemoveBOM(const QString& text);
    static QString RemoveAccents(const QString& text);
    /// Of the listed characters only.
    static QString DynamicRemoveAccents(const QString& text, const QString& characters);
    static QString Czro(const QString& text, int length);
    static QStringList ParseString(const QString& text, const QString& separator);
    /// From lines "name=value".
    static QString GetValueParam(const QString& parameters, const QString& name);
    static TDateTime XsdDateTimeToDateTime(const QString& text);
    /// A moment of this machine's clock written as the instant it is where the clocks keep `fuso` ("-04:00"),
    /// "yyyy-mm-ddThh:nn:ss" followed by the zone; an empty zone stands for Brasília's, "-03:00".
    static QString DataHoraNoFuso(TDateTime local, const QString& fuso);
    /// The same without the zone written after it.
    static QString DataHoraNoFusoSemZona(TDateTime local, const QString& fuso);
    /// This machine's clock at the instant that an XML date-time names; one without a zone is taken as this clock's.
    static std::optional<TDateTime> MomentoLocal(const QString& xmlDataHora);
    static bool ValidateCPF(const QString& number);
    static bool ValidateCNPJ(const QString& number);

    /// Without byte-order mark, declaration and line breaks, and without the blanks between elements. A signed text
    /// loses only what its signature does not cover: its line breaks, and the indentation of KeyInfo and
    /// SignatureValue.
    static QString CleanXml(const QString& xml, bool assinado);
    /// Without the white space between elements.
    static QString CompressXml(const QString& xml);
    /// Each element on a line of its own, indented by two blanks; raises EXmlParseError when it is no XML.
    static QString ReformatXML(const QString& xml);
    /// Whether the protocol answers the document that was sent: its digVal is the sent one's DigestValue.
    static bool CompareDigValLogs(const QString& enviado, const QString& protocolo);
    /// A log given by the name of its file, or as its XML.
    static QString LoadLog(const QString& log);

    /// Digits only, and at least one.
    static bool IsNumber(const QString& text);
    static bool RegexMatchInsensitive(const QString& text, const QString& pattern);
    /// "-HH:MM" or "+HH:MM", up to fourteen hours.
    static bool ValidateTimeZone(const QString& zone);

    static QString ExpandPath(const QString& path);
    /// The program's folder, with its final separator.
    static QString GetActualDir();
    /// With a final separator, as the path's own are written.
    static QString FixSlash(const QString& path);
    static QString LoadFromFile(const QString& path);
    static QString LoadFromFileUTF8(const QString& path);
    /// Read once, and again when the file changes.
    static QString LoadFromFileCached(const QString& path);
    /// The folder is created.
    static void AppendToFile(const QString& text, const QString& path);
    /// Without byte-order mark. The folder is created.
    static void SaveToFileUtf8(const QString& text, const QString& path);

    static QString CompressBase64Gz(const QString& text);
    static QString DecompressBase64Gz(const QString& base64);
    static QString HashSha1Base64(const QString& text);

    static QString Encrypt(const QString& secret);
    /// A value that does not decipher was written by hand, and is taken as it stands.
    static QString Decrypt(const QString& stored);
};
