// The way from our handles to libxml2 and back. For the sources of platform/xml only.
#pragma once

#include "platform/xml/Xml.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

struct XmlNode::Storage {
    explicit Storage(xmlDoc* document) : document(document) {}
    Storage(const Storage&) = delete;
    ~Storage();

    xmlDoc* document;
    /// Nodes that left the tree die with it, since handles to them may remain.
    std::vector<xmlNode*> removed;
    QByteArray source;
    bool sourceIsUtf8 = true;
    /// Gives `parent` a number that no node has had yet. It is kept in the node itself (a document or an attribute
    /// starts with the same field), so that a document written element by element keeps no table beside it.
    static void ChildrenChanged(xmlNode* parent);
};

struct XmlNative {
    static xmlNode* Node(const XmlNode& node) { return static_cast<xmlNode*>(node.native); }
    static xmlDoc* Doc(const XmlNode& node) { return node ? node.storage->document : nullptr; }

    /// The handle of a node that lies in the same document as `relative`.
    static XmlNode Wrap(const XmlNode& relative, void* node);
    static XmlDocument DocumentOf(const XmlNode& node);
    /// Takes over a document.
    static XmlDocument Adopt(xmlDoc* document);
};

inline const xmlChar* ToXmlChars(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

/// Every character of the library's text, an invisible one at its start too, which a plain UTF-8 reading takes for a
/// byte order mark and drops.
QString FromXmlChars(const xmlChar* text);

/// The same, for a text that the library allocated for us.
QString TakeXmlChars(xmlChar* text);

/// Owns an object of the library: `XmlOwned<xmlBuffer, xmlBufferFree>`.
template <auto Free>
struct XmlDeleter {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using XmlOwned = std::unique_ptr<T, XmlDeleter<Free>>;

/// While it lives, the library's errors come here instead of going to the console. Warnings are dropped.
class XmlErrorTrap {
public:
    struct Error {
        QString message;
        int line = 0;
        int column = 0;
        xmlNode* node = nullptr;
    };

    XmlErrorTrap();
    XmlErrorTrap(const XmlErrorTrap&) = delete;
    ~XmlErrorTrap();

    QString FirstMessage() const { return errors.empty() ? QString() : errors.front().message; }

    std::vector<Error> errors;

private:
    xmlStructuredErrorFunc previousHandler;
    void* previousContext;
};
