// XML documents and their nodes: namespace-aware, with white space kept as it came.
// Both are cheap handles, and any node keeps its whole document alive.
#pragma once

#include "platform/core/Errors.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class XmlDocument;

class EXmlError : public Exception {
public:
    using Exception::Exception;
    ~EXmlError() override;
};

/// A text that is not well-formed XML.
class EXmlParseError : public EXmlError {
public:
    EXmlParseError(const QString& reason, int line, int column);
    /// The same error in other words.
    EXmlParseError(const EXmlParseError& error, const QString& message);
    ~EXmlParseError() override;

    QString reason;
    int line;
    int column;
};

/// The name of an element or attribute, as a parameter. A literal is used where it stands, without a copy.
class XmlName {
public:
    XmlName(const char* name) : literal(name) {}
    XmlName(const QString& name) : converted(name.toUtf8()) {}

    const char* Utf8() const { return literal ? literal : converted.constData(); }

private:
    const char* literal = nullptr;
    QByteArray converted;
};

/// The prefixes of an XPath expression, each with its namespace.
using XmlNamespaces = QMap<QString, QString>;

enum class XmlKind { None, Document, Element, Attribute, Text, CData, Comment, Other };

/// A search that finds nothing gives the null node. That one reads as empty and has no children, so look-ups chain:
/// `reply.Find("infProt").Child("nProt").Text()`. Changing it raises EXmlError.
class XmlNode {
public:
    XmlNode() : native(nullptr) {}

    explicit operator bool() const { return native != nullptr; }
    bool operator==(const XmlNode& other) const { return native == other.native; }

    XmlKind Kind() const;
    /// With its prefix.
    QString Name() const;
    QString LocalName() const;
    QString Prefix() const;
    QString NamespaceUri() const;
    /// Whether that is its local or its prefixed name.
    bool IsNamed(const XmlName& name) const;
    /// Compares without regard to letter case.
    bool SharesNamespaceWith(const XmlNode& other) const;

    /// All the text in it, at any depth.
    QString Text() const;
    /// Replaces all that it holds.
    void SetText(const QString& text) const;

    /// By local or prefixed name; empty when absent.
    QString Attribute(const XmlName& name) const { return AttributeNode(name).Text(); }
    XmlNode AttributeNode(const XmlName& name) const;
    std::vector<XmlNode> Attributes() const;
    void SetAttribute(const XmlName& name, const QString& value) const;
    /// Makes a prefix known to the names that are written on and below this element.
    void DeclareNamespace(const QString& prefix, const QString& uri) const;

    XmlDocument Document() const;
    XmlNode Parent() const;
    /// Changes whenever a node enters or leaves the children of this one, and only then: what was found among them
    /// stays where it was while this stays the same.
    quint64 ChildrenVersion() const;

    /// These four see nodes of every kind: elements, text, white space, comments.
    XmlNode FirstNode() const;
    XmlNode LastNode() const;
    XmlNode NextNode() const;
    std::vector<XmlNode> Nodes() const;

    /// These see elements only, in document order, by local or prefixed name and in any namespace.
    XmlNode Child(const XmlName& name) const;
    XmlNode NextSibling(const XmlName& name) const;
    /// Does `node = node.NextSibling(name)` without making another handle, for walks along long lists.
    void ToNextSibling(const XmlName& name);
    std::vector<XmlNode> Children() const;
    std::vector<XmlNode> Children(const XmlName& name) const;
    /// At any depth below this node.
    XmlNode Find(const XmlName& name) const;
    std::vector<XmlNode> FindAll(const XmlName& name) const;

    /// XPath 1.0, from this node. A faulty expression raises EXmlError.
    XmlNode Select(const QString& xpath, const XmlNamespaces& prefixes = {}) const;
    std::vector<XmlNode> SelectAll(const QString& xpath, const XmlNamespaces& prefixes = {}) const;
    /// The value of any expression, as text.
    QString Evaluate(const QString& xpath, const XmlNamespaces& prefixes = {}) const;

    /// A new last child element, in the namespace that its name has at that place.
    XmlNode Append(const XmlName& name, const QString& text = {}) const;
    /// A new element in a given namespace, which is declared on it unless it is in scope.
    /// This and the next two put the new node before the child `before`, or last.
    XmlNode Insert(const XmlName& name, const QString& namespaceUri, const XmlNode& before = {}) const;
    void InsertText(const QString& text, const XmlNode& before = {}) const;
    /// The text as a CDATA section, which must not hold "]]>".
    void InsertCData(const QString& text, const XmlNode& before = {}) const;
    /// A deep copy of an element of any document.
    XmlNode InsertCopy(const XmlNode& source, const XmlNode& before = {}) const;
    /// Takes the node out of its document. Handles to it can still be read.
    void Remove() const;

    /// The node as text that stands alone: it declares the namespaces that it uses. Nothing is indented.
    QString Xml() const;
    /// The same with each element on a line of its own, indented by two blanks, where it holds no text between its
    /// elements.
    QString IndentedXml() const;
    /// Canonical XML 1.0 without comments, in UTF-8: the bytes that a signature digests.
    QByteArray Canonical() const;

protected:
    friend struct XmlNative;
    struct Storage;

    std::shared_ptr<Storage> storage;
    void* native;
};

/// The node above the root element. Documents come from outside, so one with a document type declaration is refused,
/// which rules out entities, and nesting is limited to 256 levels.
class XmlDocument : public XmlNode {
public:
    /// An empty document; `Insert` gives it its root.
    XmlDocument();

    /// From characters; the encoding that the text declares is ignored. Raises EXmlParseError.
    static XmlDocument Parse(const QString& text);
    /// From the bytes of a file or a reply, in the encoding that they declare. Raises EXmlParseError.
    static XmlDocument Load(const QByteArray& bytes);
    static std::optional<XmlDocument> TryParse(const QString& text);
    /// Whether `Parse` takes the text, found without building its tree.
    static bool IsWellFormed(const QString& text);

    XmlNode Root() const;

    /// The text as it was loaded, whatever has changed since. A signed document is stored from here.
    QString SourceText() const;
    /// `Xml()` behind the declaration <?xml version="1.0" encoding="UTF-8"?>, with no line break between them.
    QString XmlWithDeclaration() const;

private:
    friend struct XmlNative;
    explicit XmlDocument(const XmlNode& node) : XmlNode(node) {}
};

/// What a reader may make of one outside document: work and memory in proportion to the document's size, however
/// often it reaches the same part (a reply that refers a thousand times to one large element). Each node that the
/// reader visits is charged, and each character that it copies out by its length; past the bound EXmlBoundExceeded is
/// raised, before the work grows further.
class XmlBudget {
public:
    /// What a node visited or a value made costs: about the memory that a value takes.
    static constexpr qint64 NodeCost = 16;
    /// For each byte of the document; a small document still has room for a few thousand values.
    static constexpr qint64 UnitsPerByte = 16;
    static constexpr qint64 Floor = 64 << 10;

    explicit XmlBudget(qsizetype documentBytes) : bound(Floor + UnitsPerByte * documentBytes), left(bound) {}

    void Charge(qint64 units = NodeCost);
    /// `node.Text()`, `node.Xml()` and `node.Children()`, charged.
    QString Text(const XmlNode& node);
    QString Xml(const XmlNode& node);
    std::vector<XmlNode> Children(const XmlNode& node);

    qint64 Bound() const { return bound; }

private:
    qint64 bound;
    qint64 left;
};

class EXmlBoundExceeded : public EXmlError {
public:
    explicit EXmlBoundExceeded(qint64 bound);
    ~EXmlBoundExceeded() override;

    qint64 bound;
};

/// Where the first character lies that XML 1.0 admits nowhere, or -1: a control character other than tab and the two
/// line ends, a surrogate that is not half of a pair, U+FFFE or U+FFFF.
qsizetype FirstCharacterOutsideXml(QStringView text);

/// Makes a value fit to stand in element text or in a quoted attribute.
QString XmlEscape(const QString& text);
/// Resolves the five predefined entities and numeric references; anything else stays.
QString XmlUnescape(const QString& text);
