// How wide a grid's columns are, and where they stand.
#pragma once

#include "platform/ui/GridColumn.h"

#include <QRect>

#include <map>

class TextWidths;

class GridLayout {
public:
    /// The room on each side of a cell's text.
    static constexpr int Padding = 5;
    static constexpr int ButtonWidth = 20;

    struct Place {
        GridColumn* column;
        int left;
        int width;
        bool scrolls;
    };

    explicit GridLayout(const GridState& grid) : grid(grid) {}

    void Forget();
    /// Widens the columns for these rows. They never narrow by themselves, so that they do not dance.
    void Fit(const std::vector<GridRow>& rows, TextWidths& font);
    void FitTotal(const GridColumn& column, const QString& text, TextWidths& font);
    /// Widens the last column of each captioned band, and the last before the first total, so that the band's caption
    /// and the footer's caption, which are drawn in `bold`, are not cut.
    void FitCaptions(TextWidths& bold);
    /// The user's choice, which holds over any other.
    void Resize(const GridColumn& column, int width);

    /// Places the columns between two edges; spare room goes to the text columns.
    void Arrange(int left, int right, int scroll);

    const std::vector<Place>& Places() const { return places; }
    const Place* At(int x) const;
    const Place* Of(const GridColumn& column) const;
    /// The part of a rectangle in that column which no fixed band covers.
    QRect Uncovered(const Place& place, const QRect& rect) const;
    /// How far the columns can scroll, and how much further they must for this one to show.
    int Overflow() const { return overflow; }
    int DistanceTo(const Place& place) const;

    static Qt::Alignment AlignmentOf(const GridColumn& column);
    static Qt::Alignment TitleAlignmentOf(const GridColumn& column);
    /// A title's lines: a line break in a caption (CR, LF or both) starts a new one.
    static QStringList TitleLines(const QString& caption);
    /// Where a band's caption, `needed` wide, is drawn: centred on the part of the band that shows (`shown`), or,
    /// when that part is too narrow for it, moved along the whole band (`whole`) towards the part that shows, to be cut
    /// at the scrolling edge as the column titles are. Empty when the whole band is too narrow: the caption then fits
    /// itself to what shows.
    static QRect CaptionRoom(const QRect& whole, const QRect& shown, int needed);

private:
    void Widen(const GridColumn& column, int width);
    int WidthOf(const GridColumn& column) const;
    void Spread(int spare);

    const GridState& grid;
    std::map<const GridColumn*, int> fitted, resized;
    std::vector<Place> places;
    int scrollLeft = 0, scrollRight = 0, overflow = 0;
};
