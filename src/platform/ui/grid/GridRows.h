// Which rows of its data set a grid shows, in which order, and what they add up to.
#pragma once

#include "platform/ui/GridColumn.h"

#include <map>

/// One line on the screen. Every kind belongs to a row: a group heading to the one below it, details to their master.
struct GridLine {
    enum Kind { Row, Group, DetailTitles, DetailRow, DetailFooter };

    Kind kind;
    int recNo;
    int detail = 0;
};

using CopiedRows = std::vector<std::vector<Variant>>;

/// Worked out when asked for, so that a loop over a data set costs its grid nothing.
class GridRows {
public:
    explicit GridRows(GridState& grid) : grid(grid) {}

    void Invalidate();
    void InvalidateTotals() { totals.clear(); }

    /// Record numbers.
    const std::vector<int>& Shown();
    const std::vector<GridLine>& Lines();
    /// Where the row stands in Shown() and in Lines(), or -1.
    int PositionOf(int recNo);
    int LineOf(int recNo);

    Variant Total(const GridColumn& column);
    static Variant Total(const GridColumn& column, const CopiedRows& rows);
    /// The first different texts of the column, in the order of their values, filtered out or not.
    QStringList Texts(const GridColumn& column, int limit) const;

    std::vector<SortKey> sortKeys;
    std::map<const GridColumn*, QStringList> filters;
    /// The detail rows of each unfolded master row.
    std::map<TBookmark, CopiedRows> unfolded;

private:
    void Update();
    void Filter(const TDataSet& set);
    void Sort(const TDataSet& set);
    void BuildLines(const TDataSet& set);
    void AddDetailLines(const TDataSet& set, int recNo);

    GridState& grid;
    bool stale = true;
    int recordCount = 0;
    std::vector<int> shown;
    std::vector<GridLine> lines;
    std::vector<int> lineOfRecord;
    std::map<const GridColumn*, Variant> totals;
};
