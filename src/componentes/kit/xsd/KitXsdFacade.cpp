#include "componentes/kit/xsd/KitXsdFacade.h"

#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace {

using Falha = TKitXsdEngine::Falha;

QString Banner(const QString& title)
{
    const QString stars = ';' + QString(99, '*');
    return stars + "\n;" + title + '\n' + stars;
}

} // namespace

TKitXsdFacade::TKitXsdFacade(TComponent* owner, const TKitXsdEngine& engine)
    : TKitXsdDocument(owner, engine), handlers(engine)
{
    OnBeforeReadRecord = {this, &TKitXsdFacade::BeforeReadRecord};
}

TKitXsdFacade::TKitXsdFacade(TComponent* owner, const TKitXsdEngine& engine, const QString& aMappingFile,
                             const QString& aConfigSection, bool aCreateDatasets)
    : TKitXsdFacade(owner, engine)
{
    // A missing mapping file is refused before anything is read from it.
    TKitXmlSchemaList(engine).CheckFile(aMappingFile);
    SetConfigSection(aConfigSection);
    SetMappingFileName(aMappingFile);
    if (aCreateDatasets)
        CreateXSDDataset();
}

TKitXsdFacade::~TKitXsdFacade()
{
    converter.reset();
    handlers.Clear();
}

void TKitXsdFacade::LoadConfig()
{
    if (IsBlank(configSection))
        Engine().Raise(Falha::Geral, "Propriedade ConfigSection não configurada.");
    if (MappingFileName().isEmpty() || !FileExists(MappingFileName()))
        return;
    const TIniFile ini(MappingFileName());
    if (!ini.SectionExists(configSection))
        return;
    SetXsdFile(TKitGovUtils::ExpandPath(ExtractFilePath(MappingFileName())) + ini.ReadString(configSection, "XsdFile"));
    IgnoredXPaths.clear();
    for (const QString& item : ini.ReadString(configSection, "IgnoredXPaths").split(QRegularExpression("[; ]")))
        if (!item.trimmed().isEmpty())
            IgnoredXPaths << item.trimmed();
    XSDElementName = ini.ReadString(configSection, "XSDElementName");
    XMLHeader = ini.ReadString(configSection, "XMLHeader");
    XSDStartNode = ini.ReadString(configSection, "XSDStartNode");
    UseNamespacePrefixes = ini.ReadInteger(configSection, "UseNamespacePrefixes") != 0;
    RootAttributes.SetText(ini.ReadString(configSection, "RootAttributes").replace(';', '\n'));
    if (Engine().FieldNamesSection)
        FieldNamesSection = ini.ReadString(configSection, "FieldNamesSection", XSDElementName);
}

void TKitXsdFacade::CreateXSDDataset()
{
    StartNode = XSDStartNode;
    handlers.Clear();
    CreateXsdDataSet(XSDElementName);
}

void TKitXsdFacade::SetFileName(const QString& name)
{
    if (name == fileName)
        return;
    const QString expandido = TKitGovUtils::ExpandPath(name);
    if (!FileExists(expandido))
        Engine().Raise(Falha::Geral, QString("Arquivo não encontrado: \"%1\"").arg(name));
    fileName = expandido;
}

void TKitXsdFacade::SetFileType(TKitFileType type)
{
    if (type == fileType)
        return;
    converter.reset();
    fileType = type;
}

void TKitXsdFacade::SetConfigSection(const QString& name)
{
    configSection = name;
    LoadConfig();
}

void TKitXsdFacade::SetMappingFileName(const QString& name)
{
    TKitXsdDocument::SetMappingFileName(name);
    LoadConfig();
}

TKitConvertFactory& TKitXsdFacade::Converter()
{
    if (!converter)
        converter = TKitConvertFactory::GetActionFactory(fileType, *this);
    // The last load wins: a content after a file is the content.
    if (fromFile)
        converter->SetFileName(fileName);
    else
        converter->SetFileContent(fileContent);
    return *converter;
}

void TKitXsdFacade::Populate()
{
    if (!DataSetsGerados())
        CreateXSDDataset();
    Converter().PopulaDataSet();
}

void TKitXsdFacade::LoadFromTx2(const QString& tx2FileName)
{
    if (!FileExists(tx2FileName))
        Engine().Raise(Falha::Geral, QString("O arquivo TX2 \"%1\" não foi encontrado.").arg(tx2FileName));
    SetFileType(ftTx2);
    SetFileName(tx2FileName);
    fromFile = true;
    Populate();
}

void TKitXsdFacade::LoadFromTx2Content(const QString& aTx2Content)
{
    // A text of blanks holds no command either: it is refused as no text, here and for the XML.
    if (IsBlank(aTx2Content))
        Engine().Raise(Falha::Geral, "Conteúdo TX2 não informado.");
    SetFileType(ftTx2);
    fileContent = aTx2Content;
    fromFile = false;
    Populate();
}

void TKitXsdFacade::LoadFromXMLFile(const QString& xmlFileName)
{
    if (!FileExists(xmlFileName))
        Engine().Raise(Falha::Geral, QString("O arquivo XML \"%1\" não foi encontrado.").arg(xmlFileName));
    SetFileType(ftXml);
    SetFileName(xmlFileName);
    fromFile = true;
    Populate();
}

void TKitXsdFacade::LoadFromXMLContent(const QString& xml)
{
    if (IsBlank(xml))
        Engine().Raise(Falha::Geral, "XML não informado.");
    SetFileType(ftXml);
    fileContent = xml;
    fromFile = false;
    Populate();
}

QString TKitXsdFacade::AsXML()
{
    if (!DataSetsGerados())
        CreateXSDDataset();
    if (!converter)
        converter = TKitConvertFactory::GetActionFactory(fileType, *this);
    return converter->GeraXMLEnvio();
}

TKitXsdClientDatasetHandler& TKitXsdFacade::DataSetByName(const QString& dataSetName)
{
    TKitXsdClientDataSet* dataSet = GetDataSetByName(dataSetName);
    if (!dataSet)
        Engine().Raise(Falha::Geral, QString("DataSet %1 não foi encontrado").arg(dataSetName));
    return handlers.Load(*dataSet);
}

TKitXsdClientDatasetHandler& TKitXsdFacade::DataSetByXPath(const QString& dataSetXPath)
{
    TKitXsdClientDataSet* dataSet = GetDataSetByXPath(dataSetXPath);
    if (!dataSet)
        Engine().Raise(Falha::Geral, QString("DataSet %1 não foi encontrado").arg(dataSetXPath));
    return handlers.LoadXPath(*dataSet);
}

void TKitXsdFacade::BeforeReadRecord(TKitXsdClientDataSet& dataSet)
{
    for (TField* field : dataSet.Fields())
        if (TKitXsdField* xsd = XsdField(*field); xsd && !IsHandleField(*field) && !IsLinkField(*field))
            xsd->GenerateFieldInXML = !field->AsString().isEmpty();
}

void TKitXsdFacade::GenerateMapping(QStringList& aStrings) const
{
    if (!DataSetsGerados())
        Engine().Raise(Falha::Geral, "Datasets não foram gerados");
    aStrings.clear();
    const auto& dataSets = const_cast<TKitXsdFacade*>(this)->DataSetList();
    aStrings << Banner("        ARQUIVO DE MAPEAMENTO").split('\n') << QString();
    aStrings << Banner("Configurações para a geração do XML").split('\n') << "[XML]"
             << "XSDElementName=" + XSDElementName << "XSDFile=" + ExtractFileName(XsdFile())
             << "XSDStartNode=" + XSDStartNode << "IgnoredXPaths=" + IgnoredXPaths.join(';') << "UseNamespacePrefixes=0"
             << "XMLHeader="
             << "RootAttributes=" << QString();
    aStrings << Banner("Nomes dos comandos para os respectivos datasets (para uso nos arquivos TX2)").split('\n')
             << "[comandos]";
    for (int i = 0; i < dataSets.Count(); ++i) {
        const QString name = dataSets.GetItems(i)->Name;
        const QString sufixo = i == 0 ? QString() : name.toUpper();
        aStrings << name + ".Insert=INCLUIR" + sufixo << name + ".Post=SALVAR" + sufixo;
    }
    aStrings << QString() << Banner("Nomes dos Campos do XML").split('\n') << '[' + dataSets.GetItems(0)->Name + ']';
    for (const auto& dataSet : dataSets)
        for (const TField* field : dataSet->Fields())
            if (const TKitXsdField* xsd = XsdField(*field); xsd && !IsHandleField(*field) && !IsLinkField(*field))
                aStrings << QString("%1=%2").arg(field->FieldName(), xsd->XPath.value(0));
}
