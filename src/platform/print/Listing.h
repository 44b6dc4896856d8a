// Columns in, a tidy report out.
//
//     Listing listing{"Títulos a Receber", Q_Titulos, {
//         {"Número", "NUMERO_TITULO"},
//         {"Cliente", "RAZAO_SOCIAL"},
//         {.Title = "Valor", .Field = "VALOR", .Mask = ",0.00", .Sum = true},
//     }};
//     listing.Preview();
#pragma once

#include "platform/print/Report.h"

#include <optional>

struct ListingColumn {
    QString Title;
    QString Field;    ///< a field's name, or a template
    double Width = 0; ///< millimetres; 0 takes it from the contents
    QString Mask = {};
    bool Sum = false;
    std::optional<TextAlign> Align = {}; ///< by default numbers go right and the rest left
    bool Wraps = false;
    QString Band = {}; ///< a heading over this column and the next ones of the same band, as a banded grid shows
};

struct ListingOptions {
    PrintImage Logo = {};
    QString Subtitle = {};
    QString Footer = {};  ///< left of the date and the page number
    QString GroupBy = {}; ///< a template, which also heads each group: "Fornecedor: {NOME}". Sums get subtotals.
    /// A paper of the caller's is never turned: the type gets smaller where the columns need it.
    std::optional<PaperSize> Paper = {};
    PageMargins Margins = {10, 10, 10, 10};
};

/// A4 with the title on every page; turned sideways, and then set in smaller type, when the columns need it.
class Listing : public Report {
public:
    Listing(const QString& title, TDataSet& dataSet, std::vector<ListingColumn> columns,
            const ListingOptions& options = {});
    Listing(const QString& title, std::shared_ptr<ReportSource> source, std::vector<ListingColumn> columns,
            const ListingOptions& options = {});
};

struct ColumnBands {
    ReportBand& Header;
    ReportBand& Detail; ///< one item for each column, in order
    ReportBand* Totals; ///< null when no column has a sum
};

/// The same table for a section of a report of your own. The widths are proportions that together fill `width`; give
/// every column one, and right-align by a mask or by `Align`.
ColumnBands AddColumns(ReportSection& section, double width, const std::vector<ListingColumn>& columns,
                       const QString& totalCaption = "TOTAL");
