// A strip of a report and the things on it, placed in millimetres from the band's top left corner.
//
// Texts are templates, filled as the band prints (all of them are in docs/report-models.md):
//   "Cliente: {NOME}"   "{VALOR:#,0.00}"   "{Itens.CODIGO}"   "{sum(VALOR):#,0.00}"   "{count()}"
//   "Página {page} de {pages}"   "{now():dd/mm/yyyy hh:nn}"
#pragma once

#include "platform/core/Event.h"
#include "platform/print/PrintCanvas.h"

#include <deque>
#include <functional>

class ReportItem {
public:
    enum class Kind { Label, Text, Line, Frame, CheckBox, Image, Barcode };

    Kind Is = Kind::Label;
    MmRect Box;
    QString Caption; ///< a label's text; for the others a template: the text, the tick, the image file or the bar
                     ///< code's data
    QString Heading; ///< small, in the top left corner of a framed text
    PrintStyle Style;
    PrintPen Pen{.Color = Ink::None};
    Ink Background = Ink::None;
    double CornerRadius = 0;
    PrintImage Picture;
    ImageFit PictureFit = ImageFit::Proportional;
    Symbology Code = Symbology::Code128;
    bool Checked = false;
    bool Visible = true;
    QString Condition; ///< see ReportBand::Condition
    bool Grows = false;
    bool Stretches = false;
    bool ReachesFooter = false;
    /// Just before the item's text is taken.
    Event<> OnPrint;

    ReportItem& Size(double points) { return Set(Style.Size, points); }
    ReportItem& Bold() { return Set(Style.Bold, true); }
    ReportItem& Italic() { return Set(Style.Italic, true); }
    ReportItem& Underline() { return Set(Style.Underline, true); }
    ReportItem& Color(Ink ink) { return Set(Style.Color, ink); }
    ReportItem& Face(Typeface face) { return Set(Style.Face, face); }
    ReportItem& Center() { return Set(Style.Align, TextAlign::Center); }
    ReportItem& Right() { return Set(Style.Align, TextAlign::Right); }
    ReportItem& Middle() { return Set(Style.Anchor, TextAnchor::Middle); }
    ReportItem& Turn(double degrees) { return Set(Style.Angle, degrees); }
    ReportItem& Squeeze() { return Set(Style.Fit, TextFit::Squeeze); }
    /// Wraps inside the box, from its top.
    ReportItem& Wrap() { return Set(Style.Fit, TextFit::Wrap).Set(Style.Anchor, TextAnchor::Top); }
    /// Wraps and takes the height it needs: the band grows, and what lies below the box moves down.
    ReportItem& Grow() { return Wrap().Set(Grows, true); }
    /// Gets as much taller as the band does.
    ReportItem& Stretch() { return Set(Stretches, true); }
    /// A line or frame that runs down to the page footer.
    ReportItem& ToFooter() { return Set(ReachesFooter, true); }
    ReportItem& Border(PrintPen pen = {}) { return Set(Pen, pen); }
    ReportItem& Fill(Ink ink) { return Set(Background, ink); }
    ReportItem& If(const QString& condition) { return Set(Condition, condition); }

private:
    template <class T>
    ReportItem& Set(T& member, const T& value)
    {
        member = value;
        return *this;
    }
};

enum class OnPages { All, First, Later };

class ReportBand {
public:
    ReportBand(double height, const PrintStyle& style) : Height(height), Style(style) {}

    double Height;
    PrintStyle Style; ///< for the texts added from now on
    bool Visible = true;
    /// A template that is true unless it gives "", "0" or "False"; or two with " = " or " <> " between them. A leading
    /// "!" negates it.
    QString Condition;
    bool NewPageBefore = false;
    bool NewPageAfter = false;
    bool AtBottom = false; ///< sits right above the page footer
    /// A grown band may break between two lines of text. One that is taller than a page always does.
    bool Splits = false;
    int Across = 1;               ///< a detail band repeats so many times from left to right before moving down
    OnPages Pages = OnPages::All; ///< for page headers, page footers, backgrounds and column headers
    /// How often the band is already on the page being filled, as its events run. The events come before the band
    /// is measured, so one that then finds no room and opens the next page still saw the count of the full one.
    int PrintedOnPage = 0;

    /// May change anything in the band, `Visible` included; changes last.
    Event<> OnBeforePrint;
    Event<> OnAfterPrint;

    /// References to items stay valid. A text box without height is one line high; one without width has no limit.
    /// Printed as it stands: the one to use for texts that come from outside.
    ReportItem& Label(MmRect box, const QString& caption = {});
    ReportItem& Label(MmRect box, std::function<QString()> caption);
    ReportItem& Text(MmRect box, const QString& pattern);
    /// The mask is a number, date or edit mask.
    ReportItem& Field(MmRect box, const QString& field, const QString& mask = {});
    /// Right-aligned. Covers the group in a group footer, the section in its summary, and all so far in a page footer.
    ReportItem& Sum(MmRect box, const QString& field, const QString& mask = {});
    /// A form's box: a frame with a small heading and the text under it.
    ReportItem& Cell(MmRect box, const QString& heading, const QString& pattern);
    ReportItem& Line(double x1, double y1, double x2, double y2, PrintPen pen = {});
    ReportItem& Frame(MmRect box, PrintPen pen = {});
    /// Ticked by `Checked`, or by a condition in `Caption`.
    ReportItem& CheckBox(MmRect box, bool checked = false);
    ReportItem& Image(MmRect box, const PrintImage& image = {});
    ReportItem& Barcode(MmRect box, Symbology symbology, const QString& pattern);

    std::deque<ReportItem> Items;

private:
    ReportItem& Add(ReportItem::Kind kind, MmRect box, const QString& caption = {});
};
