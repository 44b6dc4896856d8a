/*
 * Builds a table report from a list of columns. The Listing constructor first measures the opening
 * rows to settle open widths and alignments, then picks the paper and type size, and only then
 * lays out bands, because their boxes and line heights depend on both. AddColumns also serves
 * sections outside a Listing, which bring their own widths. Titles, values, totals and subtotals
 * line up because they all take their boxes from BoxesOf.
 */
#include "platform/print/Listing.h"

#include "platform/print/ReportScope.h"

namespace {

using Columns = std::vector<ListingColumn>;

constexpr double Gap = 1; // on each side of a column
// In millimetres. Wider contents do not widen a column further; it wraps instead.
constexpr double WidestMeasured = 70;
constexpr int RowsMeasured = 500;
constexpr double SmallestType = 5;
constexpr PrintPen Hairline{.Width = 0.1, .Color = Ink::Gray};

// A field with a brace is already a template, and its Mask is then ignored. Otherwise VALOR with
// the mask ",0.00" becomes "{VALOR:,0.00}".
QString PatternOf(const ListingColumn& column)
{
    if (column.Field.contains('{'))
        return column.Field;
    return "{" + column.Field + (column.Mask.isEmpty() ? "" : ":" + column.Mask) + "}";
}

TextAlign AlignmentOf(const ListingColumn& column)
{
    // A 0 or # speaks for a number, unless a 9 shows that it is an edit mask, as in "00.999". An
    // explicit Align, or the one that Measure found, goes before this guess.
    const bool numberMask = (column.Mask.contains('0') || column.Mask.contains('#')) && !column.Mask.contains('9');
    return column.Align.value_or(column.Sum || numberMask ? TextAlign::Right : TextAlign::Left);
}

double TotalWidth(const Columns& columns)
{
    double width = 0;
    for (const ListingColumn& column : columns)
        width += column.Width;
    return width;
}

std::vector<MmRect> BoxesOf(const Columns& columns, double width)
{
    // Widths are only proportions here: 30 and 60 over 180 mm are doubled, giving boxes at 1 and
    // 61 that are 58 and 118 wide. The lower bound avoids a division by zero when no column has a
    // width.
    const double scale = width / std::max(1.0, TotalWidth(columns));
    std::vector<MmRect> boxes;
    double x = 0;
    for (const ListingColumn& column : columns) {
        boxes.push_back({x + Gap, 0.4, std::max(Gap, column.Width * scale - 2 * Gap), 0});
        x += column.Width * scale;
    }
    return boxes;
}

void FillTotals(ReportBand& band, double width, const Columns& columns, const QString& caption)
{
    const std::vector<MmRect> boxes = BoxesOf(columns, width);
    band.Style.Bold = true;
    band.Line(0, 0.3, width, 0.3);
    // At least one column must have Sum, or the index would lie past the end of `boxes`; both
    // callers check this first. The caption fills the space left of the first sum, and is left out
    // when the first column is that sum.
    const auto firstSum = static_cast<size_t>(std::ranges::find(columns, true, &ListingColumn::Sum) - columns.begin());
    if (firstSum > 0)
        band.Label({Gap, 1, boxes[firstSum].X - 2 * Gap, 0}, caption);
    for (size_t i = firstSum; i < columns.size(); ++i)
        if (columns[i].Sum)
            band.Sum({boxes[i].X, 1, boxes[i].Width, 0}, columns[i].Field, columns[i].Mask);
}

// One heading over each run of columns of the same band, framed across the run.
void AddBandHeadings(ReportBand& band, const std::vector<MmRect>& boxes, const Columns& columns)
{
    const double line = band.Style.LineHeight();
    // Only neighbours are joined: bands A, A, B, A give three headings. Columns without a band
    // form runs too, which are passed over without a frame.
    for (size_t first = 0; first < columns.size();) {
        size_t last = first;
        while (last + 1 < columns.size() && columns[last + 1].Band == columns[first].Band)
            ++last;
        // Gives back the gap that BoxesOf took off each side, so that the frames of adjoining runs
        // meet.
        const double left = boxes[first].X - Gap, right = boxes[last].X + boxes[last].Width + Gap;
        if (!columns[first].Band.isEmpty()) {
            band.Frame({left, 0, right - left, line + 1.6}, Hairline);
            band.Label({left + Gap, 0.8, right - left - 2 * Gap, 0}, columns[first].Band).Bold().Center().Squeeze();
        }
        first = last + 1;
    }
}

// Settles the widths and alignments that were left open, from the first rows.
void Measure(Columns& columns, const Report& report)
{
    const ReportTotals totals(report);
    const ReportScope scope(report, totals);
    // Titles and totals are printed bold, which is wider, so they are measured that way.
    PrintStyle bold = report.Style;
    bold.Bold = true;
    std::vector<double> widths(columns.size());

    ReportSource& source = *report.Source;
    source.Begin();
    const Finally end([&] { source.End(); });
    // Begin already stands on the first row, so Next is called only from the second on.
    for (int row = 0; row < RowsMeasured && (row == 0 ? !source.IsEmpty() : source.Next()); ++row)
        for (size_t i = 0; i < columns.size(); ++i) {
            ListingColumn& column = columns[i];
            widths[i] = std::max(widths[i], report.Style.WidthOf(scope.Fill(PatternOf(column))));
            // Has is asked first because Field may be a template and not a field's name. One
            // numeric value among the measured rows is enough to align the column right.
            if (!column.Align && source.Has(column.Field) && source.Value(column.Field).IsNumber())
                column.Align = TextAlign::Right;
        }

    for (size_t i = 0; i < columns.size(); ++i) {
        ListingColumn& column = columns[i];
        if (column.Width > 0)
            continue;
        // A total can have more digits than the values it adds up, so it gets room for three more.
        const double roomForSum = column.Sum ? bold.WidthOf(u"000") : 0;
        column.Wraps |= widths[i] > WidestMeasured;
        // BoxesOf takes two of the three gaps off again. A 20 mm title over 85 mm of contents,
        // without a sum, gives a wrapping column of 70 + 3 = 73 mm.
        column.Width = std::max(bold.WidthOf(column.Title), std::min(widths[i], WidestMeasured) + roomForSum) + 3 * Gap;
    }
}

void AddPageBands(Report& report, const ListingOptions& options)
{
    const double width = report.Width();
    // The logo is 35 mm wide; the other 3 keep the title clear of it.
    const double left = options.Logo.IsEmpty() ? 0 : 38;
    ReportBand& header = report.PageHeader(15);
    header.Image({0, 0, 35, 13}, options.Logo);
    header.Label({left, 2, width - left, 0}, report.Name).Size(14).Bold().Center().Squeeze();
    header.Label({left, 9, width - left, 0}, options.Subtitle).Size(9).Center().Squeeze();

    ReportBand& footer = report.PageFooter(5);
    footer.Style.Size = 7;
    footer.Line(0, 1, width, 1, Hairline);
    footer.Label({0, 1.8, width - 80, 0}, options.Footer);
    footer.Text({width - 78, 1.8, 45, 0}, "Emissão: {now():dd/mm/yyyy hh:nn}").Right();
    footer.Text({width - 30, 1.8, 30, 0}, "Página {page} de {pages}").Right();
}

} // namespace

ColumnBands AddColumns(ReportSection& section, double width, const Columns& columns, const QString& totalCaption)
{
    const double line = section.Style.LineHeight();
    const std::vector<MmRect> boxes = BoxesOf(columns, width);
    if (std::ranges::any_of(columns, [](const ListingColumn& column) { return !column.Band.isEmpty(); }))
        AddBandHeadings(section.ColumnHeader(line + 2.2), boxes, columns);
    // Totals stays null until a column with a sum turns up below.
    ColumnBands bands{section.ColumnHeader(line + 2.2), section.Detail(line + 0.8), nullptr};
    bands.Header.Frame({0, 0, width, line + 1.6}, {.Color = Ink::None}).Fill(Ink::Pale);

    for (size_t i = 0; i < columns.size(); ++i) {
        const ListingColumn& column = columns[i];
        ReportItem& title = bands.Header.Label({boxes[i].X, 0.8, boxes[i].Width, 0}, column.Title).Bold().Squeeze();
        // One item for each column, in order: callers find a column's value by its index in
        // Detail.Items.
        ReportItem& value = bands.Detail.Text(boxes[i], PatternOf(column));
        title.Style.Align = value.Style.Align = AlignmentOf(column);
        if (column.Wraps)
            value.Grow();
    }

    if (std::ranges::any_of(columns, &ListingColumn::Sum)) {
        bands.Totals = &section.Summary(line + 2.5);
        FillTotals(*bands.Totals, width, columns, totalCaption);
    }
    return bands;
}

Listing::Listing(const QString& title, TDataSet& dataSet, Columns columns, const ListingOptions& options)
    : Listing(title, ReportSourceOf(dataSet), std::move(columns), options)
{}

Listing::Listing(const QString& title, std::shared_ptr<ReportSource> source, Columns columns,
                 const ListingOptions& options)
    : Report(title)
{
    // Measure reads the rows through Source, so it has to be set before that call.
    Source = std::move(source);
    Margins = options.Margins;
    if (options.Paper)
        Paper = *options.Paper;
    Measure(columns, *this);

    const double wanted = TotalWidth(columns);
    // Turning the sheet changes Width(), so everything that uses the width comes after this, and
    // the test for smaller type below compares with the new one.
    if (wanted > Width() && !options.Paper)
        Paper = PaperSize::A4Landscape();
    AddPageBands(*this, options);
    // Rounds down to a quarter point, so that rounding cannot make the type too wide again: size
    // 10 with 350 mm wanted and 277 available gives 7.75. It must come before AddColumns, which
    // takes its line heights from Style.
    if (wanted > Width())
        Style.Size = std::max(SmallestType, std::floor(Style.Size * Width() / wanted * 4) / 4);

    const ColumnBands bands = AddColumns(*this, Width(), columns, "Total");
    // Even in the smallest type the columns may lack room, and a listing must not hide what it lists.
    for (ReportItem& item : bands.Detail.Items)
        if (!item.Grows)
            item.Squeeze();

    if (options.GroupBy.isEmpty())
        return;
    ReportGroup& group = Group(options.GroupBy);
    group.RepeatsHeader = true;
    group.Header(Style.LineHeight() + 2.5).Text({Gap, 1.8, Width() - Gap, 0}, group.Key).Bold();
    // Uses the same columns and width as the grand total, so subtotals stand right above it.
    if (bands.Totals)
        FillTotals(group.Footer(bands.Totals->Height), Width(), columns, "Subtotal");
}
