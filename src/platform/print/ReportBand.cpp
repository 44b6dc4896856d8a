/*
 * Fills a band with items. Every kind goes through Add, which appends an item with a copy of the
 * band's current style, so a later change of that style leaves it alone. The returned reference
 * lets the caller chain further settings. Field and Sum only compose template text; no value is
 * worked out here.
 */
#include "platform/print/ReportBand.h"

using Kind = ReportItem::Kind;

ReportItem& ReportBand::Add(Kind kind, MmRect box, const QString& caption)
{
    return Items.emplace_back(ReportItem{.Is = kind, .Box = box, .Caption = caption, .Style = Style});
}

ReportItem& ReportBand::Label(MmRect box, const QString& caption)
{
    return Add(Kind::Label, box, caption);
}

ReportItem& ReportBand::Label(MmRect box, std::function<QString()> caption)
{
    ReportItem& item = Label(box);
    // The handler keeps the item's address, which holds because appending to a deque moves no
    // element. Each run overwrites Caption with fresh text.
    item.OnPrint = [&item, caption = std::move(caption)] { item.Caption = caption(); };
    return item;
}

ReportItem& ReportBand::Text(MmRect box, const QString& pattern)
{
    return Add(Kind::Text, box, pattern);
}

ReportItem& ReportBand::Field(MmRect box, const QString& field, const QString& mask)
{
    // "VALOR" with mask "#,0.00" gives "{VALOR:#,0.00}"; through Sum it gives
    // "{sum(VALOR):#,0.00}".
    return Text(box, "{" + field + (mask.isEmpty() ? "" : ":" + mask) + "}");
}

ReportItem& ReportBand::Sum(MmRect box, const QString& field, const QString& mask)
{
    return Field(box, "sum(" + field + ")", mask).Right();
}

ReportItem& ReportBand::Cell(MmRect box, const QString& heading, const QString& pattern)
{
    ReportItem& item = Text(box, pattern).Border().Squeeze();
    item.Heading = heading;
    item.Style.Anchor = TextAnchor::Middle;
    return item;
}

ReportItem& ReportBand::Line(double x1, double y1, double x2, double y2, PrintPen pen)
{
    // Swapping the ends keeps the box's height from going negative; its width still may. From (0,
    // 8) to (10, 2) is stored at (10, 2) with width -10 and height 6.
    if (y2 < y1)
        return Line(x2, y2, x1, y1, pen);
    return Add(Kind::Line, {x1, y1, x2 - x1, y2 - y1}).Border(pen);
}

ReportItem& ReportBand::Frame(MmRect box, PrintPen pen)
{
    return Add(Kind::Frame, box).Border(pen);
}

ReportItem& ReportBand::CheckBox(MmRect box, bool checked)
{
    ReportItem& item = Add(Kind::CheckBox, box);
    item.Checked = checked;
    return item;
}

ReportItem& ReportBand::Image(MmRect box, const PrintImage& image)
{
    ReportItem& item = Add(Kind::Image, box);
    item.Picture = image;
    return item;
}

ReportItem& ReportBand::Barcode(MmRect box, Symbology symbology, const QString& pattern)
{
    ReportItem& item = Add(Kind::Barcode, box, pattern);
    item.Code = symbology;
    return item;
}
