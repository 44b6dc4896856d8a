// What the user sees in a grid.
#pragma once

#include "platform/ui/Grid.h"
#include "testing/User.h"

/// The cell as it is drawn: its text, colours, hint and so on.
GridCell CellOf(const TDBGrid& grid, const RowOf& row, const QString& field);

/// How the row's cells are filled as the grid draws them: "selected", "current" (the paler fill of the cursor's row
/// in a list whose cursor is its selection) or "plain".
QString RowFill(const TDBGrid& grid, const RowOf& row);
/// From top to bottom.
QStringList ColumnTexts(const TDBGrid& grid, const QString& field);
/// Each visible column of one row as "FIELD=text", from left to right.
QStringList RowTexts(const TDBGrid& grid, const RowOf& row);
/// The detail rows unfolded, from top to bottom.
QStringList DetailTexts(const TDBGrid& grid, const QString& field);
/// The titles of the visible columns, from left to right.
QStringList TitleTexts(const TDBGrid& grid);
QString FooterText(const TDBGrid& grid, const QString& field);
/// The blank room left and right of a column's title as it is drawn, in pixels, for judging its alignment.
std::pair<int, int> TitleMargins(const TDBGrid& grid, const QString& field);
/// The fill behind a column's title as it is drawn, taken beside its left rule, where no text is.
Color TitleFill(const TDBGrid& grid, const QString& field);
/// The column's width as the grid draws it, in pixels.
int ColumnWidth(const TDBGrid& grid, const QString& field);
