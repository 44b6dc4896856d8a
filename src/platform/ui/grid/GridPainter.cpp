/*
 * Paints the grid onto the view's viewport from the grid state and the column places already
 * arranged. Paint goes from the background through bands, titles and the new-item row to the
 * visible lines, and the footer comes last; later steps cover what earlier ones let run over.
 * Lines chooses between row, group heading and detail line, and EachCell clips each cell to what
 * no fixed band covers. All methods share one painter, so changes to its clip or render hints are
 * undone, while pen, brush and font are set again before use.
 */
#include "platform/ui/grid/GridPainter.h"

#include "platform/core/Text.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/TextWidths.h"

#include <QStyleOption>

namespace {

const QColor Paper(Qt::white);
const QColor LockedPaper(0xF4, 0xF5, 0xF7);
const QColor Stripe(244, 244, 244);
const QColor Rule(0xE1, 0xE4, 0xE8);
const QColor HeadingFill(0xEB, 0xEE, 0xF2);
const QColor BandFill(0xDD, 0xE3, 0xEB);
const QColor HeadingRule(0xC3, 0xC9, 0xD2);
const QColor Ink(0x1E, 0x22, 0x28);
const QColor FaintInk(0x7A, 0x82, 0x8C);
const QColor Accent(0x1B, 0x62, 0xC4);

constexpr int IconSize = 16;

QColor ColorOr(Color color, const QColor& fallback)
{
    return color == Color::Default ? fallback : Look::ColorOf(color);
}

} // namespace

// The painter opens on the viewport at once, which Qt allows only during a paint event, so an
// object of this type serves one event and is not kept. The width and line height are read once,
// for that event.
GridPainter::GridPainter(GridView& view)
    : view(view),
      grid(*view.grid),
      painter(view.viewport()),
      font(view.font()),
      width(view.viewport()->width()),
      lineHeight(view.LineHeight())
{}

QFont GridPainter::Bold(QFont font)
{
    font.setBold(true);
    return font;
}

void GridPainter::Paint()
{
    // A disabled grid ignores the back colour chosen for it and takes the locked one.
    painter.fillRect(view.viewport()->rect(), view.isEnabled() ? ColorOr(grid.owner.BackColor(), Paper) : LockedPaper);
    Bands();
    // The strip is laid across the full width first, so that the room beyond the last column looks
    // like part of the heading.
    Heading({0, view.TitleTop(), width, view.TitleHeight()});
    Titles(grid, *view.columns, view.TitleTop(), view.TitleHeight());
    NewItemRow();
    Lines();

    if (grid.HasFooter()) {
        Heading({0, view.RowsBottom(), width, lineHeight});
        Footer(*view.columns, view.RowsBottom(), [this](const GridColumn& column) { return grid.rows.Total(column); });
        // Drawn after the footer cells, whose fill would otherwise hide this line.
        painter.fillRect(0, view.RowsBottom(), width, 1, HeadingRule);

        const auto& places = view.columns->Places();
        const auto first = std::ranges::find_if(places, [](const auto& place) { return place.column->HasTotal(); });
        // The caption has the room left of the first total, or the whole width when no column has
        // one. It too must follow the cells, which fill the same strip.
        Text({0, view.RowsBottom(), first == places.end() ? width : first->left, lineHeight},
             Translated(grid.footerCaption), Qt::AlignLeft, Ink, Bold(font));
    }
}

void GridPainter::Lines()
{
    const int count = int(grid.rows.Lines().size());
    const QRect rows(0, view.RowsTop(), width, view.RowsBottom() - view.RowsTop());
    // A closed data set leaves the list blank; the message is only for an open one without rows.
    if (count == 0 && grid.OpenSet())
        Text(rows, Translated("Nenhum registro"), Qt::AlignHCenter, FaintInk, font);
    // With no row there is no cell to mark: the focus frames the whole list, so that Tab is seen to land here.
    if (count == 0 && grid.owner.Focused()) {
        painter.setPen(QPen(Accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rows.adjusted(1, 1, -2, -2));
    }

    // The last line may stick out below the rows' area. Paint draws the footer afterwards and
    // covers what runs over.
    for (int index = view.TopLine(); index < count && view.LineTop(index) < view.RowsBottom(); ++index) {
        const GridLine line = grid.rows.Lines()[index];
        const int top = view.LineTop(index);
        if (line.kind == GridLine::Row)
            Row(line, index, top);
        else if (line.kind == GridLine::Group)
            GroupHeading(line.recNo, top);
        else if (view.detailColumns)
            Details(line, top);
        // Comes after the line, because a detail line fills its left margin over this strip. Only
        // a data row passes its number; 0 gives a bare strip without arrow or expander.
        Gutter(top, line.kind == GridLine::Row ? line.recNo : 0);
    }
}

void GridPainter::Row(const GridLine& line, int index, int top)
{
    const GridRow row(*grid.OpenSet(), line.recNo);
    const bool current = line.recNo == grid.CurrentRecNo();
    // Where the user types, the row keeps its colours and only the cell stands out. A list without the focus keeps its
    // row in a paler colour, so that of several lists on a screen the one that takes the keys is the one marked. Where
    // several rows may be selected, only those are filled: the cursor's row shows by its mark in the gutter and the
    // focus frame, lest a row look chosen that the list's actions leave out.
    const bool typesHere = !grid.multiSelect && grid.HasEditableColumn();
    const bool selected =
        grid.multiSelect ? grid.IsSelected(row.Bookmark()) : current && !typesHere && grid.owner.Focused();
    // Selected wins over current, and current over the stripe. The index counts headings and
    // detail lines too, so the stripes follow the place in the list and not the record number.
    const Highlight highlight = selected && view.isEnabled()   ? Highlight::Selected
                                : current && !grid.multiSelect ? Highlight::Current
                                : index % 2                    ? Highlight::Stripe
                                                               : Highlight::None;

    const GridColumn* focused = current && grid.owner.Focused() ? grid.FocusedColumn() : nullptr;
    EachCell(*view.columns, top, [&](const GridColumn& column, const QRect& rect) {
        // A tick box is as white as a frame around it on a marked row, and the two would read as one box: its focused
        // cell is drawn unmarked instead, framed in the accent colour.
        const bool plainTick = &column == focused && selected && column.Has(Col::Check);
        Cell(GridView::StyledCell(grid, row, column, selected && !plainTick), rect,
             plainTick ? Highlight::None : highlight);
        if (&column == focused) {
            // The frame is white on a filled cell, where the accent colour would hardly show.
            // Drawing it inset keeps the pen, 2 wide, within the cell.
            painter.setPen(QPen(selected && !plainTick ? Paper : Accent, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    });
}

void GridPainter::Details(const GridLine& line, int top)
{
    const GridState& detail = *grid.Detail();
    const GridLayout& columns = *view.detailColumns;
    const int left = view.RowsLeft() + GridView::ExpanderWidth;
    if (line.kind == GridLine::DetailTitles) {
        Titles(detail, columns, top, lineHeight);
    } else if (line.kind == GridLine::DetailFooter) {
        // The total covers only the rows copied for this master row, found by its bookmark, and
        // not the detail grid's own list.
        const CopiedRows& rows = grid.rows.unfolded.at(grid.OpenSet()->BookmarkAt(line.recNo));
        Footer(columns, top, [&](const GridColumn& column) { return GridRows::Total(column, rows); });
    } else {
        EachCell(columns, top, [&](const GridColumn& column, const QRect& rect) {
            Cell(GridView::StyledCell(detail, grid.DetailRow(line), column, false), rect, Highlight::None);
        });
    }
    // Covers the margin under the gutter and the expander, and the line after it marks where the
    // details begin.
    painter.fillRect(0, top, left, lineHeight, LockedPaper);
    painter.fillRect(left - 1, top, 1, lineHeight, HeadingRule);
}

void GridPainter::GroupHeading(int recNo, int top)
{
    const GridColumn& column = *grid.GroupColumn();
    const QRect rect(GridView::IndicatorWidth, top, width - GridView::IndicatorWidth, lineHeight);
    Box(rect, BandFill, Rule);
    // The value is read from the row whose number the heading line carries: a column titled
    // "Cidade" holding "Santos" gives "Cidade: Santos".
    Text(rect, Translated(column.Caption()) + ": " + column.TextOf(GridRow(*grid.OpenSet(), recNo)[column]),
         Qt::AlignLeft, Ink, Bold(font));
}

void GridPainter::Gutter(int top, int recNo)
{
    const QRect indicator(0, top, GridView::IndicatorWidth, lineHeight);
    Box(indicator, HeadingFill, HeadingRule);
    if (recNo == 0)
        return;
    // The arrow marks the current row, and turns to the accent colour while the data set is being
    // edited.
    if (recNo == grid.CurrentRecNo())
        Triangle(QRectF(indicator).center(), {1, 0}, grid.OpenSet()->Editing() ? Accent : Ink);

    if (grid.Detail()) {
        const QRect expander(indicator.width(), top, GridView::ExpanderWidth, lineHeight);
        Box(expander, Paper, Rule);
        // Text takes the padding off both sides, so it is added here first; the narrow expander
        // would otherwise have too little room for the sign.
        Text(expander.adjusted(-GridLayout::Padding, 0, GridLayout::Padding, 0), grid.IsUnfolded(recNo) ? "−" : "+",
             Qt::AlignHCenter, Accent, Bold(font));
    }
}

void GridPainter::Bands()
{
    if (!grid.HasBandCaptions())
        return;
    Box({0, 0, width, lineHeight}, BandFill, HeadingRule);
    // Two unions for each band: the part that shows, and the whole band with what lies under fixed
    // bands. A band of 300 with 200 covered has an extent of 100, and CaptionRoom needs both.
    std::map<int, QRect> extents, wholes;
    for (const auto& place : view.columns->Places()) {
        const QRect rect(place.left, 0, place.width, lineHeight);
        extents[place.column->Band()] |= view.columns->Uncovered(place, rect);
        wholes[place.column->Band()] |= rect;
    }
    TextWidths& bold = view.widths.In(Bold(font));
    for (const auto& [band, rect] : extents) {
        if (rect.isEmpty())
            continue;
        Box(rect, BandFill, HeadingRule);
        const QString caption = Translated(grid.bands[band].caption);
        const QRect room =
            GridLayout::CaptionRoom(wholes[band], rect, bold.Advance(caption) + 2 * GridLayout::Padding + 2);
        painter.save();
        // A caption placed along the whole band can reach past the part that shows. The clip cuts
        // it there, and spares the last pixel for the rule.
        painter.setClipRect(rect.adjusted(0, 0, -1, 0));
        // An empty room means that even the whole band is too narrow; the caption then goes into
        // the visible part, where Text shortens it.
        Text(room.isEmpty() ? rect : room, caption, Qt::AlignHCenter, Ink, Bold(font));
        painter.restore();
    }
}

void GridPainter::Titles(const GridState& owner, const GridLayout& columns, int top, int height)
{
    EachCell(
        columns, top,
        [&](const GridColumn& column, QRect rect) {
            // The box takes the whole title before TitleMarks narrows this copy of the rectangle
            // to the room that the marks leave for the text.
            Box(rect, ColorOr(owner.titleFill, HeadingFill), HeadingRule);
            // TitleMarks reads this grid's own sort keys and filters, so for a detail's columns it
            // could match a field of the same name in the wrong list.
            if (&owner == &grid)
                TitleMarks(column, rect);
            const bool filtered = owner.rows.filters.contains(&column);
            TitleText(rect, Translated(column.Caption()), GridLayout::TitleAlignmentOf(column),
                      filtered ? Accent : Ink);
        },
        height);
}

void GridPainter::TitleMarks(const GridColumn& column, QRect& room)
{
    constexpr int MarkWidth = 10;
    for (const SortKey& key : grid.rows.sortKeys) {
        if (SameText(key.field, column.FieldName())) {
            // The triangle points down for a descending key and up for an ascending one. Each mark
            // then takes its width off the room: a title of 100 that is both sorted and filtered
            // keeps 100 - 10 - 16 = 74.
            Triangle({room.right() - 7.0, QRectF(room).center().y()}, {0, key.descending ? 1.0 : -1.0}, FaintInk);
            room.adjust(0, 0, -MarkWidth, 0);
        }
    }
    if (grid.rows.filters.contains(&column)) {
        Look::IconOf(Icon::Filter).paint(&painter, {room.right() - IconSize, room.top(), IconSize, lineHeight});
        room.adjust(0, 0, -IconSize, 0);
    }
}

void GridPainter::NewItemRow()
{
    if (grid.newItemText.isEmpty())
        return;
    Box(view.NewItemRect(), LockedPaper, HeadingRule);
    Text(view.NewItemRect(), Translated(grid.newItemText), Qt::AlignHCenter, FaintInk, font);
}

void GridPainter::Footer(const GridLayout& columns, int top, const std::function<Variant(const GridColumn&)>& total)
{
    EachCell(columns, top, [&](const GridColumn& column, const QRect& rect) {
        // One pixel wider than the cell, so that the rule on the right falls outside the clip and
        // the footer reads as one unbroken strip.
        Box(rect.adjusted(0, 0, 1, 0), HeadingFill, HeadingRule);
        if (column.HasTotal())
            Text(rect, column.FooterText(total(column)), Qt::AlignRight, Ink, Bold(font));
    });
}

void GridPainter::EachCell(const GridLayout& columns, int top,
                           const std::function<void(const GridColumn&, const QRect&)>& draw, int height)
{
    height = height ? height : lineHeight;
    for (const auto& place : columns.Places()) {
        const QRect rect(place.left, top, place.width, height);
        const QRect visible = columns.Uncovered(place, rect) & view.viewport()->rect();
        if (visible.isEmpty())
            continue;
        // The clip is the visible part, but the whole rectangle is passed on, so that a cell
        // sliding under a fixed band is cut there and its text does not shift.
        painter.setClipRect(visible);
        draw(*place.column, rect);
        // The edge under which the columns scroll.
        if (visible.right() < std::min(rect.right(), width - 1))
            painter.fillRect(visible.right(), top, 1, height, HeadingRule);
    }
    // Callers go on to paint outside the last cell, for instance the gutter, and would draw
    // nothing there if the clip stayed.
    painter.setClipping(false);
}

void GridPainter::Cell(const GridCell& cell, const QRect& rect, Highlight highlight)
{
    const GridColumn& column = cell.column;
    const bool selected = highlight == Highlight::Selected;
    // The colour for a cell without a background of its own. The current row comes first, so it
    // stays marked even in a disabled grid; the stripe gives way to the disabled colour.
    const QColor plain = highlight == Highlight::Current  ? CurrentRow
                         : !view.isEnabled()              ? LockedPaper
                         : highlight == Highlight::Stripe ? Stripe
                                                          : ColorOr(grid.owner.BackColor(), Paper);
    // The fill of a selected row hides the cell's own background, which in turn hides the current
    // row's colour and the stripe.
    Box(rect, selected ? SelectedRow : ColorOr(cell.background, plain), Rule);

    // A tick box ends the cell here: no button, icon or text is drawn with it.
    if (column.Has(Col::Check))
        return CheckBox(rect, column.IsChecked(cell[column]), view.isEnabled());

    QRect room = rect;
    if (cell.button) {
        // A column with choices gets the arrow, any other button the three dots.
        Button(GridView::ButtonRect(rect), !column.Definition().choices.items.empty());
        room.adjust(0, 0, -GridLayout::ButtonWidth, 0);
    }
    if (cell.icon != Icon::None) {
        // An icon alone is centred in the room; beside a text it stands 2 pixels in from the left.
        const QRect spot = cell.text.isEmpty() ? room : QRect(room.left() + 2, room.top(), IconSize, lineHeight);
        const QIcon icon = Look::IconOf(cell.icon);
        // In QRect's whole numbers the centre of a 16-pixel square lies 7 pixels from its left
        // edge, hence 16 / 2 - 1.
        const QRect square(spot.center() - QPoint(IconSize / 2 - 1, IconSize / 2 - 1), QSize(IconSize, IconSize));
        // A white square behind the icon keeps it readable on the selected row's fill.
        if (selected)
            painter.fillRect(square, Paper);
        icon.paint(&painter, square);
        // The icon ends 18 pixels in, and the padding that Text adds starts the words at 16 + 5 =
        // 21, so they do not touch.
        room.adjust(IconSize, 0, 0, 0);
    }

    QFont styled = font;
    styled.setBold(cell.bold);
    styled.setItalic(cell.italic);
    styled.setStrikeOut(cell.struckOut);
    styled.setUnderline(column.Has(Col::Link));
    const QColor ink = !view.isEnabled() ? FaintInk : ColorOr(cell.color, column.Has(Col::Link) ? Accent : Ink);
    // On a selected row the text is white whatever colour the cell asks for; the other styles
    // still apply.
    Text(room, cell.text, GridLayout::AlignmentOf(column), selected ? Paper : ink, styled);
}

void GridPainter::CheckBox(const QRect& rect, bool checked, bool enabled)
{
    QStyleOptionButton option;
    option.palette = view.palette();
    option.state = checked ? QStyle::State_On : QStyle::State_Off;
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.rect = QRect(0, 0, 14, 14);
    option.rect.moveCenter(rect.center());
    // The widget's own style draws the box, so it matches the tick boxes elsewhere, greyed when
    // the grid is disabled.
    view.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
}

void GridPainter::Button(const QRect& rect, bool dropsDown)
{
    const QRect face = rect.adjusted(1, 1, -2, -2);
    painter.fillRect(face, HeadingRule);
    // The smaller fill leaves one pixel of the first one showing all round, which makes the
    // border.
    painter.fillRect(face.adjusted(1, 1, -1, -1), HeadingFill);
    if (dropsDown)
        return Triangle(QRectF(face).center(), {0, 1}, Ink);
    for (const int offset : {-4, 0, 4})
        painter.fillRect(face.center().x() + offset, face.center().y() + 1, 2, 2, Ink);
}

void GridPainter::Heading(const QRect& rect)
{
    Box(rect, HeadingFill, HeadingRule);
}

// Ruled on the right and at the bottom.
void GridPainter::Box(const QRect& rect, const QColor& fill, const QColor& lines)
{
    // The line colour goes over the whole rectangle and the fill over all but its last column and
    // row of pixels, which remain as the two rules.
    painter.fillRect(rect, lines);
    painter.fillRect(rect.adjusted(0, 0, -1, -1), fill);
}

void GridPainter::Text(const QRect& rect, const QString& text, Qt::Alignment alignment, const QColor& color,
                       const QFont& textFont)
{
    constexpr int MostThatCanShow = 400;
    const QRect room = rect.adjusted(GridLayout::Padding, 0, -GridLayout::Padding, -1);
    // Cutting first spares measuring a very long text. Breaks become spaces as a cell has one
    // line, and CR LF goes first so that the pair gives a single space.
    const QString line = text.left(MostThatCanShow).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    painter.setFont(textFont);
    painter.setPen(color);
    TextWidths& texts = view.widths.In(painter.font());
    texts.Draw(painter, room, alignment | Qt::AlignVCenter, texts.Elided(line, room.width()));
}

void GridPainter::TitleText(const QRect& rect, const QString& text, Qt::Alignment alignment, const QColor& color)
{
    const QStringList lines = GridLayout::TitleLines(text);
    const int step = view.fontMetrics().height();
    // Broken titles keep their lines only when the heading is tall enough: with a line height of
    // 20 and a step of 14, two lines need 34. Below that, as in a detail's title line, Text joins
    // them into one.
    if (lines.size() < 2 || rect.height() < lineHeight + int(lines.size() - 1) * step)
        return Text(rect, text, alignment, color, font);
    // The block of lines is centred: two lines of 14 in a height of 34 start 3 pixels down.
    QRect line(rect.left(), rect.top() + (rect.height() - int(lines.size()) * step) / 2, rect.width(), step);
    for (const QString& each : lines) {
        Text(line, each, alignment, color, font);
        line.translate(0, step);
    }
}

void GridPainter::Triangle(QPointF center, QPointF direction, const QColor& color)
{
    // The direction is a unit step along one axis, and swapping its parts gives the line across
    // it; a slanted direction would not work. For {1, 0} the tip lies 2.5 to the right of the
    // centre, and the base 2 to the left, reaching 4 up and 4 down.
    const QPointF across(direction.y(), direction.x());
    const QPointF corners[] = {center + 2.5 * direction, center - 2 * direction + 4 * across,
                               center - 2 * direction - 4 * across};
    // Smoothing must not outlast the triangle, or it would also affect what is drawn next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, 3);
    painter.restore();
}
