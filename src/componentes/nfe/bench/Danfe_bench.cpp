#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"
#include "testing/nfe/NFeTest.h"

#include <QFileInfo>

namespace {

/// From the text of a note to the report data of its DANFE.
void DadosDoDanfe(TKitNFe& nfe, const QString& tx2)
{
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    dados.Xml = nfe.ConverterLoteParaXml(tx2);
    dados.PopulaDataSet();
    if (SerializarDataSetsJSON(dados.DataSources()).isEmpty())
        Raise("The DANFE has no data.");
}

// Ten times the items may take at most twelve times as long: the filling grows with the note, not with its square.
const Benchmark escala{"nfe_scale", 12,
                       [] {
                           TKitNFe nfe;
                           nfe.LoadConfig(SefazLocal(SharedPath("fiscal/schemas/nfe"))
                                              .Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
                           const QString grande = NotaTx2(1, 990);
                           const QString pequena = NotaTx2(1, 99);
                           return Ratio([&] { DadosDoDanfe(nfe, grande); }, [&] { DadosDoDanfe(nfe, pequena); });
                       },
                       "fiscal"};

/// The authorised sample of 41 items, with its items repeated `vezes` times and numbered on.
QString AmostraAutorizada(int vezes)
{
    const QString xml = TKitGovUtils::LoadFromFile(SharedPath("fiscal/samples/nfe-41-items.xml"));
    const qsizetype inicio = xml.indexOf("<det ");
    const qsizetype fim = xml.lastIndexOf("</det>") + 6;
    const QString itens = xml.mid(inicio, fim - inicio);
    QString todos;
    for (int vez = 0; vez < vezes; ++vez) {
        QString copia = itens;
        for (int item = 41; item >= 1; --item)
            copia.replace(QString("<det nItem=\"%1\">").arg(item), QString("<det nItem=\"%1\">").arg(vez * 41 + item));
        todos += copia;
    }
    return xml.left(inicio) + todos + xml.mid(fim);
}

/// The component of the notes of the sample's issuer, on the shipped models.
struct Danfes {
    Danfes()
    {
        nfe.LoadConfig(SefazLocal(SharedPath("fiscal/schemas/nfe"))
                           .Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
    }

    void Exportar(const QString& xml) { nfe.ExportarDanfe("1", xml, {}, 1, pdf); }

    TKitNFe nfe;
    const QString pdf = TestPath("danfe.pdf");
};

// The DANFE of 41 items, from its XML to a PDF file, may take half as long again as drawing its texts, boxes and bar
// code straight to a PDF: reading the note, filling the report and laying out its pages cost less than the drawing.
const Benchmark pdf{"danfe_pdf", 1.5,
                    [] {
                        Danfes danfes;
                        const QString xml = AmostraAutorizada(1);
                        danfes.Exportar(xml);
                        const IPrintSettings& impressao = danfes.nfe.Danfe().PrintSettings();
                        Report report(QFileInfo(impressao.ReportFile).completeBaseName());
                        for (ReportTable& tabela : ReportTablesFromJson(impressao.ReportData))
                            report.AddSource(std::move(tabela));
                        LoadReportModel(report, ReadTextFile(impressao.ReportFile, Encoding::Utf8));
                        const PrintDocument paginas = report.Prepare();
                        const QString desenho = TestPath("desenho.pdf");
                        return Ratio([&] { danfes.Exportar(xml); },
                                     [&] {
                                         PrintDocument copia;
                                         for (const PrintCanvas& pagina : paginas.Pages) {
                                             PrintCanvas& nova = copia.AddPage(pagina.Paper());
                                             for (const PrintMark& marca : pagina.Marks())
                                                 nova.Add(marca);
                                         }
                                         copia.SavePdf(desenho);
                                     });
                    },
                    "fiscal"};

// Ten times the items may take at most eleven times as long: the DANFE grows with the note, not faster.
const Benchmark escalaPdf{"danfe_scale", 11,
                          [] {
                              Danfes danfes;
                              const QString grande = AmostraAutorizada(10);
                              const QString pequena = AmostraAutorizada(1);
                              return Ratio([&] { danfes.Exportar(grande); }, [&] { danfes.Exportar(pequena); }, 3);
                          },
                          "fiscal"};

} // namespace
