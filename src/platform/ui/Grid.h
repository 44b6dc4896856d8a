// The grid over a data set: plain or banded, read-only or edited in place.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/GridColumn.h"

class TDataSource;

/// Columns are read-only unless declared otherwise; with none declared, the grid shows every field.
///
///     view_Pedido.SetColumns({
///         Col::Band{"", Col::Band::FixedLeft},
///         {"NUMERO_PEDIDO", "Nº Pedido"},
///         Col::Band{"Pedido"},
///         {"NOME_CLIENTE", "Nome", Col::Width{40}},
///         {"PESO", "Peso Total", ",0.000", Col::Sum},
///         {"SELECIONA", "Imprime", Col::Mark},
///     });
///     view_Pedido.OnDrawCell = [](GridCell& cell) {
///         if (cell["SITUACAO"] == "C")
///             cell.color = Color::Red;
///     };
///
/// The user may sort and filter by the column titles; that changes what the grid shows, never the data set.
class TDBGrid : public TControl {
public:
    /// The option `lines` is the least height, in rows.
    explicit TDBGrid(TForm* form, const ControlOptions& options = {});
    TDBGrid(TForm* form, TDataSource& source, const ControlOptions& options = {});
    TDBGrid(TForm* form, TDataSet& dataSet, const ControlOptions& options = {});
    ~TDBGrid() override;

    void SetDataSource(TDataSource* source);
    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const;

    // Columns

    void SetColumns(const std::vector<ColumnDef>& table);
    /// Joins the last band.
    GridColumn& AddColumn(const ColumnDef& definition);
    /// The first column over that field; raises when there is none.
    GridColumn& operator[](const QString& field) const;
    GridColumn* FindColumn(const QString& field) const;
    std::vector<GridColumn*> Columns() const;
    std::vector<GridColumn*> VisibleColumns() const;
    /// The band under that caption; raises when there is none.
    bool BandVisible(const QString& caption) const;
    /// The caption of the band that `GridColumn::Band` numbers.
    QString BandCaption(int band) const;
    void SetBandVisible(const QString& caption, bool visible);

    GridColumn* FocusedColumn() const;
    /// Whether the keyboard is in the column over that field.
    bool IsInColumn(const QString& field) const;
    /// Moves to that column, and takes the focus where it can.
    void FocusColumn(const QString& field);
    /// What Enter does: on to the next column, and from the last back to the first.
    void FocusNextColumn();

    // The rows as shown: sorted, and without those that the user filtered out

    int RowCount() const;
    std::vector<GridRow> Rows() const;
    /// Makes each row the current one in turn, and then returns to the row that was. The action may edit and post.
    void ForEachRow(const std::function<void()>& action);

    /// No keys bring back the data set's order.
    void SortBy(const std::vector<SortKey>& keys);
    const std::vector<SortKey>& SortKeys() const;
    /// Shows only the rows whose cell reads as one of the texts; no texts lift the column's filter.
    void FilterBy(const QString& field, const QStringList& texts);

    // Multiple selection: a click or an arrow key selects its row alone; Ctrl+click and Space add the row or let it
    // go; Shift extends from the last row chosen. Only the selected rows are filled; reopening the data set clears them

    void SetMultiSelect(bool multiSelect);
    /// In the order in which they were selected.
    const std::vector<TBookmark>& SelectedRows() const;
    int SelectedCount() const;
    bool CurrentRowSelected() const;
    void SelectCurrentRow(bool selected = true);
    void SelectAll();
    void ClearSelection();
    /// Makes each selected row the current one in turn, in the order of selection, and stays on the last.
    void ForEachSelected(const std::function<void()>& action);

    // Editing

    /// Lets the user add a row with Insert, or by moving down from the last one.
    bool AllowInsert = false;
    /// Lets the user delete the current row with Ctrl+Delete, after a question.
    bool AllowDelete = false;
    /// Shows a line with this text above the rows, where a click starts a new row.
    void SetNewItemRow(const QString& text);

    // Master and detail

    /// Lets each row unfold its rows of `detail`, a read-only grid that stands in no layout. A detail query with a
    /// parameter named `detailKey` is reopened for each row unfolded.
    void SetDetail(TDBGrid& detail, const QString& masterKey, const QString& detailKey);
    /// A hidden detail level keeps its grid and keys, and no row unfolds until it is shown again.
    void SetDetailVisible(bool visible);
    bool DetailVisible() const;
    void Expand(bool expanded = true);
    /// Unfolds every row that has details.
    void ExpandAll();
    /// Folds every unfolded row.
    void CollapseAll();

    /// The footer's text at the far left, where that column has no total.
    void SetFooterCaption(const QString& caption);
    /// The background of the column titles, where it is not the heading's own.
    void SetTitleColor(Color fill);

    /// Writes the visible columns of the rows shown, as ".xlsx" or ".xls".
    void ExportTo(const QString& path) const;

    /// May set the cell's colours, font, text, icon, button and hint. It must leave the data set alone.
    Event<GridCell&> OnDrawCell;
    /// A handler here takes the place of the grid's own sorting.
    Event<GridColumn&> OnTitleClick;
    Event<> OnSortChanged;
    /// The clicked row is the current one by now.
    Event<GridColumn&> OnCellClick;
    Event<> OnColEnter, OnColExit;
    Event<> OnRowChanged, OnSelectionChanged;
    /// Rows were folded, by the user or by code.
    Event<> OnCollapsed;
    /// The handler clears the flag to keep the current row's cell from being edited.
    Event<GridColumn&, bool&> OnCanEdit;

    /// For the platform itself and for the scripted user.
    GridState& State() const { return *state; }

protected:
    void CommitTyped() override;
    void FocusChanged(bool focused) override;
    bool WantsKey(const KeyEvent& key) const override;
    bool ClicksItself() const override { return true; }
    bool DoubleClicksItself() const override { return true; }
    void Settle() override;
    void ShowReadOnly() override;

private:
    friend class GridView;

    std::unique_ptr<GridState> state;
};
