/*
 * Plays the user on a grid, and reads back what the grid shows. A row is first resolved to a
 * record number and a column to a visible one; the view then turns the pair into a rectangle of
 * its viewport, and a point in that rectangle is clicked. Text readers ask the view for a styled
 * cell and need no painting, while fills and title margins are measured on a grabbed picture.
 * Looking up a rectangle may scroll the grid, so rectangles are fetched before the picture is
 * taken.
 */
#include "platform/ui/Application.h"
#include "platform/ui/grid/GridPainter.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"
#include "testing/GridTexts.h"
#include "testing/Test.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace {

// Rows() and Shown() run in parallel, so the index found in one picks the record number from the
// other. With duplicate values the first row shown wins; a position past the end, or a value not
// shown, raises.
int RecNoOf(const TDBGrid& grid, const RowOf& row)
{
    const std::vector<GridRow> rows = grid.Rows();
    for (int i = 0; i < std::ssize(rows); ++i)
        if (row.field.isEmpty() ? i == row.position : rows[i][row.field] == row.value)
            return grid.State().rows.Shown()[i];
    Raise("The grid shows no row " +
          (row.field.isEmpty() ? QString::number(row.position) : row.field + " = " + row.value.AsString()));
}

// Clicks and readers both look columns up here, so asking for the text of a hidden column raises
// just as clicking in it does.
const GridColumn& VisibleColumn(const TDBGrid& grid, const QString& field)
{
    if (!grid[field].Visible())
        Raise("The user cannot see the column " + field);
    return grid[field];
}

GridView& ViewOf(const TDBGrid& grid)
{
    return *grid.State().view;
}

QWidget& SurfaceOf(const TDBGrid& grid)
{
    return *ViewOf(grid).viewport();
}

QRect CellRect(const TDBGrid& grid, int recNo, const QString& field)
{
    return ViewOf(grid).CellRect(recNo, VisibleColumn(grid, field));
}

// A point where left-aligned text would begin, at half height. Clicks on a cell aim here rather
// than at its centre, which may lie elsewhere than the text in a wide column.
QPoint TextOf(const QRect& cell)
{
    return {cell.left() + GridLayout::Padding, cell.center().y()};
}

// The expander's rectangle lends only its height on the surface; x stays 2 pixels from the
// viewport's left edge, before the cells.
QPoint EdgeOf(const TDBGrid& grid, const RowOf& row)
{
    return {2, ViewOf(grid).ExpanderRect(RecNoOf(grid, row)).center().y()};
}

} // namespace

void User::PickRow(TDBGrid& grid, const RowOf& row, Qt::KeyboardModifiers modifiers)
{
    if (Reach(grid))
        ClickAt(SurfaceOf(grid), EdgeOf(grid, row), modifiers);
}

void User::PickRows(TDBGrid& grid, std::initializer_list<RowOf> rows)
{
    // The address, not the value, tells the first row, so a row listed twice is still clicked with
    // Ctrl the second time.
    for (const RowOf& row : rows)
        PickRow(grid, row, &row == rows.begin() ? Qt::NoModifier : Qt::ControlModifier);
}

void User::DoubleClickRow(TDBGrid& grid, const RowOf& row)
{
    if (Reach(grid))
        DoubleClickAt(SurfaceOf(grid), EdgeOf(grid, row));
}

void User::ClickCell(TDBGrid& grid, const RowOf& row, const QString& field)
{
    if (Reach(grid))
        ClickAt(SurfaceOf(grid), TextOf(CellRect(grid, RecNoOf(grid, row), field)));
}

void User::DoubleClickCell(TDBGrid& grid, const RowOf& row, const QString& field)
{
    if (Reach(grid))
        DoubleClickAt(SurfaceOf(grid), TextOf(CellRect(grid, RecNoOf(grid, row), field)));
}

void User::DragTitleBorder(TDBGrid& grid, const QString& field, int dx)
{
    if (!Reach(grid))
        return;
    QWidget& surface = SurfaceOf(grid);
    const QRect title = ViewOf(grid).TitleRect(VisibleColumn(grid, field));
    // QRect::right() is the last pixel inside, so the drag starts one past it: a title at left 100
    // and 80 wide has right 179, the press falls on 180, and a dx of 30 releases at 210.
    const QPoint from(title.right() + 1, title.center().y()), to = from + QPoint(dx, 0);
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons held) {
        QMouseEvent event(type, point, surface.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    // The buttons passed are those still held after the event, hence none on release.
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Application::Idle();
}

void User::ClickCellButton(TDBGrid& grid, const RowOf& row, const QString& field)
{
    if (!Reach(grid))
        return;
    // A failed ASSERT also returns from this method, so no click follows on a cell without a
    // button.
    ASSERT_TRUE(CellOf(grid, row, field).button) << "The cell of " << field << " has no button";
    ClickAt(SurfaceOf(grid), GridView::ButtonRect(CellRect(grid, RecNoOf(grid, row), field)).center());
}

void User::TypeInCell(TDBGrid& grid, const RowOf& row, const QString& field, const QString& text)
{
    if (!Reach(grid))
        return;
    // Taken before the click, because leaving the previous row may change which rows are shown,
    // and the same RowOf could then mean another record.
    const TBookmark wanted = grid.DataSet()->BookmarkAt(RecNoOf(grid, row));
    PickRow(grid, row);
    // Leaving the previous row may have been refused.
    if (grid.DataSet()->Bookmark() == wanted)
        TypeInCell(grid, field, text);
}

void User::TypeInCell(TDBGrid& grid, const QString& field, const QString& text)
{
    if (!Reach(grid))
        return;
    // Record number 0 stands for no current row, as in an empty grid.
    ASSERT_NE(grid.State().CurrentRecNo(), 0) << "The grid has no row to type in";
    // An editor already open in this column keeps its place and has its text selected; a click
    // would only move the caret. In other cases the click brings the focus and the column.
    if (grid.Focused() && grid.IsInColumn(field) && ViewOf(grid).EditorIsOpen())
        Press(Qt::Key_A, Qt::ControlModifier);
    else
        ClickAt(SurfaceOf(grid), TextOf(CellRect(grid, grid.State().CurrentRecNo(), field)));
    // An exit handler may have kept the focus or the column, and the keys would then land in the
    // wrong place.
    if (!grid.Focused() || !grid.IsInColumn(field))
        return;

    // Backspace goes first so that the old text is gone before the new is typed. An editor still
    // closed after it means that the column takes no typing.
    Press(Qt::Key_Backspace);
    ASSERT_TRUE(ViewOf(grid).EditorIsOpen()) << "The user cannot type in the column " << field;
    Type(text + '\n');
}

void User::ClickTitle(TDBGrid& grid, const QString& field, Qt::KeyboardModifiers modifiers)
{
    if (Reach(grid))
        ClickAt(SurfaceOf(grid), ViewOf(grid).TitleRect(VisibleColumn(grid, field)).center(), modifiers);
}

void User::ClickNewItemRow(TDBGrid& grid)
{
    ASSERT_FALSE(grid.State().newItemText.isEmpty()) << "The grid has no line for a new row";
    if (Reach(grid))
        ClickAt(SurfaceOf(grid), ViewOf(grid).NewItemRect().center());
}

void User::ClickExpander(TDBGrid& grid, const RowOf& row)
{
    if (Reach(grid))
        ClickAt(SurfaceOf(grid), ViewOf(grid).ExpanderRect(RecNoOf(grid, row)).center());
}

GridCell CellOf(const TDBGrid& grid, const RowOf& row, const QString& field)
{
    return GridView::StyledCell(grid.State(), {*grid.DataSet(), RecNoOf(grid, row)}, VisibleColumn(grid, field), false);
}

QString RowFill(const TDBGrid& grid, const RowOf& row)
{
    QWidget& surface = SurfaceOf(grid);
    // A cell that shows the row's fill: a tick box with the focus is drawn unfilled, and any focused cell is framed.
    const auto visible = grid.VisibleColumns();
    const auto shows = std::ranges::find_if(
        visible, [&](const GridColumn* column) { return !column->Has(Col::Check) && column != grid.FocusedColumn(); });
    // Raised, for instance, when the only visible column is focused or holds tick boxes.
    if (shows == visible.end())
        Raise("The grid has no cell that shows its rows' fill");
    // Finding the cell scrolls it into sight, so the grid is drawn after.
    QRect cells = ViewOf(grid).CellRect(RecNoOf(grid, row), **shows);
    surface.repaint();
    const QImage picture = surface.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    std::map<QRgb, int> fills;
    // Clipped to the viewport, since the picture holds nothing beyond it; the share below is
    // measured against the clipped area.
    cells &= surface.rect();
    // One sample is taken per logical pixel, whatever the screen's scale, so the counts compare
    // directly with width times height. At a ratio of 1.5, x = 11 reads picture column 16.
    for (int x = cells.left(); x <= cells.right(); ++x)
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            ++fills[picture.pixel(int(x * ratio), int(y * ratio))];
    // More than a third of the cell must have exactly this colour, which leaves room for text and
    // lines: of 80 by 20 pixels, 534 suffice and 533 do not.
    const auto share = [&](const QColor& color) { return 3 * fills[color.rgb()] > cells.width() * cells.height(); };
    // Selection is tested first, so it wins if both colours pass.
    return share(GridPainter::SelectedRow) ? "selected" : share(GridPainter::CurrentRow) ? "current" : "plain";
}

QStringList ColumnTexts(const TDBGrid& grid, const QString& field)
{
    QStringList texts;
    for (const GridRow& row : grid.Rows())
        texts += GridView::StyledCell(grid.State(), row, VisibleColumn(grid, field), false).text;
    return texts;
}

QStringList RowTexts(const TDBGrid& grid, const RowOf& row)
{
    QStringList texts;
    for (const GridColumn* column : grid.VisibleColumns())
        texts += column->FieldName() + "=" + CellOf(grid, row, column->FieldName()).text;
    return texts;
}

QStringList DetailTexts(const TDBGrid& grid, const QString& field)
{
    QStringList texts;
    GridState& state = grid.State();
    // Lines of other kinds are skipped, and the detail grid is touched only on a detail line, so a
    // grid without details gives an empty list.
    for (const GridLine& line : state.rows.Lines())
        if (line.kind == GridLine::DetailRow) {
            const TDBGrid& detail = *state.detail;
            texts +=
                GridView::StyledCell(detail.State(), state.DetailRow(line), VisibleColumn(detail, field), false).text;
        }
    return texts;
}

QStringList TitleTexts(const TDBGrid& grid)
{
    QStringList texts;
    for (const GridColumn* column : grid.VisibleColumns())
        texts += column->Caption();
    return texts;
}

QString FooterText(const TDBGrid& grid, const QString& field)
{
    const GridColumn& column = VisibleColumn(grid, field);
    return column.HasTotal() ? column.FooterText(column.Total()) : QString();
}

int ColumnWidth(const TDBGrid& grid, const QString& field)
{
    return ViewOf(grid).TitleRect(VisibleColumn(grid, field)).width();
}

Color TitleFill(const TDBGrid& grid, const QString& field)
{
    QWidget& surface = SurfaceOf(grid);
    const QRect title = ViewOf(grid).TitleRect(VisibleColumn(grid, field));
    surface.repaint();
    const QImage picture = surface.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // One pixel in from the corner of the part in sight, to miss the border.
    const QPoint inside = title.intersected(surface.rect()).topLeft() + QPoint(1, 1);
    const QColor fill = picture.pixelColor(int(inside.x() * ratio), int(inside.y() * ratio));
    return Rgb(fill.red(), fill.green(), fill.blue());
}

// Gives the blank pixels left and right of the title's text, counted from inside the 2-pixel
// inset. For a title from 10 to 91 the inset runs from 12 to 89; ink from 20 to 60 gives {8, 29}.
std::pair<int, int> TitleMargins(const TDBGrid& grid, const QString& field)
{
    QWidget& surface = SurfaceOf(grid);
    // Finding the title scrolls it into sight, so the grid is drawn after.
    const QRect title = ViewOf(grid).TitleRect(VisibleColumn(grid, field));
    surface.repaint();
    const QImage picture = surface.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Within the title's borders, as far as the grid shows it, the columns that hold ink of the text: far darker
    // than the heading's fill.
    const QRect cell = title.intersected(surface.rect()).adjusted(2, 2, -2, -2);
    int first = -1, last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(picture.pixel(int(x * ratio), int(y * ratio))) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough to count the column, and as x only grows, the last one
                // found is the rightmost.
                break;
            }
    if (first < 0)
        Raise("The title of " + field + " shows no text");
    return {first - cell.left(), cell.right() - last};
}
