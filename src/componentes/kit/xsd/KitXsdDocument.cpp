/*
 * Turns an XSD schema into linked data sets with typed fields, starting from one named element.
 * CreateXsdDataSet drives it: it clears the document, loads the schema file with its imports and
 * includes, then either rebuilds the data sets from a kept plan or walks the schema and records
 * the result as a new plan. The walk recurses between schema nodes and elements, and shares the
 * current data set, its owner and the schema in which names are resolved. Parsed schemas and plans
 * are held in process-wide caches behind mutexes, so documents share them. The namespace lookups
 * read the first loaded schema, so they need a loaded document.
 */
#include "componentes/kit/xsd/KitXsdDocument.h"

#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace {

using Falha = TKitXsdEngine::Falha;

// Kinds that the walk enters. A node of another kind, such as annotation, is passed over with what
// lies beneath it; simpleContent has its own test in ProcessSchemaNode. IsLeafNode uses the same
// set to tell whether an element has content to walk.
const QSet<QString> NodeKinds{"simpleType", "complexType", "sequence",       "choice",   "all",
                              "element",    "attribute",   "complexContent", "extension"};

// A type named here ends the descent and becomes a field. Other names go to FindSchemaNode, which
// raises an error when no loaded schema declares them.
const QSet<QString> BuiltInTypes{"string",
                                 "normalizedString",
                                 "token",
                                 "base64Binary",
                                 "hexBinary",
                                 "integer",
                                 "positiveInteger",
                                 "negativeInteger",
                                 "nonNegativeInteger",
                                 "nonPositiveInteger",
                                 "long",
                                 "unsignedLong",
                                 "int",
                                 "unsignedInt",
                                 "short",
                                 "unsignedShort",
                                 "byte",
                                 "unsignedByte",
                                 "decimal",
                                 "float",
                                 "double",
                                 "boolean",
                                 "duration",
                                 "dateTime",
                                 "date",
                                 "time",
                                 "gYear",
                                 "gYearMonth",
                                 "gMonth",
                                 "gMonthDay",
                                 "gDay",
                                 "Name",
                                 "QName",
                                 "NCName",
                                 "anyURI",
                                 "language",
                                 "ID",
                                 "IDREF",
                                 "IDREFS",
                                 "ENTITY",
                                 "ENTITIES",
                                 "NOTATION",
                                 "NMTOKEN",
                                 "NMTOKENS"};

// "tc:Lote" gives "Lote"; a name without a colon comes back whole.
QString RemovePrefix(const QString& name)
{
    const qsizetype dois = name.indexOf(':');
    return dois < 0 ? name : name.mid(dois + 1);
}

// "tc:Lote" gives "tc". Without a colon the result is empty, and FindSchemaNode looks up the
// namespace of that empty prefix.
QString ExtractPrefix(const QString& name)
{
    const qsizetype dois = name.indexOf(':');
    return dois < 0 ? QString() : name.left(dois);
}

// The prefix is dropped first, so "xs:string" and "xsd:string" both match whatever prefix a schema
// chose. Case counts.
bool IsBuiltInType(const QString& typeName)
{
    return BuiltInTypes.contains(RemovePrefix(typeName));
}

} // namespace

// An empty part adds no slash: "" and "a" give "a", "a" and "b" give "a/b". Paths that begin at
// the start node rely on this, as their first part is empty.
QString JoinXPath(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + '/' + second;
}

/// The state of one generation while it walks the schema.
struct TKitXsdDocument::Walk {
    TKitXsdDocument& doc;
    // The data set under which the next group is linked as a detail. It differs from `current`
    // inside a bidirectional group, where BeginDataSet leaves it at the holder.
    TKitXsdClientDataSet* owner = nullptr;
    // Receives the fields being created. Null before the start node is reached and again after it
    // ends, and CreateXsdField then does nothing.
    TKitXsdClientDataSet* current = nullptr;
    // The schema whose prefixes are in force. FindSchemaNode moves it to the schema that declares
    // the name found, so a caller that goes on reading its own node afterwards must keep and
    // restore it.
    TKitXmlSchema* schema = nullptr;
    // The first non-empty type prefix met on the way down; ProcessElement puts the former value
    // back on the way up.
    QString nsPrefix;
    // The path above the start node. The walk's own paths begin at the start node, so MappedName
    // puts this part back before it searches the mapping.
    QString xpathStartNode;
    // The element still being looked for. Begin empties it on arrival, and from then on maxOccurs
    // decides what becomes a data set.
    QString startNode;
    // Paths in lower case, as CreateXsdDataSet stores them; ProcessElement lowers its path before
    // it looks here.
    QSet<QString> ignored;
    // Set once the principal data set is open, which means that the start element is complete; the
    // rest of the schema is then skipped.
    bool endParsing = false;
    int level = 0;
    /// The data sets in the order in which they were opened.
    std::vector<TKitXsdClientDataSet*> opened;

    void AddLogLine(const QString& text)
    {
        // The level can fall to -1, because End lowers it for the start group too while Begin
        // raises it just for the nested ones; hence the floor of 0 tabs.
        if (doc.DebugMode)
            doc.log << QString(std::max(level, 0), '\t') + text;
    }

    void DebugTrace(const QString& text) const
    {
        if (doc.DebugMode)
            qDebug().noquote() << text;
    }

    // Finds the declaration that a type, base or ref names, and as a side effect leaves `schema`
    // at the schema that holds it, so that names inside the declaration are resolved with the
    // right prefixes.
    XmlNode FindSchemaNode(const QString& typeName)
    {
        const QString local = RemovePrefix(typeName);
        QString ns;
        try {
            // The prefix must be resolved before the search, while `schema` is still the one in
            // which the reference is written.
            ns = schema->NamespaceByPrefix(ExtractPrefix(typeName));
        } catch (const Exception&) {
            // The engine chooses between the lookup's own exception and one that names the
            // reference.
            if (!doc.engine.WrapReferenceErrors)
                throw;
            doc.engine.Raise(Falha::Geral, QString("Referência \"%1\" não encontrada").arg(typeName));
        }
        // Several loaded schemas may share one target namespace, as included files do, so a miss
        // in one goes on to the next.
        for (TKitXmlSchema* candidato : *doc.xmlSchemas) {
            if (candidato->TargetNamespace() != ns)
                continue;
            // A type is tried before an element: where both carry the same name, a ref to the
            // element would find the type first.
            for (const char* kind : {"simpleType", "complexType", "element"})
                if (const XmlNode node = candidato->Declaration(kind, local)) {
                    schema = candidato;
                    return node;
                }
        }
        doc.engine.Raise(Falha::Geral, QString("Referência \"%1\" não encontrada").arg(typeName));
    }

    // Decides whether an element becomes a data set of its own or stays a field or path step of
    // the current one. Before the start node is found, its name alone counts. Afterwards
    // "unbounded" or a number above 1 does: "3" opens a data set, while "1" or a missing
    // attribute, which toInt refuses, does not.
    bool IsDataSetNode(const XmlNode& node) const
    {
        if (!startNode.isEmpty())
            return node.Attribute("name") == startNode;
        const QString maximo = node.Attribute("maxOccurs");
        bool numero = false;
        const int vezes = maximo.toInt(&numero);
        return maximo == "unbounded" || (numero && vezes > 1);
    }

    // True for an element that has no children or just kinds outside NodeKinds, such as an
    // annotation.
    static bool IsLeafNode(const XmlNode& node)
    {
        return std::ranges::none_of(node.Children(),
                                    [](const XmlNode& child) { return NodeKinds.contains(child.LocalName()); });
    }

    /// The most characters that a restriction lets through: its maxLength, or its longest enumerated value.
    static int LarguraDaRestricao(const XmlNode& restriction)
    {
        // Used when sizes do not come from the schema. Enumerated values "1" and "10" give 2. With
        // neither facet the result is 0, and CreateXsdField keeps its default of 255.
        int largura = 0;
        for (const XmlNode& facet : restriction.Children()) {
            if (facet.LocalName() == "maxLength")
                largura = std::max(largura, facet.Attribute("value").toInt());
            else if (facet.LocalName() == "enumeration")
                largura = std::max(largura, static_cast<int>(facet.Attribute("value").size()));
        }
        return largura;
    }

    /// The width that the engine gives a field of that node: the first maxLength below it, where sizes come from the
    /// schema; 0 where they do not.
    int LarguraDoNo(const XmlNode& node, const QString& type) const
    {
        if (!doc.engine.SizesFromSchema)
            return 0;
        // XPath's string() takes the first match in document order and gives an empty text when
        // there is none, which toInt turns into 0.
        const int largura = node.Evaluate("string(.//*[local-name()=\"maxLength\"]/@value)").toInt();
        // Binary values that no maxLength bounds, such as a signature's value and certificate, are longer than 255
        // characters, and cut short they no longer verify.
        const QString local = RemovePrefix(type);
        // 256 is the smallest width that CreateXsdField turns into a wide-text field, so these
        // values get no fixed length.
        if (largura <= 0 && (local == "base64Binary" || local == "hexBinary"))
            return 256;
        // With UseFieldLength off the schema's bounds are not applied: a maxLength of 60 and one
        // of 2000 both give 255.
        if (!doc.UseFieldLength)
            return 255;
        // A maxLength of 60 gives 60; one of 2000 gives 2000, which CreateXsdField then makes a
        // wide text; none gives 255.
        return largura > 0 ? largura : 255;
    }

    // Asks the mapping for the field name of a path, and returns an empty text when it has none.
    // `current` must be set, which CreateXsdField checks beforehand.
    QString MappedName(const QString& xpath) const
    {
        const QString path = JoinXPath(xpathStartNode, xpath);
        // Engines without a names section file their mappings under the name of the principal data
        // set.
        if (!doc.engine.FieldNamesSection)
            return doc.mapping.FindFieldNameByXpath(doc.principal ? doc.principal->Name : current->Name, path);
        const QString section = doc.FieldNamesSection;
        QString mapped = doc.mapping.FindFieldNameByXpath(section, path);
        // A second try for mappings written without the root element. With the element "Envio",
        // the path "Envio/Lote/Numero" is searched again as "/Lote/Numero", leading slash
        // included.
        if (mapped.isEmpty() && path.startsWith(doc.elementName))
            mapped = doc.mapping.FindFieldNameByXpath(
                section, QString(path).remove(path.indexOf(doc.elementName), doc.elementName.size()));
        return mapped;
    }

    // Adds one field to the current data set. `kind` is "FieldLink" for the place of a nested
    // group, "HandleField" for a key, or else the name of a schema type. A handle given an xpath
    // is the one that points to the owner; a data set's own handle comes without one.
    void CreateXsdField(const QString& name, const QString& kind, const QString& xpath, int largura = 0,
                        bool bidirectional = false)
    {
        if (!current)
            return;
        // The fallback is a numbered name: with DefinedFields() at 4 the field is "Campo5". The
        // branches below replace it where a better name is known.
        QString fieldName = QString("Campo%1").arg(current->DefinedFields() + 1);
        if (doc.engine.UniqueFieldNames) {
            // Repeated names get a counter: "Id", then "Id1", then "Id2".
            fieldName = name;
            for (int n = 1; current->FindField(fieldName); ++n)
                fieldName = name + QString::number(n);
        }
        TKitXsdField::Kind tipo = TKitXsdField::Kind::String;
        int size = 255;
        if (kind == "FieldLink") {
            tipo = TKitXsdField::Kind::Link;
            // Where names are made unique, so are those of links: a signature's groups come twice in a document.
            if (!doc.engine.UniqueFieldNames)
                fieldName = name;
        } else if (kind == "HandleField") {
            // Handles keep the exact name given, since LinkTo and AssociateTo are called with that
            // same name.
            tipo = TKitXsdField::Kind::Handle;
            fieldName = name;
        } else {
            // A name from the mapping wins over both the numbered and the unique one. Links and
            // handles do not get this far, so the mapping cannot rename them.
            if (!xpath.isEmpty() && !doc.mapping.IsEmpty())
                if (const QString mapped = MappedName(xpath); !mapped.isEmpty())
                    fieldName = mapped;
            // With sizes from the schema, 60 stays 60, 0 becomes 255, and 256 or more becomes a
            // wide text. Otherwise 255 is the floor: 60 gives 255, and 2000 gives 2000.
            if (doc.engine.SizesFromSchema) {
                size = largura > 0 ? largura : 255;
                if (size >= 256)
                    size = -1; // a wide-text field
            } else {
                if (fieldName.contains("valorAlterado_5", Qt::CaseInsensitive))
                    size = 500;
                // A value that the schema allows must not be cut short.
                size = std::max(size, largura);
            }
        }
        TField& field = current->AddXsdField(fieldName, tipo, size, xpath);
        // Keeps the schema's own name visible when the field is called "Campo5" or carries a
        // mapped name.
        field.DisplayLabel = name;
        XsdField(field)->XsdType = kind;
        XsdField(field)->Bidirecional = tipo == TKitXsdField::Kind::Link && bidirectional;
        // `owner` is still the master here, because BeginDataSet moves it to the new data set
        // after this field has been made.
        if (tipo == TKitXsdField::Kind::Handle && !xpath.isEmpty())
            XsdField(field)->FDataSetLinkName = owner;
        AddLogLine("Create Field - nome: " + fieldName + ", tipo: " + kind + ", xpath: " + xpath +
                   ", prefix: " + nsPrefix);
    }

    // Creates a data set, makes it current and gives it its handles. An empty xpath marks the
    // start node's data set, which has no master.
    void BeginDataSet(const QString& name, const QString& xpath, bool bidirectional = false)
    {
        auto dataSet = std::make_unique<TKitXsdClientDataSet>(doc.engine, name, xpath);
        // The raw pointer is taken before the move; the document's list owns the data set from
        // then on.
        current = dataSet.get();
        doc.dataSets.Add(std::move(dataSet));
        AddLogLine("NOVO DATASET - nome: " + name + ", xpath: " + xpath);
        // The data set's own handle comes first, before the link to the master and the fields of
        // the schema.
        CreateXsdField(doc.engine.HandleName, "HandleField", {});
        // A group that holds its own holder does not hang under it: an associative data set relates the two.
        if (!xpath.isEmpty() && !bidirectional) {
            const QString link = doc.engine.MasterHandlePrefix + owner->Name;
            // The link field is created before LinkTo is given its name.
            CreateXsdField(link, "HandleField", xpath);
            current->LinkTo(*owner, link);
            // Groups found further down will hang under this one, until End puts the former owner
            // back.
            owner = current;
        }
    }

    // Closes the building of the current data set. The handler runs while it is still closed, and
    // so can add fields before Open. Inner groups end before their holders, so `opened` lists
    // details ahead of their masters, an order that Construir repeats.
    void CreateNewDataSet(const QString& name)
    {
        AddLogLine("FIM DO DATASET " + name);
        doc.OnBeforeCreateNewDataSet(*current);
        current->Open();
        opened.push_back(current);
    }

    // What End has to put back: the owner and the current data set as they were before Begin.
    struct Group {
        bool active = false;
        TKitXsdClientDataSet* owner = nullptr;
        TKitXsdClientDataSet* current = nullptr;
    };

    // Opens a data set for an element when `active`, and returns the state that the matching End
    // needs. `xpath` is changed in place when the start node is reached, so the caller's later
    // paths begin there.
    Group Begin(bool active, const QString& name, QString& xpath, const QString& typeName = {},
                const QString& abstract = {}, bool bidirectional = false)
    {
        Group group{active, owner, current};
        if (!active)
            return group;
        if (name != startNode) {
            // The link field belongs to the holder, so it must be made before BeginDataSet
            // replaces `current`.
            CreateXsdField(name, "FieldLink", JoinXPath(xpath, name), 0, bidirectional);
            ++level;
            BeginDataSet(name, JoinXPath(xpath, name), bidirectional);
            current->TypeName = typeName;
        } else {
            BeginDataSet(name, {});
            // While the start node is being looked for no other element opens a data set, so this
            // one is the first in the list.
            doc.principal = owner = doc.dataSets.GetItems(0);
            doc.principal->TypeName = typeName;
            doc.principal->Abstrato = abstract.compare("true", Qt::CaseInsensitive) == 0;
            // End will restore null pointers, so nothing met after the start element can add
            // fields to a finished data set.
            group = {true, nullptr, nullptr};
            startNode.clear();
            // Example: start node "Lote" inside "Envio". "Envio" is kept here and the path is
            // emptied, so a field below gets "Lote/Numero" rather than "Envio/Lote/Numero".
            xpathStartNode = xpath;
            xpath.clear();
        }
        return group;
    }

    // Does nothing for an inactive group, which lets callers pair Begin and End without a test of
    // their own.
    void End(const Group& group, const QString& name)
    {
        if (!group.active)
            return;
        CreateNewDataSet(name);
        current = group.current;
        owner = group.owner;
        --level;
    }

    // Dispatches on the node's kind. `name` is the element or attribute whose type is being
    // walked, and `xpath` is its path; container nodes pass the path on unchanged, and elements
    // and attributes add their step to it.
    void ProcessSchemaNode(const XmlNode& node, const QString& name, QString xpath)
    {
        // An undefined node ends the branch quietly, as does a walk that is already complete.
        if (!node || endParsing)
            return;
        const QString kind = node.LocalName();
        // This must come before the NodeKinds test, which does not know simpleContent and would
        // drop it.
        if (kind == "simpleContent" && doc.engine.SimpleContent) {
            ProcessSimpleContent(node, xpath);
            return;
        }
        if (!NodeKinds.contains(kind))
            return;

        // A restriction of a built-in type yields the field. A restriction of another type is
        // followed base by base until a built-in one is reached, with the same name and path
        // throughout.
        if (kind == "simpleType") {
            for (const XmlNode& child : node.Children()) {
                if (child.LocalName() == "restriction" && !child.Attribute("base").isEmpty()) {
                    const QString base = child.Attribute("base");
                    if (IsBuiltInType(base))
                        CreateXsdField(name, base, xpath,
                                       doc.engine.SizesFromSchema ? LarguraDoNo(node, base)
                                                                  : LarguraDaRestricao(child));
                    else {
                        // The base may be declared in another schema, and the children still to
                        // come need this one's prefixes.
                        TKitXmlSchema* kept = schema;
                        ProcessSchemaNode(FindSchemaNode(base), name, xpath);
                        schema = kept;
                    }
                } else if (child.LocalName() == "union") {
                    // Members of a union may differ in type, so the value is held as plain text of
                    // the default width; the break keeps it to a single field.
                    CreateXsdField(name, "string", xpath);
                    break;
                }
            }
        } else if (kind == "extension") {
            if (node.Attribute("base").isEmpty())
                return;
            // The base type goes first and the extension's own content after it, which is the
            // order that XML Schema gives them in a document.
            ProcessSchemaNode(FindSchemaNode(node.Attribute("base")), name, xpath);
            for (const XmlNode& child : node.Children())
                ProcessSchemaNode(child, {}, xpath);
        } else if (kind == "element") {
            ProcessElement(node, xpath);
        } else if (kind == "attribute") {
            const QString attribute = node.Attribute("name");
            DebugTrace("AttributeName: " + attribute);
            // An attribute "Id" of "Envio/Lote" gets the path "Envio/Lote/@Id", which sets it
            // apart from a child element of the same name.
            const QString path = xpath + "/@" + attribute;
            if (const QString type = node.Attribute("type"); !type.isEmpty()) {
                DebugTrace("TypeName: " + type);
                if (IsBuiltInType(type))
                    CreateXsdField(attribute, type, path);
                else {
                    TKitXmlSchema* kept = schema;
                    ProcessSchemaNode(FindSchemaNode(type), attribute, path);
                    schema = kept;
                }
            } else
                for (const XmlNode& child : node.Children())
                    ProcessSchemaNode(child, attribute, path);
        } else {
            // complexType, sequence, choice, all and complexContent are no steps of a document's
            // path, so their children keep the path received.
            for (const XmlNode& child : node.Children())
                ProcessSchemaNode(child, {}, xpath);
        }
    }

    /// The text of an element whose type extends a simple type is a field of the element's path, and its attributes
    /// fields of their own.
    void ProcessSimpleContent(const XmlNode& node, const QString& xpath)
    {
        // The text field takes the last step of the path as its name: "Lote/Valor" gives "Valor".
        const QString name = xpath.section('/', -1);
        for (const XmlNode& child : node.Children()) {
            const QString base = child.Attribute("base");
            if ((child.LocalName() != "extension" && child.LocalName() != "restriction") || base.isEmpty())
                continue;
            if (IsBuiltInType(base))
                CreateXsdField(name, base, xpath, LarguraDoNo(child, base));
            else {
                TKitXmlSchema* kept = schema;
                ProcessSchemaNode(FindSchemaNode(base), name, xpath);
                schema = kept;
            }
            // Attributes follow the text field, and `schema` has been restored by now, so that
            // their types are looked up where they are written.
            for (const XmlNode& attribute : child.Children())
                if (attribute.LocalName() == "attribute")
                    ProcessSchemaNode(attribute, {}, xpath);
        }
    }

    /// Whether the element's type holds the current group again, of its own type and without bound: the two groups
    /// hold each other.
    bool HoldsCurrentGroup(const QString& type)
    {
        TKitXmlSchema* kept = schema;
        try {
            // Called for its side effect on `schema`; the node that it returns is not needed.
            FindSchemaNode(type);
            // Takes the declaring schema and restores the walk's own in one step, so the returns
            // below need no clean-up.
            TKitXmlSchema* declaring = std::exchange(schema, kept);
            if (!declaring->SelectSingleNode("/xsd:schema//xsd:complexType[@name='" + RemovePrefix(type) +
                                             "']//xsd:element[@name='" + current->Name + "']"))
                return false;
            const XmlNode inner = declaring->SelectedNode;
            // The inner element must name the current group's type as TypeName has it, prefix
            // included, though case is ignored. A group that comes back at most once is not
            // counted as mutual.
            return SameText(inner.Attribute("type"), current->TypeName) &&
                   SameText(inner.Attribute("maxOccurs"), "unbounded");
        } catch (const Exception& error) {
            // The exception may have come before the exchange above, so the schema is put back
            // here as well.
            schema = kept;
            // Errors that the engine knows as its own pass unchanged; others are raised again as a
            // general one with the same message.
            if (doc.engine.IsXsdError(error))
                throw;
            doc.engine.Raise(Falha::Geral, error.Message());
        }
    }

    /// The data set of the pairs of records of `name`'s group and of the current one, which hold each other.
    void CreateAssociativeDataSet(const QString& name, const QString& type, TKitXsdClientDataSet& related)
    {
        // For the group "B" met inside "A" the data set is "B_A". It has three handles: its own,
        // one for B and one for A.
        const QString associationName = name + '_' + current->Name;
        auto dataSet = std::make_unique<TKitXsdClientDataSet>(doc.engine, associationName, QString());
        TKitXsdClientDataSet* associative = dataSet.get();
        associative->TypeName = type + '_' + current->TypeName;
        associative->AssociationName = associationName;
        doc.dataSets.Add(std::move(dataSet));
        AddLogLine("NOVO DATASET ASSOCIATIVO - nome: " + associationName + ", type: " + associative->TypeName);
        // CreateXsdField writes to `current`, so the new data set takes that place while its
        // handles are made, and the holder returns at the end.
        TKitXsdClientDataSet* holder = std::exchange(current, associative);
        for (const QString& handle : {doc.engine.HandleName, doc.engine.MasterHandlePrefix + name,
                                      doc.engine.MasterHandlePrefix + holder->Name})
            CreateXsdField(handle, "HandleField", {});
        associative->AssociateTo(related, doc.engine.MasterHandlePrefix + name);
        // Opened at once, since no schema node will add fields to it.
        CreateNewDataSet(associationName);
        current = holder;
    }

    // Handles the three forms of an element: a named type, a ref to a declaration elsewhere, and a
    // type written in place. `xpath` is a copy because Begin may empty it.
    void ProcessElement(const XmlNode& node, QString xpath)
    {
        const QString name = node.Attribute("name");
        if (ignored.contains(JoinXPath(xpath, name).toLower()))
            return;
        DebugTrace("ElementName: " + name);
        if (const QString type = node.Attribute("type"); !type.isEmpty()) {
            // The null test on `current` has to come before its name is read; it also means that
            // no pair is looked for above the start node.
            const bool related = doc.engine.Associations && current && !IsBuiltInType(type) && current->Name != name &&
                                 HoldsCurrentGroup(type);
            // Here the circle closes. Say A holds many B and B holds many A: B is first opened as
            // a bidirectional group, and when A turns up inside it, A's data set already exists.
            // The pair gets an associative data set and the descent stops; going on would
            // alternate between A and B without end.
            if (TKitXsdClientDataSet* existing = related ? doc.dataSets.GetDataSetByName(name) : nullptr) {
                const QString associationName = name + '_' + current->Name;
                current->AssociationName = existing->AssociationName = associationName;
                // The pair has been recorded before, so neither the link field nor the data set is
                // made twice.
                if (doc.dataSets.GetDataSetByName(associationName))
                    return;
                CreateXsdField(name, "FieldLink", JoinXPath(xpath, name), 255, true);
                CreateAssociativeDataSet(name, type, *existing);
                return;
            }
            DebugTrace("TypeName: " + type);
            if (doc.engine.Associations)
                DebugTrace(QString("Bidirecional: ") + (related ? "True" : "False"));
            // Begin comes before the fields, so a repeated element of a built-in type gets a data
            // set of its own that holds its value as a field.
            const Group group = Begin(IsDataSetNode(node), name, xpath, type, node.Attribute("abstract"), related);
            if (IsBuiltInType(type))
                CreateXsdField(name, type, JoinXPath(xpath, name), LarguraDoNo(node, type));
            else {
                const QString keptPrefix = nsPrefix;
                // Nested types do not replace a prefix already found; the outermost one stands for
                // the whole branch.
                if (nsPrefix.isEmpty())
                    nsPrefix = ExtractPrefix(type);
                TKitXmlSchema* kept = schema;
                ProcessSchemaNode(FindSchemaNode(type), name, JoinXPath(xpath, name));
                schema = kept;
                nsPrefix = keptPrefix;
            }
            End(group, name);
        } else if (const QString ref = node.Attribute("ref"); !ref.isEmpty()) {
            DebugTrace("RefName: " + ref);
            TKitXmlSchema* kept = schema;
            // The path goes on without a step for the ref itself, since the declared element adds
            // its own name.
            ProcessSchemaNode(FindSchemaNode(ref), {}, xpath);
            schema = kept;
        } else {
            const Group group = Begin(IsDataSetNode(node), name, xpath, {}, node.Attribute("abstract"));
            // An element with neither type nor content still gets a field, with an empty type
            // name.
            if (IsLeafNode(node))
                CreateXsdField(name, {}, JoinXPath(xpath, name));
            else
                for (const XmlNode& child : node.Children())
                    ProcessSchemaNode(child, name, JoinXPath(xpath, name));
            End(group, name);
        }
        // Runs after the element's content, with `schema` and `nsPrefix` back to the element's
        // own. A ref has no name and is skipped here, because the element that it names has
        // already been related by the inner call.
        if (!name.isEmpty() && doc.principal && !endParsing) {
            if (doc.NeedsNamespaceRelation(name)) {
                if (!schema->TargetNamespace().isEmpty())
                    doc.RelateNodeToNsPrefix(name, nsPrefix);
                doc.RelateXPathToNamespace(JoinXPath(xpath, name), schema->TargetNamespace());
            }
            // The principal data set is opened by End, so it is active once the start element has
            // been walked to its end.
            if (doc.principal->Active())
                endParsing = true;
        }
    }
};

TKitXsdDocument::TKitXsdDocument(TComponent* owner, const TKitXsdEngine& engine)
    : TComponent(owner),
      engine(engine),
      usedNamespaces(std::make_unique<TStringList>()),
      xmlSchemas(std::make_unique<TKitXmlSchemaList>(engine)),
      mapping(engine)
{}

TKitXsdDocument::~TKitXsdDocument() = default;

// Drops what a generation leaves behind but keeps the settings, such as the XSD file, the start
// node and the mapping. The schema list holds plain pointers, so it is emptied before the shares
// in `schemas` that keep those objects alive.
void TKitXsdDocument::ClearDataSets()
{
    dataSets.Clear();
    xmlSchemas->Clear();
    schemas.clear();
    log.clear();
    usedNamespaces->clear();
    nsPrefixes.clear();
    xpathsNamespaces.clear();
    principal = nullptr;
    gerados = false;
}

/// The data sets that a walk built, as plain values, and what else it left in the document. The schemas and the
/// mapping that it read are kept with it: a document that reads other ones walks again.
struct TKitXsdDocument::Planta {
    // Tells Construir how to tie a data set to its master: Detalhe goes through LinkTo, Associacao
    // through AssociateTo.
    enum class Ligacao { Nenhuma, Detalhe, Associacao };
    struct Campo {
        QString nome;
        /// As AddXsdField takes it: -1 for a wide text.
        int tamanho = 0;
        QString rotulo;
        // A copy of the field's schema data with its data set pointer cleared; `ligado` takes the
        // pointer's place.
        TKitXsdField dados{TKitXsdField::Kind::String};
        /// The data set that FDataSetLinkName names, by its place in the list; -1 for none.
        int ligado = -1;
    };
    struct Conjunto {
        QString nome, xpath, typeName, masterName, associationName;
        bool abstrato = false, associativo = false;
        Ligacao ligacao = Ligacao::Nenhuma;
        // The master's place in the list, or -1 for a data set without one.
        int mestre = -1;
        QString campoDoMestre;
        std::vector<Campo> campos;
    };

    std::vector<Conjunto> conjuntos;
    // Places of the data sets in the order in which the walk opened them.
    std::vector<int> abertura;
    int principal = -1;
    // Compared by pointer when a plan is looked up. Holding shares keeps the objects alive, so a
    // new schema cannot turn up at an old one's address and pass for it.
    std::vector<std::shared_ptr<TKitXmlSchema>> schemas;
    // Held for the same reason as the schemas: the comparison is by identity.
    std::shared_ptr<const void> mapeamento;
    QStringList usedNamespaces, nsPrefixes, log;
    QHash<QString, QString> xpathsNamespaces;
    QString startNode;
};

// The leak check of a sanitized build, when the program runs under one (null otherwise).
extern "C" void __lsan_ignore_object(const void*) __attribute__((weak));

// Looks a plan up when `nova` is null, giving null if there is none, and stores `nova` otherwise.
// Callers get a share, so a plan in use outlives its removal from the table.
std::shared_ptr<const TKitXsdDocument::Planta> TKitXsdDocument::PlantaGuardada(const QString& chave,
                                                                               std::shared_ptr<const Planta> nova)
{
    struct Plantas {
        QMutex trava;
        QHash<QString, std::shared_ptr<const Planta>> porChave;
    };
    // Never freed, like the schemas that the walks keep.
    static auto* const plantas = [] {
        auto* guardadas = new Plantas;
        if (__lsan_ignore_object)
            __lsan_ignore_object(guardadas);
        return guardadas;
    }();
    const QMutexLocker locked(&plantas->trava);
    if (!nova)
        return plantas->porChave.value(chave);
    // A test suite builds from many folders: keep a bounded number.
    if (plantas->porChave.size() >= 64 && !plantas->porChave.contains(chave))
        plantas->porChave.clear();
    // With 64 plans kept, a 65th key empties the table and then stands alone in it; replacing a
    // key already present empties nothing.
    plantas->porChave.insert(chave, nova);
    return nova;
}

// Copies the finished data sets into a plan that holds no pointer to them: references become
// places in the list. Null means that the result cannot be rebuilt faithfully, and the caller then
// keeps no plan.
std::shared_ptr<const TKitXsdDocument::Planta>
TKitXsdDocument::Gravar(const std::vector<TKitXsdClientDataSet*>& abertos) const
{
    QHash<const TKitXsdClientDataSet*, int> lugar;
    for (int i = 0; i < dataSets.Count(); ++i)
        lugar.insert(dataSets.GetItems(i), i);
    // Gives -1 for a null pointer and -2 for a data set that is not in the list. The tests for
    // less than -1 below turn the second case into a refusal.
    const auto lugarDe = [&](const TKitXsdClientDataSet* dataSet) { return dataSet ? lugar.value(dataSet, -2) : -1; };
    auto planta = std::make_shared<Planta>();
    for (const auto& dataSet : dataSets) {
        Planta::Conjunto conjunto{dataSet->Name,       dataSet->XPath,           dataSet->TypeName,
                                  dataSet->MasterName, dataSet->AssociationName, dataSet->Abstrato,
                                  dataSet->Associativo};
        if (dataSet->Master()) {
            conjunto.ligacao = Planta::Ligacao::Detalhe;
            conjunto.mestre = lugarDe(dataSet->Master());
        } else if (TDataSource* fonte = dataSet->MasterSource()) {
            conjunto.ligacao = Planta::Ligacao::Associacao;
            conjunto.mestre = lugarDe(dynamic_cast<const TKitXsdClientDataSet*>(fonte->DataSet()));
        }
        if (conjunto.mestre < -1)
            return nullptr;
        conjunto.campoDoMestre = dataSet->IndexFieldNames();
        for (const TField* field : dataSet->Fields()) {
            const TKitXsdField* xsd = XsdField(*field);
            // A field without schema data did not come from AddXsdField, which is what Construir
            // uses to make fields.
            if (!xsd)
                return nullptr;
            // A wide text is recorded as -1, the size from which AddXsdField makes it again.
            Planta::Campo campo{field->FieldName(), field->DataType() == FieldType::Memo ? -1 : field->Size(),
                                field->DisplayLabel, *xsd, lugarDe(xsd->FDataSetLinkName)};
            if (campo.ligado < -1)
                return nullptr;
            // The pointer leads to a data set of this document, which the plan may outlive.
            campo.dados.FDataSetLinkName = nullptr;
            conjunto.campos.push_back(std::move(campo));
        }
        planta->conjuntos.push_back(std::move(conjunto));
    }
    // A data set left closed was not built as the others are.
    if (static_cast<int>(abertos.size()) != dataSets.Count())
        return nullptr;
    for (const TKitXsdClientDataSet* dataSet : abertos)
        planta->abertura.push_back(lugarDe(dataSet));
    planta->principal = lugarDe(principal);
    planta->schemas = schemas;
    planta->mapeamento = mapping.Entries();
    planta->usedNamespaces = *usedNamespaces;
    planta->nsPrefixes = nsPrefixes;
    planta->log = log;
    planta->xpathsNamespaces = xpathsNamespaces;
    planta->startNode = StartNode;
    return planta;
}

// Rebuilds in this document what a walk would have built, without reading the schema. It expects
// the data sets to have been cleared, as CreateXsdDataSet does. Data sets come first, then links,
// then opening.
void TKitXsdDocument::Construir(const Planta& planta)
{
    std::vector<TKitXsdClientDataSet*> feitos;
    for (const Planta::Conjunto& conjunto : planta.conjuntos) {
        auto dataSet = std::make_unique<TKitXsdClientDataSet>(engine, conjunto.nome, conjunto.xpath);
        dataSet->TypeName = conjunto.typeName;
        dataSet->Abstrato = conjunto.abstrato;
        dataSet->AssociationName = conjunto.associationName;
        for (const Planta::Campo& campo : conjunto.campos) {
            TField& field = dataSet->AddXsdField(campo.nome, campo.dados.kind, campo.tamanho, {});
            // The recorded data replaces what AddXsdField set, which is why the path above can be
            // empty. The field gets its own copy, so documents built from one plan share none.
            field.Data = std::make_unique<TKitXsdField>(campo.dados);
            field.DisplayLabel = campo.rotulo;
        }
        feitos.push_back(dataSet.get());
        dataSets.Add(std::move(dataSet));
    }
    // Links wait for a second pass because a data set may point to one that stands later in the
    // list.
    for (size_t i = 0; i < feitos.size(); ++i) {
        const Planta::Conjunto& conjunto = planta.conjuntos[i];
        TKitXsdClientDataSet& dataSet = *feitos[i];
        for (const Planta::Campo& campo : conjunto.campos)
            if (campo.ligado >= 0)
                XsdField(dataSet[campo.nome])->FDataSetLinkName = feitos[campo.ligado];
        if (conjunto.ligacao == Planta::Ligacao::Detalhe)
            dataSet.LinkTo(*feitos[conjunto.mestre], conjunto.campoDoMestre);
        else if (conjunto.ligacao == Planta::Ligacao::Associacao)
            dataSet.AssociateTo(*feitos[conjunto.mestre], conjunto.campoDoMestre);
        // Written after the linking, so that the recorded values stand whatever LinkTo or
        // AssociateTo assigned.
        dataSet.MasterName = conjunto.masterName;
        dataSet.Associativo = conjunto.associativo;
    }
    // Opening comes last, once fields and links are in place, and in the walk's own order.
    for (const int aberto : planta.abertura)
        feitos[aberto]->Open();
    principal = planta.principal < 0 ? nullptr : feitos[planta.principal];
    *usedNamespaces = planta.usedNamespaces;
    nsPrefixes = planta.nsPrefixes;
    log = planta.log;
    xpathsNamespaces = planta.xpathsNamespaces;
    StartNode = planta.startNode;
}

// Builds the data sets for `aElementName`, replacing earlier ones. Settings such as the XSD file,
// start node and ignored paths must be in place before the call. On failure the document is left
// empty and the exception goes on to the caller.
void TKitXsdDocument::CreateXsdDataSet(const QString& aElementName)
{
    ClearDataSets();
    try {
        Walk walk{*this};
        for (const QString& ignorado : IgnoredXPaths)
            walk.ignored.insert(ignorado.toLower());
        elementName = aElementName;
        if (xsdFile.isEmpty())
            engine.Raise(Falha::Geral, "Arquivo XSD não configurado.");
        // LoadXsdFile passes over a missing file without a word, as suits an import, so the main
        // file is checked here. Without that, the schema list could be empty when its first item
        // is taken below.
        if (!FileExists(TKitGovUtils::ExpandPath(xsdFile)))
            engine.Raise(Falha::FileNotFound, "Arquivo de Schema XML não encontrado");
        LoadXsdFile(xsdFile);
        if (StartNode.isEmpty())
            StartNode = aElementName;
        if (engine.FieldNamesSection && FieldNamesSection.isEmpty())
            FieldNamesSection = aElementName;
        // LoadXsdFile adds a file before the ones it refers to, so the first item is the main
        // schema.
        walk.schema = xmlSchemas->GetItems(0);

        // The start node may lie at any depth in any of the loaded schemas. Without this check a
        // wrong name would end in a walk that makes no data set and reports nothing.
        if (StartNode != aElementName && std::ranges::none_of(*xmlSchemas, [&](TKitXmlSchema* schema) {
                return schema->SelectSingleNode("/xsd:schema//xsd:element[@name='" + StartNode + "']");
            }))
            engine.Raise(Falha::StartNodeNotFound,
                         QString("Nó de início \"%1\" não encontrado no Schema XML").arg(StartNode));
        walk.startNode = StartNode;
        walk.AddLogLine("HISTÓRICO DE GERAÇÃO DO DATASET:\r");

        const XmlNode element = walk.schema->Declaration("element", aElementName);
        if (!element)
            engine.Raise(Falha::Geral,
                         QString("Nome do elemento \"%1\" não encontrado no Schema XML").arg(aElementName));

        // Walking the schemas is most of the work, and gives the same data sets every time for the same schemas,
        // mapping and settings: a walk is kept and built again, unless a handler may add to what it builds.
        const bool guardavel = !OnBeforeCreateNewDataSet;
        // Holds the settings that shape a walk, with the engine told apart by its address. It is
        // made before the walk, which changes StartNode. Schemas and mapping are not part of it;
        // they are compared with the plan found.
        const QString chave = QStringList{QString::number(reinterpret_cast<quintptr>(&engine)),
                                          xsdFile,
                                          aElementName,
                                          StartNode,
                                          FieldNamesSection,
                                          IgnoredXPaths.join('\n'),
                                          QString::number(DebugMode),
                                          QString::number(UseFieldLength)}
                                  .join('|');
        // An edited schema file comes back from SchemaLido as a new object, so the comparison
        // fails and the document walks again. The schemas must therefore be loaded before this
        // point, even when a plan serves.
        if (guardavel)
            if (const std::shared_ptr<const Planta> planta = PlantaGuardada(chave);
                planta && planta->schemas == schemas && planta->mapeamento == mapping.Entries()) {
                Construir(*planta);
                gerados = true;
                return;
            }

        walk.ProcessSchemaNode(element, {}, {});
        // Empty once the walk has reached the node, so the next call starts from its own element
        // unless StartNode is set again.
        StartNode = walk.startNode;
        walk.AddLogLine("\rNAMESPACES USADOS:\r");
        walk.AddLogLine(usedNamespaces->Text());
        walk.AddLogLine("\rNAMESPACES DOS NODES:\r");
        for (auto it = xpathsNamespaces.cbegin(); it != xpathsNamespaces.cend(); ++it)
            walk.AddLogLine(it.key() + '=' + it.value());
        if (guardavel)
            if (std::shared_ptr<const Planta> planta = Gravar(walk.opened))
                PlantaGuardada(chave, std::move(planta));
    } catch (...) {
        // A partly built set of data sets must not stay behind, since walks fill the document in
        // place.
        ClearDataSets();
        throw;
    }
    gerados = true;
}

namespace {

/// A schema file is read once for each engine and namespace that it takes, until the file changes: the engines build
/// their data sets from the same package again and again, and building them only reads the schemas.
std::shared_ptr<TKitXmlSchema> SchemaLido(const TKitXsdEngine& engine, const QString& arquivo, const QString& curto,
                                          const QString& includerNamespace)
{
    struct Lido {
        QString texto;
        std::shared_ptr<TKitXmlSchema> schema;
    };
    static QMutex trava;
    // Never freed, so that no document outlives the XML library at the program's end. A library that is unloaded
    // leaves its copy behind, which the leak check is told to expect.
    static auto* const lidos = [] {
        auto* cache = new QHash<QString, Lido>;
        if (__lsan_ignore_object)
            __lsan_ignore_object(cache);
        return cache;
    }();

    // The text is fetched on each call and compared with the one parsed, which is how a changed
    // file is noticed.
    const QString texto = TKitGovUtils::LoadFromFileCached(arquivo);
    // The including namespace is part of the key because AdoptNamespace is applied to the parsed
    // schema: one file included from two namespaces needs two objects.
    const QString chave = QString::number(reinterpret_cast<quintptr>(&engine)) + '|' + includerNamespace + '|' +
                          QFileInfo(arquivo).absoluteFilePath();
    // Held during parsing too, so two threads that want the same file do not both parse it, and
    // the reference into the table stays valid.
    const QMutexLocker locked(&trava);
    Lido& lido = (*lidos)[chave];
    // An entry whose parsing threw has no schema yet and is tried again on the next call.
    if (!lido.schema || lido.texto != texto) {
        auto schema = std::make_shared<TKitXmlSchema>(engine);
        schema->SetXml(texto);
        schema->XmlSchemaName = curto;
        schema->AdoptNamespace(includerNamespace);
        // Documents that still use the former schema hold their own share of it, so replacing the
        // entry does not disturb them.
        lido = {texto, std::move(schema)};
    }
    return lido.schema;
}

} // namespace

// Loads a schema and, recursively, those that it imports or includes. `includerNamespace` is given
// for an include; it is empty for an import and for the main file.
void TKitXsdDocument::LoadXsdFile(const QString& fileName, const QString& includerNamespace)
{
    // "..\tipos\comum.xsd" becomes "comum.xsd", the name by which loaded schemas are recognised.
    const QString curto = ExtractFileName(QString(fileName).replace('\\', '/'));
    // Stops schemas that refer to each other in a circle; it works because a schema is added to
    // the list before its references are followed.
    if (std::ranges::any_of(*xmlSchemas, [&](TKitXmlSchema* schema) { return schema->XmlSchemaName == curto; }))
        return;
    const QString resolvido = TKitGovUtils::ExpandPath(fileName);
    if (!FileExists(resolvido))
        return;
    std::shared_ptr<TKitXmlSchema> schema = SchemaLido(engine, resolvido, curto, includerNamespace);
    xmlSchemas->Add(schema.get());
    // Taken before the move below. The object stays alive through the share in `schemas`.
    TKitXmlSchema& carregado = *schema;
    schemas.push_back(std::move(schema));
    // Imports are loaded before includes. The order counts, as FindSchemaNode searches the list
    // from front to back and takes the first match.
    for (const bool include : {false, true}) {
        carregado.SelectNodes(include ? "xsd:schema/xsd:include" : "xsd:schema/xsd:import");
        const std::vector<XmlNode> referencias = carregado.SelectedNodes;
        for (const XmlNode& referencia : referencias) {
            const QString local = referencia.Attribute("schemaLocation");
            // Only schemas of the same folder tree are read: a schema names no place on the network for us to go.
            if (!local.isEmpty() && !local.contains(':'))
                LoadXsdFile(ExtractFilePath(resolvido) + local, include ? carregado.TargetNamespace() : QString());
        }
    }
}

// With qualified element forms the answer is yes for any name. Otherwise just elements declared at
// the top level of the main schema belong to its namespace, as XML Schema leaves local ones
// without.
bool TKitXsdDocument::NeedsNamespaceRelation(const QString& name) const
{
    const TKitXmlSchema* primeiro = xmlSchemas->GetItems(0);
    return primeiro->ElementFormDefault() == fdtQualified || primeiro->Declaration("element", name);
}

TKitXsdClientDataSet* TKitXsdDocument::GetDataSetByName(const QString& aName) const
{
    return dataSets.GetDataSetByName(aName);
}

TKitXsdClientDataSet* TKitXsdDocument::GetDataSetByXPath(const QString& aXPath) const
{
    // Case is ignored and the first match wins. An empty path finds the principal data set, which
    // is first in the list, although associative ones have an empty path too.
    for (const auto& dataSet : dataSets)
        if (SameText(dataSet->XPath, aXPath))
            return dataSet.get();
    return nullptr;
}

// An exact, case-sensitive lookup; empty for a path that no namespace was related to.
QString TKitXsdDocument::GetXPathNamespace(const QString& aXPath) const
{
    return xpathsNamespaces.value(aXPath);
}

QString TKitXsdDocument::GetXPathNodePrefix(const QString& aXPath, bool blankIfDefault) const
{
    const QString ns = GetXPathNamespace(aXPath);
    if (ns.isEmpty())
        return {};
    // The declaration's form is cut down to the bare prefix: "xmlns:tc" loses "xmlns" and then the
    // colon, and "tc:" is returned. A plain "xmlns" leaves nothing, which means the default
    // namespace: "default:" or, if the caller asks, an empty text.
    QString prefixo = xmlSchemas->GetItems(0)->PrefixOfNamespace(ns);
    prefixo.remove(prefixo.indexOf("xmlns"), 5);
    if (const qsizetype dois = prefixo.indexOf(':'); dois >= 0)
        prefixo.remove(dois, 1);
    if (!prefixo.isEmpty())
        return prefixo + ':';
    return blankIfDefault ? QString() : "default:";
}

void TKitXsdDocument::RelateNodeToNsPrefix(const QString& aNodeName, const QString& aNsPrefix)
{
    // An empty prefix is stored as "default:" and "tc" as "tc:", the same forms that
    // GetXPathNodePrefix gives.
    nsPrefixes.SetValue(aNodeName, (aNsPrefix.isEmpty() ? "default" : aNsPrefix) + ':');
}

void TKitXsdDocument::RelateXPathToNamespace(const QString& aXPath, const QString& aNamespace)
{
    // An empty namespace withdraws a relation made earlier for the same path.
    if (aNamespace.isEmpty()) {
        xpathsNamespaces.remove(aXPath);
        return;
    }
    xpathsNamespaces.insert(aXPath, aNamespace);
    // The URI is stored within quotes, the way an attribute's value is written in XML.
    usedNamespaces->SetValue(xmlSchemas->GetItems(0)->PrefixOfNamespace(aNamespace), '"' + aNamespace + '"');
}

void TKitXsdDocument::SetXsdFile(const QString& name)
{
    // A temporary list serves just to resolve the name. Nothing is read here: the schema is loaded
    // by CreateXsdDataSet.
    const QString resolvido = TKitXmlSchemaList(engine).CheckFile(name);
    if (resolvido != xsdFile)
        xsdFile = resolvido;
}

void TKitXsdDocument::SetMappingFileName(const QString& name)
{
    const QString resolvido = TKitXmlSchemaList(engine).CheckFile(name);
    // Setting the same file again does not read it again. Unlike the XSD file, a new mapping is
    // loaded at once.
    if (resolvido == mappingFileName)
        return;
    mappingFileName = resolvido;
    mapping.LoadMapping(resolvido);
}

QString TKitXsdDocument::RootAttributesText() const
{
    // Quotes are removed throughout: versao="1.00" and Id="a" give versao=1.00;Id=a.
    return RootAttributes.join(';').trimmed().remove('"');
}
