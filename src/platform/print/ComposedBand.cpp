#include "platform/print/ComposedBand.h"

namespace {

using Kind = ReportItem::Kind;

constexpr double Tolerance = 0.01;
constexpr double SidePadding = 0.7;
constexpr double TopPadding = 0.3;
constexpr double HeadingSize = 5;

struct FilledItem {
    const ReportItem* item;
    MmRect box;
    QString text;
    double growth = 0;
    double drop = 0; // by the growth of what lies above
};

bool IsText(const ReportItem& item)
{
    return item.Is == Kind::Label || item.Is == Kind::Text;
}

PrintStyle HeadingStyle(const ReportItem& item)
{
    return {.Size = HeadingSize, .Fit = TextFit::Squeeze, .Face = item.Style.Face};
}

// A text keeps clear of its frame and of its heading.
MmRect TextArea(const ReportItem& item, MmRect box)
{
    if (item.Pen.Color != Ink::None)
        box = {box.X + SidePadding, box.Y + TopPadding, box.Width - 2 * SidePadding, box.Height - 2 * TopPadding};
    if (!item.Heading.isEmpty()) {
        box.Y += HeadingStyle(item).LineHeight();
        box.Height -= HeadingStyle(item).LineHeight();
    }
    return box;
}

FilledItem Fill(const ReportItem& item, const ReportScope& scope)
{
    FilledItem filled{&item, item.Box, {}};
    if (!IsText(item))
        return filled;

    filled.text = item.Is == Kind::Label ? item.Caption : scope.Fill(item.Caption);
    const auto lacking = [&](qsizetype lines) {
        return std::max(0.0, static_cast<double>(lines) * item.Style.LineHeight() - TextArea(item, filled.box).Height);
    };
    if (filled.box.Height <= 0)
        filled.box.Height += lacking(1);
    if (item.Grows)
        filled.growth = lacking(item.Style.Wrap(filled.text, TextArea(item, filled.box).Width).size());
    return filled;
}

// Moves items down under the texts that grew, and gives how much the band grows.
double MakeRoom(std::vector<FilledItem>& items, double bandHeight)
{
    // A growing text that already reaches past the band with its first line (one put below another) makes the band
    // grow as well as one that takes more lines.
    if (std::ranges::none_of(items, [&](const FilledItem& filled) {
            return filled.growth > 0 || (filled.item->Grows && filled.box.Bottom() > bandHeight + Tolerance);
        }))
        return 0;

    std::vector<FilledItem*> downwards;
    for (FilledItem& filled : items)
        downwards.push_back(&filled);
    std::ranges::sort(downwards, {}, [](const FilledItem* filled) { return filled->box.Y; });

    double lowestBefore = 0;
    double lowestAfter = 0;
    for (FilledItem* filled : downwards) {
        for (const FilledItem& above : items)
            if (above.growth > 0 && above.box.Bottom() <= filled->box.Y + Tolerance)
                filled->drop = std::max(filled->drop, above.drop + above.growth);
        if (filled->item->Stretches && !IsText(*filled->item))
            continue;
        lowestBefore = std::max(lowestBefore, filled->box.Bottom());
        lowestAfter = std::max(lowestAfter, filled->box.Bottom() + filled->drop + filled->growth);
    }
    return lowestAfter - std::min(lowestBefore, bandHeight);
}

PrintImage ImageOf(const ReportItem& item, const ReportScope& scope, ImageFiles& images)
{
    if (item.Caption.isEmpty())
        return item.Picture;
    const Variant value = scope.Evaluate(item.Caption);
    const QString key = value.AsString();
    if (!images.contains(key))
        images.insert(key, value.Type() == Variant::Kind::Bytes ? PrintImage::FromBytes(value.AsBytes())
                                                                : PrintImage::FromFile(key));
    return images.value(key);
}

void DrawItem(PrintCanvas& canvas, const FilledItem& filled, const ReportScope& scope, ImageFiles& images)
{
    const ReportItem& item = *filled.item;
    const MmRect& box = filled.box;
    if (item.Is == Kind::Line)
        return canvas.Line(box.X, box.Y, box.Right(), box.Bottom(), item.Pen);

    canvas.Frame(box, item.Pen, item.Background, item.CornerRadius);
    if (!item.Heading.isEmpty())
        canvas.Text({box.X + SidePadding, box.Y + TopPadding, box.Width - 2 * SidePadding, 0}, scope.Fill(item.Heading),
                    HeadingStyle(item));

    if (IsText(item))
        canvas.Text(TextArea(item, box), filled.text, item.Style);
    else if (item.Is == Kind::CheckBox)
        canvas.CheckBox(box, item.Caption.isEmpty() ? item.Checked : scope.Holds(item.Caption));
    else if (item.Is == Kind::Image)
        canvas.Image(box, ImageOf(item, scope, images), item.PictureFit);
    else if (item.Is == Kind::Barcode)
        canvas.Barcode(box, item.Code, scope.Fill(item.Caption));
}

bool CanBeCut(const PrintMark& mark)
{
    return std::holds_alternative<PrintMark::Rule>(mark.What) ||
           std::holds_alternative<PrintMark::Rectangle>(mark.What);
}

} // namespace

double ComposedBand::OneLineHeight(const ReportItem& item)
{
    return item.Style.LineHeight() - TextArea(item, {}).Height;
}

ComposedBand::ComposedBand(ReportBand& band, const ReportScope& scope, ImageFiles& images)
{
    std::vector<FilledItem> items;
    for (ReportItem& item : band.Items) {
        item.OnPrint();
        if (item.Visible && scope.Holds(item.Condition))
            items.push_back(Fill(item, scope));
    }

    const double growth = MakeRoom(items, band.Height);
    height = band.Height + growth;
    for (FilledItem& filled : items) {
        filled.box.Y += filled.drop;
        filled.box.Height += filled.item->Stretches ? std::max(filled.growth, growth - filled.drop) : filled.growth;
        DrawItem(filled.item->ReachesFooter && !IsText(*filled.item) ? hanging : marks, filled, scope, images);
    }
}

double ComposedBand::BreakAbove(double limit) const
{
    const auto isCut = [&](const PrintMark& mark) {
        return !CanBeCut(mark) && mark.Box.Y < limit - Tolerance && mark.Box.Bottom() > limit + Tolerance;
    };
    for (;;) {
        const auto cut = std::ranges::find_if(marks.Marks(), isCut);
        if (cut == marks.Marks().end())
            return limit;
        limit = cut->Box.Y;
    }
}

void ComposedBand::Draw(PrintCanvas& page, double room) const
{
    DrawPart(page, room, 0, height);
}

void ComposedBand::DrawPart(PrintCanvas& page, double room, double from, double to) const
{
    // Whatever sticks out of the band goes with its first or last part.
    const double top = from > 0 ? from - Tolerance : -HUGE_VAL;
    const double bottom = to < height ? to - Tolerance : HUGE_VAL;
    for (PrintMark mark : marks.Marks()) {
        MmRect& box = mark.Box;
        if (box.Y >= bottom || (CanBeCut(mark) ? box.Bottom() : box.Y) < top)
            continue;
        if (CanBeCut(mark)) {
            const double end = std::min(box.Bottom(), bottom);
            box.Y = std::max(box.Y, top);
            box.Height = end - box.Y;
        }
        box.Y -= from;
        page.Add(std::move(mark));
    }
    for (PrintMark mark : hanging.Marks()) {
        mark.Box.Y = std::max(0.0, mark.Box.Y - from);
        mark.Box.Height = room - mark.Box.Y;
        page.Add(std::move(mark));
    }
}
