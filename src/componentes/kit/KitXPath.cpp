/*
 * Loads a document from text and runs XPath selections on it. SetXml comes first, then
 * AddNameSpace if the expressions use prefixes, then the selections, which share the document and
 * the prefix table and leave their results in public fields.
 */
#include "componentes/kit/KitXPath.h"

#include <QRegularExpression>

TKitCustomXML::TKitCustomXML(TComponent* owner) : TComponent(owner) {}

QString TKitCustomXML::Xml() const
{
    return document.Xml();
}

void TKitCustomXML::SetXml(const QString& text)
{
    try {
        // The assignment happens only after a successful parse, so a refused text leaves the
        // earlier document in place.
        document = XmlDocument::Parse(text);
    } catch (const EXmlParseError& error) {
        // Both values go into one arg call, so a "%1" or "%2" inside the document's text is not
        // taken for a placeholder.
        throw Exception(QString("could not load xml %1 [%2]").arg(error.reason, text));
    } catch (const EXmlError& error) {
        throw Exception(QString("could not load xml %1 [%2]").arg(error.Message(), text));
    }
}

void TKitCustomXML::AddNameSpace(const QString& aNS)
{
    static const QRegularExpression declaracao(R"re(xmlns(?::([\w.-]+))?\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    namespaces.clear();
    for (const QRegularExpressionMatch& match : declaracao.globalMatch(aNS))
        if (!match.captured(1).isEmpty()) // XPath 1.0 has no default namespace
            namespaces.insert(match.captured(1), match.captured(2) + match.captured(3));
}

bool TKitXPath::SelectSingleNode(const QString& aXPath)
{
    SelectedNode = document.Select(aXPath, namespaces);
    return bool(SelectedNode);
}

bool TKitXPath::SelectNodes(const QString& aXPath)
{
    SelectedNodes = document.SelectAll(aXPath, namespaces);
    return !SelectedNodes.empty();
}

XmlNode TKitXPath::RootNode() const
{
    return document.LastNode();
}

bool XmlBemFormado(const QString& texto)
{
    // An empty result and an exception both count as not well formed.
    try {
        return XmlDocument::TryParse(texto).has_value();
    } catch (const Exception&) {
        return false;
    }
}
