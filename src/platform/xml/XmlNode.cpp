// Reading and searching a tree.
#include "platform/xml/XmlNative.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <atomic>
#include <cstring>
#include <span>

namespace {

// Text and comment nodes carry fixed names in the library, such as "text", which a search for an
// element of that name must not hit. The type is also checked because a document node is laid out
// differently past its first fields.
bool HasName(const xmlNode* node)
{
    return node && (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE);
}

const xmlNs* NamespaceOf(const XmlNode& handle)
{
    const xmlNode* node = XmlNative::Node(handle);
    return HasName(node) ? node->ns : nullptr;
}

bool Matches(const xmlNode* node, const char* name)
{
    if (!HasName(node))
        return false;
    // An element soap:Body answers to "Body" and to "soap:Body". The prefix is compared as
    // written, not by its namespace, and without building the joined name.
    return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0 ||
           (node->ns && node->ns->prefix && xmlStrQEqual(node->ns->prefix, node->name, ToXmlChars(name)));
}

// The given node itself may be the result, so callers that look for a later one pass its
// successor.
xmlNode* FirstNamed(xmlNode* node, const char* name)
{
    while (node && !Matches(node, name))
        node = node->next;
    return node;
}

xmlNode* FirstChildOf(const XmlNode& handle)
{
    return handle ? XmlNative::Node(handle)->children : nullptr;
}

xmlNode* FirstAttributeOf(const XmlNode& handle)
{
    // Only elements have this list. An attribute begins with the same fields as a node, up to its
    // namespace, so the cast lets Matches and the sibling walks serve both.
    return handle.Kind() == XmlKind::Element ? reinterpret_cast<xmlNode*>(XmlNative::Node(handle)->properties)
                                             : nullptr;
}

/// The node after `node` in document order, without leaving `top`.
xmlNode* Following(xmlNode* node, const void* top)
{
    if (node->children)
        return node->children;
    // Below <a><b><c/></b><d/></a> the walk from b goes down to c, climbs back to b and on to d.
    // From d it climbs to a, the top, and ends with null. The node must lie within top, or the
    // climb would run past the root.
    while (node != top && !node->next)
        node = node->parent;
    return node == top ? nullptr : node->next;
}

std::vector<XmlNode> SiblingsFrom(const XmlNode& parent, xmlNode* first)
{
    std::vector<XmlNode> nodes;
    for (xmlNode* node = first; node; node = node->next)
        nodes.push_back(XmlNative::Wrap(parent, node));
    return nodes;
}

XmlOwned<xmlXPathObject, xmlXPathFreeObject> RunXPath(const XmlNode& from, const QString& xpath,
                                                      const XmlNamespaces& prefixes)
{
    XmlErrorTrap trap;
    const XmlOwned<xmlXPathContext, xmlXPathFreeContext> context(xmlXPathNewContext(XmlNative::Doc(from)));
    // The expression knows the prefixes of this map, not those that the document declares. The
    // library copies both strings, so the temporaries may end with the statement.
    for (auto entry = prefixes.begin(); entry != prefixes.end(); ++entry)
        xmlXPathRegisterNs(context.get(), ToXmlChars(entry.key().toUtf8()), ToXmlChars(entry.value().toUtf8()));
    // Callers make sure that the starting node is not null. The result points into the tree and
    // owns none of its elements.
    XmlOwned<xmlXPathObject, xmlXPathFreeObject> result(
        xmlXPathNodeEval(XmlNative::Node(from), ToXmlChars(xpath.toUtf8()), context.get()));
    if (!result)
        throw EXmlError(QString("Invalid XPath \"%1\": %2").arg(xpath, trap.FirstMessage()));
    return result;
}

} // namespace

XmlKind XmlNode::Kind() const
{
    if (!native)
        return XmlKind::None;
    switch (XmlNative::Node(*this)->type) {
    case XML_DOCUMENT_NODE:
        return XmlKind::Document;
    case XML_ELEMENT_NODE:
        return XmlKind::Element;
    case XML_ATTRIBUTE_NODE:
        return XmlKind::Attribute;
    case XML_TEXT_NODE:
        return XmlKind::Text;
    case XML_CDATA_SECTION_NODE:
        return XmlKind::CData;
    case XML_COMMENT_NODE:
        return XmlKind::Comment;
    default:
        return XmlKind::Other;
    }
}

QString XmlNode::Name() const
{
    const QString prefix = Prefix();
    return prefix.isEmpty() ? LocalName() : prefix + ':' + LocalName();
}

QString XmlNode::LocalName() const
{
    const xmlNode* node = XmlNative::Node(*this);
    return HasName(node) ? FromXmlChars(node->name) : QString();
}

QString XmlNode::Prefix() const
{
    const xmlNs* space = NamespaceOf(*this);
    return space ? FromXmlChars(space->prefix) : QString();
}

QString XmlNode::NamespaceUri() const
{
    const xmlNs* space = NamespaceOf(*this);
    return space ? FromXmlChars(space->href) : QString();
}

bool XmlNode::IsNamed(const XmlName& name) const
{
    return Matches(XmlNative::Node(*this), name.Utf8());
}

bool XmlNode::SharesNamespaceWith(const XmlNode& other) const
{
    const xmlNs* own = NamespaceOf(*this);
    const xmlNs* theirs = NamespaceOf(other);
    // Two nodes without a namespace count as sharing it, and so do two null handles; one with and
    // one without do not.
    return own == theirs || (own && theirs && xmlStrcasecmp(own->href, theirs->href) == 0);
}

QString XmlNode::Text() const
{
    const xmlNode* node = XmlNative::Node(*this);
    if (!node)
        return {};
    // A text node is read in place; for other kinds the library gathers the text into a string of
    // its own, which TakeXmlChars frees.
    return node->type == XML_TEXT_NODE ? FromXmlChars(node->content) : TakeXmlChars(xmlNodeGetContent(node));
}

XmlNode XmlNode::AttributeNode(const XmlName& name) const
{
    return XmlNative::Wrap(*this, FirstNamed(FirstAttributeOf(*this), name.Utf8()));
}

std::vector<XmlNode> XmlNode::Attributes() const
{
    return SiblingsFrom(*this, FirstAttributeOf(*this));
}

XmlDocument XmlNode::Document() const
{
    return XmlNative::DocumentOf(*this);
}

XmlNode XmlNode::Parent() const
{
    return XmlNative::Wrap(*this, native ? XmlNative::Node(*this)->parent : nullptr);
}

quint64 XmlNode::ChildrenVersion() const
{
    // A namespace found by an XPath has no such field, and no children.
    const xmlNode* node = XmlNative::Node(*this);
    // A node that has not gone through ChildrenChanged gives 0, as a null one does.
    return node && node->type != XML_NAMESPACE_DECL ? reinterpret_cast<quintptr>(node->_private) : 0;
}

void XmlNode::Storage::ChildrenChanged(xmlNode* parent)
{
    // Numbered across documents, so that a node copied from another one cannot bring a number that is still to come.
    static std::atomic<quintptr> lastVersion = 0;
    // The first number handed out is 1, so 0 keeps its meaning. The counter is atomic because
    // documents on different threads share it.
    parent->_private = reinterpret_cast<void*>(++lastVersion);
}

XmlNode XmlNode::FirstNode() const
{
    return XmlNative::Wrap(*this, FirstChildOf(*this));
}

XmlNode XmlNode::LastNode() const
{
    return XmlNative::Wrap(*this, native ? XmlNative::Node(*this)->last : nullptr);
}

XmlNode XmlNode::NextNode() const
{
    return XmlNative::Wrap(*this, native ? XmlNative::Node(*this)->next : nullptr);
}

std::vector<XmlNode> XmlNode::Nodes() const
{
    return SiblingsFrom(*this, FirstChildOf(*this));
}

XmlNode XmlNode::Child(const XmlName& name) const
{
    return XmlNative::Wrap(*this, FirstNamed(FirstChildOf(*this), name.Utf8()));
}

XmlNode XmlNode::NextSibling(const XmlName& name) const
{
    return XmlNative::Wrap(*this, native ? FirstNamed(XmlNative::Node(*this)->next, name.Utf8()) : nullptr);
}

void XmlNode::ToNextSibling(const XmlName& name)
{
    native = native ? FirstNamed(XmlNative::Node(*this)->next, name.Utf8()) : nullptr;
    // At the end of the walk the handle becomes a true null node and lets go of the document.
    if (!native)
        storage.reset();
}

std::vector<XmlNode> XmlNode::Children() const
{
    std::vector<XmlNode> children = Nodes();
    std::erase_if(children, [](const XmlNode& node) { return node.Kind() != XmlKind::Element; });
    return children;
}

std::vector<XmlNode> XmlNode::Children(const XmlName& name) const
{
    std::vector<XmlNode> children;
    // Starting each search at the node after the last match makes this a single pass over the
    // children.
    for (XmlNode child = Child(name); child; child = child.NextSibling(name))
        children.push_back(child);
    return children;
}

XmlNode XmlNode::Find(const XmlName& name) const
{
    xmlNode* node = FirstChildOf(*this);
    // Starts at the first child, so this node is never its own result, and stops at the first
    // match.
    while (node && !Matches(node, name.Utf8()))
        node = Following(node, native);
    return XmlNative::Wrap(*this, node);
}

std::vector<XmlNode> XmlNode::FindAll(const XmlName& name) const
{
    std::vector<XmlNode> found;
    // The walk also goes into nodes that matched, so an element nested in another of the same name
    // is found as well.
    for (xmlNode* node = FirstChildOf(*this); node; node = Following(node, native))
        if (Matches(node, name.Utf8()))
            found.push_back(XmlNative::Wrap(*this, node));
    return found;
}

XmlNode XmlNode::Select(const QString& xpath, const XmlNamespaces& prefixes) const
{
    // The whole expression is evaluated, even though one node is kept.
    const std::vector<XmlNode> found = SelectAll(xpath, prefixes);
    return found.empty() ? XmlNode() : found.front();
}

std::vector<XmlNode> XmlNode::SelectAll(const QString& xpath, const XmlNamespaces& prefixes) const
{
    if (!native)
        return {};
    const auto result = RunXPath(*this, xpath, prefixes);
    std::vector<XmlNode> found;
    // An expression that gives a number or a string, such as count(item), has no node set and
    // yields an empty list; Evaluate is for those.
    if (const xmlNodeSet* set = result->nodesetval)
        for (xmlNode* node : std::span(set->nodeTab, set->nodeNr))
            if (node->type != XML_NAMESPACE_DECL) // those are copies, which die with the result
                found.push_back(XmlNative::Wrap(*this, node));
    return found;
}

QString XmlNode::Evaluate(const QString& xpath, const XmlNamespaces& prefixes) const
{
    // With three item children, "count(item)" gives "3"; for a set of nodes the text is that of
    // the first in document order. The result lives until the conversion is done.
    return native ? TakeXmlChars(xmlXPathCastToString(RunXPath(*this, xpath, prefixes).get())) : QString();
}

EXmlBoundExceeded::EXmlBoundExceeded(qint64 bound)
    : EXmlError(QString("Reading the document would take more than %1 units of work and memory").arg(bound)),
      bound(bound)
{}

EXmlBoundExceeded::~EXmlBoundExceeded() = default;

void XmlBudget::Charge(qint64 units)
{
    // Spending exactly the bound is allowed. A document of 1000 bytes has 65536 + 16000 = 81536
    // units: 5096 nodes use them up and the next one raises. The balance then stays negative, so
    // further charges raise too.
    left -= units;
    if (left < 0)
        throw EXmlBoundExceeded(bound);
}

QString XmlBudget::Text(const XmlNode& node)
{
    // The fixed cost comes first, so that an exhausted budget raises before anything is copied.
    // The length is known only once the text is made, hence the second charge.
    Charge();
    QString text = node.Text();
    Charge(text.size());
    return text;
}

QString XmlBudget::Xml(const XmlNode& node)
{
    Charge();
    QString xml = node.Xml();
    Charge(xml.size());
    return xml;
}

std::vector<XmlNode> XmlBudget::Children(const XmlNode& node)
{
    Charge();
    std::vector<XmlNode> children = node.Children();
    // Three children cost 16 for the visit and 48 for their handles, 64 in all.
    Charge(NodeCost * qint64(children.size()));
    return children;
}
