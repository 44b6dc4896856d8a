// Between text and tree: parsing, serialising and escaping.
#include "platform/core/Encoding.h"
#include "platform/xml/XmlNative.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

#include <libxml/SAX2.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

namespace {

/// The parser compares each attribute of an element with all the others, in time that grows with the square of
/// their number; no document that we read comes near this.
constexpr int MostAttributes = 1000;

/// Refuses, before the parser sees them, a document that is too large and one with an element of too many
/// attributes. Comments, CDATA sections, declarations and quoted values are skipped, so that what they hold counts
/// for nothing.
void RefuseOversized(const QByteArray& bytes)
{
    // Checked first, so that the scan below and the parser work on a bounded number of bytes.
    if (bytes.size() > LargestContent)
        throw EXmlParseError(QString("Document is larger than %1 MB").arg(LargestContent >> 20), 1, 1);
    // In UTF-16 or UTF-32 zero bytes stand between the signs that the scan looks for, so such a
    // document is recognised by its byte order mark or the shape of its first "<" and scanned as
    // UTF-8. The size limit then holds for the converted bytes too.
    const auto utf16 = QStringConverter::encodingForData(bytes, u'<');
    if (utf16 && *utf16 != QStringConverter::Utf8 && *utf16 != QStringConverter::Latin1) {
        const QString decoded = QStringDecoder(*utf16)(bytes);
        return RefuseOversized(decoded.toUtf8());
    }

    // Every document read passes here, so it leaps from sign to sign; lines are counted only for a refusal.
    const QByteArrayView view(bytes);
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    // Gives the size when nothing is found, which ends the loops below. An unclosed tag, quote or
    // comment thus runs to the end without an error here, and the parser judges it.
    const auto find = [&](qsizetype from, char wanted) {
        const void* found = from < size ? std::memchr(data + from, wanted, size_t(size - from)) : nullptr;
        return found ? static_cast<const char*>(found) - data : size;
    };
    const auto after = [&](qsizetype from, const char* end) {
        const qsizetype found = bytes.indexOf(end, from);
        return found < 0 ? size : found + qsizetype(std::strlen(end));
    };
    for (qsizetype at = find(0, '<'); at < size; at = find(at, '<')) {
        const QByteArrayView rest = view.sliced(at);
        if (rest.startsWith("<!--")) {
            at = after(at + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            at = after(at + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            at = after(at + 2, "?>");
        } else if (at + 1 < size && (data[at + 1] == '!' || data[at + 1] == '/')) {
            // End tags and declarations hold no attributes that count, so the scan leaps to their
            // closing sign.
            at = find(at + 1, '>');
        } else {
            int attributes = 0;
            // Each "=" outside quotes counts as one attribute, namespace declarations included. In
            // <a b="x=y>z" c="1"> the leap over quoted values leaves two, and the ">" inside the
            // first does not end the tag. The 1000th attribute still passes, the 1001st raises.
            for (++at; at < size && data[at] != '>'; ++at) {
                if (data[at] == '"' || data[at] == '\'') {
                    at = find(at + 1, data[at]);
                } else if (data[at] == '=' && ++attributes > MostAttributes) {
                    // Without an earlier line break lastIndexOf gives -1 and the line starts at 0.
                    // With a break at offset 9 and the sign at 15, the line starts at 10 and the
                    // column is 6, counted in bytes.
                    const qsizetype lineStart = view.first(at).lastIndexOf('\n') + 1;
                    throw EXmlParseError(QString("An element has more than %1 attributes").arg(MostAttributes),
                                         int(view.first(at).count('\n')) + 1, static_cast<int>(at - lineStart + 1));
                }
            }
        }
    }
}

// The parser calls this on reaching a document type declaration, in place of the handler that
// would record it in the tree.
void RefuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    // The private field holds the trap that Read put there. The entry made here is what causes
    // Read to refuse, whatever the stopped parser hands back.
    static_cast<XmlErrorTrap*>(parser->_private)
        ->errors.push_back({"DTD is prohibited", xmlSAX2GetLineNumber(parser), xmlSAX2GetColumnNumber(parser)});
    xmlStopParser(parser);
}

/// Without `tree` the parser checks all that it checks otherwise, and the document it gives has no nodes.
XmlOwned<xmlDoc, xmlFreeDoc> Read(const QByteArray& bytes, const char* encoding, bool tree)
{
    if (bytes.isEmpty())
        throw EXmlParseError("Document is empty", 1, 1);
    RefuseOversized(bytes);

    XmlErrorTrap trap;
    // Made after the trap and so destroyed before it: the parser's pointer to the trap stays valid
    // for the parser's whole life.
    const XmlOwned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    parser->_private = &trap;
    xmlSAXHandler& sax = *parser->sax;
    sax.internalSubset = RefuseDocumentType;
    if (!tree) {
        // Nesting, names, attributes, namespaces and references are the parser's own checks; these only build.
        sax.startElementNs = nullptr;
        sax.endElementNs = nullptr;
        sax.characters = nullptr;
        sax.ignorableWhitespace = nullptr;
        sax.cdataBlock = nullptr;
        sax.comment = nullptr;
        sax.processingInstruction = nullptr;
        sax.reference = nullptr;
    }
    // The parser may not use the network, and line numbers past 65535 stay exact. A given encoding
    // overrides the declared one; with none given, the declaration in the bytes counts.
    const int options = XML_PARSE_NONET | XML_PARSE_BIG_LINES | (encoding ? XML_PARSE_IGNORE_ENC : 0);
    XmlOwned<xmlDoc, xmlFreeDoc> document(
        xmlCtxtReadMemory(parser.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr, encoding, options));
    // A document alone is no proof of success: for some errors, such as a prefix that is not
    // declared, the library still returns a tree. Both conditions are needed.
    if (document && trap.errors.empty())
        return document;

    // An error of the character decoder has no position; the parser's, which follows it, has.
    const auto placed = std::ranges::find_if(trap.errors, [](const auto& error) { return error.line > 0; });
    // The message is still that of the first error; only the position may come from a later one,
    // or is 1, 1 when none has a line.
    const auto position = placed != trap.errors.end() ? *placed : XmlErrorTrap::Error{{}, 1, 1};
    throw EXmlParseError(trap.FirstMessage(), position.line, position.column);
}

QString Serialise(xmlNode* node, bool indented = false)
{
    const XmlOwned<xmlBuffer, xmlBufferFree> buffer(xmlBufferCreate());
    xmlSaveCtxt* writer =
        xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML | (indented ? XML_SAVE_FORMAT : 0));
    xmlSaveTree(writer, node);
    // Closing flushes the writer into the buffer, so the content is complete only after this.
    xmlSaveClose(writer);
    return FromXmlChars(xmlBufferContent(buffer.get()));
}

// The canonical writer asks this for each node: 1 puts it into the output, 0 leaves it out. A
// namespace has no parent link of its own, so the climb starts at the element given as its parent.
// Declarations inherited from above the top element therefore count as within it.
int LiesWithin(void* top, xmlNode* node, xmlNode* parent)
{
    for (xmlNode* at = node && node->type != XML_NAMESPACE_DECL ? node : parent; at; at = at->parent)
        if (at == top)
            return 1;
    return 0;
}

QString ResolveReference(const QString& name)
{
    static const QMap<QString, QString> entities{{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    if (!name.startsWith('#'))
        return entities.value(name);
    // "#x41" is read as hexadecimal 41 and "#65" as decimal 65, both giving "A". A number too
    // large for toUInt becomes 0, and that, like one past the last code point, gives an empty
    // string, which the caller takes as unresolved.
    const char32_t code = name[1] == 'x' ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    return code > 0 && code <= QChar::LastValidCodePoint ? QString::fromUcs4(&code, 1) : QString();
}

} // namespace

EXmlError::~EXmlError() = default;

EXmlParseError::EXmlParseError(const QString& reason, int line, int column)
    : EXmlError(reason + QString(" (line %1, column %2)").arg(line).arg(column)),
      reason(reason),
      line(line),
      column(column)
{}

// The new message is used as given, without a position added; reason, line and column carry over
// for callers that read them.
EXmlParseError::EXmlParseError(const EXmlParseError& error, const QString& message)
    : EXmlError(message), reason(error.reason), line(error.line), column(error.column)
{}

EXmlParseError::~EXmlParseError() = default;

XmlDocument::XmlDocument() : XmlDocument(XmlNative::Adopt(xmlNewDoc(ToXmlChars("1.0")))) {}

XmlDocument XmlDocument::Parse(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    XmlDocument document = XmlNative::Adopt(Read(bytes, "UTF-8", true).release());
    // These are UTF-8 whatever the text declares, so sourceIsUtf8 keeps its default.
    document.storage->source = bytes;
    return document;
}

bool XmlDocument::IsWellFormed(const QString& text)
{
    try {
        // The result is dropped and freed at once; only whether Read raises matters.
        Read(text.toUtf8(), "UTF-8", false);
        return true;
    } catch (const EXmlParseError&) {
        return false;
    }
}

XmlDocument XmlDocument::Load(const QByteArray& bytes)
{
    XmlDocument document = XmlNative::Adopt(Read(bytes, nullptr, true).release());
    // Adopt has already filled in UTF-8 where the document names no encoding.
    const xmlChar* declared = document.storage->document->encoding;
    document.storage->source = bytes;
    document.storage->sourceIsUtf8 = !declared || FromXmlChars(declared).startsWith("UTF", Qt::CaseInsensitive);
    return document;
}

std::optional<XmlDocument> XmlDocument::TryParse(const QString& text)
{
    try {
        return Parse(text);
    } catch (const EXmlParseError&) {
        return std::nullopt;
    }
}

XmlNode XmlDocument::Root() const
{
    return XmlNative::Wrap(*this, xmlDocGetRootElement(XmlNative::Doc(*this)));
}

QString XmlDocument::SourceText() const
{
    // The document of a null node has no storage.
    if (!storage)
        return {};
    // A byte order mark, or a first "<" in UTF-16 or UTF-32, settles the encoding before the flag
    // from loading is consulted.
    if (const auto marked = QStringConverter::encodingForData(storage->source, u'<'))
        return QStringDecoder(*marked)(storage->source);
    return Decode(storage->source, storage->sourceIsUtf8 ? Encoding::Utf8 : Encoding::Windows1252);
}

QString XmlDocument::XmlWithDeclaration() const
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" + Xml();
}

QString XmlNode::Xml() const
{
    if (Kind() == XmlKind::Document) {
        QString text;
        // Written one by one, since the library would put a line break after each if given the
        // document as a whole.
        for (const XmlNode& node : Nodes())
            text += Serialise(XmlNative::Node(node));
        return text;
    }
    // A copy takes along the declarations that the element inherits.
    if (Kind() == XmlKind::Element)
        return Serialise(XmlNative::Node(XmlDocument().InsertCopy(*this)));
    // Text, comments and attributes need no copy, and a null node gives an empty string.
    return native ? Serialise(XmlNative::Node(*this)) : QString();
}

QString XmlNode::IndentedXml() const
{
    if (Kind() == XmlKind::Element)
        return Serialise(XmlNative::Node(XmlDocument().InsertCopy(*this)), true);
    // Only the root element is indented; comments beside it are left out. A document without a
    // root falls through to Xml.
    if (Kind() == XmlKind::Document)
        if (const std::vector<XmlNode> roots = Children(); !roots.empty())
            return roots.front().IndentedXml();
    return Xml();
}

QByteArray XmlNode::Canonical() const
{
    if (!native)
        return {};
    XmlErrorTrap trap;
    const XmlOwned<xmlOutputBuffer, xmlOutputBufferClose> output(xmlAllocOutputBuffer(nullptr));
    // The library walks the whole document, and LiesWithin narrows the output to this node's
    // subtree. The 0 leaves comments out.
    if (xmlC14NExecute(storage->document, LiesWithin, native, XML_C14N_1_0, nullptr, 0, output.get()) < 0)
        throw EXmlError("The XML has no canonical form: " + trap.FirstMessage());
    // Copies the bytes, since the buffer is freed on return.
    return {reinterpret_cast<const char*>(xmlOutputBufferGetContent(output.get())),
            static_cast<qsizetype>(xmlOutputBufferGetSize(output.get()))};
}

qsizetype FirstCharacterOutsideXml(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t code = text[at].unicode();
        // A proper pair is stepped over as one character, but the result counts UTF-16 units: for
        // "a", one pair and U+0001 it is 3.
        if (QChar::isHighSurrogate(code) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode()))
            ++at;
        else if (code < 0x20 ? code != '\t' && code != '\n' && code != '\r'
                             : QChar::isSurrogate(code) || code == 0xFFFE || code == 0xFFFF)
            return at;
    }
    return -1;
}

QString XmlEscape(const QString& text)
{
    // The apostrophe comes last; done earlier, the "&" of its reference would be escaped again.
    return text.toHtmlEscaped().replace('\'', "&apos;");
}

QString XmlUnescape(const QString& text)
{
    // A reference starts with "&": a text without one, as most are, comes back as it is.
    if (!text.contains(u'&'))
        return text;
    static const QRegularExpression reference("&(#[0-9]+|#x[0-9a-fA-F]+|[a-z]+);");
    QString result;
    qsizetype done = 0;
    // In "1 &lt; 2 &foo; 3" the first match adds "1 <" and moves done to 6. The second resolves to
    // nothing and leaves done alone, so the final piece carries it over unchanged. Resolved text
    // is not scanned again: "&amp;lt;" becomes "&lt;".
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        const QString resolved = ResolveReference(match.captured(1));
        if (resolved.isEmpty())
            continue;
        result += text.mid(done, match.capturedStart() - done) + resolved;
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}
