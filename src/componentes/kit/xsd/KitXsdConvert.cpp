/*
 * Moves data between text and the data sets of an XSD document: records into one XML text, and a
 * TX2 or XML text into records. Writing walks the principal set and follows its link fields into
 * other sets, remembering the elements made so that values of one record meet under the same
 * parent. In TX2 a command line picks a set and the field lines after it fill its record; in XML
 * an element that a set stands for opens a record. The readers need the sets and their text in
 * place before PopulaDataSet is called.
 */
#include "componentes/kit/xsd/KitXsdConvert.h"

#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QSet>

#include <algorithm>

#include <optional>

namespace {

using Falha = TKitXsdEngine::Falha;

// Takes back one level of escaping where a text that already held entities was escaped again:
// &amp;quot; becomes &quot;. The ampersand pair has to come last. That way &amp;amp;lt; ends as
// &amp;lt;, while replacing it first would let the lt pair reduce it further to &lt;.
QString MendDoubleEntities(QString texto)
{
    for (const auto& [de, para] : {std::pair{"&amp;apos;", "&apos;"},
                                   {"&amp;quot;", "&quot;"},
                                   {"&amp;lt;", "&lt;"},
                                   {"&amp;gt;", "&gt;"},
                                   {"&amp;amp;", "&amp;"}})
        texto.replace(de, para);
    return texto;
}

} // namespace

/// The elements of a document being written, each found by the element above it and its step, the name with the
/// record's number where the group repeats: a later value of the same element looks it up so. The table holds a
/// hash's upper half and a place, so that a search reads a step only when the hashes agree and growing it reads none.
class WrittenElements {
public:
    static constexpr qsizetype Top = -1;

    /// The element reached from `above` (an element's place, or Top) by `step`, or -1.
    qsizetype Find(qsizetype above, const QString& step) const
    {
        if (table.empty())
            return -1;
        // The table's size is a power of two, so the mask wraps the running slot at the end. At
        // least half of the entries are zero, so the search is sure to meet an empty one and stop.
        const quint64 tag = Tag(above, step), mask = table.size() - 1;
        for (quint64 slot = tag >> 32;; ++slot) {
            const quint64 entry = table[slot & mask];
            if (entry == 0)
                return -1;
            // The lower half holds the place plus one, 1 for the first element, so that a used
            // entry is never zero even when its hash is.
            const qsizetype place = static_cast<qsizetype>(entry & 0xFFFFFFFF) - 1;
            if ((entry & ~quint64(0xFFFFFFFF)) == tag && made[place].above == above && Step(place) == step)
                return place;
        }
    }

    /// Keeps an element that `Find` does not know, and gives its place.
    qsizetype Add(qsizetype above, const QString& step, XmlNode node)
    {
        const quint64 tag = Tag(above, step);
        made.push_back({std::move(node), above, steps.size(), step.size()});
        steps += step;
        // Keeps the table at most half full: it gets 64 entries with the first element and 128
        // with the 33rd. Old entries are placed again by the hash that they carry; the new one
        // follows after the loop, as the old table does not hold it.
        if (made.size() * 2 > table.size()) {
            std::vector<quint64> old =
                std::exchange(table, std::vector<quint64>(std::max<size_t>(64, table.size() * 2)));
            for (const quint64 entry : old)
                if (entry != 0)
                    Put(entry);
        }
        Put(tag | static_cast<quint64>(made.size()));
        return std::ssize(made) - 1;
    }

    // The reference holds only until the next Add, which may move the vector, so GenerateFieldNode
    // copies the node before it goes on.
    const XmlNode& Node(qsizetype place) const { return made[place].node; }

private:
    struct Made {
        XmlNode node;
        qsizetype above;
        /// Where its step lies in `steps`.
        qsizetype start, size;
    };

    QStringView Step(qsizetype place) const { return QStringView(steps).sliced(made[place].start, made[place].size); }

    // The parent's place seeds the hash, so that the same step under different parents, such as
    // prod under det[1] and det[2], does not pile up on one slot. The hash is folded to 32 bits
    // and shifted up, leaving the lower half for the place.
    static quint64 Tag(qsizetype above, const QString& step)
    {
        const size_t hash = qHash(step, static_cast<size_t>(above));
        return static_cast<quint64>(static_cast<quint32>(hash ^ (hash >> 32))) << 32;
    }

    void Put(quint64 entry)
    {
        const quint64 mask = table.size() - 1;
        quint64 slot = entry >> 32;
        while (table[slot & mask] != 0)
            ++slot;
        table[slot & mask] = entry;
    }

    std::vector<Made> made;
    /// The steps of all the elements, one after another: a document of many records frees them at once.
    QString steps;
    std::vector<quint64> table;
};

/// Writes the data sets' records into one document. Every element that it makes is kept, so that a later value of the
/// same element finds it and writing stays linear in the records.
struct TKitConvertFactory::Writer {
    TKitConvertFactory& factory;
    TKitXsdDocument& document;
    XmlNode root;
    WrittenElements elements;
    /// The group whose record a related group, which follows no master, is being written under.
    QHash<const TKitXsdClientDataSet*, const TKitXsdClientDataSet*> writtenUnder;
    /// The group that each link leads to, sought among all the groups once for the document, not for each record.
    QHash<const TKitXsdField*, TKitXsdClientDataSet*> linked;

    TKitXsdClientDataSet* Linked(const TKitXsdField& link)
    {
        // The link's XPath must not be empty, which GenerateDataSetXML checks first. A link that
        // leads to no set is remembered as null and raises an error there.
        auto found = linked.constFind(&link);
        if (found == linked.cend())
            found = linked.insert(&link, document.GetDataSetByXPath(link.XPath.back()));
        return *found;
    }

    // Gives the group's path with the numbers of the current records. For NFe/det at record 2 and
    // its detail NFe/det/prod at record 3, NFe/det/prod[3] loses the master's path and is put
    // after NFe/det[2], which gives NFe/det[2]/prod[3]. The result depends on where the sets stand
    // now, so it is asked for while the record is being written.
    QString RecordPath(const TKitXsdClientDataSet& dataSet) const
    {
        if (dataSet.XPath.isEmpty())
            return {};
        QString path = QString("%1[%2]").arg(dataSet.XPath).arg(dataSet.RecNo());
        const TKitXsdClientDataSet* master = dataSet.Master() ? dataSet.Master() : writtenUnder.value(&dataSet);
        if (master && !master->XPath.isEmpty())
            path = RecordPath(*master) + path.remove(master->XPath);
        return path;
    }

    /// The records of `target` that the associative data set relates to the current record of `dataSet`; none when
    /// the two are not related that way.
    std::optional<QSet<qint64>> RelatedRecords(const TKitXsdClientDataSet& dataSet,
                                               const TKitXsdClientDataSet& target) const
    {
        // No key set and an empty one mean different things to GenerateRelatedXML: without one the
        // target is written unfiltered, with an empty one none of its records passes.
        if (target.AssociationName.isEmpty())
            return std::nullopt;
        TKitXsdClientDataSet* associative = document.GetDataSetByName(target.AssociationName);
        if (!associative || !associative->Associativo || associative->MasterName == target.Name)
            return std::nullopt;
        const TKitXsdEngine& engine = document.Engine();
        try {
            QSet<qint64> keys;
            const qint64 current = dataSet[engine.HandleName].AsInteger();
            const KeptPosition kept(*associative);
            // The associative set has a handle column for each side, named by the prefix and the
            // set's name. Of the pairs 1-5, 1-7 and 2-5, a current handle of 1 gives the keys 5
            // and 7.
            TField& holder = (*associative)[engine.MasterHandlePrefix + dataSet.Name];
            TField& related = (*associative)[engine.MasterHandlePrefix + target.Name];
            for (associative->First(); !associative->Eof(); associative->Next())
                if (holder.AsInteger() == current)
                    keys.insert(related.AsInteger());
            return keys;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
            engine.Raise(Falha::Geral, "Erro ao filtrar associação bidirecional");
        }
    }

    /// Writes the records of a group below the current record of `dataSet`.
    void GenerateRelatedXML(TKitXsdClientDataSet& dataSet, TKitXsdClientDataSet* target, const QString& fromName)
    {
        const std::optional<QSet<qint64>> keys = target ? RelatedRecords(dataSet, *target) : std::nullopt;
        if (!keys) {
            GenerateDataSetXML(target, fromName);
            return;
        }
        const QString handle = document.Engine().HandleName;
        TField& key = (*target)[handle];
        // The filter refers to keys and key, which live only in this call, so it must be taken off
        // on both ways out, after an exception as well.
        target->OnFilterRecord = [&](bool& accept) { accept = keys->contains(key.AsInteger()); };
        target->SetFiltered(true);
        // RecordPath looks this up: a target without a master has no other tie to the record that
        // it is written under.
        writtenUnder.insert(target, &dataSet);
        try {
            GenerateDataSetXML(target, fromName);
        } catch (...) {
            target->SetFiltered(false);
            target->OnFilterRecord = nullptr;
            writtenUnder.remove(target);
            throw;
        }
        target->SetFiltered(false);
        target->OnFilterRecord = nullptr;
        writtenUnder.remove(target);
    }

    void ChooseFieldXPath(TField& field, int& index) const
    {
        // Without a handler the index stays at the caller's 0, which is accepted only while the
        // field has no second path. A handler is asked even for a single path. With two paths, 0
        // and 1 pass, -1 means none chosen and 2 does not exist.
        const QStringList& paths = XsdField(field)->XPath;
        if (!document.OnBeforeGenerateNode) {
            if (paths.size() > 1)
                factory.Raise(QString("Campo \"%1\" possui mais de um XPath.").arg(field.FieldName()));
            return;
        }
        document.OnBeforeGenerateNode(field, index);
        if (index == -1)
            factory.Raise(QString("XPath não escolhido para o campo \"%1\".").arg(field.FieldName()));
        if (index < 0 || index >= paths.size())
            factory.Raise(QString("XPath escolhido para o campo \"%1\" inexistente.").arg(field.FieldName()));
    }

    void PrepareRecord(TKitXsdClientDataSet& dataSet) const
    {
        if (document.OnBeforeReadRecord) {
            document.OnBeforeReadRecord(dataSet);
            return;
        }
        for (TField* field : dataSet.Fields())
            if (TKitXsdField* xsd = XsdField(*field); xsd && !IsHandleField(*field) && !IsLinkField(*field))
                xsd->GenerateFieldInXML = true;
    }

    /// `fromName` names the group that it is written under, when the two hold each other.
    void GenerateDataSetXML(TKitXsdClientDataSet* dataSet, const QString& fromName = {})
    {
        if (!dataSet)
            factory.Raise("DataSet deve estar instanciado.");
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            PrepareRecord(*dataSet);
            // The order of the fields decides the order in the document, because a link's records
            // are written at the point where its field stands.
            for (TField* field : dataSet->Fields()) {
                TKitXsdField* xsd = XsdField(*field);
                if (!xsd || xsd->kind == TKitXsdField::Kind::Handle)
                    continue;
                if (xsd->XPath.isEmpty())
                    factory.Raise(QString("XPath para o campo \"%1\" está vazio.").arg(field->FieldName()));
                if (xsd->kind == TKitXsdField::Kind::Link) {
                    // Not back along a relation of two groups that hold each other.
                    if (xsd->Bidirecional && field->DisplayLabel == fromName)
                        continue;
                    // A two-way link passes the name of its own set: when A writes B, B gets A as
                    // fromName and skips its link labelled A, so the walk does not turn back. A
                    // one-way link hands on the name that it was given.
                    GenerateRelatedXML(*dataSet, Linked(*xsd), xsd->Bidirecional ? dataSet->Name : fromName);
                } else if (xsd->GenerateFieldInXML) {
                    int index = 0;
                    ChooseFieldXPath(*field, index);
                    GenerateFieldNode(dataSet->XPath, xsd->XPath[index], *dataSet, *field);
                }
            }
        }
    }

    void GenerateFieldNode(const QString& dataSetPath, QString fieldPath, const TKitXsdClientDataSet& dataSet,
                           const TField& field)
    {
        QString value = field.AsString();
        bool cdata = false;
        if (document.Engine().CData) {
            // A CDATA section holds its text as it stands: quotes turned into entities there would be read back as
            // the entities' own characters, so only a typed value has them replaced.
            cdata = value.startsWith("<![CDATA[") && value.endsWith("]]>");
            // The marks are cut off, 9 characters in front and 3 behind, because InsertCData gets
            // the bare text. The ampersands of the entities put in for quotes are escaped again on
            // writing, which GeraXMLEnvio undoes in the finished text.
            if (cdata)
                value = value.mid(9).chopped(3);
            else
                value.replace('"', "&quot;").replace('\'', "&#39;");
        }
        // Two paths run side by side from here: steps with record numbers, to tell the elements of
        // different records apart, and names without them, to name elements and find their
        // namespace. For record 2 of NFe/det and the field NFe/det/prod/cProd, the steps are NFe,
        // det[2], prod, cProd and the names NFe, det, prod, cProd.
        QString indexed = fieldPath;
        if (!dataSetPath.isEmpty()) {
            fieldPath.remove(dataSetPath);
            indexed = RecordPath(dataSet) + fieldPath;
        }
        const QStringList steps = indexed.split('/');
        const QStringList names = (dataSetPath + fieldPath).split('/');
        QString namePath;
        qsizetype named = 0;
        XmlNode parent = root;
        qsizetype at = WrittenElements::Top;
        // Below an element made by this value nothing has been written yet.
        bool made = false;
        for (qsizetype i = 0; i < steps.size() && i < names.size(); ++i) {
            const QString& name = names[i];
            if (!parent)
                factory.Raise("Erro desconhecido na geração do XML");
            if (name.startsWith('@')) {
                // An attribute ends the path. The first value stays; a later one for the same
                // attribute is dropped.
                if (!parent.AttributeNode(name.mid(1)))
                    parent.SetAttribute(name.mid(1), value);
                return;
            }
            // An empty step leads to the element that the path is at.
            if (steps[i].isEmpty() && i > 0)
                continue;
            // This is how cProd and xProd of one record end up in the same prod, made by whichever
            // is written first.
            if (const qsizetype found = made ? -1 : elements.Find(at, steps[i]); found >= 0) {
                at = found;
                parent = elements.Node(at);
                continue;
            }
            // The plain path is put together only when an element has to be made. The counter
            // remembers how far it has come, so steps passed through found elements are caught up
            // here.
            for (; named <= i; ++named)
                namePath = JoinXPath(namePath, names[named]);
            const QString ns = document.GetXPathNamespace(namePath);
            QString elementName = name;
            if (document.UseNamespacePrefixes && document.DsPrincipal())
                elementName.prepend(document.GetXPathNodePrefix(namePath, true));
            parent = parent.Insert(elementName, ns);
            if (i == steps.size() - 1) {
                if (cdata)
                    parent.InsertCData(value);
                else
                    parent.InsertText(value);
            }
            // The prefix ends in a colon, ready to stand before a name, so ds: is declared as ds.
            // The declaration goes to the root, where it covers the elements below.
            if (document.UseNamespacePrefixes && !ns.isEmpty()) {
                const QString prefix = document.GetXPathNodePrefix(namePath, true);
                if (!prefix.isEmpty())
                    root.DeclareNamespace(prefix.chopped(1), ns);
            }
            at = elements.Add(at, steps[i], parent);
            made = true;
        }
    }
};

TKitConvertFactory::TKitConvertFactory(TKitXsdDocument& aCustomXsdDataset) : document(aCustomXsdDataset) {}

TKitConvertFactory::~TKitConvertFactory() = default;

std::unique_ptr<TKitConvertFactory> TKitConvertFactory::GetActionFactory(TKitFileType aType, TKitXsdDocument& document)
{
    switch (aType) {
    case ftTx2:
        return std::make_unique<TKitConvertTx2ToDataSet>(document);
    case ftXml:
        return std::make_unique<TKitConvertXMLToDataSet>(document);
    case ftRec:
        break;
    }
    return nullptr;
}

void TKitConvertFactory::Raise(const QString& message) const
{
    document.Engine().Raise(Falha::Geral, message);
}

// An empty name checks only that sets were generated and that the list holds some. Otherwise a
// set's name or XPath will do. An unknown one passes when the document ignores unknown elements,
// so the caller must still be ready to find no set.
void TKitConvertFactory::CheckDataSetList(const QString& name) const
{
    if (!document.DataSetsGerados())
        Raise("Datasets não foram gerados.");
    if (document.DataSetList().Count() == 0)
        Raise("Não há datasets na lista.");
    if (!name.isEmpty() && !document.GetDataSetByName(name) && !document.GetDataSetByXPath(name) &&
        !document.IgnoreUnknownElements)
        Raise(QString("DataSet \"%1\" não encontrado na lista.").arg(name));
}

QString TKitConvertFactory::GeraXMLEnvio()
{
    CheckDataSetList({});
    TKitXsdClientDataSet* principal = document.DsPrincipal();
    const QString rootName = principal->Name;
    const QString ns = document.GetXPathNamespace(rootName);
    QString prefix;
    QString declaration;
    if (document.UseNamespacePrefixes && !ns.isEmpty()) {
        prefix = document.GetXPathNodePrefix(rootName, true);
        declaration = ' ' + document.XmlSchemas().GetItems(0)->PrefixOfNamespace(ns) + "=\"" + ns + '"';
    } else if (!ns.isEmpty())
        declaration = " xmlns=\"" + ns + '"';

    TKitXPath xml;
    xml.SetXml(QString("<%1%2%3/>").arg(prefix, rootName, declaration));
    Writer writer{*this, document, xml.RootNode(), {}};
    // The root is registered under its plain name, without a record number, so that paths
    // beginning with it lead to this element instead of making another.
    writer.elements.Add(WrittenElements::Top, rootName, writer.root);
    for (const QString& line : document.RootAttributes) {
        const qsizetype igual = line.indexOf('=');
        if (igual < 0)
            continue;
        const QString name = line.left(igual).trimmed();
        const QString value = line.mid(igual + 1).remove('"');
        if (name == "xmlns" || name.startsWith("xmlns:"))
            writer.root.DeclareNamespace(name.mid(6), value);
        else
            writer.root.SetAttribute(name, value);
    }
    {
        const KeptPosition kept(*principal);
        writer.GenerateDataSetXML(principal);
    }
    // The mending works on the finished text, after the ampersands were escaped. With CData on, an
    // apostrophe went in as &#39;, stands here as &amp;#39; and leaves as &apos;.
    QString result = MendDoubleEntities(document.XMLHeader + xml.Xml());
    if (document.Engine().CData)
        result.replace("&amp;#39;", "&apos;");
    return result;
}

TKitConvertTx2ToDataSet::TKitConvertTx2ToDataSet(TKitXsdDocument& document)
    : TKitConvertFactory(document), mapping(document.Engine())
{
    ReadMappingLists();
}

void TKitConvertTx2ToDataSet::ReadMappingLists()
{
    if (document.MappingFileName().isEmpty())
        return;
    mapping.LoadMapping(document.MappingFileName());
    QStringList lines;
    mapping.ReadSectionValues("comandos", lines);
    comandos.clear();
    for (const QString& line : lines)
        comandos << line.toLower();
    if (document.DsPrincipal()) {
        mapping.ReadSectionValues(document.DsPrincipal()->Name, lines);
        campos.clear();
        for (const QString& line : lines)
            campos << line.toLower();
    }
}

void TKitConvertTx2ToDataSet::SetFileName(const QString& name)
{
    TKitConvertFactory::SetFileName(name);
    // Emptied before the file is looked for, so that after a failure no lines of a former file are
    // left to convert.
    linhas.clear();
    if (!FileExists(name))
        Raise(QString("Arquivo %1 não encontrado").arg(name));
    linhas = SplitLines(ReadTextFile(name, Encoding::Detect));
}

void TKitConvertTx2ToDataSet::SetFileContent(const QString& text)
{
    TKitConvertFactory::SetFileContent(text);
    linhas = SplitLines(text);
}

void TKitConvertTx2ToDataSet::PopulaDataSet()
{
    if (linhas.isEmpty())
        Raise("Arquivo Tx2 não atribuído.");
    if (document.MappingFileName().isEmpty())
        Raise("Arquivo de mapeamento não atribuído.");

    // Gives the command's position in the mapping, negative for any other line. Lines ahead of the
    // first command are skipped without a check.
    const auto comando = [this](const QString& line) { return comandos.IndexOfValue(line.trimmed()); };
    qsizetype primeira = 0;
    while (primeira < linhas.size() && comando(linhas[primeira]) < 0)
        ++primeira;
    // A text in which no command of the mapping stands would convert into an empty document as if it were one.
    if (primeira == linhas.size())
        document.Engine().Raise(Falha::Tx2EmptyParent,
                                "Erro ao carregar o arquivo Tx2: \r\nNenhum comando do arquivo de mapeamento foi "
                                "encontrado no texto TX2.");

    int atual = -1;
    bool grupoDesconhecido = false;
    for (qsizetype numero = primeira; numero < linhas.size(); ++numero) {
        const QString& line = linhas[numero];
        if (line.trimmed().isEmpty())
            continue;
        try {
            if (const int indice = comando(line); indice >= 0) {
                atual = ExecuteCommand(indice);
                // A group that no data set has was allowed: its fields are passed over with it.
                grupoDesconhecido = atual < 0;
                continue;
            }
            if (grupoDesconhecido)
                continue;
            // The line cProd=12 gives the key cprod. The mapping decides only whether the name is
            // known; SetFieldValue then finds the field by the name as the line has it.
            const qsizetype igual = line.indexOf('=');
            const QString key = (igual < 0 ? QString() : line.left(igual)).trimmed().toLower();
            if (campos.IndexOfName(key) < 0) {
                if (document.IgnoreUnknownElements)
                    continue;
                Raise(document.Engine().LinhaInvalida.arg(line).arg(numero + 1));
            }
            if (atual < 0)
                Raise("Campo não pode ser gravado sem atribuir um comando antes.");
            SetFieldValue(atual, line);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& error) {
            // Only the engine's own errors get the TX2 heading. Either way the first error ends
            // the loading, and nothing here takes back the records already filled.
            if (!document.Engine().IsXsdError(error))
                throw;
            document.Engine().Raise(Falha::Tx2EmptyParent, "Erro ao carregar o arquivo Tx2: \r\n" + error.Message());
        }
    }
}

// For det.insert the group is det and the action insert. An action other than insert or post
// changes no data but still makes the set the target of the lines that follow. Gives the set's
// index in the list, or -1 for a group that no set has, where unknown elements are ignored.
int TKitConvertTx2ToDataSet::ExecuteCommand(int index)
{
    const QString name = comandos.NameAt(index);
    const QString group = name.section('.', 0, 0);
    const QString action = QString(name).remove(group + '.');
    CheckDataSetList(group);
    TKitXsdDatasetList& list = document.DataSetList();
    for (int i = 0; i < list.Count(); ++i) {
        TKitXsdClientDataSet* dataSet = list.GetItems(i);
        if (!SameText(dataSet->Name, group) && !SameText(dataSet->XPath, group))
            continue;
        if (action == "insert")
            dataSet->Append();
        else if (action == "post")
            dataSet->Post();
        return i;
    }
    return -1;
}

bool TKitConvertTx2ToDataSet::SetFieldValue(int dataSetIndex, const QString& line)
{
    CheckDataSetList({});
    const qsizetype igual = line.indexOf('=');
    const QString name = line.left(igual).trimmed();
    // The value is all that follows the first "=", even where it holds the field's own name and "=" again.
    const QString value = line.mid(igual + 1);
    TKitXsdClientDataSet* dataSet = document.DataSetList().GetItems(dataSetIndex);
    TField* field = dataSet->FindField(name);
    if (!field)
        Raise(document.Engine().CampoNaoEncontrado.contains("%3")
                  ? document.Engine().CampoNaoEncontrado.arg(name, dataSet->Name, dataSet->XPath)
                  : document.Engine().CampoNaoEncontrado.arg(name, dataSet->Name));
    if (!dataSet->Editing())
        dataSet->Edit();
    *field = value;
    return true;
}

TKitConvertXMLToDataSet::TKitConvertXMLToDataSet(TKitXsdDocument& document) : TKitConvertFactory(document) {}

void TKitConvertXMLToDataSet::SetFileName(const QString& name)
{
    TKitConvertFactory::SetFileName(name);
    if (!name.isEmpty())
        xml.SetXml(TKitGovUtils::LoadFromFile(name));
}

void TKitConvertXMLToDataSet::SetFileContent(const QString& text)
{
    TKitConvertFactory::SetFileContent(text);
    xml.SetXml(text);
}

void TKitConvertXMLToDataSet::PopulaDataSet()
{
    if (document.DataSetList().Count() == 0)
        Raise("Dataset ainda não foi criado");
    const XmlNode root = xml.RootNode();
    if (!root || root.Kind() != XmlKind::Element)
        Raise("XML está vazio.");
    if (root.LocalName() != document.DsPrincipal()->Name)
        document.Engine().Raise(Falha::EmptyParent,
                                "Estrutura do XML não corresponde à estrutura da lista de datasets gerada");
    // ReadNode puts the former set back only when it ends normally, so a reading broken off by an
    // exception may have left one here.
    dsAtual = nullptr;
    ReadNode(root, root.LocalName());
}

// A set with an XPath is matched by the whole path, which keeps equal names in different groups
// apart. Null means that no set stands for the element.
TKitXsdClientDataSet* TKitConvertXMLToDataSet::FindDataSetForNode(const QString& name, const QString& path) const
{
    for (const auto& dataSet : document.DataSetList())
        if (dataSet->XPath.isEmpty() ? dataSet->Name == name : dataSet->XPath == path)
            return dataSet.get();
    return nullptr;
}

// A value without a current set, or with a path that none of its fields has, is passed over
// without an error.
void TKitConvertXMLToDataSet::SetValue(const QString& path, const QString& value) const
{
    if (!dsAtual)
        return;
    if (TField* field = dsAtual->FindFieldByXPath(path)) {
        if (!dsAtual->Editing())
            dsAtual->Edit();
        *field = value;
    }
}

// An element that a set stands for opens a record and becomes the target of the values below it; a
// leaf gives its text to the current set; other elements only lengthen the path. An element with
// neither content nor attributes leaves its field untouched and opens no record.
void TKitConvertXMLToDataSet::ReadNode(const XmlNode& node, const QString& path)
{
    const std::vector<XmlNode> attributes = node.Attributes();
    const std::vector<XmlNode> nodes = node.Nodes();
    if (nodes.empty() && attributes.empty())
        return;
    const auto below = [&](const QString& name) { return path.isEmpty() ? name : path + '/' + name; };

    if (TKitXsdClientDataSet* dataSet = FindDataSetForNode(node.LocalName(), path)) {
        // The former set is put back at the end, so that siblings after a nested group go into the
        // outer record again.
        TKitXsdClientDataSet* previous = std::exchange(dsAtual, dataSet);
        dataSet->Append();
        for (const XmlNode& attribute : attributes)
            SetValue(below('@' + attribute.LocalName()), attribute.Text());
        for (const XmlNode& child : nodes) {
            if (child.Kind() == XmlKind::Text || child.Kind() == XmlKind::CData)
                SetValue(path, child.Text());
            else if (child.Kind() == XmlKind::Element)
                ReadNode(child, below(child.LocalName()));
        }
        // A child may have posted and moved it, or its master, to another record.
        if (dataSet->Editing())
            dataSet->Post();
        dsAtual = previous;
        return;
    }
    const auto isElement = [](const XmlNode& child) { return child.Kind() == XmlKind::Element; };
    const auto isCData = [](const XmlNode& child) { return child.Kind() == XmlKind::CData; };
    if (!nodes.empty() && std::ranges::none_of(nodes, isElement)) {
        // A leaf's value is its text and CDATA sections joined; the line breaks that set a section apart are no part
        // of it.
        const bool hasCData = std::ranges::any_of(nodes, isCData);
        // Blank text is dropped only beside a CDATA section: a section between two line breaks
        // gives just its content, while a leaf of blanks alone keeps them.
        QString value;
        for (const XmlNode& child : nodes)
            if (isCData(child) || (child.Kind() == XmlKind::Text && !(hasCData && child.Text().trimmed().isEmpty())))
                value += child.Text();
        // The marks are put back around the value so that GenerateFieldNode recognises it and
        // writes a section again.
        SetValue(path, hasCData && document.Engine().CData ? "<![CDATA[" + value + "]]>" : value);
    } else {
        for (const XmlNode& child : nodes)
            if (child.Kind() == XmlKind::Element)
                ReadNode(child, below(child.LocalName()));
    }
    // Reached by leaves and containers alike; their attributes become fields of the current set,
    // not of a new record.
    for (const XmlNode& attribute : attributes)
        SetValue(path + "/@" + attribute.LocalName(), attribute.Text());
}
