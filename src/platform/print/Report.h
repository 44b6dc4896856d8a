// The banded report.
//
//     Report report{"Pedidos de Venda", Q_Pedidos};
//     report.PageHeader(12).Label({0, 0, report.Width(), 0}, "Pedidos de Venda").Size(14).Center();
//     ReportGroup& pedido = report.Group("NUMERO_PEDIDO");
//     pedido.Header(6).Text({0, 1}, "Pedido {NUMERO_PEDIDO} - {NOME_CLIENTE}").Bold();
//     ReportSection& itens = report.SubReport(Q_Itens);
//     itens.OnStart = [&] { Q_Itens.Reopen({{"PEDIDO", Q_Pedidos["SEQUENCIAL_PEDIDO"].Value()}}); };
//     itens.Detail(4).Field({0, 0, 80, 0}, "NOME");
//     itens.Summary(5).Sum({150, 1, 30, 0}, "VALOR_TOTAL", "#,0.00");
//     report.Preview();
//
// Each call that names a band adds one more of that kind; they print in the order added, and references stay valid.
#pragma once

#include "platform/print/PrintDocument.h"
#include "platform/print/ReportBand.h"
#include "platform/print/ReportSource.h"

using ReportBands = std::deque<ReportBand>;

/// A run of rows with the same key.
class ReportGroup {
public:
    ReportGroup(const QString& key, const PrintStyle& style) : Key(key), style(style) {}

    QString Key;                      ///< a template
    bool NewPage = false;             ///< read at each change of group, so an event may switch it
    bool RestartsPageNumbers = false; ///< on a new page, which counts as a first page again
    bool RepeatsHeader = false;       ///< on each page that the group runs into

    ReportBand& Header(double height) { return Headers.emplace_back(height, style); }
    ReportBand& Footer(double height) { return Footers.emplace_back(height, style); }

    ReportBands Headers;
    ReportBands Footers;

private:
    PrintStyle style;
};

/// One pass over a source: the report itself or a sub-report. Without a source it has exactly one row.
class ReportSection {
public:
    explicit ReportSection(std::shared_ptr<ReportSource> source = {}, const PrintStyle& style = {});
    virtual ~ReportSection() = default;

    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    std::shared_ptr<ReportSource> Source;
    PrintStyle Style; ///< for the bands added from now on
    bool Visible = true;
    QString Condition;          ///< see ReportBand::Condition
    bool SkipWhenEmpty = false; ///< otherwise title, column header and summary print even without rows
    /// Before each pass: the place to reopen a sub-report's query for the current master row.
    Event<> OnStart;

    ReportBand& Title(double height) { return Titles.emplace_back(height, Style); }
    /// After the title, and again at the top of each page that the section runs into.
    ReportBand& ColumnHeader(double height) { return ColumnHeaders.emplace_back(height, Style); }
    /// `key` is a field's name, or a template such as "{EMPRESA}/{SERIE}". The first group is the outermost.
    ReportGroup& Group(const QString& key);
    /// Details and sub-reports print once for each row, in the order added.
    ReportBand& Detail(double height);
    ReportSection& SubReport(TDataSet& dataSet);
    ReportSection& SubReport(std::shared_ptr<ReportSource> source = {});
    ReportBand& Summary(double height) { return Summaries.emplace_back(height, Style); }

    struct RowPart { ///< one of the two
        std::unique_ptr<ReportBand> Band;
        std::unique_ptr<ReportSection> Section;
    };
    ReportBands Titles;
    ReportBands ColumnHeaders;
    std::deque<ReportGroup> Groups;
    std::vector<RowPart> Body;
    ReportBands Summaries;
};

struct PageMargins {
    double Left = 6.35;
    double Top = 6.35;
    double Right = 6.35;
    double Bottom = 6.35;
};

class Report : public ReportSection {
public:
    explicit Report(const QString& name = {}) : Name(name) {}
    Report(const QString& name, TDataSet& dataSet);

    QString Name; ///< of the print job and the PDF
    PaperSize Paper;
    PageMargins Margins;
    /// Before anything else, each time the report is prepared.
    Event<> OnBeforePrint;

    /// Between the margins.
    double Width() const { return Paper.Width - Margins.Left - Margins.Right; }

    /// Page bands see the row that is current when their page begins.
    ReportBand& PageHeader(double height) { return PageHeaders.emplace_back(height, Style); }
    ReportBand& PageFooter(double height) { return PageFooters.emplace_back(height, Style); }
    /// Under everything else, from the top margin: for watermarks and page frames.
    ReportBand& Background() { return Backgrounds.emplace_back(0, Style); }

    /// For templates: a source is read as "{Name.FIELD}", a parameter as "{NAME}" where no field has that name.
    void AddSource(const QString& name, TDataSet& dataSet);
    void AddSource(ReportTable table);
    std::shared_ptr<ReportSource> FindSource(const QString& name) const;
    void SetParameter(const QString& name, const Variant& value);
    const Variant* FindParameter(const QString& name) const;

    /// Runs the data and the events once, and gives at least one page.
    PrintDocument Prepare();
    /// Both true when the report left: see PrintDocument.
    bool Preview() { return Prepare().Preview(); }
    bool Print(const PrintOptions& options = {}) { return Prepare().Print(options); }
    void SavePdf(const QString& path) { Prepare().SavePdf(path); }

    ReportBands PageHeaders;
    ReportBands PageFooters;
    ReportBands Backgrounds;

private:
    QHash<QString, std::shared_ptr<ReportSource>> sources;
    QHash<QString, Variant> parameters;
};
