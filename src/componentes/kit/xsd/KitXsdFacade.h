// The component that the engines drive their schema-driven data sets with: configured from a section of the mapping
// file, loaded from TX2 or XML, written as XML, walked through handlers, and able to write a mapping of its own.
#pragma once

#include "componentes/kit/xsd/KitXsdConvert.h"

class TKitXsdFacade : public TKitXsdDocument {
public:
    TKitXsdFacade(TComponent* owner, const TKitXsdEngine& engine);
    /// Configured from the section of the mapping file, and built at once when asked.
    TKitXsdFacade(TComponent* owner, const TKitXsdEngine& engine, const QString& aMappingFile,
                  const QString& aConfigSection, bool aCreateDatasets);
    ~TKitXsdFacade() override;

    /// Reads the configuration section of the mapping file again; a file without it changes nothing.
    void LoadConfig();
    void CreateXSDDataset();
    void LoadFromTx2(const QString& tx2FileName);
    void LoadFromTx2Content(const QString& aTx2Content);
    void LoadFromXMLFile(const QString& xmlFileName);
    void LoadFromXMLContent(const QString& xml);
    QString AsXML();
    TKitXsdClientDatasetHandler& DataSetByName(const QString& dataSetName);
    TKitXsdClientDatasetHandler& DataSetByXPath(const QString& dataSetXPath);
    void GenerateMapping(QStringList& aStrings) const;

    QString XSDElementName;
    QString XSDStartNode;
    QString FileName() const { return fileName; }
    /// The name of a file that exists.
    void SetFileName(const QString& name);
    TKitFileType FileType() const { return fileType; }
    void SetFileType(TKitFileType type);
    QString FileContent() const { return fileContent; }
    void SetFileContent(const QString& text) { fileContent = text; }
    QString ConfigSection() const { return configSection; }
    void SetConfigSection(const QString& name);
    void SetMappingFileName(const QString& name) override;
    TKitXsdClientDatasetHandlerList& HandlerList() { return handlers; }

private:
    void BeforeReadRecord(TKitXsdClientDataSet& dataSet);
    TKitConvertFactory& Converter();
    void Populate();

    QString fileName;
    std::unique_ptr<TKitConvertFactory> converter;
    TKitFileType fileType = ftTx2;
    QString fileContent;
    /// Which of the two the last load gave.
    bool fromFile = false;
    TKitXsdClientDatasetHandlerList handlers;
    QString configSection;
};
