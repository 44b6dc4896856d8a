// Changing a tree.
#include "platform/xml/XmlNative.h"

namespace {

xmlNode* Element(const XmlNode& node)
{
    if (node.Kind() != XmlKind::Element)
        throw EXmlError("The XML element to be changed does not exist");
    return XmlNative::Node(node);
}

/// Where a new child may go: into an element, or as the root of an empty document.
xmlNode* Container(const XmlNode& parent, const XmlNode& before)
{
    // Link places the node by `before` alone, so a foreign one would put it under a parent that
    // storage was not told about.
    if (before && before.Parent() != parent)
        throw EXmlError("The XML node to insert before belongs to another parent");
    if (parent.Kind() != XmlKind::Document)
        return Element(parent);
    if (parent.Document().Root())
        throw EXmlError("An XML document has one root element only");
    return XmlNative::Node(parent);
}

// `parent` counts only when `before` is empty. libxml2 may merge a new text into a neighbouring
// text node and free the one passed in, so a text node must not be used after this call.
void Link(xmlNode* parent, xmlNode* node, const XmlNode& before)
{
    if (before)
        xmlAddPrevSibling(XmlNative::Node(before), node);
    else
        xmlAddChild(parent, node);
}

void CheckName(const XmlName& name)
{
    if (xmlValidateQName(ToXmlChars(name.Utf8()), 0) != 0)
        throw EXmlError(QString("\"%1\" is not a valid XML name").arg(name.Utf8()));
}

// Splits a checked name at its colon: "ds:Signature" gives the prefix "ds" and the local part
// "Signature", while "Signature" leaves the prefix empty. As CheckName runs first, neither side of
// a colon is empty.
struct QualifiedName {
    explicit QualifiedName(const XmlName& name) : local(name.Utf8())
    {
        CheckName(name);
        if (const qsizetype colon = local.indexOf(':'); colon >= 0) {
            prefix = local.left(colon);
            local.remove(0, colon + 1);
        }
    }

    const xmlChar* Prefix() const { return prefix.isEmpty() ? nullptr : ToXmlChars(prefix); }

    xmlNs* NamespaceAt(xmlNode* node) const
    {
        // Container may give the document itself, which has no namespaces in scope.
        return node->type == XML_ELEMENT_NODE ? xmlSearchNs(node->doc, node, Prefix()) : nullptr;
    }

    QByteArray prefix;
    QByteArray local;
};

QString UriOf(const xmlNs* space)
{
    return space ? FromXmlChars(space->href) : QString();
}

} // namespace

void XmlNode::SetText(const QString& text) const
{
    if (Kind() == XmlKind::Text || Kind() == XmlKind::CData || Kind() == XmlKind::Comment) {
        xmlNodeSetContent(XmlNative::Node(*this), ToXmlChars(text.toUtf8()));
        return;
    }
    // Raises before any child is removed. xmlNodeSetContent is not used for an element, because it
    // would free children to which handles may point.
    Element(*this);
    for (const XmlNode& node : Nodes())
        node.Remove();
    InsertText(text);
}

void XmlNode::SetAttribute(const XmlName& name, const QString& value) const
{
    xmlNode* element = Element(*this);
    CheckName(name);
    // The library would free the old value, to which a handle may point.
    for (const XmlNode& attribute : Attributes())
        if (attribute.Name() == QString::fromUtf8(name.Utf8()))
            attribute.FirstNode().Remove();
    // libxml2 looks a prefix up from this element upwards. If it is not declared there, the whole
    // name is stored, colon included, without a namespace.
    xmlSetProp(element, ToXmlChars(name.Utf8()), ToXmlChars(value.toUtf8()));
}

void XmlNode::DeclareNamespace(const QString& prefix, const QString& uri) const
{
    CheckName(prefix);
    xmlNewNs(Element(*this), ToXmlChars(uri.toUtf8()), ToXmlChars(prefix.toUtf8()));
}

// The child takes the namespace that its prefix, or the lack of one, has at the parent, so Insert
// adds no declaration. An undeclared prefix gives an empty URI, which Insert refuses.
XmlNode XmlNode::Append(const XmlName& name, const QString& text) const
{
    const XmlNode element = Insert(name, UriOf(QualifiedName(name).NamespaceAt(Container(*this, {}))));
    element.InsertText(text);
    return element;
}

XmlNode XmlNode::Insert(const XmlName& name, const QString& namespaceUri, const XmlNode& before) const
{
    xmlNode* parent = Container(*this, before);
    const QualifiedName qualified(name);
    if (qualified.Prefix() && namespaceUri.isEmpty())
        throw EXmlError(QString("The prefix of \"%1\" has no namespace").arg(QString::fromUtf8(name.Utf8())));

    xmlNode* element = xmlNewDocNode(storage->document, nullptr, ToXmlChars(qualified.local), nullptr);
    xmlNs* space = qualified.NamespaceAt(parent);
    // The prefix may mean something else at the parent, or nothing; the element then declares it
    // itself. A child without namespace under a default of "urn:a" gets xmlns="", and its own
    // namespace stays null.
    if (UriOf(space) != namespaceUri)
        space = xmlNewNs(element, ToXmlChars(namespaceUri.toUtf8()), qualified.Prefix());
    if (!namespaceUri.isEmpty())
        xmlSetNs(element, space);
    storage->ChildrenChanged(parent);
    Link(parent, element, before);
    return XmlNative::Wrap(*this, element);
}

void XmlNode::InsertText(const QString& text, const XmlNode& before) const
{
    // Container alone would accept an empty document, where text has no place.
    Element(*this);
    xmlNode* parent = Container(*this, before);
    if (text.isEmpty())
        return;
    storage->ChildrenChanged(parent);
    Link(parent, xmlNewDocText(storage->document, ToXmlChars(text.toUtf8())), before);
}

void XmlNode::InsertCData(const QString& text, const XmlNode& before) const
{
    if (text.contains("]]>"))
        throw EXmlError("A CDATA section cannot hold \"]]>\".");
    Element(*this);
    xmlNode* parent = Container(*this, before);
    const QByteArray bytes = text.toUtf8();
    storage->ChildrenChanged(parent);
    Link(parent, xmlNewCDataBlock(storage->document, ToXmlChars(bytes.constData()), static_cast<int>(bytes.size())),
         before);
}

XmlNode XmlNode::InsertCopy(const XmlNode& source, const XmlNode& before) const
{
    xmlNode* parent = Container(*this, before);
    xmlNode* copy = xmlDocCopyNode(Element(source), storage->document, 1);
    storage->ChildrenChanged(parent);
    Link(parent, copy, before);
    return XmlNative::Wrap(*this, copy);
}

void XmlNode::Remove() const
{
    if (!Parent())
        return;
    // Storage keeps the node instead of freeing it here, for handles may still point to it. The
    // parent is read before the unlinking clears it; a second Remove then finds no parent and
    // records nothing twice.
    storage->removed.push_back(XmlNative::Node(*this));
    storage->ChildrenChanged(XmlNative::Node(*this)->parent);
    xmlUnlinkNode(XmlNative::Node(*this));
}
