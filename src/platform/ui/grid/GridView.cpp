/*
 * Works out where everything in the grid lies and drives its painting. Changes merely clear the
 * arranged flag; Arrange does the work later, when a paint, a hit test or a request for a
 * rectangle needs it. It sets the scroll ranges, honours pending wishes to reveal the cursor or a
 * column, fits the column widths to a sample of rows and lays the editor over its cell. Line
 * positions follow from the font height and the scroll bar's value, so they hold only once Arrange
 * has run.
 */
#include "platform/ui/grid/GridView.h"

#include "platform/core/Guard.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"
#include "platform/ui/grid/GridPainter.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/TextWidths.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

/// How many of the first rows decide the columns' widths, besides those in sight.
constexpr int SampledRows = 40;
constexpr int BorderGrip = 4;

} // namespace

GridView::GridView(int leastLines) : editor(new QLineEdit(viewport())), leastLines(leastLines > 0 ? leastLines : 2)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(Look::CharsWidth(6));

    // The grid keeps the focus and hands its keys on, so that the form sees one control.
    editor->setFocusProxy(this);
    editor->setContextMenuPolicy(Qt::PreventContextMenu);
    editor->hide();
}

void GridView::SetGrid(GridState* state)
{
    grid = state;
    if (grid)
        columns.emplace(*grid);
}

void GridView::Refresh()
{
    arranged = false;
    viewport()->update();
}

void GridView::RevealCursor()
{
    revealCursor = true;
    Refresh();
}

void GridView::RevealColumn(const GridColumn& column)
{
    columnToReveal = &column;
    Refresh();
}

// Has to run before the grid's columns are destroyed, because columnToReveal and resizing point
// straight at them.
void GridView::ForgetColumns()
{
    CloseEditor();
    columns->Forget();
    columnToReveal = resizing = nullptr;
    horizontalScrollBar()->setValue(0);
}

std::optional<QString> GridView::TypedText() const
{
    // Setting the editor's text from code clears its modified flag, so a cell that was opened but
    // not changed yields nothing and is not written back. A text that the user erased does count,
    // and comes back as an empty string.
    return editing && editor->isModified() ? std::optional(editor->text()) : std::nullopt;
}

void GridView::CloseEditor()
{
    if (!std::exchange(editing, false))
        return;
    editor->hide();
    Refresh();
}

void GridView::ShowFocus(bool focused)
{
    // The editor's focus goes to the grid by proxy, so it gets a focus event made by hand; this
    // starts and stops its caret.
    QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    if (editing)
        editor->event(&event);
    viewport()->update();
}

int GridView::LineHeight() const
{
    return fontMetrics().height() + 6;
}

int GridView::TitleTop() const
{
    return grid->HasBandCaptions() ? LineHeight() : 0;
}

int GridView::TitleHeight() const
{
    // With a font 16 pixels high a line takes 22, and titles of three lines take 22 + 2 * 16 = 54.
    return LineHeight() + (titleLines - 1) * fontMetrics().height();
}

int GridView::RowsTop() const
{
    return TitleTop() + TitleHeight() + (grid->newItemText.isEmpty() ? 0 : LineHeight());
}

int GridView::RowsBottom() const
{
    return viewport()->height() - (grid->HasFooter() ? LineHeight() : 0);
}

int GridView::RowsLeft() const
{
    return IndicatorWidth + (grid->Detail() ? ExpanderWidth : 0);
}

int GridView::PageLines() const
{
    // A line cut off at the bottom does not count: 100 pixels with lines of 22 make 4. The minimum
    // of 1 keeps paging and scrolling going in a grid that is too low for a row.
    return std::max((RowsBottom() - RowsTop()) / LineHeight(), 1);
}

int GridView::TopLine() const
{
    return verticalScrollBar()->value();
}

int GridView::LineTop(int line) const
{
    return RowsTop() + (line - TopLine()) * LineHeight();
}

QSize GridView::minimumSizeHint() const
{
    // The viewport's height cancels out, which leaves the headings above the rows and the footer
    // below them.
    const int chrome = grid ? RowsTop() + viewport()->height() - RowsBottom() : 0;
    return {Look::CharsWidth(24), chrome + (leastLines + 1) * LineHeight()};
}

QSize GridView::sizeHint() const
{
    // A column is given 14 characters, or the wider width that it states with the room around its text, and then the
    // grid the room of its row marker and scroll bar: a grid of a few wide columns opens without scrolling sideways.
    int shown = 0, wider = 0;
    if (grid)
        for (const GridColumn* column : grid->VisibleColumns()) {
            // Stated widths of 10, 20 and 30 give 3 * 14 + 0 + 6 + 16 = 64 characters; a narrower
            // column takes nothing away from the others.
            wider += std::max(column->Definition().width - 14, 0);
            ++shown;
        }
    int width = Look::CharsWidth(14 * shown + wider);
    if (wider)
        width += shown * (2 * GridLayout::Padding + 2) + Look::CharsWidth(4);
    // The height comes to nine lines besides headings and footer, whether leastLines is 2 (3 + 6)
    // or 5 (6 + 3), and grows only when leastLines exceeds 8.
    return {std::clamp(width, Look::CharsWidth(50), Look::CharsWidth(130)),
            minimumSizeHint().height() + std::max(8 - leastLines, 0) * LineHeight()};
}

void GridView::Arrange()
{
    grid->CatchUp();
    // While controls are disabled the data may have changed unnoticed, so an earlier arrangement
    // is not relied on.
    if (arranged && !(grid->OpenSet() && grid->OpenSet()->ControlsDisabled()))
        return;

    qsizetype lines = 1;
    for (const GridColumn* column : grid->VisibleColumns())
        lines = std::max(lines, GridLayout::TitleLines(Translated(column->Caption())).size());
    titleLines = int(lines);

    // The range comes before ScrollTo, since a scroll bar clamps its value to it: 50 lines on
    // pages of 10 give 0 to 40.
    verticalScrollBar()->setRange(0, std::max(int(grid->rows.Lines().size()) - PageLines(), 0));
    verticalScrollBar()->setPageStep(PageLines());
    const int cursorLine = grid->rows.LineOf(grid->CurrentRecNo());
    ScrollTo(std::exchange(revealCursor, false) ? cursorLine : -1, nullptr);

    // Follows the vertical scroll because the rows in sight are part of the sample. The columns
    // are then placed to learn their overflow, which sets the horizontal range, and only after
    // that can a column be scrolled into sight.
    FitColumns();
    const int width = viewport()->width();
    columns->Arrange(RowsLeft(), width, horizontalScrollBar()->value());
    FitDetails();
    horizontalScrollBar()->setRange(0, std::max(columns->Overflow(), detailColumns ? detailColumns->Overflow() : 0));
    horizontalScrollBar()->setPageStep(width);
    ScrollTo(-1, std::exchange(columnToReveal, nullptr));

    if (const auto* place = editing && grid->FocusedColumn() ? columns->Of(*grid->FocusedColumn()) : nullptr) {
        QRect cell(place->left, LineTop(cursorLine), place->width, LineHeight());
        if (grid->HasButton(*place->column))
            cell.setRight(ButtonRect(cell).left() - 1);
        // Clipped to the area of the rows, so that an editor whose row is scrolled away does not
        // cover the headings or the footer.
        editor->setGeometry(columns->Uncovered(*place, cell) & QRect(0, RowsTop(), width, RowsBottom() - RowsTop()));
    }
    // Set last, because moving the scroll bars above can call scrollContentsBy, which clears it
    // again through Refresh.
    arranged = true;
}

void GridView::FitColumns()
{
    const auto& lines = grid->rows.Lines();
    std::vector<GridRow> sample;
    const auto take = [&](int first, int count) {
        for (int line = first; line < std::min(first + count, int(lines.size())); ++line)
            sample.emplace_back(*grid->OpenSet(), lines[line].recNo);
    };
    take(TopLine(), PageLines());
    // At the top, a page of 15 lines is topped up with the next 25. Further down only the lines in
    // sight are measured, and a page of more than 40 makes the count negative, which takes
    // nothing.
    if (TopLine() == 0)
        take(PageLines(), SampledRows - PageLines());
    columns->Fit(sample, widths.In(font()));

    TextWidths& bold = widths.In(GridPainter::Bold(font()));
    for (const GridColumn* column : grid->VisibleColumns())
        if (column->HasTotal())
            columns->FitTotal(*column, column->FooterText(grid->rows.Total(*column)), bold);
    columns->FitCaptions(bold);
}

void GridView::FitDetails()
{
    detailColumns.reset();
    const GridState* detail = grid->Detail();
    if (!detail || !detail->OpenSet() || grid->rows.unfolded.empty())
        return;

    detailColumns.emplace(*detail);
    std::vector<GridRow> sample;
    for (const auto& [master, copies] : grid->rows.unfolded) {
        // The limit of 200 sampled rows is shared by all unfolded rows, while the totals of each
        // are still measured.
        for (std::size_t i = 0; i < copies.size() && sample.size() < 5 * SampledRows; ++i)
            sample.emplace_back(*detail->OpenSet(), copies[i].data());
        for (const GridColumn* column : detail->VisibleColumns())
            if (column->HasTotal())
                detailColumns->FitTotal(*column, column->FooterText(GridRows::Total(*column, copies)),
                                        widths.In(GridPainter::Bold(font())));
    }
    detailColumns->Fit(sample, widths.In(font()));
    detailColumns->Arrange(RowsLeft() + ExpanderWidth, viewport()->width(), horizontalScrollBar()->value());
}

void GridView::ScrollTo(int line, const GridColumn* column)
{
    if (line >= 0) {
        const bool underHeading = line > 0 && grid->rows.Lines()[line - 1].kind == GridLine::Group;
        verticalScrollBar()->setValue(std::max(std::min(TopLine(), line - underHeading), line - PageLines() + 1));
    }
    if (const auto* place = column ? columns->Of(*column) : nullptr) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + columns->DistanceTo(*place));
        columns->Arrange(RowsLeft(), viewport()->width(), horizontalScrollBar()->value());
    }
}

void GridView::scrollContentsBy(int, int)
{
    // A scroll to reveal the cursor as the whole grid is drawn needs no other paint after it.
    if (!paintingAll)
        Refresh();
}

QRect GridView::TitleRect(const GridColumn& column)
{
    RevealColumn(column);
    Arrange();
    const auto* place = columns->Of(column);
    return place ? columns->Uncovered(*place, {place->left, TitleTop(), place->width, TitleHeight()}) : QRect();
}

QRect GridView::CellRect(int recNo, const GridColumn& column)
{
    // The row is scrolled into sight first and its top is kept, as TitleRect then returns the
    // title's rectangle, which is moved down to the row.
    const int top = ExpanderRect(recNo).top();
    QRect cell = TitleRect(column);
    cell.moveTop(top);
    cell.setHeight(LineHeight());
    return cell;
}

QRect GridView::ExpanderRect(int recNo)
{
    Arrange();
    const int line = grid->rows.LineOf(recNo);
    ScrollTo(line, nullptr);
    return {IndicatorWidth, LineTop(line), ExpanderWidth, LineHeight()};
}

QRect GridView::NewItemRect()
{
    return {0, RowsTop() - LineHeight(), viewport()->width(), LineHeight()};
}

QRect GridView::ButtonRect(const QRect& cell)
{
    // QRect::right() is the last pixel inside the cell, hence the + 1 that makes the button end
    // flush with it.
    return {cell.right() - GridLayout::ButtonWidth + 1, cell.top(), GridLayout::ButtonWidth, cell.height()};
}

GridView::Hit GridView::HitAt(QPoint point)
{
    Arrange();
    const auto* place = columns->At(point.x());
    if (point.y() < TitleTop() || point.y() >= RowsBottom())
        return {};
    if (point.y() < TitleTop() + TitleHeight()) {
        // Looking a little to the left gives the border to the column before it, even when the
        // mouse is already over the next one. A column from 100 with a width of 80 is gripped from
        // 177 to 183.
        const auto* before = columns->At(point.x() - BorderGrip);
        if (before && !before->column->Has(Col::FixedWidth) &&
            std::abs(before->left + before->width - point.x()) < BorderGrip)
            return {Hit::TitleBorder, before->column};
        return place ? Hit{Hit::Title, place->column} : Hit{};
    }
    if (point.y() < RowsTop())
        return {Hit::NewItem, place ? place->column : nullptr};

    const int index = TopLine() + (point.y() - RowsTop()) / LineHeight();
    if (index >= std::ssize(grid->rows.Lines()))
        return {};
    Hit hit{.line = grid->rows.Lines()[index]};
    // On a group line the zone stays Nothing, although line, column and rect are filled in.
    if (hit.line.kind == GridLine::Row) {
        hit.zone = point.x() >= IndicatorWidth && point.x() < RowsLeft() ? Hit::Expander : Hit::Row;
    } else if (hit.line.kind == GridLine::DetailRow && detailColumns) {
        hit.zone = Hit::Detail;
        place = detailColumns->At(point.x());
    }
    if (place) {
        hit.column = place->column;
        hit.rect = {place->left, LineTop(index), place->width, LineHeight()};
    }
    return hit;
}

// The hit must have a column, which HitAt leaves null beside the columns.
GridCell GridView::CellAt(const Hit& hit) const
{
    if (hit.zone == Hit::Detail)
        return StyledCell(*grid->Detail(), grid->DetailRow(hit.line), *hit.column, false);
    return StyledCell(*grid, GridRow(*grid->OpenSet(), hit.line.recNo), *hit.column, false);
}

GridCell GridView::StyledCell(const GridState& grid, const GridRow& row, const GridColumn& column, bool selected)
{
    GridCell cell{row, column, selected, column.TextOf(row[column])};
    cell.background = column.Definition().background;
    cell.button = grid.HasButton(column);
    // The handler comes last, so that it finds the text, background and button already filled in.
    grid.owner.OnDrawCell(cell);
    return cell;
}

void GridView::paintEvent(QPaintEvent* event)
{
    if (grid)
        Attempt([this, event] {
            const Temporarily whole(paintingAll, (QRegion(viewport()->rect()) - event->region()).isEmpty());
            Arrange();
            GridPainter(*this).Paint();
        });
}

// An error cannot be shown while drawing, and showing it draws again: so it is reported later, and once.
void GridView::Attempt(const std::function<void()>& drawing)
{
    try {
        drawing();
    } catch (...) {
        // Once failed is set, further errors in drawing are dropped here. The exception pointer
        // keeps the error alive beyond this block, and the timer is dropped if the view is
        // destroyed first.
        if (!std::exchange(failed, true))
            QTimer::singleShot(
                0, this, [error = std::current_exception()] { Guarded([error] { std::rethrow_exception(error); }); });
    }
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Refresh();
    return (grid && isEnabled() && MouseEvent(*event)) || QAbstractScrollArea::viewportEvent(event);
}

void GridView::Act(const std::function<void()>& action)
{
    grid->owner.UserAction(action);
}
