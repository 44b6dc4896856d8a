// The building blocks of the schema-driven data sets: the fields that know the document paths that they stand for, the
// data sets that number their records and hang under their masters, the handlers that callers drive them with, the
// mapping file that names the fields, and the schemas with their namespaces.
#pragma once

#include "componentes/kit/KitXPath.h"
#include "componentes/kit/xsd/KitXsdEngine.h"
#include "platform/core/StringList.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemoryTable.h"

#include <memory>

enum TKitFileType { ftTx2, ftRec, ftXml };
enum TKitXSDFormDefaultType { fdtQualified, fdtUnqualified };

class TKitXsdClientDataSet;

/// What a data set's field carries besides its value.
struct TKitXsdField : TField::Extra {
    enum class Kind { String, Integer, Currency, DateTime, Link, Handle };

    explicit TKitXsdField(Kind kind) : kind(kind), GenerateFieldInXML(kind != Kind::Link && kind != Kind::Handle) {}

    Kind kind;
    /// The document paths that the field stands for; normally one, starting with the start element's name.
    QStringList XPath;
    /// Whether the writer puts it in the document.
    bool GenerateFieldInXML;
    /// The schema type that the field was made for, or "FieldLink" and "HandleField".
    QString XsdType;
    /// For a handle field: the data set whose record number it carries.
    TKitXsdClientDataSet* FDataSetLinkName = nullptr;
    /// For a link field: the two groups hold each other, so the writer does not go back along it.
    bool Bidirecional = false;

    // The field base's description of its element.
    QStringList fEnum;
    QString FTpNode;
    QString FTagXML;
    bool FGeraTagVazia = false;
    QString fDica;

    /// The paths parted by ",", without double quotes.
    QString XPathText() const;
    /// Appends the items parted by ",".
    void SetEnum(const QString& value);
    QString GetEnumText() const;
};

/// The field's data, or null for a field that the data sets did not make.
TKitXsdField* XsdField(const TField& field);
bool IsHandleField(const TField& field);
bool IsLinkField(const TField& field);

/// Raises the engine's logged error when the value is not one of those the field allows.
void ValidarConteudo(const TField& field, const TKitXsdEngine& engine);

/// The records of one repeating element. A detail hangs under its master by the master's handle.
class TKitXsdClientDataSet : public TMemoryTable {
public:
    TKitXsdClientDataSet(const TKitXsdEngine& engine, const QString& name, const QString& xpath);

    /// The path of the element whose occurrences are its records; empty for the principal data set.
    QString XPath;
    /// The schema type of its element; empty for an inline type.
    QString TypeName;
    /// The principal data set's element is abstract.
    bool Abstrato = false;
    /// It relates the records of two groups that hold each other: the keys of both, a row for each pair.
    bool Associativo = false;
    /// The data set it hangs under; for an associative one, the first of the two that it relates.
    QString MasterName;
    /// The associative data set that relates this one to another.
    QString AssociationName;
    int LastHandle() const { return lastHandle; }
    /// What its details follow.
    TDataSource& DataSource() { return source; }
    TKitXsdClientDataSet* Master() const { return master; }

    /// A field for the data set's structure, before it is opened.
    TField& AddXsdField(const QString& name, TKitXsdField::Kind kind, int size, const QString& xpath);
    /// Makes it a detail of `master`, whose handle goes into the field `handleField`.
    void LinkTo(TKitXsdClientDataSet& master, const QString& handleField);
    /// Makes it the associative data set of `master` and another: it does not follow `master`, whose key goes into
    /// `handleField` as the caller relates the records.
    void AssociateTo(TKitXsdClientDataSet& master, const QString& handleField);
    /// The fields given so far, in order; the same as Fields() once the set is open.
    int DefinedFields() const { return definedFields; }
    /// The first field, handle fields left out, whose paths hold this one in any letter case.
    TField* FindFieldByXPath(const QString& anXPath) const;

private:
    void InitNewRow() override;
    void BeforeInsertRow();

    const TKitXsdEngine& engine;
    TDataSource source{nullptr, this};
    TKitXsdClientDataSet* master = nullptr;
    int lastHandle = 0;
    int definedFields = 0;
};

/// A document's data sets, the principal first. It owns them.
class TKitXsdDatasetList {
public:
    int Add(std::unique_ptr<TKitXsdClientDataSet> dataSet);
    int Count() const { return static_cast<int>(items.size()); }
    TKitXsdClientDataSet* GetItems(int index) const { return items.at(index).get(); }
    TKitXsdClientDataSet* GetDataSetByName(const QString& aDatasetName) const;
    /// Details before masters.
    void PostDataSetsInList();
    void CancelDataSetsInList();
    /// Rows only: structure and handles stay.
    void CleanDataSetsInList();
    void Clear() { items.clear(); }
    /// Frees the data set.
    void Delete(int index) { items.erase(items.begin() + index); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<std::unique_ptr<TKitXsdClientDataSet>> items;
};

/// How callers fill and walk one data set.
class TKitXsdClientDatasetHandler {
public:
    TKitXsdClientDatasetHandler(TKitXsdClientDataSet& dataSet, const QString& name) : dataSet(dataSet), name(name) {}

    /// A missing field, or a handle field, raises.
    TField& Campo(const QString& aNome) const;
    /// False for the data set's own handle field.
    bool CampoExiste(const QString& aNome) const;
    /// Only while browsing.
    void Incluir();
    void Editar();
    /// Only while editing or inserting.
    void Salvar();
    void Cancelar();
    void First() { dataSet.First(); }
    void Next() { dataSet.Next(); }
    void Prior() { dataSet.Prior(); }
    void Last() { dataSet.Last(); }
    bool Eof() const { return dataSet.Eof(); }
    int Count() const { return dataSet.RecordCount(); }
    DataSetState State() const { return dataSet.State(); }
    QString GetFieldList() const;
    QString Name() const { return name; }
    void SetName(const QString& value) { name = value; }
    TKitXsdClientDataSet& DataSet() const { return dataSet; }

private:
    TKitXsdClientDataSet& dataSet;
    QString name;
};

class TKitXsdClientDatasetHandlerList {
public:
    explicit TKitXsdClientDatasetHandlerList(const TKitXsdEngine& engine) : engine(engine) {}

    void Clear() { handlers.clear(); }
    int Count() const { return static_cast<int>(handlers.size()); }
    TKitXsdClientDatasetHandler& Load(TKitXsdClientDataSet& dataSet);
    TKitXsdClientDatasetHandler& LoadXPath(TKitXsdClientDataSet& dataSet);
    TKitXsdClientDatasetHandler* GetHandlerByName(const QString& aName) const;
    TKitXsdClientDatasetHandler* GetHandlerByDataSet(const QString& aXSDClientDataSetName) const;
    TKitXsdClientDatasetHandler* GetHandlerByXPath(const QString& aXPath) const;
    TKitXsdClientDatasetHandler& GetHandlerByIndex(int aIndex) const;

private:
    const TKitXsdEngine& engine;
    std::vector<std::unique_ptr<TKitXsdClientDatasetHandler>> handlers;
};

/// Lines "name=value", also looked up by their values, in any letter case.
class TKitXsdStringList : public TStringList {
public:
    int IndexOfValue(const QString& value) const;
};

/// The mapping file: its entries, section by section, in file order.
class TKitMappingFile {
public:
    explicit TKitMappingFile(const TKitXsdEngine& engine);

    void LoadMapping(const QString& fileName);
    /// The first entry of the section whose value is the path, both compared exactly.
    QString FindFieldNameByXpath(const QString& datasetName, const QString& xpath) const;
    bool IsEmpty() const;
    /// Lines "name=value" of the section.
    void ReadSectionValues(const QString& section, QStringList& strings) const;
    /// The table of the entries: Section, Name and Value.
    TMemoryTable& Dataset();
    /// The entries as read: the mappings read from the same text share them, and two mappings with the same object
    /// hold the same entries. Null before a file is read.
    std::shared_ptr<const void> Entries() const { return entries; }

private:
    struct Entry {
        QString section, name, value;
    };
    using EntryList = std::vector<Entry>;
    static std::shared_ptr<const EntryList> Parse(const QString& fileName, const QString& text);

    const TKitXsdEngine& engine;
    std::shared_ptr<const EntryList> entries;
    TMemoryTable table;
    /// Whether the table holds the entries: it is filled when first asked for.
    bool tableFilled = true;
};

/// One loaded schema, with the namespaces that its root declares.
class TKitXmlSchema : public TKitXPath {
public:
    TKitXmlSchema(const TKitXsdEngine& engine, TComponent* owner = nullptr);

    /// Loading also catalogues the namespace declarations.
    void SetXml(const QString& text) override;
    /// "" is the default namespace.
    QString NamespaceByPrefix(const QString& aNsPrefix) const;
    /// "xmlns" or "xmlns:" and the prefix.
    QString PrefixOfNamespace(const QString& aNamespace) const;
    TKitXSDFormDefaultType ElementFormDefault() const;
    QString TargetNamespace() const;
    /// A schema without a namespace of its own that another includes takes that one's, as its types do.
    void AdoptNamespace(const QString& ns);
    /// The global declaration of that kind ("simpleType", "complexType", "element") and name.
    XmlNode Declaration(const QString& kind, const QString& name) const;

    /// Without folder.
    QString XmlSchemaName;

private:
    const TKitXsdEngine& engine;
    std::vector<std::pair<QString, QString>> namespaceTable; ///< NsPrefix, Namespace
    QHash<QString, XmlNode> declarations;
    QString targetNamespace;
};

/// A document's schemas, the main one first; it does not own them.
class TKitXmlSchemaList {
public:
    explicit TKitXmlSchemaList(const TKitXsdEngine& engine) : engine(engine) {}

    int Add(TKitXmlSchema* aSchemaXml);
    int Count() const { return static_cast<int>(items.size()); }
    TKitXmlSchema* GetItems(int index) const { return items.at(index); }
    void SetItems(int index, TKitXmlSchema* aSchemaXml) { items.at(index) = aSchemaXml; }
    void Clear() { items.clear(); }
    /// The expanded name of a file that exists; "" for ""; raises the engine's file error otherwise.
    QString CheckFile(const QString& aFileName) const;

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    const TKitXsdEngine& engine;
    std::vector<TKitXmlSchema*> items;
};
