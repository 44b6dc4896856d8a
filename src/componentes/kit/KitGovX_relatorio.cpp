/*
 * Prints, previews or saves a report through one shared path. `Render` builds a `Report` from the
 * print settings, loads the model into it and passes it to the action that the public method
 * chose. The `Report` lives for that one call, while the settings stay in the component.
 */
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovX.h"
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"

#include <QFileInfo>

namespace {

template <class Action>
void Render(const IPrintSettings& settings, Action action)
{
    if (!FileExists(settings.ReportFile))
        Raise(QString("Arquivo de relatório não encontrado: %1").arg(settings.ReportFile));
    Report report(QFileInfo(settings.ReportFile).completeBaseName());
    for (ReportTable& table : ReportTablesFromJson(settings.ReportData)) {
        table.XmlNumbers = settings.XmlNumbers;
        report.AddSource(std::move(table));
    }
    // The parameter is set even without a logo file, as an empty text, so a missing logo does not
    // stop the report.
    report.SetParameter("LOGO", FileExists(settings.Logo) ? settings.Logo : QString());
    LoadReportModelFile(report, settings.ReportFile);
    action(report);
}

// Any value other than the two named ones prints on one side.
PrintSides Sides(int duplex)
{
    return duplex == fvVertical     ? PrintSides::TwoLongEdge
           : duplex == fvHorizontal ? PrintSides::TwoShortEdge
                                    : PrintSides::One;
}

} // namespace

void TKitGovX::PrintReport()
{
    Render(printSettings, [&](Report& report) {
        report.Print(
            {.Printer = printSettings.Printer, .Copies = printSettings.Copies, .Sides = Sides(printSettings.Duplex)});
    });
}

void TKitGovX::PreviewReport()
{
    Render(printSettings, [](Report& report) { report.Preview(); });
}

void TKitGovX::ExportReport()
{
    // Both checks run before `Render`, so a bad request fails without loading the data or the
    // model.
    if (printSettings.ExportFormat != 1)
        Raise(QString("Formato de exportação %1 não suportado: somente 1 (PDF).").arg(printSettings.ExportFormat));
    if (printSettings.SaveAs.trimmed().isEmpty())
        Raise("Arquivo de exportação não informado.");
    Render(printSettings, [&](Report& report) { report.SavePdf(printSettings.SaveAs); });
}

void TKitGovX::EditReport()
{
    Unavailable("designer de relatórios");
}
