// One element of a schema turned into a tree of data sets: the start element is the principal data set, each element
// below it that may repeat a data set of its own under its parent, and each leaf element or attribute a field that
// knows its document path. The readers and the writer of KitXsdConvert fill the data sets and write them back.
#pragma once

#include "componentes/kit/xsd/KitXsdTypes.h"
#include "platform/core/Event.h"

class TKitXsdDocument : public TComponent {
public:
    TKitXsdDocument(TComponent* owner, const TKitXsdEngine& engine);
    ~TKitXsdDocument() override;

    /// Builds the data sets from that global element of the main schema; a build that fails leaves none.
    void CreateXsdDataSet(const QString& elementName);
    TKitXsdClientDataSet* GetDataSetByName(const QString& aName) const;
    TKitXsdClientDataSet* GetDataSetByXPath(const QString& aXPath) const;
    /// The namespace of an element path; "" when none was recorded.
    QString GetXPathNamespace(const QString& aXPath) const;
    /// "cte:", or "default:" for the default namespace unless `blankIfDefault`; "" without a namespace.
    QString GetXPathNodePrefix(const QString& aXPath, bool blankIfDefault) const;
    void RelateNodeToNsPrefix(const QString& aNodeName, const QString& aNsPrefix);
    void RelateXPathToNamespace(const QString& aXPath, const QString& aNamespace);

    QString XsdFile() const { return xsdFile; }
    /// A name that is not of a file raises the engine's file error.
    void SetXsdFile(const QString& name);
    QString MappingFileName() const { return mappingFileName; }
    virtual void SetMappingFileName(const QString& name);
    QString StartNode;
    QString XMLHeader;
    QString FieldNamesSection;
    QStringList IgnoredXPaths;
    /// Lines "name=value".
    TStringList RootAttributes;
    QString RootAttributesText() const;
    bool UseNamespacePrefixes = false;
    bool IgnoreUnknownElements = false;
    bool DebugMode = false;
    /// Where the engine takes its field sizes from the schema.
    bool UseFieldLength = false;

    /// Lines of the first schema's declaring attribute of each namespace used = the namespace in double quotes.
    TStringList& UsedNamespaces() { return *usedNamespaces; }
    /// Takes the list over.
    void SetUsedNamespaces(std::unique_ptr<TStringList> list) { usedNamespaces = std::move(list); }
    TKitXmlSchemaList& XmlSchemas() { return *xmlSchemas; }
    void SetXmlSchemas(std::unique_ptr<TKitXmlSchemaList> list) { xmlSchemas = std::move(list); }

    QString Log() const { return log.join("\r\n"); }
    TKitXsdDatasetList& DataSetList() { return dataSets; }
    bool DataSetsGerados() const { return gerados; }
    TKitXsdClientDataSet* DsPrincipal() const { return principal; }
    const TKitXsdEngine& Engine() const { return engine; }
    const TKitMappingFile& Mapping() const { return mapping; }

    /// A data set's structure is complete: handlers may still add to it.
    Event<TKitXsdClientDataSet&> OnBeforeCreateNewDataSet;
    /// The writer is about to write a record of the data set.
    Event<TKitXsdClientDataSet&> OnBeforeReadRecord;
    /// The writer chooses which of a field's paths to write.
    Event<TField&, int&> OnBeforeGenerateNode;

protected:
    void ClearDataSets();

private:
    struct Walk;
    struct Planta;
    /// Builds the data sets again as a walk of the same schemas, mapping and settings left them.
    void Construir(const Planta& planta);
    /// What the walk that has just ended left, for `Construir`; null when it cannot be built again so.
    std::shared_ptr<const Planta> Gravar(const std::vector<TKitXsdClientDataSet*>& abertos) const;
    /// The walks kept, by the settings that they read: null for none, and a new one replaces the old.
    static std::shared_ptr<const Planta> PlantaGuardada(const QString& chave,
                                                        std::shared_ptr<const Planta> nova = nullptr);
    /// The schema of that file, and those that it imports and includes; an included one takes `includer`'s namespace.
    void LoadXsdFile(const QString& fileName, const QString& includerNamespace = {});
    bool NeedsNamespaceRelation(const QString& elementName) const;

    const TKitXsdEngine& engine;
    std::unique_ptr<TStringList> usedNamespaces;
    std::unique_ptr<TKitXmlSchemaList> xmlSchemas;
    /// Shared with the other documents that read the same files.
    std::vector<std::shared_ptr<TKitXmlSchema>> schemas;
    QStringList log;
    TKitXsdDatasetList dataSets;
    QString xsdFile;
    QString elementName;
    QString mappingFileName;
    TKitMappingFile mapping;
    TStringList nsPrefixes;
    QHash<QString, QString> xpathsNamespaces;
    bool gerados = false;
    TKitXsdClientDataSet* principal = nullptr;
};

/// Joins two paths with "/", leaving out an empty one.
QString JoinXPath(const QString& first, const QString& second);
