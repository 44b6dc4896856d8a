// Draws a grid that has been arranged.
#pragma once

#include "platform/ui/grid/GridView.h"

#include <QPainter>

class GridPainter {
public:
    explicit GridPainter(GridView& view);

    void Paint();

    static QFont Bold(QFont font);

    /// The fill of a selected row, and that of the cursor's row in a list where the cursor is the selection.
    inline static const QColor SelectedRow{10, 36, 106}, CurrentRow{0xDC, 0xE8, 0xF8};

private:
    enum class Highlight { None, Stripe, Current, Selected };

    void Lines();
    void Row(const GridLine& line, int index, int top);
    void Details(const GridLine& line, int top);
    void GroupHeading(int recNo, int top);
    void Gutter(int top, int recNo = 0);
    void Bands();
    void Titles(const GridState& owner, const GridLayout& columns, int top, int height);
    void TitleMarks(const GridColumn& column, QRect& room);
    void NewItemRow();
    void Footer(const GridLayout& columns, int top, const std::function<Variant(const GridColumn&)>& total);
    void EachCell(const GridLayout& columns, int top, const std::function<void(const GridColumn&, const QRect&)>& draw,
                  int height = 0);

    void Cell(const GridCell& cell, const QRect& rect, Highlight highlight);
    void CheckBox(const QRect& rect, bool checked, bool enabled);
    void Button(const QRect& rect, bool dropsDown);
    void Heading(const QRect& rect);
    void Box(const QRect& rect, const QColor& fill, const QColor& lines);
    void Text(const QRect& rect, const QString& text, Qt::Alignment alignment, const QColor& color, const QFont& font);
    /// A title of several lines, each under the other where the room holds them all, else on one line.
    void TitleText(const QRect& rect, const QString& text, Qt::Alignment alignment, const QColor& color);
    void Triangle(QPointF center, QPointF direction, const QColor& color);

    GridView& view;
    GridState& grid;
    QPainter painter;
    const QFont font;
    const int width, lineHeight;
};
