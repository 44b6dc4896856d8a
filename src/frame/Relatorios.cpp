/*
 * Turns grids into printed listings and gives hand-laid reports a common page. Lista reads a grid
 * into a report table and matching column descriptions; ImprimeListagem and ImprimeGrade both
 * start from it, the first dropping the bands, the second keeping them and the grid's centring.
 * TF_Relatorio_Default stands apart from these: it makes its bands and items once, and Distribui
 * fits them to the page width whenever the margins change.
 */
#include "frame/Relatorios.h"

#include "frame/U_TALVO.h"
#include "platform/core/Format.h"
#include "platform/print/Listing.h"
#include "platform/ui/Grid.h"

namespace {

constexpr char Produto[] = "Talvo - Sistema de Gestão";

// Tells which columns go to the right. A numeric field shown as a check or through a list of
// choices prints words, so it stays on the left like text.
bool ShowsNumbers(const GridColumn& column)
{
    const FieldType type = column.Field()->DataType();
    return (type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency) &&
           !column.Has(Col::Check) && column.Definition().choices.items.empty();
}

// A summed column hands over the raw value, since the listing needs the number to add and formats
// it with the column's mask. Any other column hands over the text that the grid shows.
Variant Printed(const GridColumn& column, const Variant& value)
{
    if (column.Has(Col::Check))
        return column.IsChecked(value) ? "Sim" : "Não";
    return column.Has(Col::Sum) ? value : column.TextOf(value);
}

} // namespace

// The items are made through the bands, and members are initialised in the order of their
// declaration, so both bands must stay declared ahead of the items. The widths of 1 are
// placeholders until Distribui runs.
TF_Relatorio_Default::TF_Relatorio_Default(const QString& titulo, PaperSize paper)
    : Report(titulo),
      Cabecalho(PageHeader(18)),
      Rodape(PageFooter(6)),
      QRImage1(Cabecalho.Image({0, 0, 40, 14}, LogotipoEmpresa())),
      QRLabel1(Cabecalho.Label({}, titulo).Face(Typeface::Tahoma).Size(14).Right()),
      regua(Cabecalho.Line(0, 15.5, 1, 15.5)),
      reguaRodape(Rodape.Line(0, 1, 1, 1)),
      pagina(Rodape.Text({0, 2, 1, 0}, "Emissão: {now():dd/mm/yyyy hh:nn}     Página: {page}").Right())
{
    Paper = paper;
    Rodape.Label({0, 2}, Produto);
    // Comes after the paper is set, because it ends in Distribui, which measures the page.
    SetMargins({10, 10, 10, 10});
}

void TF_Relatorio_Default::SetMargins(const PageMargins& margins)
{
    Margins = margins;
    Distribui();
}

void TF_Relatorio_Default::SetEmissao(const QString& texto)
{
    pagina.Caption = texto;
}

void TF_Relatorio_Default::Distribui()
{
    // The title starts 2 to the right of the logo, which is 40 wide, and takes the rest: with a
    // Width() of 190 it gets 148.
    QRLabel1.Box = {42, 4, Width() - 42, 0};
    regua.Box.Width = Width();
    reguaRodape.Box.Width = Width();
    pagina.Box.Width = Width();
}

namespace {

/// The grid's visible columns and its rows in the order shown, as a listing reads them.
struct GradeListada {
    // Same order and length as colunas. The pointers belong to the grid, which must outlive them.
    std::vector<const GridColumn*> origem; ///< the grid's column of each listed one
    std::vector<ListingColumn> colunas;
    std::shared_ptr<ReportSource> linhas;
};

GradeListada Lista(const TDBGrid& grid)
{
    auto shown = grid.VisibleColumns();
    // A column without a field has no value to print, and ShowsNumbers reads the field unchecked.
    std::erase_if(shown, [](const GridColumn* column) { return !column->Field(); });

    // A field can be in two columns, and its name can hold anything, so the report knows the columns by number.
    std::vector<ListingColumn> columns;
    // The names are C0, C1 and so on, from the count before each push. The rows below reuse them
    // by the same index, which is what joins a value to its column.
    for (const GridColumn* column : shown)
        columns.push_back({.Title = column->Caption(),
                           .Field = "C" + IntToStr(std::ssize(columns)),
                           .Mask = column->Has(Col::Sum) ? column->Format() : "",
                           .Sum = column->Has(Col::Sum),
                           .Align = ShowsNumbers(*column) ? TextAlign::Right : TextAlign::Left,
                           .Band = grid.BandCaption(column->Band())});

    ReportTable table{"LISTAGEM"};
    for (const GridRow& row : grid.Rows()) {
        auto& fields = table.Rows.emplace_back().Fields;
        for (size_t i = 0; i < shown.size(); ++i)
            fields.emplace_back(columns[i].Field, Printed(*shown[i], row[*shown[i]]));
    }
    return {{shown.begin(), shown.end()}, std::move(columns), ReportSourcesOf(std::move(table))["LISTAGEM"]};
}

} // namespace

void ImprimeListagem(const TDBGrid& grid, const QString& titulo, const QString& subtitulo, const QString& rodape)
{
    GradeListada grade = Lista(grid);
    // The listing of a screen names its columns only; a grid's own print shows its bands.
    for (ListingColumn& coluna : grade.colunas)
        coluna.Band.clear();
    Listing(titulo, grade.linhas, grade.colunas,
            {.Logo = LogotipoEmpresa(),
             .Subtitle = subtitulo,
             .Footer = rodape.isEmpty() ? QString(Produto) : QString(Produto) + "    " + rodape})
        .Preview();
}

void ImprimeGrade(const TDBGrid& grid, const QString& titulo, PaperSize papel, const PageMargins& margens)
{
    GradeListada grade = Lista(grid);
    // Centring in the grid overrides the left or right that Lista chose by type.
    for (size_t i = 0; i < grade.colunas.size(); ++i)
        if (grade.origem[i]->Has(Col::Center))
            grade.colunas[i].Align = TextAlign::Center;
    Listing(titulo, grade.linhas, grade.colunas,
            {.Logo = LogotipoEmpresa(), .Footer = Produto, .Paper = papel, .Margins = margens})
        .Prepare()
        .Preview(titulo, true);
}
