// The MDF-e engine's schema-driven data sets: the kit's, under the engine's own names, keyed by "XSDDS_ID", with fields
// as wide as the schema allows and values that may be CDATA sections.
#pragma once

#include "componentes/kit/xsd/KitXsdFacade.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeXsdException.h"

namespace mdfe {

const TKitXsdEngine& XsdEngine();

enum TKitMDFeFileType { ftTx2 = ::ftTx2, ftRec = ::ftRec, ftXml = ::ftXml, ftDatabase };

using TKitXSDMDFeClientDataSet = TKitXsdClientDataSet;
using TKitXSDMDFeClientDataSetHandler = TKitXsdClientDatasetHandler;
using TKitXSDMDFeClientDataSetHandlerList = TKitXsdClientDatasetHandlerList;
using TKitXsdMDFeDatasetList = TKitXsdDatasetList;
using TKitXsdMDFeStringList = TKitXsdStringList;
using TKitMDFeXmlSchema = TKitXmlSchema;
using TKitMDFeXmlSchemaList = TKitXmlSchemaList;
using TKitXSDMDFeFormDefaultType = TKitXSDFormDefaultType;
using TKitMDFeConvertFactory = TKitConvertFactory;
using TKitMDFeConvertTx2ToDataSet = TKitConvertTx2ToDataSet;
using TKitMDFeConvertXMLToDataSet = TKitConvertXMLToDataSet;
using TKitXsdMDFeDataSetNotifyEvent = Event<TKitXsdClientDataSet&>;
using TKitXsdMDFeBeforeGenerateNode = Event<TField&, int&>;

class TKitMDFeMappingFile : public TKitMappingFile {
public:
    TKitMDFeMappingFile() : TKitMappingFile(XsdEngine()) {}
};

class TKitMDFeCustomXsdDataset : public TKitXsdDocument {
public:
    explicit TKitMDFeCustomXsdDataset(TComponent* owner = nullptr) : TKitXsdDocument(owner, XsdEngine()) {}

    QString ObterNamespaceDoXPath(const QString& aXPath) const { return GetXPathNamespace(aXPath); }
    QString ObterPrefixoDoNode(const QString& aXPath, bool blankIfDefault) const
    {
        return GetXPathNodePrefix(aXPath, blankIfDefault);
    }
};

class TKitXSDMDFeDataset : public TKitXsdFacade {
public:
    explicit TKitXSDMDFeDataset(TComponent* owner = nullptr) : TKitXsdFacade(owner, XsdEngine()) {}
    TKitXSDMDFeDataset(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection,
                       bool aCreateDatasets)
        : TKitXsdFacade(owner, XsdEngine(), aMappingFile, aConfigSection, aCreateDatasets)
    {}
};

/// Quote, text and quote; with an empty quote, the text.
QString EnvolverTexto(const QString& texto, const QString& aspas);

} // namespace mdfe
