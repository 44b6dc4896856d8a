/*
 * Works out column widths first and positions second. Fitting only ever widens a column, and a
 * width set by the user overrides the fitted one. Arrange then turns the widths into places,
 * shares out spare room or records the overflow, and shifts the bands for scrolling. Lookups by
 * position or column answer from those places, so they hold for the last Arrange only, and Forget
 * leaves them empty until the next.
 */
#include "platform/ui/grid/GridLayout.h"

#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/TextWidths.h"

#include <algorithm>

namespace {

constexpr int Narrowest = 26;
constexpr int WidestText = 45; // characters
constexpr int SortMarkWidth = 10;

// An editable column needs room to type in, even while it is empty.
int CharactersToType(const GridColumn& column)
{
    return column.ReadOnly() || column.Has(Col::Check) ? 0 : 10;
}

} // namespace

void GridLayout::Forget()
{
    fitted.clear();
    resized.clear();
    places.clear();
}

void GridLayout::Widen(const GridColumn& column, int width)
{
    int& known = fitted[&column];
    // A text 80 wide needs 80 + 2 * 5 + 2 = 92. A column seen for the first time starts at 0, and
    // the maximum keeps the widest need so far.
    known = std::max({known, width + 2 * Padding + 2, Narrowest});
}

void GridLayout::Fit(const std::vector<GridRow>& rows, TextWidths& font)
{
    for (const GridColumn* column : grid.VisibleColumns()) {
        int content =
            Look::CharsWidth(column->Definition().width ? column->Definition().width : CharactersToType(*column));
        // A width given in the definition is not stretched by the rows, and a tick box has no text
        // to measure. Elsewhere only the first 45 characters count, so that one long text does not
        // take the whole grid.
        if (!column->Definition().width && !column->Has(Col::Check)) {
            for (const GridRow& row : rows)
                content = std::max(content, font.Advance(column->TextOf(row[*column]).left(WidestText)));
        }
        Widen(*column, content + (grid.HasButton(*column) ? ButtonWidth : 0));
        // Each line is measured by itself, so a broken title needs room only for its longest line.
        for (const QString& line : TitleLines(Translated(column->Caption())))
            Widen(*column, font.Advance(line) + SortMarkWidth);
    }
}

QStringList GridLayout::TitleLines(const QString& caption)
{
    QString text = caption;
    // CR LF must be folded first: replacing a lone CR before it would turn one break into two.
    return text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
}

void GridLayout::FitTotal(const GridColumn& column, const QString& text, TextWidths& font)
{
    Widen(column, font.Advance(text));
}

void GridLayout::FitCaptions(TextWidths& bold)
{
    const auto columns = grid.VisibleColumns();
    const auto fit = [&](auto first, auto last, const QString& caption) {
        if (first == last || caption.isEmpty())
            return;
        int width = 0;
        for (auto column = first; column != last; ++column)
            width += WidthOf(**column);
        const int needed = bold.Advance(Translated(caption)) + 2 * Padding + 2;
        // Only the last column grows, by what is missing: two columns of 60 under a caption that
        // needs 150 become 60 and 90. If the user has sized that last column, its width stands and
        // the caption goes short.
        if (width < needed && !resized.contains(*std::prev(last)))
            fitted[*std::prev(last)] = WidthOf(**std::prev(last)) + needed - width;
    };
    for (auto first = columns.begin(); first != columns.end();) {
        const int band = (*first)->Band();
        const auto last = std::find_if(first, columns.end(), [band](const GridColumn* c) { return c->Band() != band; });
        fit(first, last, grid.bands[band].caption);
        first = last;
    }
    // When the first column already has a total, the range is empty and nothing is widened.
    if (const auto total = std::ranges::find_if(columns, &GridColumn::HasTotal); total != columns.end())
        fit(columns.begin(), total, grid.footerCaption);
}

void GridLayout::Resize(const GridColumn& column, int width)
{
    resized[&column] = std::max(width, Narrowest);
}

int GridLayout::WidthOf(const GridColumn& column) const
{
    for (const auto* widths : {&resized, &fitted})
        if (const auto found = widths->find(&column); found != widths->end())
            return found->second;
    return Narrowest;
}

void GridLayout::Arrange(int left, int right, int scroll)
{
    places.clear();
    int spare = right - left;
    for (GridColumn* column : grid.VisibleColumns()) {
        places.push_back({column, 0, WidthOf(*column), grid.bands[column->Band()].fixed == Col::Band::Scrolls});
        spare -= places.back().width;
    }
    // Columns of 700 in a room of 500 leave spare at -200, hence an overflow of 200.
    overflow = std::max(-spare, 0);
    // Once the user sizes a column, its border must stay where it was dropped.
    if (spare > 0 && resized.empty())
        Spread(spare);

    scrollLeft = left;
    scrollRight = right;
    for (Place& place : places) {
        place.left = left;
        left += place.width;
        if (place.scrolls) {
            // Scrolling past the overflow would open a gap after the last column, so the shift
            // stops there.
            place.left -= std::min(scroll, overflow);
        } else if (grid.bands[place.column->Band()].fixed == Col::Band::FixedLeft) {
            scrollLeft = left;
        } else {
            // Columns fixed on the right shift by the whole overflow, whatever the scroll: with
            // 700 of columns in 500, a last column of 100 moves from 600 to 400 and ends at the
            // edge. This needs the left-fixed bands first and the right-fixed ones last.
            place.left -= overflow;
            scrollRight = std::min(scrollRight, place.left);
        }
    }
}

// To the columns of names and descriptions: the text columns at least half as wide as the widest.
void GridLayout::Spread(int spare)
{
    std::vector<Place*> takers;
    int widest = 0;
    for (Place& place : places) {
        if (AlignmentOf(*place.column) == Qt::AlignLeft) {
            takers.push_back(&place);
            widest = std::max(widest, place.width);
        }
    }
    // With the widest at 200, a text column of 99 gets nothing and one of 100 takes its share.
    std::erase_if(takers, [widest](const Place* place) { return 2 * place->width < widest; });

    int total = 0;
    for (const Place* place : takers)
        total += place->width;
    for (Place* place : takers) {
        // Dividing what is left by the widths that are left loses no pixel to rounding: 10 spread
        // over three columns of 100 gives 3, 3 and 4.
        const int share = spare * place->width / total;
        spare -= share;
        total -= place->width;
        place->width += share;
    }
}

const GridLayout::Place* GridLayout::At(int x) const
{
    // Testing only the uncovered part keeps a column that has scrolled under a fixed band from
    // answering for it.
    for (const Place& place : places)
        if (Uncovered(place, QRect(place.left, 0, place.width, 1)).contains(x, 0))
            return &place;
    return nullptr;
}

const GridLayout::Place* GridLayout::Of(const GridColumn& column) const
{
    const auto found = std::ranges::find(places, &column, &Place::column);
    return found == places.end() ? nullptr : &*found;
}

QRect GridLayout::Uncovered(const Place& place, const QRect& rect) const
{
    if (!place.scrolls)
        return rect;
    return rect & QRect(scrollLeft, rect.top(), std::max(scrollRight - scrollLeft, 0), rect.height());
}

int GridLayout::DistanceTo(const Place& place) const
{
    if (!place.scrolls)
        return 0;
    // Negative means scrolling back, positive forward. With room from 100 to 400, a column
    // starting at 60 gives -40, and one from 350 to 450 gives 50. For a column wider than the room
    // the left edge wins.
    return std::min(place.left - scrollLeft, std::max(place.left + place.width - scrollRight, 0));
}

QRect GridLayout::CaptionRoom(const QRect& whole, const QRect& shown, int needed)
{
    if (needed <= shown.width())
        return shown;
    if (needed > whole.width())
        return {};
    // For a band from 0 to 300 that shows from 200 on, a caption of 160 would be centred from 170;
    // the clamp brings it to 140, so that it ends with the band.
    const int left = std::clamp(shown.left() + (shown.width() - needed) / 2, whole.left(), whole.right() + 1 - needed);
    return {left, shown.top(), needed, shown.height()};
}

Qt::Alignment GridLayout::AlignmentOf(const GridColumn& column)
{
    if (column.Has(Col::Center) || column.Has(Col::Check))
        return Qt::AlignHCenter;
    if (column.Has(Col::Right))
        return Qt::AlignRight;
    const TField* field = column.Field();
    // Choices show captions, so they stand on the left even when the field is numeric. Alignment
    // flags were tested before the field's type and win over it.
    if (!field || column.Has(Col::Left) || !column.Definition().choices.items.empty())
        return Qt::AlignLeft;
    if (field->DataType() == FieldType::DateTime)
        return Qt::AlignHCenter;
    return column.IsNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

Qt::Alignment GridLayout::TitleAlignmentOf(const GridColumn& column)
{
    return column.Has(Col::CenteredTitle) ? Qt::AlignHCenter : AlignmentOf(column);
}
