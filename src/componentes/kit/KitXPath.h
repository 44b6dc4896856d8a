// A document to load, query by XPath and write back, for the engines' schema data sets and their XML utilities.
// Documents come from outside: no document type, no outside entity.
#pragma once

#include "platform/core/Component.h"
#include "platform/xml/Xml.h"

class TKitCustomXML : public TComponent {
public:
    explicit TKitCustomXML(TComponent* owner = nullptr);

    /// Never set: documents are loaded from text.
    QString FileName() const { return {}; }
    virtual QString Xml() const;
    /// Replaces the document; a text that is no XML raises "could not load xml <reason> [<text>]".
    virtual void SetXml(const QString& text);
    /// Declarations such as `xmlns:p="uri"`, parted by blanks, for the prefixes of later selections. Each call
    /// replaces those of the call before.
    virtual void AddNameSpace(const QString& aNS);

    const XmlDocument& Document() const { return document; }

protected:
    XmlDocument document;
    XmlNamespaces namespaces;
};

class TKitXPath : public TKitCustomXML {
public:
    using TKitCustomXML::TKitCustomXML;

    /// Both keep what they found, or nothing, for SelectedNode and SelectedNodes. A faulty expression raises.
    virtual bool SelectSingleNode(const QString& aXPath);
    virtual bool SelectNodes(const QString& aXPath);

    XmlNode SelectedNode;
    std::vector<XmlNode> SelectedNodes;
    /// The document's last top-level node: its root element, after a prolog. Null for an empty document.
    XmlNode RootNode() const;
};

/// Whether the text loads as a document.
bool XmlBemFormado(const QString& texto);

namespace mdfe {
using TKitMDFeCustomXML = TKitCustomXML;
using TKitMDFeXPath = TKitXPath;
} // namespace mdfe
