/*
 * Carries out the run-time work of the schema-driven data sets. Each field made by AddXsdField
 * holds a TKitXsdField in its Data; the row hooks and path lookups read it back through XsdField
 * to number records and copy master keys. Masters have to be in the list before their details,
 * since posting walks the list backwards. Handlers keep references to data sets and do not own
 * them. The mapping file and the schema both turn a text into lookup tables when it is loaded, and
 * the mapping's parsed entries are shared across the process.
 */
#include "componentes/kit/xsd/KitXsdTypes.h"

#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

namespace {

constexpr char NamespaceXsd[] = "http://www.w3.org/2001/XMLSchema";

} // namespace

QString TKitXsdField::XPathText() const
{
    QStringList itens;
    for (const QString& caminho : XPath)
        itens << caminho;
    return itens.join(',').trimmed().remove('"');
}

void TKitXsdField::SetEnum(const QString& value)
{
    QStringList itens = value.split(',');
    // One trailing comma is forgiven: "1,2," appends 1 and 2. The size test keeps a lone empty
    // item, so an empty text still appends one empty entry.
    if (itens.size() > 1 && itens.back().isEmpty())
        itens.removeLast();
    fEnum << itens;
}

QString TKitXsdField::GetEnumText() const
{
    QString texto;
    for (const QString& item : fEnum)
        texto += item + "\r\n";
    // The last item is followed by a line break too.
    return texto;
}

TKitXsdField* XsdField(const TField& field)
{
    return field.DataAs<TKitXsdField>();
}

bool IsHandleField(const TField& field)
{
    const TKitXsdField* xsd = XsdField(field);
    return xsd && xsd->kind == TKitXsdField::Kind::Handle;
}

bool IsLinkField(const TField& field)
{
    const TKitXsdField* xsd = XsdField(field);
    return xsd && xsd->kind == TKitXsdField::Kind::Link;
}

void ValidarConteudo(const TField& field, const TKitXsdEngine& engine)
{
    const TKitXsdField* xsd = XsdField(field);
    const QString valor = field.AsString();
    // An empty value passes, as does a field with no list or no schema data; only a filled value
    // outside the list reaches the error. Letter case is ignored, so "s" is accepted where the
    // list has "S".
    if (!xsd || xsd->fEnum.isEmpty() || valor.isEmpty() || xsd->fEnum.contains(valor, Qt::CaseInsensitive))
        return;
    engine.RaiseConteudoInvalido(QString("Conteúdo %1 é inválido para o campo %2 [%3].\r\nDica: %4")
                                     .arg(valor, field.FieldName(), field.DisplayLabel, xsd->fDica));
}

TKitXsdClientDataSet::TKitXsdClientDataSet(const TKitXsdEngine& engine, const QString& name, const QString& xpath)
    : XPath(xpath), engine(engine)
{
    Name = name;
    BeforeInsert = [this](TDataSet&) { BeforeInsertRow(); };
}

TField& TKitXsdClientDataSet::AddXsdField(const QString& name, TKitXsdField::Kind kind, int size, const QString& xpath)
{
    // A negative size asks for a memo, but the kinds tested below override it: a DateTime with
    // size -1 is still a DateTime. Only String columns keep their size; the others are added with
    // 0.
    FieldType type = size < 0 ? FieldType::Memo : FieldType::String;
    if (kind == TKitXsdField::Kind::Handle || kind == TKitXsdField::Kind::Integer)
        type = FieldType::Integer;
    else if (kind == TKitXsdField::Kind::Currency)
        type = FieldType::Currency;
    else if (kind == TKitXsdField::Kind::DateTime)
        type = FieldType::DateTime;
    if (FindField(name))
        Fail("já há um campo '" + name + "'");
    AddColumn({name, type, type == FieldType::String ? size : 0});
    ++definedFields;
    TField& field = Field(name);
    auto data = std::make_unique<TKitXsdField>(kind);
    data->XPath << xpath;
    // A handle field starts out pointing at its own data set. InitNewRow does not copy a key for
    // such a field; LinkTo redirects the pointer when the field is to hold a master's handle.
    if (kind == TKitXsdField::Kind::Handle)
        data->FDataSetLinkName = this;
    field.Data = std::move(data);
    field.DisplayLabel = name;
    return field;
}

// The field must already have been made by AddXsdField, because its schema data is used without a
// null test. Indexing on it and matching it with the master's HandleName limits the visible rows
// to those of the master's current record.
void TKitXsdClientDataSet::LinkTo(TKitXsdClientDataSet& masterSet, const QString& handleField)
{
    master = &masterSet;
    MasterName = masterSet.Name;
    XsdField((*this)[handleField])->FDataSetLinkName = &masterSet;
    SetMasterSource(&masterSet.DataSource());
    SetIndexFieldNames(handleField);
    SetMasterFields(engine.HandleName);
}

// Unlike LinkTo, this leaves `master` null and sets no master fields. Inserting here therefore
// creates no row in the master, the rows are not filtered by its current record, and InitNewRow
// does not fill the key.
void TKitXsdClientDataSet::AssociateTo(TKitXsdClientDataSet& masterSet, const QString& handleField)
{
    Associativo = true;
    MasterName = masterSet.Name;
    SetMasterSource(&masterSet.DataSource());
    SetIndexFieldNames(handleField);
}

void TKitXsdClientDataSet::BeforeInsertRow()
{
    // A detail row needs a master row to take its handle from, so an empty master gets one first.
    // It is posted at once, and its own Append runs this same hook, so a chain of empty masters is
    // filled from the top down. A master already inserting or editing is left alone.
    if (master && master->IsEmpty() && master->State() == DataSetState::Browse) {
        master->Append();
        master->Post();
    }
}

void TKitXsdClientDataSet::InitNewRow()
{
    TMemoryTable::InitNewRow();
    // The counter only goes up: a cancelled row uses up its number, and emptying the table does
    // not reset it. After three rows and a clean, the next handle is 4, so a number is not given
    // twice within one data set.
    ++lastHandle;
    for (TField* field : Fields()) {
        const TKitXsdField* xsd = XsdField(*field);
        if (!xsd || xsd->kind != TKitXsdField::Kind::Handle)
            continue;
        if (SameText(field->FieldName(), engine.HandleName))
            *field = lastHandle;
        else if (xsd->FDataSetLinkName && xsd->FDataSetLinkName != this)
            if (const qint64 handle = (*xsd->FDataSetLinkName)[engine.HandleName].AsInteger(); handle > 0)
                *field = handle;
    }
}

// The comparison is with whole paths in the field's list, not with parts of them. Handle fields
// are skipped because they stand for no content of the document.
TField* TKitXsdClientDataSet::FindFieldByXPath(const QString& anXPath) const
{
    for (TField* field : Fields())
        if (const TKitXsdField* xsd = XsdField(*field);
            xsd && xsd->kind != TKitXsdField::Kind::Handle && xsd->XPath.contains(anXPath, Qt::CaseInsensitive))
            return field;
    return nullptr;
}

int TKitXsdDatasetList::Add(std::unique_ptr<TKitXsdClientDataSet> dataSet)
{
    items.push_back(std::move(dataSet));
    return Count() - 1;
}

TKitXsdClientDataSet* TKitXsdDatasetList::GetDataSetByName(const QString& aDatasetName) const
{
    for (const auto& item : items)
        if (SameText(item->Name, aDatasetName))
            return item.get();
    return nullptr;
}

void TKitXsdDatasetList::PostDataSetsInList()
{
    // Backwards, because details are added after their masters: a detail is posted while its
    // master's record is still the current one.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if ((*item)->Editing())
            (*item)->Post();
}

void TKitXsdDatasetList::CancelDataSetsInList()
{
    for (const auto& item : items)
        item->Cancel();
}

void TKitXsdDatasetList::CleanDataSetsInList()
{
    for (const auto& item : items)
        item->EmptyTable();
}

TField& TKitXsdClientDatasetHandler::Campo(const QString& aNome) const
{
    TField& field = dataSet[aNome];
    if (IsHandleField(field))
        throw EDatabaseError(QString("O campo '%1' não é um campo de conteúdo.").arg(aNome));
    return field;
}

bool TKitXsdClientDatasetHandler::CampoExiste(const QString& aNome) const
{
    const auto& fields = dataSet.Fields();
    // Starts at 1 because the data set's own handle field comes first in the structure.
    for (size_t i = 1; i < fields.size(); ++i)
        if (SameText(fields[i]->FieldName(), aNome))
            return true;
    return false;
}

void TKitXsdClientDatasetHandler::Incluir()
{
    // In any other state the call does nothing, so a second Incluir before Salvar goes on with the
    // same pending row.
    if (dataSet.State() == DataSetState::Browse)
        dataSet.Append();
}

void TKitXsdClientDatasetHandler::Editar()
{
    if (dataSet.State() == DataSetState::Browse)
        dataSet.Edit();
}

void TKitXsdClientDatasetHandler::Salvar()
{
    if (dataSet.Editing())
        dataSet.Post();
}

void TKitXsdClientDatasetHandler::Cancelar()
{
    dataSet.Cancel();
}

QString TKitXsdClientDatasetHandler::GetFieldList() const
{
    QStringList nomes;
    for (const TField* field : dataSet.Fields()) {
        const QString nome = field->FieldName();
        // Names that hold a space or the separator are quoted so that the list can be split again:
        // Codigo;"Valor Total".
        nomes << (nome.contains(' ') || nome.contains(';') ? '"' + nome + '"' : nome);
    }
    return nomes.join(';');
}

// Repeated calls give the same handler as long as its name is unchanged; after SetName the lookup
// misses and a second one is made. The handlers are held by pointer, so a returned reference
// survives growth of the list and ends with Clear.
TKitXsdClientDatasetHandler& TKitXsdClientDatasetHandlerList::Load(TKitXsdClientDataSet& dataSet)
{
    if (TKitXsdClientDatasetHandler* handler = GetHandlerByName("hndl" + dataSet.Name))
        return *handler;
    handlers.push_back(std::make_unique<TKitXsdClientDatasetHandler>(dataSet, "hndl" + dataSet.Name));
    return *handlers.back();
}

TKitXsdClientDatasetHandler& TKitXsdClientDatasetHandlerList::LoadXPath(TKitXsdClientDataSet& dataSet)
{
    // The search is by the data set's path, not by the handler's name, so a handler that Load made
    // for the same path is returned under the name it already has.
    if (TKitXsdClientDatasetHandler* handler = GetHandlerByXPath(dataSet.XPath))
        return *handler;
    handlers.push_back(std::make_unique<TKitXsdClientDatasetHandler>(dataSet, "hndl" + dataSet.XPath));
    return *handlers.back();
}

TKitXsdClientDatasetHandler* TKitXsdClientDatasetHandlerList::GetHandlerByName(const QString& aName) const
{
    for (const auto& handler : handlers)
        if (handler->Name() == aName)
            return handler.get();
    return nullptr;
}

TKitXsdClientDatasetHandler*
TKitXsdClientDatasetHandlerList::GetHandlerByDataSet(const QString& aXSDClientDataSetName) const
{
    return GetHandlerByName("hndl" + aXSDClientDataSetName);
}

TKitXsdClientDatasetHandler* TKitXsdClientDatasetHandlerList::GetHandlerByXPath(const QString& aXPath) const
{
    for (const auto& handler : handlers)
        if (handler->DataSet().XPath == aXPath)
            return handler.get();
    return nullptr;
}

TKitXsdClientDatasetHandler& TKitXsdClientDatasetHandlerList::GetHandlerByIndex(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        engine.Raise(TKitXsdEngine::Falha::Geral, QString("Indexador \"%1\" não foi encontrado.").arg(aIndex));
    return *handlers[aIndex];
}

int TKitXsdStringList::IndexOfValue(const QString& value) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        const qsizetype separador = at(i).indexOf('=');
        // The value is all that follows the first "=": the line "a=b=c" is found by "b=c", not by
        // "c". Lines without "=" are passed over.
        if (separador >= 0 && at(i).mid(separador + 1).compare(value, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

TKitMappingFile::TKitMappingFile(const TKitXsdEngine& engine)
    : engine(engine),
      table(nullptr,
            {{"Section", FieldType::String, 150}, {"Name", FieldType::String, 500}, {"Value", FieldType::String, 512}})
{
    // Opened here so that Dataset() can return an empty, usable table before a mapping is loaded.
    table.Open();
}

std::shared_ptr<const TKitMappingFile::EntryList> TKitMappingFile::Parse(const QString& fileName, const QString& text)
{
    // The engines read the same mapping for each document that they build: a text read before is not parsed again.
    struct Read {
        QString text;
        std::shared_ptr<const EntryList> entries;
    };
    static QMutex lock;
    static QHash<QString, Read> read;
    // Held until the return, since the cache is shared by all mappings and `known` refers into it:
    // a clear or an insertion from another thread would leave that reference dangling.
    const QMutexLocker locked(&lock);
    // A test suite reads a mapping from many folders: keep a bounded number.
    if (read.size() >= 64 && !read.contains(fileName))
        read.clear();
    Read& known = read[fileName];
    // The whole text is compared, so a file changed on disk is parsed again under the same name.
    // Mappings that hold the earlier list keep it alive through their shared pointer.
    if (known.entries && known.text == text)
        return known.entries;
    auto parsed = std::make_shared<EntryList>();
    QString secao;
    for (const QString& linha : SplitLines(text)) {
        const QString texto = linha.trimmed();
        if (texto.isEmpty() || texto.startsWith(';'))
            continue;
        if (texto.startsWith('[') && texto.endsWith(']')) {
            // Entries above the first header belong to the section "".
            secao = texto.mid(1, texto.size() - 2).trimmed();
            continue;
        }
        const qsizetype igual = texto.indexOf('=');
        // Only the first "=" separates: "a = b=c" gives the name "a" and the value "b=c". Without
        // one, left(-1) returns the whole line, which becomes a name with an empty value.
        parsed->push_back({secao, texto.left(igual).trimmed(), igual < 0 ? QString() : texto.mid(igual + 1).trimmed()});
    }
    known = {text, parsed};
    return parsed;
}

void TKitMappingFile::LoadMapping(const QString& fileName)
{
    // The old state is dropped before reading, and the table is marked as filled, so that after a
    // failed load the mapping is empty and Dataset() does not reach for the null entries.
    entries.reset();
    table.EmptyTable();
    tableFilled = true;
    try {
        // The absolute path is the cache key, so the same relative name in two folders does not
        // collide.
        entries = Parse(QFileInfo(fileName).absoluteFilePath(), ReadTextFile(fileName, Encoding::Detect));
        tableFilled = entries->empty();
    } catch (const Exception& error) {
        engine.Raise(TKitXsdEngine::Falha::Geral, engine.MappingErrorNamesFile
                                                      ? "Erro ao carregar arquivo de Mapping. Arquivo: " + fileName +
                                                            " - Exceção: " + error.Message()
                                                      : "Erro ao carregar arquivo de Mapping.");
    }
}

TMemoryTable& TKitMappingFile::Dataset()
{
    // The flag is false only after a load that gave entries, so `entries` is not null here.
    if (!tableFilled) {
        for (const Entry& entrada : *entries)
            table.AppendRecord({{"Section", entrada.section}, {"Name", entrada.name}, {"Value", entrada.value}});
        tableFilled = true;
    }
    return table;
}

bool TKitMappingFile::IsEmpty() const
{
    return !entries || entries->empty();
}

QString TKitMappingFile::FindFieldNameByXpath(const QString& datasetName, const QString& xpath) const
{
    if (entries)
        for (const Entry& entrada : *entries)
            if (entrada.section == datasetName && entrada.value == xpath)
                return entrada.name;
    return {};
}

// The list is emptied even when the section is missing or no file was read. An entry written
// without "=" comes back as "name=".
void TKitMappingFile::ReadSectionValues(const QString& section, QStringList& strings) const
{
    strings.clear();
    if (entries)
        for (const Entry& entrada : *entries)
            if (entrada.section == section)
                strings << entrada.name + '=' + entrada.value;
}

TKitXmlSchema::TKitXmlSchema(const TKitXsdEngine& engine, TComponent* owner) : TKitXPath(owner), engine(engine) {}

void TKitXmlSchema::SetXml(const QString& text)
{
    // The base must take the text first: the root node and its children are read from it below.
    TKitXPath::SetXml(text);
    AddNameSpace(QString("xmlns:xsd=\"%1\"").arg(NamespaceXsd));
    namespaceTable.clear();
    declarations.clear();
    const XmlNode raiz = RootNode();
    targetNamespace = raiz.Attribute("targetNamespace");
    // The declarations of the root's start tag, as they are written.
    static const QRegularExpression inicio(R"(<(?:[\w.-]+:)?schema\b[^>]*>)");
    static const QRegularExpression declaracao(R"re(\s(xmlns(?::[\w.-]+)?)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    const QString marca = inicio.match(text).captured();
    std::vector<std::pair<QString, QString>> declaradas;
    // A declaration uses one kind of quote, so one of the two captures is empty and joining them
    // gives the address.
    for (const QRegularExpressionMatch& match : declaracao.globalMatch(marca))
        declaradas.emplace_back(match.captured(1), match.captured(2) + match.captured(3));
    // Without a default declaration the target namespace takes that place, at the head of the
    // table. PrefixOfNamespace then answers "xmlns" for it, even when the root also declares a
    // prefix for the same namespace.
    if (std::ranges::none_of(declaradas, [](const auto& par) { return par.first == "xmlns"; }))
        namespaceTable.emplace_back("xmlns", targetNamespace);
    namespaceTable.insert(namespaceTable.end(), declaradas.begin(), declaradas.end());
    for (const XmlNode& declaracao : raiz.Children()) {
        const QString nome = declaracao.Attribute("name");
        // Keyed by kind and name, as in "complexType:TEndereco", because a type and an element may
        // share a name. Children without a name, such as includes, are left out.
        if (!nome.isEmpty() && declaracao.NamespaceUri() == NamespaceXsd)
            declarations.insert(declaracao.LocalName() + ':' + nome, declaracao);
    }
}

QString TKitXmlSchema::NamespaceByPrefix(const QString& aNsPrefix) const
{
    const QString procurado = aNsPrefix.isEmpty() ? "xmlns" : "xmlns:" + aNsPrefix;
    for (const auto& [prefixo, ns] : namespaceTable)
        if (prefixo == procurado)
            return ns;
    engine.Raise(TKitXsdEngine::Falha::Geral,
                 QString("Não foi encontrado namespace com o prefixo \"%1\"").arg(aNsPrefix));
}

QString TKitXmlSchema::PrefixOfNamespace(const QString& aNamespace) const
{
    // The first match in table order wins when several prefixes stand for one namespace.
    for (const auto& [prefixo, ns] : namespaceTable)
        if (ns == aNamespace)
            return prefixo;
    engine.Raise(TKitXsdEngine::Falha::Geral,
                 QString("Não foi encontrado prefixo para o namespace \"%1\"").arg(aNamespace));
}

TKitXSDFormDefaultType TKitXmlSchema::ElementFormDefault() const
{
    // A missing attribute counts as unqualified, which is the default of XML Schema.
    return RootNode().Attribute("elementFormDefault") == "qualified" ? fdtQualified : fdtUnqualified;
}

QString TKitXmlSchema::TargetNamespace() const
{
    return targetNamespace;
}

void TKitXmlSchema::AdoptNamespace(const QString& ns)
{
    if (!targetNamespace.isEmpty())
        return;
    targetNamespace = ns;
    // Only the empty default entry that SetXml put in is filled; a default namespace that the root
    // declares with an address stays as it is.
    for (auto& [prefixo, uri] : namespaceTable)
        if (prefixo == "xmlns" && uri.isEmpty())
            uri = ns;
}

XmlNode TKitXmlSchema::Declaration(const QString& kind, const QString& name) const
{
    // A name that is not declared gives a default-constructed node, not an error.
    return declarations.value(kind + ':' + name);
}

int TKitXmlSchemaList::Add(TKitXmlSchema* aSchemaXml)
{
    items.push_back(aSchemaXml);
    return Count() - 1;
}

QString TKitXmlSchemaList::CheckFile(const QString& aFileName) const
{
    if (aFileName.isEmpty())
        return {};
    // The test is made on the expanded name, and that same name is returned, so callers open the
    // file that was checked.
    const QString expandido = TKitGovUtils::ExpandPath(aFileName);
    if (!FileExists(expandido))
        engine.Raise(TKitXsdEngine::Falha::FileNotFound, QString("Arquivo não encontrado: \"%1\"").arg(expandido));
    return expandido;
}
