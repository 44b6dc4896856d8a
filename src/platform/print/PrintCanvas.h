// One page, drawn in millimetres from its top left corner. The canvas only records: the same marks later go to a PDF,
// a printer, the preview or an image.
#pragma once

#include "platform/print/Barcode.h"
#include "platform/print/PrintImage.h"
#include "platform/print/PrintStyle.h"

#include <variant>
#include <vector>

struct PaperSize {
    double Width = 210;
    double Height = 297;

    static constexpr PaperSize A4() { return {210, 297}; }
    static constexpr PaperSize A4Landscape() { return {297, 210}; }
    static constexpr PaperSize Letter() { return {215.9, 279.4}; }
    bool operator==(const PaperSize&) const = default;
};

enum class ImageFit { Proportional, Stretch };

struct PrintMark {
    struct TextLine {
        QString Text;
        PrintStyle Style; ///< the angle turns the line about the top left corner of its box
    };
    struct Rule { ///< from the box's origin to its opposite corner
        PrintPen Pen;
    };
    struct Rectangle {
        PrintPen Pen;
        Ink Fill = Ink::None;
        double Radius = 0;
    };

    MmRect Box;
    std::variant<TextLine, Rule, Rectangle, PrintImage, BarPattern> What;
};

class PrintCanvas {
public:
    explicit PrintCanvas(PaperSize paper = {}) : paper(paper) {}

    PaperSize Paper() const { return paper; }
    /// Later drawing is measured from this point of the page.
    void SetOrigin(double x, double y);

    /// Line ends start new lines. A box without width or height sets no limit that way; the first line always prints.
    void Text(MmRect box, const QString& text, const PrintStyle& style = {});
    void Line(double x1, double y1, double x2, double y2, const PrintPen& pen = {});
    void Frame(MmRect box, const PrintPen& pen = {}, Ink fill = Ink::None, double cornerRadius = 0);
    void Fill(MmRect box, Ink color);
    void CheckBox(MmRect box, bool checked);
    void Image(MmRect box, const PrintImage& image, ImageFit fit = ImageFit::Proportional);
    /// Bars fill the box and a QR code the largest square in it; leave the quiet zone free around the box.
    void Bars(MmRect box, const BarPattern& pattern);
    void Barcode(MmRect box, Symbology symbology, const QString& data);

    /// Adds a mark of another canvas, measured from the origin like everything else.
    void Add(PrintMark mark);
    const std::vector<PrintMark>& Marks() const { return marks; }
    std::vector<PrintMark>& Marks() { return marks; }
    /// Every line of text, in drawing order.
    QStringList Texts() const;

private:
    PaperSize paper;
    double originX = 0;
    double originY = 0;
    std::vector<PrintMark> marks;
};
