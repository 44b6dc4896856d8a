/*
 * Measures and wraps text without a painter, and builds the font for drawing it. Letter widths are
 * kept per face in ems and multiplied by size and width scale on request, so one table serves all
 * sizes. WidthOf, Fitting and Wrap build on it, and adding up single letters is enough only
 * because PaintFont turns kerning and shaping off.
 */
#include "platform/print/PrintStyle.h"

#include "platform/core/Text.h"
#include "platform/print/Painting.h"

#include <QFont>
#include <QFontMetricsF>

namespace {

// The widths of one face's letters, as fractions of the type size. Asking Qt for each line's width would cost as much
// as drawing it.
class LetterWidths {
public:
    static LetterWidths& Of(const PrintStyle& style)
    {
        // Size and width scale are left out of the key because MillimetresPerEm applies them
        // later. Map entries do not move, so the returned reference stays valid.
        static std::map<std::tuple<Typeface, bool, bool>, LetterWidths> faces;
        return faces.try_emplace({style.Face, style.Bold, style.Italic}, style).first->second;
    }

    explicit LetterWidths(const PrintStyle& style)
        : face{.Size = 100, .Bold = style.Bold, .Italic = style.Italic, .Face = style.Face}
    {}

    double operator[](QChar letter)
    {
        // Either mark is measured as a single digit.
        if (letter == PageNumberMark || letter == PageCountMark)
            letter = '0';
        double& width = letter.unicode() < latin.size() ? latin[letter.unicode()] : others[letter];
        // 0 means not measured yet. Dividing by the font's actual pixel size cancels the rounding
        // done in PaintFont.
        if (width == 0) {
            const QFont font = PaintFont(face);
            width = QFontMetricsF(font).horizontalAdvance(QString(letter)) / font.pixelSize();
        }
        return width;
    }

private:
    PrintStyle face;
    std::array<double, 256> latin{};
    QHash<QChar, double> others;
};

double MillimetresPerEm(const PrintStyle& style)
{
    // At 8 points and scale 1 an em is 2.82 mm; at scale 0.7 it is 1.98 mm.
    return style.Size * style.WidthScale * 25.4 / 72;
}

} // namespace

QFont PaintFont(const PrintStyle& style)
{
    static const QStringList families[] = {{"Liberation Sans", "Arial"},
                                           {"Liberation Serif", "Times New Roman"},
                                           {"Liberation Mono", "Courier New"},
                                           // No free face has Tahoma's metrics; the nearest in look stands in for it.
                                           {"Tahoma", "DejaVu Sans"}};

    // Indexed by Typeface, so the list must follow the enum's order.
    QFont font(families[static_cast<int>(style.Face)]);
    font.setPixelSize(std::max(1, qRound(style.Size * PaintUnitsPerInch / 72)));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

double PrintStyle::WidthOf(QStringView line) const
{
    LetterWidths& widths = LetterWidths::Of(*this);
    double ems = 0;
    for (QChar letter : line)
        ems += widths[letter];
    return ems * MillimetresPerEm(*this);
}

qsizetype PrintStyle::Fitting(QStringView line, double width) const
{
    LetterWidths& widths = LetterWidths::Of(*this);
    // The small surplus keeps rounding from pushing out the last letter of a line that fits
    // exactly. With 8-point letters half an em wide, 10 mm is 3.54 ems and takes 7 of them.
    double room = width / MillimetresPerEm(*this) + 1e-6;
    qsizetype count = 0;
    while (count < line.size() && (room -= widths[line[count]]) >= 0)
        ++count;
    return count;
}

QStringList PrintStyle::Wrap(const QString& text, double width) const
{
    QStringList lines;
    for (QString& paragraph : SplitLines(text)) {
        QStringView rest = paragraph.replace('\t', ' ');
        // Runs at least once, so an empty paragraph still gives an empty line.
        do {
            qsizetype end = width > 0 ? Fitting(rest, width) : rest.size();
            if (end < rest.size()) {
                // The search includes the blank right after the last fitting letter: "abc defg"
                // with room for three breaks at 3. Without a usable blank the word itself is cut,
                // after at least one letter, or the loop would never end.
                const qsizetype blank = rest.lastIndexOf(' ', end);
                end = blank > 0 ? blank : std::max<qsizetype>(end, 1);
            }
            lines.append(TrimRight(rest.first(end).toString()));
            rest = rest.sliced(end).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}
