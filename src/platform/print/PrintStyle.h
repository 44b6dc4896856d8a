// How things look on paper. Lengths are millimetres; type sizes are points.
#pragma once

#include <QString>
#include <QStringList>

struct MmRect {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return X + Width; }
    double Bottom() const { return Y + Height; }
};

/// For layouts measured in screen pixels, 96 to the inch.
constexpr double PxToMm(double pixels)
{
    return pixels * 25.4 / 96;
}
constexpr double PxToPt(double pixels)
{
    return pixels * 72 / 96;
}
constexpr MmRect PxRect(double x, double y, double width, double height)
{
    return {PxToMm(x), PxToMm(y), PxToMm(width), PxToMm(height)};
}

/// 0xRRGGBB
enum class Ink : int {
    None = -1,
    Black = 0x000000,
    Gray = 0x808080,
    Silver = 0xC0C0C0,
    Pale = 0xEBEBEB,
    White = 0xFFFFFF,
    Navy = 0x000080,
    Red = 0xC00000,
};

/// Sans, Serif and Mono have the metrics of Arial, Times New Roman and Courier New; Tahoma is itself where it is
/// installed.
enum class Typeface { Sans, Serif, Mono, Tahoma };
enum class TextAlign { Left, Center, Right, Justify };
enum class TextAnchor { Top, Middle, Bottom };

/// What becomes of a line that is wider than its box.
enum class TextFit {
    Cut,     ///< is set in narrower letters, to seven tenths of their width, and then loses its end; a right-aligned
             ///< one is squeezed as far as it needs, so that an amount never loses digits
    Wrap,    ///< goes on in the next line; lines below the box are dropped
    Squeeze, ///< is set in narrower letters
    Spill,   ///< runs out of the box
};

struct PrintStyle {
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TextAlign Align = TextAlign::Left;
    TextAnchor Anchor = TextAnchor::Top;
    TextFit Fit = TextFit::Cut;
    Typeface Face = Typeface::Sans;
    Ink Color = Ink::Black;
    double Angle =
        0; ///< degrees anticlockwise, about the middle of the box; at 90 and 270 the text runs along its height
    double WidthScale = 1; ///< below 1 the letters are condensed

    double LineHeight() const { return Size * 1.15 * 25.4 / 72; }
    double WidthOf(QStringView line) const;
    /// How many of the first characters fit in `width`.
    qsizetype Fitting(QStringView line, double width) const;
    /// Breaks at line ends and blanks, and inside a word that is wider than `width`.
    QStringList Wrap(const QString& text, double width) const;
};

enum class Dash { Solid, Dashed, Dotted };

struct PrintPen {
    double Width = 0.2;
    Dash Pattern = Dash::Solid;
    Ink Color = Ink::Black;
};
