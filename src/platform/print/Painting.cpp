/*
 * Turns recorded marks, whose boxes are in millimetres, into drawing calls on a QPainter, for a
 * PDF in memory, for a printer or for a painter the caller brings. PaintPdf and PaintOnPrinter
 * walk the pages, settle the paper before a page is begun and hand the page to PaintPage. That
 * scales the painter to 1440 units per inch and has a MarkPainter draw the marks in recorded
 * order, so later marks cover earlier ones. A page that cannot be begun ends the work with an
 * error.
 */
#include "platform/print/Painting.h"

#include "platform/core/Errors.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// About 56.7 units, so a box 10 mm wide is painted about 567 units wide.
constexpr double UnitsPerMm = PaintUnitsPerInch / 25.4;
// From the top of a line down to its baseline, as a fraction of the line's height.
constexpr double Ascent = 0.79;

// This QColor constructor ignores the alpha byte, so the colour comes out opaque. Ink::None gets
// no special treatment here; PenOf and the rectangle's fill test for it first.
QColor ColorOf(Ink ink)
{
    return QColor(static_cast<QRgb>(ink));
}

QPen PenOf(const PrintPen& pen)
{
    if (pen.Color == Ink::None)
        return Qt::NoPen;
    QPen result(ColorOf(pen.Color), pen.Width * UnitsPerMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Qt counts dash lengths in pen widths: a dashed pen of 0.2 mm draws 1.2 mm and skips 0.8 mm.
    // The caps must be flat, because square ones add half a width at both ends and would turn dots
    // of 1.5 with gaps of 2.5 into dots of 2.5 with gaps of 1.5.
    if (pen.Pattern != Dash::Solid) {
        result.setCapStyle(Qt::FlatCap);
        result.setDashPattern(pen.Pattern == Dash::Dashed ? QList<qreal>{6, 4} : QList<qreal>{1.5, 2.5});
    }
    return result;
}

class MarkPainter {
public:
    explicit MarkPainter(QPainter& painter) : painter(painter) {}

    void Paint(const PrintMark& mark)
    {
        const MmRect& mm = mark.Box;
        const QRectF box(mm.X * UnitsPerMm, mm.Y * UnitsPerMm, mm.Width * UnitsPerMm, mm.Height * UnitsPerMm);
        // The type held in the mark picks the overload, so a new kind of mark needs a Paint of its
        // own here.
        std::visit([&](const auto& what) { Paint(box, what); }, mark.What);
    }

private:
    void Paint(const QRectF& box, const PrintMark::TextLine& line)
    {
        const PrintStyle& style = line.Style;
        UseFont(style);
        painter.setPen(ColorOf(style.Color));
        if (style.Angle == 0 && style.WidthScale == 1)
            return Write(box.topLeft(), box.size(), line);

        const QTransform upright = painter.transform();
        // The order matters: the origin moves to the box's corner, the line turns about that
        // corner, and only then are the letters narrowed along the line. Qt turns clockwise for
        // positive angles, so the minus makes Angle count anticlockwise.
        painter.setTransform(
            QTransform(upright).translate(box.x(), box.y()).rotate(-style.Angle).scale(style.WidthScale, 1));
        Write({}, box.size(), line);
        painter.setTransform(upright);
    }

    void Write(QPointF corner, QSizeF size, const PrintMark::TextLine& line)
    {
        const PrintStyle& style = line.Style;
        // The painter's transform already narrows the letters, so widths are divided by WidthScale
        // to measure in the units before narrowing. A box of 100 units at a scale of 0.8 has room
        // for 125 such units.
        const auto widthOf = [&](QStringView text) { return style.WidthOf(text) * UnitsPerMm / style.WidthScale; };
        QPointF start = corner + QPointF(0, size.height() * Ascent);
        if (style.Align == TextAlign::Left)
            return painter.drawText(start, line.Text);

        const double spare = size.width() / style.WidthScale - widthOf(line.Text);
        if (style.Align != TextAlign::Justify)
            return painter.drawText(start + QPointF(style.Align == TextAlign::Right ? spare : spare / 2, 0), line.Text);

        // The spare width is shared among the gaps: four words with 30 units to spare and a space
        // of 10 stand 20 apart. A single word has no gap, and the maximum keeps the division from
        // being by zero.
        const QStringList words = line.Text.split(' ');
        const double gap = widthOf(u" ") + spare / std::max<double>(1, words.size() - 1);
        for (const QString& word : words) {
            painter.drawText(start, word);
            start.rx() += widthOf(word) + gap;
        }
    }

    void UseFont(const PrintStyle& style)
    {
        // WidthScale, Angle and Color are not part of the key, since the transform and the pen
        // deal with them; lines that differ only in those share a font.
        const FontKey key{style.Size, style.Face, style.Bold, style.Italic, style.Underline};
        if (key == currentFont)
            return;
        auto font = fonts.find(key);
        if (font == fonts.end())
            font = fonts.emplace(key, PaintFont(style)).first;
        painter.setFont(font->second);
        currentFont = key;
    }

    void Paint(const QRectF& box, const PrintMark::Rule& rule)
    {
        painter.setPen(PenOf(rule.Pen));
        // The box of a rule may have a negative width, which makes the line run down to the left.
        painter.drawLine(box.topLeft(), box.bottomRight());
    }

    void Paint(const QRectF& box, const PrintMark::Rectangle& rectangle)
    {
        painter.setPen(PenOf(rectangle.Pen));
        painter.setBrush(rectangle.Fill == Ink::None ? QBrush() : QBrush(ColorOf(rectangle.Fill)));
        painter.drawRoundedRect(box, rectangle.Radius * UnitsPerMm, rectangle.Radius * UnitsPerMm);
        painter.setBrush({});
    }

    void Paint(const QRectF& box, const PrintImage& image) { painter.drawImage(box, image.Pixels()); }

    // One path for all modules, so that no seams show between neighbours.
    void Paint(const QRectF& box, const BarPattern& pattern)
    {
        const QSizeF module(box.width() / pattern.Columns, box.height() / pattern.Rows);
        QPainterPath path;
        for (int row = 0; row < pattern.Rows; ++row) {
            // Dark holds the rows one after the other, so with 21 columns row 2 starts at entry
            // 42. Neighbouring dark modules become one rectangle: dark, dark, light, dark gives
            // one of two modules at 0 and one of a single module at 3.
            const bool* first = pattern.Dark.constData() + row * pattern.Columns;
            const bool* last = first + pattern.Columns;
            for (const bool* bar = std::find(first, last, true); bar != last;) {
                const bool* end = std::find(bar, last, false);
                path.addRect(box.x() + module.width() * static_cast<double>(bar - first),
                             box.y() + module.height() * row, module.width() * static_cast<double>(end - bar),
                             module.height());
                bar = std::find(end, last, true);
            }
        }
        painter.fillPath(path, Qt::black);
    }

    using FontKey = std::tuple<double, Typeface, bool, bool, bool>;

    QPainter& painter;
    std::map<FontKey, QFont> fonts;
    FontKey currentFont;
};

QPageLayout LayoutOf(PaperSize paper)
{
    // Qt takes the size upright and the orientation apart from it: paper of 297 x 210 becomes 210
    // x 297 in landscape. The margins stay zero, so that marks are placed from the paper's edge.
    const QSizeF upright(std::min(paper.Width, paper.Height), std::max(paper.Width, paper.Height));
    return {QPageSize(upright, QPageSize::Millimeter),
            paper.Width > paper.Height ? QPageLayout::Landscape : QPageLayout::Portrait,
            {}};
}

// Moves the painter inside the paper's margins, and gives the reduction at which the page fits there.
double FitToPaper(QPainter& painter, const QPrinter& printer, PaperSize page)
{
    constexpr double Margin = 5;
    // The offset is in device pixels, about 59 at 300 dpi, so the painter must not be scaled yet.
    // For a page of 210 x 297 on paper of the same size the reduction is the smaller of 200/210
    // and 287/297, about 0.95; a small page is never enlarged.
    const double offset = Margin / 25.4 * printer.resolution();
    painter.translate(offset, offset);
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    return std::min({1.0, (paper.width() - 2 * Margin) / page.Width, (paper.height() - 2 * Margin) / page.Height});
}

} // namespace

void PaintPage(QPainter& painter, const PrintCanvas& page, double unitsPerInch)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.scale(unitsPerInch / PaintUnitsPerInch, unitsPerInch / PaintUnitsPerInch);
    // Made anew for each page, because the restore below also brings back the old font, and a
    // remembered current font would then be wrong.
    MarkPainter marks(painter);
    for (const PrintMark& mark : page.Marks())
        marks.Paint(mark);
    painter.restore();
}

QByteArray PaintPdf(const PrintDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.Title);
    writer.setResolution(PaintUnitsPerInch);

    QPainter painter;
    for (const PrintCanvas& page : document.Pages) {
        writer.setPageLayout(LayoutOf(page.Paper()));
        // The painter is begun only once the first page's layout is set, and later layouts are
        // likewise set before newPage, since a layout applies to the page begun after it.
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            Raise("Não foi possível gerar o PDF.");
        PaintPage(painter, page, PaintUnitsPerInch);
    }
    // Ending the painter writes the closing part of the PDF, so the buffer must not be read
    // before.
    painter.end();
    return buffer.data();
}

void PaintOnPrinter(QPrinter& printer, const PrintDocument& document, const PrintOptions& options)
{
    // Indexed by the number of options.Sides, so the order here must follow that enumeration.
    static const QPrinter::DuplexMode sides[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                                 QPrinter::DuplexShortSide};
    printer.setDocName(document.Title);
    printer.setFullPage(true);
    printer.setDuplex(sides[static_cast<int>(options.Sides)]);
    printer.setCollateCopies(true);
    // For three copies, a printer that repeats by itself gets one pass with a count of 3; another
    // gets three passes with a count of 1, each a whole set in page order.
    const bool copiesItself = printer.supportsMultipleCopies();
    printer.setCopyCount(copiesItself ? options.Copies : 1);

    const auto check = [&](bool accepted) {
        if (!accepted)
            throw EInOutError(QString("A impressora \"%1\" recusou a impressão.").arg(options.Printer));
    };
    QPainter painter;
    for (int copy = 0; copy < (copiesItself ? 1 : options.Copies); ++copy)
        for (int number = 1; number <= document.PageCount(); ++number) {
            if (!options.Includes(number))
                continue;
            const PrintCanvas& page = document.Pages[number - 1];
            if (!document.FitsToPaper) {
                const QPageLayout layout = LayoutOf(page.Paper());
                printer.setPageSize(layout.pageSize());
                printer.setPageOrientation(layout.orientation());
            }
            check(painter.isActive() ? printer.newPage() : painter.begin(&printer));
            // Without this, the margin offset of FitToPaper would add up from page to page.
            painter.resetTransform();
            const double reduction = document.FitsToPaper ? FitToPaper(painter, printer, page.Paper()) : 1;
            PaintPage(painter, page, printer.resolution() * reduction);
        }
    // The state is read after end(), which closes the job. If the options included no page, the
    // painter was never begun and no error is raised.
    check(!painter.isActive() || (painter.end() && printer.printerState() != QPrinter::Error));
}
