/*
 * Holds a document as text and parses it into a tree when a node is first asked for. SetXML drops
 * the tree, Activate rebuilds it from the text, and LoadFromFile fills both. DocumentElement hands
 * out the root with the current creation settings, which later nodes inherit, and GetDocBinding
 * attaches the binding once the root's name and namespace match.
 */
#include "bindings/Document.h"

#include "platform/core/Files.h"

namespace {

[[noreturn]] void RefuseText(const EXmlParseError& error, const QString& text)
{
    throw EXmlParseError(error, error.reason + QString("\r\nLine: %1\r\n").arg(error.line) + text.left(40));
}

} // namespace

void TXMLDocument::SetXML(const QString& xml)
{
    text = xml;
    tree.reset();
}

void TXMLDocument::LoadFromFile(const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    try {
        tree = XmlDocument::Load(bytes);
        text = tree->SourceText();
    } catch (const EXmlParseError& error) {
        // The former document must not pass for this file's.
        SetXML(Decode(bytes, Encoding::Detect));
        // SetXML has run by now, so the message quotes the start of this file.
        RefuseText(error, text);
    }
}

void TXMLDocument::Activate()
{
    if (Active())
        return;
    try {
        // An empty text still yields a tree, so the document counts as active and GetDocBinding
        // can insert a root.
        tree = text.isEmpty() ? XmlDocument() : XmlDocument::Parse(text);
    } catch (const EXmlParseError& error) {
        RefuseText(error, text);
    }
}

TXMLNode TXMLDocument::DocumentElement()
{
    Activate();
    TXMLNode root;
    root.dom = tree->Root();
    root.autoCreate = NodeAutoCreate;
    root.indent = NodeAutoIndent ? NodeIndentStr : QString();
    return root;
}

TXMLNode TXMLDocument::GetDocBinding(const XmlBinding& binding)
{
    TXMLNode root = DocumentElement();
    if (!root)
        root.dom = tree->Insert(binding.rootTag, binding.namespaceUri);
    // Any other root is a plain node, which the binding's root interface does not cast to.
    if (!root.dom.IsNamed(binding.rootTag) ||
        root.NamespaceURI().compare(binding.namespaceUri, Qt::CaseInsensitive) != 0)
        throw EXmlError("Interface not supported");
    // The nodes keep this pointer and pass it on, so the binding must outlive them.
    root.binding = &binding;
    return root;
}
