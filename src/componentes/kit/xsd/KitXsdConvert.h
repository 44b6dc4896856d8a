// Moving a document between its text forms and its schema-driven data sets: TX2 text or XML into the data sets, and
// the data sets out as the XML to be signed and sent.
#pragma once

#include "componentes/kit/xsd/KitXsdDocument.h"

class TKitConvertFactory {
public:
    explicit TKitConvertFactory(TKitXsdDocument& aCustomXsdDataset);
    virtual ~TKitConvertFactory();

    /// The converter that reads that kind of text; none for ftRec.
    static std::unique_ptr<TKitConvertFactory> GetActionFactory(TKitFileType aType, TKitXsdDocument& document);

    QString FileName() const { return fileName; }
    virtual void SetFileName(const QString& name) { fileName = name; }
    QString FileContent() const { return fileContent; }
    virtual void SetFileContent(const QString& text) { fileContent = text; }

    /// Appends the records that the source holds.
    virtual void PopulaDataSet() = 0;
    QString GeraXMLEnvio();

protected:
    void CheckDataSetList(const QString& name) const;
    [[noreturn]] void Raise(const QString& message) const;

    TKitXsdDocument& document;
    QString fileName;
    QString fileContent;

private:
    struct Writer;
};

class TKitConvertTx2ToDataSet : public TKitConvertFactory {
public:
    explicit TKitConvertTx2ToDataSet(TKitXsdDocument& document);

    void SetFileName(const QString& name) override;
    void SetFileContent(const QString& text) override;
    void PopulaDataSet() override;

private:
    void ReadMappingLists();
    /// The position in the data-set list of the command's data set, or -1 for a group that none has.
    int ExecuteCommand(int index);
    bool SetFieldValue(int dataSetIndex, const QString& line);

    TKitMappingFile mapping;
    TKitXsdStringList comandos;
    TStringList campos;
    QStringList linhas;
};

class TKitConvertXMLToDataSet : public TKitConvertFactory {
public:
    explicit TKitConvertXMLToDataSet(TKitXsdDocument& document);

    void SetFileName(const QString& name) override;
    void SetFileContent(const QString& text) override;
    void PopulaDataSet() override;

private:
    void ReadNode(const XmlNode& node, const QString& path);
    TKitXsdClientDataSet* FindDataSetForNode(const QString& name, const QString& path) const;
    void SetValue(const QString& path, const QString& value) const;

    TKitXPath xml;
    TKitXsdClientDataSet* dsAtual = nullptr;
};
