// The widget of a grid. It draws only the lines in sight, straight from the data set.
#pragma once

#include "platform/ui/grid/GridLayout.h"
#include "platform/ui/grid/GridRows.h"
#include "platform/ui/grid/TextWidths.h"

#include <QAbstractScrollArea>

class QHelpEvent;
class QLineEdit;
class QMenu;
struct KeyEvent;

class GridView : public QAbstractScrollArea {
public:
    explicit GridView(int leastLines);

    /// Null when the grid dies.
    void SetGrid(GridState* state);

    /// These only take note: the work is done once, when the grid is next drawn or asked where something is.
    void Refresh();
    void RevealCursor();
    void RevealColumn(const GridColumn& column);
    void ForgetColumns();

    bool EditorIsOpen() const { return editing; }
    /// Nothing when the user has typed nothing.
    std::optional<QString> TypedText() const;
    void CloseEditor();
    void ShowFocus(bool focused);
    bool WantsKey(const KeyEvent& key) const;

    /// Where things are in the viewport, after scrolling them into sight.
    QRect CellRect(int recNo, const GridColumn& column);
    QRect TitleRect(const GridColumn& column);
    QRect NewItemRect();
    QRect ExpanderRect(int recNo);
    static QRect ButtonRect(const QRect& cell);

    /// The cell as it is drawn.
    static GridCell StyledCell(const GridState& grid, const GridRow& row, const GridColumn& column, bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    friend class GridPainter;

    static constexpr int IndicatorWidth = 14;
    static constexpr int ExpanderWidth = 18;

    struct Hit {
        enum Zone { Nothing, Title, TitleBorder, NewItem, Expander, Row, Detail };

        Zone zone = Nothing;
        GridColumn* column = nullptr;
        GridLine line{};
        QRect rect;
    };

    // GridView.cpp: where things are
    void Arrange();
    void FitColumns();
    void FitDetails();
    void ScrollTo(int line, const GridColumn* column);
    int LineHeight() const;
    int TitleTop() const;
    /// As tall as the column title of most lines.
    int TitleHeight() const;
    int RowsTop() const;
    int RowsBottom() const;
    int RowsLeft() const;
    int PageLines() const;
    int TopLine() const;
    int LineTop(int line) const;
    Hit HitAt(QPoint point);
    GridCell CellAt(const Hit& hit) const;
    void Attempt(const std::function<void()>& drawing);

    // GridView_mouse.cpp
    bool MouseEvent(QEvent& event);
    void Press(QMouseEvent& event);
    void PressCell(const Hit& hit, const QMouseEvent& event);
    void Drag(const QMouseEvent& event);
    void ShowHint(QHelpEvent& event);
    void ShowChoices(const GridColumn& column, QPoint point);
    void ShowTitleMenu(GridColumn& column, QPoint point);
    void AddFilterItems(QMenu& menu, const GridColumn& column);
    QAction* AddItem(QMenu& menu, const QString& caption, std::function<void()> action);

    // GridView_keys.cpp
    bool Key(QKeyEvent& event);
    bool MovementKey(const QKeyEvent& event);
    bool CommandKey(const QKeyEvent& event);
    bool TogglesBySpace() const;
    bool OpenEditor();
    void Act(const std::function<void()>& action);

    GridState* grid = nullptr;
    std::optional<GridLayout> columns, detailColumns;
    FontWidths widths;
    QLineEdit* editor;
    const int leastLines;
    const GridColumn* columnToReveal = nullptr;
    const GridColumn* resizing = nullptr;
    bool arranged = false, revealCursor = false, editing = false, failed = false;
    int titleLines = 1;
    /// A paint of the whole viewport is under way, which shows whatever arranging it scrolls into sight.
    bool paintingAll = false;
};
