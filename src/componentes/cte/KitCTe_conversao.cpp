/*
 * Converts CT-e documents from TX2 or JSON to XML, and from XML to a dataset. The JSON route turns
 * its input into TX2 and goes on through the TX2 method. That method and the XML reader configure
 * their dataset with the same helper before loading it, differing in the section and the
 * simplified flag. The correction letter's conversion is handed over to the events object.
 */
#include "componentes/cte/CTeDataSet.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitGovX.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"

namespace cte {

// Callers run this before they create or load the datasets. The mapping path does not depend on
// `simplificado`; that flag reaches the dataset separately.
void TKitCTe::PrepararDataSet(TKitCTeDataSet& dataSet, const QString& secao, bool simplificado) const
{
    dataSet.SetDiretorioLogErro(DiretorioLogErro());
    dataSet.SetConfigSection(secao);
    dataSet.SetCteSimplificado(simplificado);
    dataSet.SetMappingFileName(GetDiretorioEsquemasVersao(false) + MappingFileName());
    dataSet.SetVersao(GetVersaoManualStr());
}

// The argument may be a path or the TX2 text itself: when no such file exists, it is accepted if
// it contains "INCLUIRCTE" in any letter case.
QString TKitCTe::GerarXMLporTX2(const QString& aTX2File)
{
    CheckConfig({});
    if (!FileExists(aTX2File) && !aTX2File.toUpper().contains("INCLUIRCTE"))
        throw EKitCTeFileNotFoundException(
            QString("Conteúdo inválido ou Arquivo TX2 não foi encontrado no caminho \"%1\"").arg(aTX2File),
            DiretorioLogErro());
    TKitCTeDataSet dataSet;
    PrepararDataSet(dataSet, "XMLENVIO", TKitCTEUtils::isTx2Simplificado(aTX2File));
    dataSet.CreateDataSets();
    dataSet.LoadFromTX2(aTX2File);
    QString xml;
    dataSet.LoteCTe(xml);
    return xml;
}

QString TKitCTe::GerarXMLporJson(const QString& aJsonFile)
{
    try {
        // As with the TX2, the argument is either a path or the JSON itself.
        const QString json = FileExists(aJsonFile) ? TKitGovUtils::LoadFromFileUTF8(aJsonFile) : aJsonFile;
        return GerarXMLporTX2(TKitGovX::GerarJsonParaTx2(json));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& error) {
        // The TX2 step words its errors for TX2, so the format's name is swapped for the one the
        // caller used: "Arquivo TX2" becomes "Arquivo JSON".
        const QString mensagem = QString(error.Message()).replace("tx2", "json").replace("TX2", "JSON");
        throw Exception("Erro ao gerar XML por Json: " + mensagem);
    }
}

std::unique_ptr<TKitCTeDataSet> TKitCTe::ConverteXmlparaDataSet(const QString& aXML)
{
    // This check stays outside the wrapped block below, so its failure is not reported as a
    // conversion error.
    CheckConfig({});
    auto dataSet = std::make_unique<TKitCTeDataSet>();
    FalhandoComo<EKitCTeDataSetXMLConvertException>(
        "Erro ao converter o XML para Dataset: \"", "\"", DiretorioLogErro(), [&] {
            QString xml = aXML;
            // Text that is not well-formed XML is taken as a path.
            if (!XmlBemFormado(xml)) {
                if (!FileExists(xml))
                    throw Exception(QString("Arquivo não encontrado: \"%1").arg(aXML));
                xml = TKitGovUtils::LoadFromFile(aXML);
            }
            // The section "DACTE" reads the processed CT-e; a CT-e as it was sent is what "XMLENVIO" writes.
            const bool processado = xml.contains("<cteProc") || xml.contains("<cteSimpProc");
            // A batch, "<enviCTe ", is read as "XMLENVIO" even if it also holds a processed CT-e;
            // a lone "<cteProc" gives "DACTE".
            PrepararDataSet(*dataSet, xml.contains("<enviCTe ") || !processado ? "XMLENVIO" : "DACTE",
                            TKitCTEUtils::isXMlSimplificado(xml));
            dataSet->LoadFromXML(xml);
        });
    return dataSet;
}

QString TKitCTe::GerarXMLCCeporTX2(const QString& aTX2File)
{
    return GetEventos().GerarXMLCCeporTX2(aTX2File);
}

} // namespace cte
