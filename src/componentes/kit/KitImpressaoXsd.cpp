/*
 * Runs each print request through `Executar`, which has the derived class prepare and load, then
 * calls the chosen renderer, and calls `Liberar` on success and failure alike. Two free functions
 * read parts of the XML.
 */
#include "componentes/kit/KitImpressaoXsd.h"

#include "componentes/kit/KitRelatorioXsd.h"
#include "componentes/kit/KitXPath.h"

TKitImpressaoXsd::TKitImpressaoXsd(TKitGovX& gov) : gov(gov) {}

TKitImpressaoXsd::~TKitImpressaoXsd() = default;

void TKitImpressaoXsd::Imprimir()
{
    Executar([&] { gov.PrintReport(); });
}

void TKitImpressaoXsd::Visualizar()
{
    Executar([&] { gov.PreviewReport(); });
}

void TKitImpressaoXsd::Exportar()
{
    Executar([&] { gov.ExportReport(); });
}

void TKitImpressaoXsd::Editar()
{
    Executar([&] { gov.EditReport(); });
}

void TKitImpressaoXsd::Executar(const std::function<void()>& render)
{
    try {
        Preparar();
        CarregarDados();
        render();
    } catch (...) {
        Liberar();
        throw;
    }
    Liberar();
}

void TKitImpressaoXsd::Liberar()
{
    relatorio.reset();
    documentosSemProtocolo.clear();
    RenovarDados();
}

// Needs a live `relatorio`, so call it within a request, before `Liberar`. The print settings
// outlive the request and would otherwise still hold the previous report.
void TKitImpressaoXsd::Publicar(const QString& modelo)
{
    IPrintSettings& impressao = gov.GetPrintSettings();
    impressao.ReportFile = modelo;
    impressao.ReportData = relatorio->Serializar();
    impressao.XmlNumbers = true;
}

QString SuplementoSeguinte(const QString& xml, qsizetype inicio, const QString& documento, const QString& suplemento)
{
    const qsizetype proximo = xml.indexOf("<" + documento + " ", inicio);
    const qsizetype achado = xml.indexOf("<" + suplemento, inicio);
    // A supplement past the next document belongs to that one: with the next document at 500, a
    // supplement at 620 is refused and one at 430 is cut out.
    if (achado < 0 || (proximo >= 0 && achado > proximo))
        return {};
    const QString fecho = "</" + suplemento + ">";
    return xml.mid(achado, xml.indexOf(fecho, achado) + fecho.size() - achado);
}

QString TextoDoElemento(const QString& xml, const QString& nome, const QString& caminho)
{
    // A cheap text search that avoids parsing XML without the name.
    if (!xml.contains(nome))
        return {};
    TKitXPath documento;
    documento.SetXml(xml);
    return documento.SelectSingleNode(caminho) ? documento.SelectedNode.Text().trimmed() : QString();
}
