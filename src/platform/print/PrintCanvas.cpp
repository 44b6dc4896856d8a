/*
 * Records a page as a list of marks in millimetres, to be painted later. The geometry is settled
 * while recording: text is broken, narrowed or cut and images are fitted to their box. Finished
 * marks go through Add, the one place where the origin is added, so SetOrigin affects only what is
 * recorded after it. The order of calls is the order of the marks.
 */
#include "platform/print/PrintCanvas.h"

#include "platform/core/Text.h"

#include <QTransform>

namespace {

std::vector<PrintMark::TextLine> BreakIntoLines(const QString& text, const PrintStyle& style, double width)
{
    std::vector<PrintMark::TextLine> lines;
    for (const QString& paragraph : SplitLines(text)) {
        // An empty paragraph skips Wrap and stays as an empty line, so that it keeps its height.
        if (style.Fit == TextFit::Wrap && !paragraph.isEmpty())
            for (const QString& line : style.Wrap(paragraph, width))
                lines.push_back({line, style});
        else
            lines.push_back({paragraph, style});
        // The last line of a paragraph is not spread out, or a few words would be pulled across
        // the whole width.
        if (style.Align == TextAlign::Justify)
            lines.back().Style.Align = TextAlign::Left;
    }
    return lines;
}

/// How far a line that would be cut is first set in narrower letters: a line a little too long for its box keeps its
/// end, and one much too long loses only what the narrowest legible letters cannot hold.
constexpr double MinimumCutScale = 0.7;

void FitToWidth(PrintMark::TextLine& line, double width)
{
    for (QChar& letter : line.Text)
        if (letter < ' ')
            letter = ' ';

    PrintStyle& style = line.Style;
    if (width <= 0 || style.Fit == TextFit::Spill || style.Fit == TextFit::Wrap)
        return;
    const qsizetype fitting = style.Fitting(line.Text, width);
    if (fitting == line.Text.size())
        return;
    // In a box of 40 mm, a text of 50 mm is narrowed to 0.8 and stays whole. One of 80 mm would
    // need 0.5, so it is set at 0.7 and cut. Squeezed and right-aligned texts are narrowed as far
    // as it takes and never cut.
    const double scale = width / style.WidthOf(line.Text);
    if (style.Fit == TextFit::Squeeze || style.Align == TextAlign::Right || scale >= MinimumCutScale)
        style.WidthScale *= scale;
    else {
        // As narrow as letters are still read, and the rest cut.
        style.WidthScale *= MinimumCutScale;
        // Measured again only after the scale has changed, since narrower letters let more of the
        // text fit.
        line.Text.truncate(style.Fitting(line.Text, width));
    }
}

// The spare height is negative when a single line is taller than its box; the line then sticks out
// on both sides, or at the top when anchored to the bottom.
double SpaceAbove(TextAnchor anchor, double spare)
{
    return anchor == TextAnchor::Top ? 0 : anchor == TextAnchor::Middle ? spare / 2 : spare;
}

} // namespace

void PrintCanvas::SetOrigin(double x, double y)
{
    originX = x;
    originY = y;
}

void PrintCanvas::Text(MmRect box, const QString& text, const PrintStyle& style)
{
    const QPointF middle(box.X + box.Width / 2, box.Y + box.Height / 2);
    if (std::abs(std::fmod(style.Angle, 180)) == 90)
        std::swap(box.Width, box.Height);
    const QTransform turn = QTransform().rotate(-style.Angle);

    std::vector<PrintMark::TextLine> lines = BreakIntoLines(text, style, box.Width);
    const double lineHeight = style.LineHeight();
    double top = -box.Height / 2;
    if (box.Height > 0) {
        // The last line needs no room for the leading under it.
        const auto room = static_cast<size_t>(std::max(1.0, box.Height / lineHeight + 0.1));
        lines.resize(std::min(lines.size(), room));
        top += SpaceAbove(style.Anchor, box.Height - lineHeight * static_cast<double>(lines.size()));
    }

    for (PrintMark::TextLine& line : lines) {
        FitToWidth(line, box.Width);
        // Positions are reckoned from the centre and then turned, so the corner is where the
        // turned line begins. An empty line adds no mark but still moves the next one down.
        const QPointF corner = middle + turn.map(QPointF(-box.Width / 2, top));
        if (!line.Text.isEmpty())
            Add({{corner.x(), corner.y(), box.Width, lineHeight}, std::move(line)});
        top += lineHeight;
    }
}

void PrintCanvas::Line(double x1, double y1, double x2, double y2, const PrintPen& pen)
{
    // The ends are swapped so that the box's height is never negative. Its width may be, for a
    // line that leans to the left.
    if (y2 < y1)
        return Line(x2, y2, x1, y1, pen);
    Add({{x1, y1, x2 - x1, y2 - y1}, PrintMark::Rule{pen}});
}

void PrintCanvas::Frame(MmRect box, const PrintPen& pen, Ink fill, double cornerRadius)
{
    if (pen.Color != Ink::None || fill != Ink::None)
        Add({box, PrintMark::Rectangle{pen, fill, cornerRadius}});
}

void PrintCanvas::Fill(MmRect box, Ink color)
{
    Frame(box, {.Color = Ink::None}, color);
}

void PrintCanvas::CheckBox(MmRect box, bool checked)
{
    Frame(box);
    // A letter, so that the tick can be found in a PDF's text.
    if (checked)
        Text(box, "X",
             {.Size = std::min(box.Width, box.Height) * 2.6,
              .Bold = true,
              .Align = TextAlign::Center,
              .Anchor = TextAnchor::Middle});
}

void PrintCanvas::Image(MmRect box, const PrintImage& image, ImageFit fit)
{
    if (image.IsEmpty())
        return;
    // An image of 200 x 100 pixels in a box of 40 x 40 mm becomes 40 x 20 and is moved down by 10,
    // to stand in the middle.
    if (fit == ImageFit::Proportional) {
        const QSizeF size = QSizeF(image.Width(), image.Height()).scaled(box.Width, box.Height, Qt::KeepAspectRatio);
        box = {box.X + (box.Width - size.width()) / 2, box.Y + (box.Height - size.height()) / 2, size.width(),
               size.height()};
    }
    Add({box, image});
}

void PrintCanvas::Bars(MmRect box, const BarPattern& pattern)
{
    // A pattern of several rows is made square on the shorter side and keeps its upper left
    // corner: 30 x 20 becomes 20 x 20.
    if (pattern.Rows > 1)
        box.Width = box.Height = std::min(box.Width, box.Height);
    if (!pattern.Dark.isEmpty())
        Add({box, pattern});
}

void PrintCanvas::Barcode(MmRect box, Symbology symbology, const QString& data)
{
    Bars(box, BarPattern::Encode(symbology, data));
}

void PrintCanvas::Add(PrintMark mark)
{
    mark.Box.X += originX;
    mark.Box.Y += originY;
    marks.push_back(std::move(mark));
}

// Gives the lines as recorded, after breaking and cutting, so a wrapped paragraph yields several
// entries.
QStringList PrintCanvas::Texts() const
{
    QStringList texts;
    for (const PrintMark& mark : marks)
        if (const auto* line = std::get_if<PrintMark::TextLine>(&mark.What))
            texts.append(line->Text);
    return texts;
}
