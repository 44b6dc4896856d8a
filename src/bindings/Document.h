// The document that an import screen holds, and hands to the getter of a binding:
//
//   XMLDocument1.SetXML(text);
//   const auto infNFe = procNFe_v400::GetnfeProc(XMLDocument1).Get_NFe().Get_infNFe();
//   for (const auto& det : infNFe.Get_det())
//       Use(det.Get_prod().Get_cProd());
#pragma once

#include "bindings/Node.h"

class TXMLDocument {
public:
    TXMLDocument() = default;
    explicit TXMLDocument(const QString& xml) : text(xml) {}

    /// The text as it was loaded. Reading through a binding adds empty elements to the tree, which would break the
    /// signature of a fiscal document, so this is what callers store.
    const QString& XML() const { return text; }
    /// Leaves the document inactive. Nodes of the former tree stay valid, apart from it.
    void SetXML(const QString& xml);
    /// In the encoding that the file declares. Leaves the document active.
    void LoadFromFile(const QString& path);

    bool Active() const { return tree.has_value(); }
    /// Parses the text unless that is done. Raises EXmlParseError.
    void Activate();

    /// Activates; the null node for an empty document.
    TXMLNode DocumentElement();
    /// The same for a binding, which gives an empty document its root and refuses any other root.
    TXMLNode GetDocBinding(const XmlBinding& binding);

    /// When off, asking for an absent child or attribute is an error. It holds for the nodes that are taken afterwards.
    bool NodeAutoCreate = true;
    /// When on, an element that a read or an append creates stands on a line of its own, indented by NodeIndentStr
    /// once for each level of its depth, and its parent's closing tag after it at the parent's depth. It holds for the
    /// nodes that are taken afterwards. The import screens indent with a tab.
    bool NodeAutoIndent = true;
    QString NodeIndentStr = "\t";

private:
    QString text;
    std::optional<XmlDocument> tree;
};
