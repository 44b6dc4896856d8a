/*
 * Reads and edits elements through light handles that carry the binding and the creation settings
 * from parent to child. A lookup goes through Find and Match; where the element is absent, Child
 * checks RequireAutoCreate and then adds it with Create, which also indents it. Collections walk
 * the items of one tag by the same namespace rule, and share a cursor that remembers the last item
 * read and the count until the parent's children change. Reading can therefore change the tree.
 */
#include "bindings/Node.h"

namespace {

[[noreturn]] void RefuseIndex(int index)
{
    throw EXmlError(QString("List index out of bounds (%1)").arg(index));
}

/// The node that holds an element's text: null when it is empty. Any other kind of node holds its own.
XmlNode TextHolder(const XmlNode& node)
{
    if (node.Kind() != XmlKind::Element)
        return node;
    // An element qualifies with no child node, or with exactly one that is text or CDATA. A
    // comment beside the text, or a child element, raises the error.
    XmlNode only = node.FirstNode();
    if (only && (only.NextNode() || (only.Kind() != XmlKind::Text && only.Kind() != XmlKind::CData)))
        throw EXmlError(QString("Element \"%1\" does not contain a single text node").arg(node.Name()));
    return only;
}

/// An element without child nodes that is read or written as text gets an empty text node, so that it holds its text
/// as any other does.
void HoldsText(const XmlNode& element)
{
    if (element.Kind() != XmlKind::Element || element.FirstNode())
        return;
    // The tree keeps no text node made empty, but one emptied stays.
    element.InsertText(" ");
    element.FirstNode().SetText({});
}

} // namespace

QString TXMLNode::NodeName() const
{
    switch (dom.Kind()) {
    case XmlKind::Text:
        return "#text";
    case XmlKind::CData:
        return "#cdata-section";
    case XmlKind::Comment:
        return "#comment";
    default:
        return dom.Name();
    }
}

QString TXMLNode::Text() const
{
    return TextHolder(dom).Text();
}

void TXMLNode::SetText(const QString& text) const
{
    // An existing text or CDATA node is changed in place, so a CDATA section stays one. Setting an
    // empty text on an element without nodes goes through HoldsText, which leaves an empty text
    // node in it.
    const XmlNode holder = TextHolder(dom);
    if (!holder && text.isEmpty())
        HoldsText(dom);
    else
        (holder ? holder : dom).SetText(text);
}

Variant TXMLNode::NodeValue() const
{
    const QString text = Text();
    return text.isEmpty() ? Variant() : Variant(text);
}

Variant TXMLNode::ChildValue(const XmlName& tag) const
{
    // Uses Find and not Child, so an absent element is not added.
    return Relative(Find(tag)).NodeValue();
}

TXMLNode TXMLNode::Child(const XmlName& tag) const
{
    if (XmlNode child = Find(tag))
        return Relative(std::move(child));
    RequireAutoCreate(tag);
    return Relative(Create(tag));
}

QString TXMLNode::ChildText(const XmlName& tag) const
{
    const TXMLNode child = Child(tag);
    // Has to come before the read: an element just created, or one that stands empty in the
    // document, gets its empty text node here.
    HoldsText(child.dom);
    return child.Text();
}

void TXMLNode::SetChildText(const XmlName& tag, const QString& text) const
{
    Child(tag).SetText(text);
}

TXMLNode TXMLNode::SignatureChild() const
{
    const char* const tag = "Signature";
    if (!binding || !binding->signatureNamespace)
        return Child(tag);
    // Find would accept just the parent's namespace, so the children are compared here with the
    // binding's.
    for (const XmlNode& child : dom.Children(tag))
        if (child.NamespaceUri().compare(binding->signatureNamespace, Qt::CaseInsensitive) == 0)
            return Relative(child);
    RequireAutoCreate(tag);
    // Inserted directly, since Create would give the element the parent's prefix and namespace.
    const XmlNode created = dom.Insert(tag, binding->signatureNamespace);
    Indent(created);
    return Relative(created);
}

QString TXMLNode::Attribute(const XmlName& name) const
{
    if (const XmlNode attribute = dom.AttributeNode(name))
        return attribute.Text();
    RequireAutoCreate(name);
    // The attribute is added empty, so a second read finds it.
    dom.SetAttribute(name, {});
    return {};
}

TXMLNodeList TXMLNode::ChildNodes() const
{
    return TXMLNodeList(*this);
}

TXMLNodeCollection TXMLNode::Items(const char* tag) const
{
    return {*this, tag};
}

TXMLNode TXMLNode::Relative(XmlNode node) const
{
    TXMLNode relative;
    relative.dom = std::move(node);
    relative.binding = binding;
    relative.autoCreate = autoCreate;
    relative.indent = indent;
    return relative;
}

XmlNode TXMLNode::Match(XmlNode node, const XmlName& tag) const
{
    // Skips elements of the same name from another namespace. A parent without a namespace takes
    // the first one of that name, whatever its namespace.
    while (node && !node.SharesNamespaceWith(dom) && !dom.NamespaceUri().isEmpty())
        node = node.NextSibling(tag);
    return node;
}

XmlNode TXMLNode::Create(const XmlName& tag, const XmlNode& before) const
{
    // The new element takes the parent's prefix in place of any in the tag: under nfe:prod,
    // "cProd" becomes "nfe:cProd". A null `before` places it last.
    const QString prefix = dom.Prefix();
    const XmlNode created = prefix.isEmpty() ? dom.Insert(tag, dom.NamespaceUri(), before)
                                             : dom.Insert(prefix + ':' + QString::fromUtf8(tag.Utf8()).section(':', -1),
                                                          dom.NamespaceUri(), before);
    Indent(created);
    return created;
}

void TXMLNode::Indent(const XmlNode& created) const
{
    if (indent.isEmpty())
        return;
    // Counts the parent and the elements above it. For a child of an element directly under the
    // root, depth is 2: with a tab, the child gets a line break and two tabs before it and, when
    // it is last, a line break and one tab after it.
    int depth = 0;
    for (XmlNode above = dom; above && above.Kind() == XmlKind::Element; above = above.Parent())
        ++depth;
    // A line of its own at its depth; what follows it starts a line too, a sibling at the same depth, the parent's
    // closing tag at the parent's.
    dom.InsertText("\n" + indent.repeated(depth), created);
    const XmlNode next = created.NextNode();
    dom.InsertText("\n" + indent.repeated(next ? depth : depth - 1), next);
}

void TXMLNode::RequireAutoCreate(const XmlName& name) const
{
    // The second test makes a lookup below something that is not an element fail, since nothing
    // can be added there.
    if (!autoCreate || !IsElement())
        throw EXmlError(QString("Node \"%1\" not found").arg(name.Utf8()));
}

int TXMLNodeList::Count() const
{
    return static_cast<int>(owner.dom.Nodes().size());
}

TXMLNode TXMLNodeList::operator[](int index) const
{
    const std::vector<XmlNode> nodes = owner.dom.Nodes();
    if (index < 0 || index >= std::ssize(nodes))
        RefuseIndex(index);
    return owner.Relative(nodes[index]);
}

int TXMLNodeCollection::Count() const
{
    // Position has already reset the count to -1, meaning not yet counted, if the children
    // changed.
    Cursor& position = Position();
    if (position.count < 0) {
        // Counted in place: a list of every item only to take its size would cost a copy of each handle.
        int count = 0;
        for (XmlNode item = Find(itemTag); item; Step(item))
            ++count;
        position.count = count;
    }
    return position.count;
}

TXMLNode TXMLNodeCollection::GetNode(int index) const
{
    if (index < 0)
        RefuseIndex(index);
    // The walk moves the cursor itself; one that runs off the end starts again from the first item next time.
    Cursor& position = Position();
    // Going back, or having no item, restarts at the first one. After a read of index 5, index 7
    // costs two steps, while index 3 starts over and takes three.
    if (!position.item || index < position.index) {
        position.item = First();
        position.index = 0;
    }
    for (; position.item && position.index < index; ++position.index)
        Advance(position.item);
    if (!position.item)
        RefuseIndex(index);
    return position.item;
}

TXMLNodeCollection::Cursor& TXMLNodeCollection::Position() const
{
    if (!cursor)
        cursor = std::make_shared<Cursor>();
    // A changed version discards both the place and the count, because either may be off once an
    // item has come or gone.
    if (const quint64 version = dom.ChildrenVersion(); cursor->version != version)
        *cursor = {.version = version};
    return *cursor;
}

void TXMLNodeCollection::Clear() const
{
    // The items are gathered before the first removal, since stepping on from a removed node would
    // lose the rest of the list.
    for (const XmlNode& item : Elements())
        item.Remove();
}

int TXMLNodeCollection::Remove(const TXMLNode& item) const
{
    const std::vector<XmlNode> items = Elements();
    // Looks for the same node, not for one with equal content.
    const auto found = std::ranges::find(items, item.dom);
    if (found == items.end())
        return -1;
    found->Remove();
    return static_cast<int>(found - items.begin());
}

TXMLNode TXMLNodeCollection::AddItem(int position) const
{
    // With the children det, det, total and position 2, counting items gives the end, and the new
    // det goes after total, as the last node of the parent. Counting nodes puts it before total.
    // AtEnd, which is -1, appends in both cases; a lower position, or one above the count, is
    // refused.
    const bool countsItems = binding && binding->insertCountsItems && binding->insertCountsItems(itemTag);
    const std::vector<XmlNode> counted = countsItems ? Elements() : dom.Nodes();
    if (position < AtEnd || position > std::ssize(counted))
        throw EXmlError("Argument out of range");
    const bool last = position == AtEnd || position == std::ssize(counted);
    return Relative(Create(itemTag, last ? XmlNode() : counted[position]));
}

std::vector<XmlNode> TXMLNodeCollection::Elements() const
{
    std::vector<XmlNode> elements;
    for (XmlNode item = Find(itemTag); item; Step(item))
        elements.push_back(item);
    return elements;
}

void TXMLNodeCollection::Step(XmlNode& item) const
{
    // Moves at least once, to leave the current item. The namespace test must stay the same as in
    // Match, or the walk would accept other items than the lookup of the first one.
    do
        item.ToNextSibling(itemTag);
    while (item && !item.SharesNamespaceWith(dom) && !dom.NamespaceUri().isEmpty());
}

TXMLNode TXMLTextList::Insert(int position, const QString& text) const
{
    TXMLNode item = AddItem(position);
    item.SetText(text);
    return item;
}
