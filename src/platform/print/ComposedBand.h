// A band filled with the current row and grown to fit it, ready to go on a page. Only for the print layer itself.
#pragma once

#include "platform/print/ReportScope.h"

/// The image files that a run has read, by path; sharing one image also keeps it once in a PDF.
using ImageFiles = QHash<QString, PrintImage>;

class ComposedBand {
public:
    ComposedBand(ReportBand& band, const ReportScope& scope, ImageFiles& images);

    /// How tall a text item of height 0 is drawn: one line, with its frame's padding and its heading.
    static double OneLineHeight(const ReportItem& item);

    double Height() const { return height; }
    /// The lowest height, up to `limit`, at which the band can break without cutting a text, an image or a bar code.
    double BreakAbove(double limit) const;

    /// At the page's origin. `room` is the distance from there down to the page footer.
    void Draw(PrintCanvas& page, double room) const;
    /// Only what lies between two heights.
    void DrawPart(PrintCanvas& page, double room, double from, double to) const;

private:
    PrintCanvas marks;
    PrintCanvas hanging; // what reaches the footer
    double height;
};
