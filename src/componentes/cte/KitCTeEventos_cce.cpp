/*
 * Builds the XML of a correction letter from a TX2 file, and prints, previews, exports, edits or
 * e-mails a letter that already exists. The four report operations share one template, which reads
 * its options from Params and the letter from XMLCCe, so both must be set before any of them is
 * called. The template copies the options into the engine's print settings, loads the letter
 * through a mapping file, serialises the report data and then runs the engine call it was given.
 * Sending by e-mail goes through the export when a PDF is to be attached.
 */
#include "componentes/cte/CTeCCe.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitGovX.h"
#include "componentes/kit/KitRelatorioXsd.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QFileInfo>

namespace cte {

// The pairs are parted by CRLF with none after the last one, so two copies end the text with
// "QtdeCopias=2".
QString TKitImpressaoCCeSettings::GetParams() const
{
    return "ModeloRTM=" + ModeloRTM + "\r\nLogotipoEmitente=" + LogotipoEmitente +
           "\r\nQtdeCopias=" + QString::number(QtdeCopias);
}

// Assigning the list drops whatever PrintSettings held before. A model made of spaces counts as
// blank, because it is trimmed for the test, and gives way to the template; a model that is set
// goes in untrimmed.
void TKitCTeEventos::CarregarPrintSettingsCCe()
{
    const TKitImpressaoCCeSettings& s = ImpressaoCCeSettings;
    PrintSettings = {"QtdeCopias=" + QString::number(s.QtdeCopias),
                     "ArquivoRtm=" + (s.ModeloRTM.trimmed().isEmpty()
                                          ? DiretorioTemplates() + "cce/Impressao/ModeloCCe.rtm"
                                          : s.ModeloRTM),
                     "LogotipoEmitente=" + s.LogotipoEmitente, "LineDelimiter=" + s.LineDelimiter};
}

// The version, section and mapping are set on the adaptor before its datasets are created, and the
// datasets exist before the TX2 is loaded into them.
QString TKitCTeEventos::GerarXMLCCeporTX2(const QString& aTX2File)
{
    TKitCCeCTeDatasetX adaptador;
    adaptador.Versao = VersaoManualStr();
    adaptador.ConfigSection = "ENVIAR";
    // The setting is resolved in the version's folder when it is written: one that is not there (the version changed
    // since) gives way to the mapping of the version in use rather than failing the letter.
    adaptador.MappingFileName = !MappingFileNameCCe().isEmpty() && FileExists(MappingFileNameCCe())
                                    ? MappingFileNameCCe()
                                    : DiretorioEsquemas() + VersaoManualStr() + "/MappingCCeCTe.txt";
    return FalhandoComo<EKitCTeCCeException>({}, DiretorioLogErro(), [&] {
        adaptador.CreateDatasets();
        adaptador.LoadFromTx2(aTX2File);
        return adaptador.LoteCCe();
    });
}

// `render` is the last step and runs once, after the settings, the mapping and the letter have
// passed their checks. An exception from any step reaches the caller unchanged, so naming it is
// left to the public methods below.
template <class Render>
void TKitCTeEventos::ImprimindoCCe(Render render)
{
    // This is a reference to the engine's own settings: what is assigned below is what the engine
    // finds when `render` calls it.
    IPrintSettings& impressao = GetGov().GetPrintSettings();
    const auto p = [&](const char* nome) { return TKitGovUtils::GetValueParam(Params, nome); };
    std::unique_ptr<TKitRelatorioXsd> relatorio;
    // The report is declared outside the try block so that both ways out can release it. The
    // datasets inside the block are destroyed before it in either case.
    const auto liberar = [&] { relatorio.reset(); };
    try {
        // The settings of the print.
        // As for the DACTE: a count below one would print nothing and still pass for a print.
        if (const QString copias = p("QtdeCopias"); !copias.isEmpty())
            impressao.Copies = std::max(1, copias.toInt());
        // An empty value leaves the engine's own printer in place; the copies above and the file
        // name below follow the same rule.
        if (const QString impressora = p("Impressora"); !impressora.isEmpty())
            impressao.Printer = impressora;
        if (const QString salvarComo = p("SalvarComo"); !salvarComo.isEmpty())
            impressao.SaveAs = salvarComo;
        // Just the exact text "2" selects the second format; an absent or different value gives 1.
        impressao.ExportFormat = p("FormatoExportacao") == "2" ? 2 : 1;
        const QString modelo = p("ModeloRTMCCe");
        impressao.ReportFile = modelo;
        impressao.Logo = p("LogotipoEmitente");
        // The section and the mapping file have to be set before LoadConfig, and XSDElementName
        // and XsdFile are checked after it. A missing mapping is refused first, on its own.
        TKitXSDDatasetCTe dados;
        dados.SetConfigSection("DACTE");
        dados.SetMappingFileName(p("MappingFileNameCCe"));
        if (dados.MappingFileName().isEmpty() || !FileExists(dados.MappingFileName()))
            throw EKitCTeCCeException("MappingFileCCe não configurado ou arquivo inexistente.", DiretorioLogErro());
        dados.LoadConfig();
        // The gaps are gathered so that one exception names them together: with no model and no
        // XsdFile, the message has two lines.
        QStringList faltas;
        if (modelo.isEmpty())
            faltas << "Modelo RTM de CCe não configurado. Favor configurá-lo.";
        if (dados.XSDElementName.isEmpty())
            faltas << "XSDElementName não configurado.";
        if (dados.XsdFile().isEmpty())
            faltas << "XsdFile não configurado.";
        if (!faltas.isEmpty())
            throw EKitCTeCCeException(faltas.join("\r\n"), DiretorioLogErro());

        // The letter and its corrections.
        if (TKitCTeXmlUtils::GetNumEventosCte(XMLCCe) == 0)
            throw EKitCTeReportException(
                "XML para impressão do Dacte está vazio, ou não é um XML válido para impressão", DiretorioLogErro());
        // A letter without the authority's protocol loads nothing, and is refused as such: its print would pass for
        // a registered one. The events that the text counts are one letter, loaded once.
        dados.CreateXSDDataset();
        dados.LoadFromXMLContent(XMLCCe.contains("<nProt>") ? XMLCCe : QString());
        relatorio = std::make_unique<TKitRelatorioXsd>(TKitLeiauteRelatorio{.Modais = {{"evCCeCTe", "CCe"}}});
        relatorio->CriarModais(dados.MappingFileName(), [] { return std::make_unique<TKitXSDDatasetCTe>(); });
        // The expression compares local names, so the event is found at any depth and whatever its
        // namespace or prefix.
        TKitXPath documento;
        documento.SetXml(XMLCCe);
        if (!documento.SelectSingleNode(R"(//*[local-name()="evCCeCTe"])"))
            throw EKitCTeReportException("Não foi possível encontrar o XML do evento CCe no Xml Destinatário",
                                         DiretorioLogErro());
        // SelectedNode is the match of the search just above, so this must come after that test.
        relatorio->CarregarDetalhe("evCCeCTe", documento.SelectedNode.Xml(), dados, 0);
        // With "DebugMode=true", in any letter case, the loaded data is also written out as XML
        // for inspection; the print itself goes on as usual.
        if (p("DebugMode").compare("true", Qt::CaseInsensitive) == 0)
            TKitCTEUtils::SaveToFile(FormatarXml(dados.AsXML()), TKitCTEUtils::GetActualDir() + "XmlDados0.xml");
        // The letter's data is copied into the report before it is serialised, and ReportData must
        // be filled before `render` starts the engine.
        relatorio->Copiar(dados);
        impressao.ReportData = relatorio->Serializar();
        render();
    } catch (...) {
        liberar();
        throw;
    }
    liberar();
}

void TKitCTeEventos::ImprimirCCe()
{
    FalhandoComo<EKitCTeCCeException>({}, DiretorioLogErro(), [&] { ImprimindoCCe([&] { GetGov().PrintReport(); }); });
}

// The preview and the export name EKitCTeException as their failure type, while the print names
// EKitCTeCCeException.
void TKitCTeEventos::VisualizarCCe()
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] { ImprimindoCCe([&] { GetGov().PreviewReport(); }); });
}

void TKitCTeEventos::ExportarCCe()
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] { ImprimindoCCe([&] { GetGov().ExportReport(); }); });
}

void TKitCTeEventos::EditarModeloCCe()
{
    // Not wrapped here, so that a designer missing on this platform reaches the caller as it is; the component that
    // calls it names every other failure as the letter's own.
    ImprimindoCCe([&] { GetGov().EditReport(); });
}

// The letter's XML is the first attachment. With AnexarDactePDF set, Params must already carry a
// SalvarComo that points to the PDF path worked out here, since the export takes its target from
// there.
void TKitCTeEventos::EnviarCCeTomador(const QString& aFileName)
{
    FalhandoComo<EKitCTeCCeException>("Erro ao enviar CCe ao Tomador: ", DiretorioLogErro(), [&] {
        if (aFileName.trimmed().isEmpty())
            throw EKitCTeEventosException("É necessário informar o arquivo XML para Anexar no Email.",
                                          DiretorioLogErro());
        if (!FileExists(aFileName))
            throw EKitEventoFileNotFoundException(Preencher("Arquivo: [%s] XML da CCe não foi encontrado", {aFileName}),
                                                  DiretorioLogErro());
        QStringList anexos{aFileName};
        if (AnexarDactePDF) {
            // Just the last suffix is dropped: "123-cce.xml" gives "123-cce.pdf" in the temporary
            // folder.
            const QString pdf = DiretorioTemporario() + QFileInfo(aFileName).completeBaseName() + ".pdf";
            ExportarCCe();
            // An export that wrote no file at the expected path stops here, before any e-mail goes
            // out.
            if (!FileExists(pdf))
                throw EKitCTeCCeException(Preencher("Arquivo não Encontrado: %s ", {pdf}), DiretorioLogErro());
            anexos << pdf;
        }
        GetGov().SendEmail(EmailSettings.EmailDestinatario, anexos);
    });
}

} // namespace cte
