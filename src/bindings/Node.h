// What every binding class stands on: a handle to one element, which keeps its document alive.
// Nothing is converted: each value is the text that stands there. A list remembers only where it was last read.
#pragma once

#include "platform/core/Variant.h"
#include "platform/xml/Xml.h"

#include <memory>
#include <string_view>

class TXMLNodeCollection;
class TXMLNodeList;
template <class Item>
class TXMLItemList;

/// What sets one binding apart from the others, besides its classes.
struct XmlBinding {
    const char* rootTag;
    const char* namespaceUri;
    /// Where "Signature" is sought; null for the namespace of its parent, like any other child.
    const char* signatureNamespace = nullptr;
    /// Whether the position given to a list's `Insert` counts its items, instead of all the nodes of their parent.
    bool (*insertCountsItems)(std::string_view itemTag) = nullptr;
};

/// A child is sought by its exact name, in the namespace of its parent, and the first one counts.
///
/// Asking for an absent child or attribute adds it, empty, so that a chain of reads through groups that the document
/// lacks ends in "". `ChildNodes().FindNode` and `ChildValue` look without adding.
class TXMLNode {
public:
    TXMLNode() = default;

    explicit operator bool() const { return static_cast<bool>(dom); }
    bool operator==(const TXMLNode& other) const { return dom == other.dom; }

    /// For whatever else a node can do: building, XPath, its XML text.
    const XmlNode& DOMNode() const { return dom; }
    bool IsElement() const { return dom.Kind() == XmlKind::Element; }
    QString NodeName() const;
    QString LocalName() const { return dom.LocalName(); }
    QString Prefix() const { return dom.Prefix(); }
    QString NamespaceURI() const { return dom.NamespaceUri(); }

    /// An element must hold one text or CDATA section, or nothing.
    QString Text() const;
    void SetText(const QString& text) const;
    /// These two are null for an empty or absent text.
    Variant NodeValue() const;
    Variant ChildValue(const XmlName& tag) const;

    TXMLNode Child(const XmlName& tag) const;
    QString ChildText(const XmlName& tag) const;
    void SetChildText(const XmlName& tag, const QString& text) const;
    /// Sought in the namespace that the binding says.
    TXMLNode SignatureChild() const;

    QString Attribute(const XmlName& name) const;
    void SetAttribute(const XmlName& name, const QString& text) const { dom.SetAttribute(name, text); }

    /// These see nodes of every kind, the white space between elements too.
    TXMLNodeList ChildNodes() const;
    TXMLNode NextSibling() const { return Relative(dom.NextNode()); }
    TXMLNode ParentNode() const { return Relative(dom.Parent()); }

    /// The children of one tag, which must outlive the result.
    TXMLNodeCollection Items(const char* tag) const;
    /// The same with their class, for a repeated element whose member gives only the first:
    /// `for (const TXMLDup& dup : cobr.Every<TXMLDup>("dup"))`.
    template <class Item>
    TXMLItemList<Item> Every(const char* tag) const;

private:
    friend class TXMLDocument;
    friend class TXMLNodeCollection;
    friend class TXMLNodeList;

    TXMLNode Relative(XmlNode node) const;
    /// The first element of that tag and of our namespace, from `node` on.
    XmlNode Match(XmlNode node, const XmlName& tag) const;
    XmlNode Find(const XmlName& tag) const { return Match(dom.Child(tag), tag); }
    XmlNode Create(const XmlName& tag, const XmlNode& before = {}) const;
    /// Puts the line breaks and indentation of its depth around an element that was just created.
    void Indent(const XmlNode& created) const;
    void RequireAutoCreate(const XmlName& name) const;

    XmlNode dom;
    const XmlBinding* binding = nullptr;
    bool autoCreate = true;
    /// The document's indentation string, repeated by depth around each created element; none when empty.
    QString indent;
};

/// All the child nodes of an element.
class TXMLNodeList {
public:
    explicit TXMLNodeList(const TXMLNode& owner) : owner(owner) {}

    int Count() const;
    TXMLNode operator[](int index) const;
    /// The null node when there is none.
    TXMLNode FindNode(const XmlName& tag) const { return owner.Relative(owner.Find(tag)); }

private:
    TXMLNode owner;
};

/// The children of one tag, in document order. As a node, it is the element that holds them.
class TXMLNodeCollection : public TXMLNode {
public:
    TXMLNodeCollection() = default;
    TXMLNodeCollection(const TXMLNode& owner, const char* itemTag) : TXMLNode(owner), itemTag(itemTag) {}

    int Count() const;
    /// Reading the items in turn takes one step each: the walk goes on from the item that was read last, for as long
    /// as no item enters or leaves the list.
    TXMLNode GetNode(int index) const;
    void Clear() const;
    void Delete(int index) const { GetNode(index).dom.Remove(); }
    /// Gives the index that the item had, or -1 when it is not one.
    int Remove(const TXMLNode& item) const;

protected:
    static constexpr int AtEnd = -1;

    TXMLNode AddItem(int position) const;
    TXMLNode First() const { return Relative(Find(itemTag)); }
    /// Moves `item` on to the next item, in place: a walk along a long list makes no handle for each step.
    void Advance(TXMLNode& item) const { Step(item.dom); }

private:
    struct Cursor {
        quint64 version = 0;
        int index = 0;
        TXMLNode item;
        int count = -1;
    };

    void Step(XmlNode& item) const;
    std::vector<XmlNode> Elements() const;
    /// Forgotten once the children of the list's element have changed. Copies of the list share it.
    Cursor& Position() const;

    const char* itemTag = "";
    mutable std::shared_ptr<Cursor> cursor;
};

/// A collection whose items have a class. A new item goes where it is told, not where the schema wants it.
template <class Item>
class TXMLItemList : public TXMLNodeCollection {
public:
    TXMLItemList() = default;
    TXMLItemList(const TXMLNodeCollection& items) : TXMLNodeCollection(items) {}

    Item Add() const { return Insert(AtEnd); }
    Item Insert(int position) const { return {AddItem(position)}; }
    Item Get_Item(int index) const { return {GetNode(index)}; }
    Item operator[](int index) const { return Get_Item(index); }

    struct Iterator {
        Item operator*() const { return {item}; }
        void operator++() { list->Advance(item); }
        bool operator==(const Iterator&) const = default;

        const TXMLItemList* list;
        TXMLNode item;
    };
    Iterator begin() const { return {this, First()}; }
    Iterator end() const { return {this, {}}; }
};

/// A collection whose items are plain texts.
class TXMLTextList : public TXMLNodeCollection {
public:
    TXMLTextList() = default;
    TXMLTextList(const TXMLNodeCollection& items) : TXMLNodeCollection(items) {}

    TXMLNode Add(const QString& text) const { return Insert(AtEnd, text); }
    TXMLNode Insert(int position, const QString& text) const;
    // An empty item reads as the empty text, as every text child does, rather than as a conversion error: one empty
    // code must not stop the reading of a document.
    QString Get_Item(int index) const { return GetNode(index).Text(); }
};

template <class Item>
TXMLItemList<Item> TXMLNode::Every(const char* tag) const
{
    return Items(tag);
}
