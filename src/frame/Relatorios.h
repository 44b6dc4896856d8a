// The look that the listings share. A report is previewed with its own Preview().
#pragma once

#include "platform/print/Report.h"

class TDBGrid;

/// A4 with the company's logo and the title over each page, and the date and the page number under it. The derived
/// report gives it its rows and adds its column header and details.
class TF_Relatorio_Default : public Report {
public:
    explicit TF_Relatorio_Default(const QString& titulo, PaperSize paper = {});

    void SetDataSet(TDataSet& rows) { Source = ReportSourceOf(rows); }
    /// Other margins, with the title, the rules and the page number following the new width.
    void SetMargins(const PageMargins& margins);
    /// Another text for the footer's print date and page than "Emissão: {now():dd/mm/yyyy hh:nn}     Página: {page}".
    void SetEmissao(const QString& texto);

    ReportBand& Cabecalho;
    ReportBand& Rodape;
    ReportItem& QRImage1;
    ReportItem& QRLabel1;

private:
    void Distribui();

    ReportItem& regua;
    ReportItem& reguaRodape;
    ReportItem& pagina;
};

/// Previews the grid's visible columns, with its rows in the order shown and its sums; the subtitle, under the title,
/// can say what was searched, and the footer text stands after the product's name.
void ImprimeListagem(const TDBGrid& grid, const QString& titulo, const QString& subtitulo = {},
                     const QString& rodape = {});
/// Previews the grid as it shows itself, its band headings over their columns, on that paper and within those margins,
/// in a window that fills the screen.
void ImprimeGrade(const TDBGrid& grid, const QString& titulo, PaperSize papel, const PageMargins& margens);
