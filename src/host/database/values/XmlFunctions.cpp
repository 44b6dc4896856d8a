/*
 * Serves SQL statements that read XML kept as text: one function checks that the text is well
 * formed, the other takes a single node's text out of it by XPath. Both go through a per-thread
 * cache of the last parsed document. XPath gives an unprefixed name no namespace, so a default
 * namespace in the caller's declarations is bound to a private prefix, and the path is rewritten
 * to carry that prefix before it is evaluated. The XML library's errors leave as ORA errors.
 */
#include "host/database/values/XmlFunctions.h"

#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <QRegularExpression>

namespace db {
namespace {

/// The prefix that stands for the default namespace in the rewritten path.
const QString Padrao = "ora_padrao";

/// A statement reads the same document once for each value it extracts, so the last one stays parsed.
const XmlDocument& Documento(const QString& texto)
{
    thread_local QString ultimo;
    thread_local std::optional<XmlDocument> documento;
    // The old document is dropped before the parse and the text is remembered only after it, so a
    // failed parse leaves no document behind and the next call parses again, whatever its text.
    if (!documento || ultimo != texto) {
        documento.reset();
        try {
            documento = XmlDocument::Parse(texto);
        } catch (const EXmlError& erro) {
            Fail(31011, QString("XML parsing failed: ") + erro.what());
        }
        ultimo = texto;
    }
    // The reference holds until the same thread asks for another text, which replaces the
    // document.
    return *documento;
}

bool Inicia(QChar c)
{
    return c.isLetter() || c == '_';
}

bool Continua(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '-' || c == '.';
}

/// The path with the default namespace's prefix on every element name that has none. Attribute names, function
/// names, axes, the operators of predicates and literals are left alone.
QString ComPrefixoPadrao(const QString& caminho)
{
    QString saida;
    for (qsizetype i = 0; i < caminho.size();) {
        const QChar c = caminho[i];
        // A literal is copied whole, quotes included, so that words inside it are not taken for
        // names; one without a closing quote runs to the end of the path.
        if (c == '\'' || c == '"') {
            const qsizetype fim = caminho.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? caminho.size() : fim + 1;
            saida += caminho.mid(i, ate - i);
            i = ate;
            continue;
        }
        if (!Inicia(c)) {
            saida += c;
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < caminho.size() && Continua(caminho[fim]))
            ++fim;
        const QString nome = caminho.mid(i, fim - i);
        qsizetype depois = fim;
        while (depois < caminho.size() && caminho[depois].isSpace())
            ++depois;
        const QChar seguinte = depois < caminho.size() ? caminho[depois] : QChar();
        const QString anterior = saida.trimmed();
        const QChar antes = anterior.isEmpty() ? QChar() : anterior.back();
        // "and" is an operator only after a space and a finished operand: in "a[b and c]" it
        // follows "b", while in "a/and" it is an element's name.
        const bool operador = IsOneOf(nome, {"and", "or", "div", "mod"}) && i > 0 && caminho[i - 1].isSpace() &&
                              !anterior.isEmpty() && !QString("/[(,|@:").contains(antes);
        const bool eixo = anterior.endsWith("::");
        // "nota/@id" becomes "ora_padrao:nota/@id", and "child::nota" becomes
        // "child::ora_padrao:nota". In "p:nota" neither half changes: "p" stands before a colon
        // and "nota" after a single one.
        const bool elemento =
            seguinte != '(' && seguinte != ':' && antes != '@' && antes != '$' && (antes != ':' || eixo) && !operador;
        saida += elemento ? Padrao + ':' + nome : nome;
        i = fim;
    }
    return saida;
}

XmlNamespaces Prefixos(const QString& declaracoes, bool& padrao)
{
    // The back reference closes the value at the kind of quote that opened it. Group 1 is empty
    // for a plain xmlns, which is how the default namespace is told from a prefixed one.
    static const QRegularExpression declaracao(R"(xmlns(?::([\w.-]+))?\s*=\s*(["'])(.*?)\2)");
    XmlNamespaces prefixos;
    padrao = false;
    for (const auto& achado : declaracao.globalMatch(declaracoes)) {
        if (achado.captured(1).isEmpty()) {
            prefixos[Padrao] = achado.captured(3);
            padrao = true;
        } else {
            prefixos[achado.captured(1)] = achado.captured(3);
        }
    }
    return prefixos;
}

} // namespace

Variant XmlType(Arguments a)
{
    const QString texto = ToText(a[0]);
    // Called for its error alone; the document also stays cached for an extraction from the same
    // text.
    Documento(texto);
    return TextValue(texto);
}

Variant ExtractValue(Arguments a)
{
    const XmlDocument& documento = Documento(ToText(a[0]));
    bool padrao = false;
    const XmlNamespaces prefixos = a.size() > 2 ? Prefixos(ToText(a[2]), padrao) : XmlNamespaces();
    const QString caminho = padrao ? ComPrefixoPadrao(ToText(a[1])) : ToText(a[1]);
    try {
        // The nodes are counted first because string() of several nodes would quietly give the
        // text of the first.
        const int nos = documento.Evaluate("count(" + caminho + ")", prefixos).toDouble();
        if (nos > 1)
            Fail(19025, "EXTRACTVALUE returns value of only one node");
        if (nos == 0)
            return Variant();
        // TextValue holds an empty text as Null, so an empty node reads the same as one that is
        // not there.
        return TextValue(documento.Evaluate("string(" + caminho + ")", prefixos));
    } catch (const EXmlError& erro) {
        Fail(31013, QString("Invalid XPATH expression: ") + erro.what());
    }
}

} // namespace db
