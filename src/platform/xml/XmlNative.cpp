/*
 * Ties the handles to libxml2 trees and their memory. A tree enters through Adopt, which puts it
 * into storage shared by the handles that Wrap derives from it; when the last one goes, the tree
 * and the nodes taken out of it are freed. Text is converted from the library's UTF-8, and an
 * error trap diverts the library's errors while it lives, then puts the previous handler back.
 */
#include "platform/xml/XmlNative.h"

#include <QStringDecoder>
#include <libxml/globals.h>
#include <libxml/parser.h>

namespace {

void InitialiseOnce()
{
    [[maybe_unused]] static const bool done = (xmlInitParser(), true);
}

} // namespace

XmlNode::Storage::~Storage()
{
    // These go first: freeing a node looks into its document, which the last step destroys.
    for (xmlNode* node : removed)
        xmlFreeNode(node);
    xmlFreeDoc(document);
}

XmlNode XmlNative::Wrap(const XmlNode& relative, void* node)
{
    XmlNode result;
    // A null result takes no storage, so a failed search keeps no document alive.
    if (node) {
        result.storage = relative.storage;
        result.native = node;
    }
    return result;
}

XmlDocument XmlNative::DocumentOf(const XmlNode& node)
{
    return XmlDocument(Wrap(node, Doc(node)));
}

XmlDocument XmlNative::Adopt(xmlDoc* document)
{
    InitialiseOnce();
    // Without an encoding, accents in attributes would be written as numeric references.
    if (!document->encoding)
        document->encoding = xmlCharStrdup("UTF-8");
    XmlNode node;
    node.storage = std::make_shared<XmlNode::Storage>(document);
    node.native = document;
    return XmlDocument(node);
}

QString FromXmlChars(const xmlChar* text)
{
    if (!text)
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(reinterpret_cast<const char*>(text)));
}

QString TakeXmlChars(xmlChar* text)
{
    const QString result = FromXmlChars(text);
    xmlFree(text);
    return result;
}

XmlErrorTrap::XmlErrorTrap()
{
    InitialiseOnce();
    previousHandler = xmlStructuredError;
    previousContext = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(this, [](void* trap, auto* error) {
        // A namespace name that is not a proper URI counts as an error there, but peers do write them.
        if (error->level < XML_ERR_ERROR || error->code == XML_WAR_NS_URI)
            return;
        static_cast<XmlErrorTrap*>(trap)->errors.push_back({QString::fromUtf8(error->message).trimmed(), error->line,
                                                            error->int2, static_cast<xmlNode*>(error->node)});
    });
}

XmlErrorTrap::~XmlErrorTrap()
{
    // Nested traps must therefore end in the reverse order of their making.
    xmlSetStructuredErrorFunc(previousContext, previousHandler);
}
