// What a grid knows and does, apart from how it looks: columns, cursor, selection, editing and details.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/ui/grid/GridRows.h"

class GridView;
class TDBGrid;

class GridState {
public:
    explicit GridState(TDBGrid& owner);

    /// Null unless it is open.
    TDataSet* OpenSet() const;
    /// 0 without rows.
    int CurrentRecNo() const;
    void RowsChanged();
    void LookChanged();
    /// A data set whose controls are disabled changes, and is even reopened, without telling.
    void CatchUp();

    // Columns

    void ClearColumns();
    void ShowAllFields();
    GridColumn& AddColumn(const ColumnDef& definition);
    /// From left to right, so those of fixed bands come first and last.
    std::vector<GridColumn*> VisibleColumns() const;
    const GridColumn* GroupColumn() const;
    bool HasFooter() const;
    bool HasBandCaptions() const;
    void SortByTitle(GridColumn& column, bool addToKeys, bool removeFromKeys);
    void SetSortKeys(std::vector<SortKey> keys);
    void SetFilter(const GridColumn& column, const QStringList& texts);

    // The cursor. Each move first stores what was typed, and is stopped by whatever that raises.

    GridColumn* FocusedColumn() const;
    void MoveToColumn(GridColumn& column);
    /// The next one that takes the focus, to the right (1) or to the left (-1); or null.
    GridColumn* ColumnBeside(int step) const;
    void MoveToFirstColumn();
    void NextColumnOrFirst();
    /// Tells whether the row is still there after the one being edited was posted.
    bool MoveToRow(int recNo);
    void StepRow(int step);
    /// Takes the cursor off a row that the user filtered out, lest a button act on it unseen.
    void LeaveHiddenRow();

    // Selection

    bool IsSelected(TBookmark row) const { return selectedSet.contains(row); }
    void Select(TBookmark row, bool selected);
    void SelectOnly(const std::vector<int>& recNos);
    /// What a click or an arrow key does to the selection, once the cursor has moved.
    void SelectCurrent(bool toggle, bool extend);
    /// Before a move with Shift: with no row to extend from, the selection grows from the cursor's row.
    void AnchorAtCursor();
    const std::vector<TBookmark>& Selection() const { return selection; }

    // Editing

    bool IsEditable(const GridColumn& column) const;
    bool HasEditableColumn() const;
    bool HasButton(const GridColumn& column) const;
    /// Puts the data set into edit state for the focused cell, where that is allowed.
    bool BeginEdit();
    /// The text with which the focused cell's editor starts.
    QString EditText() const;
    /// Stores what was typed in the cell's editor, and closes it.
    void CommitEditor();
    void ToggleCheck();
    void Choose(const Variant& value);
    void ClickButton(GridColumn& column);
    void AddRow(bool atEnd);
    void DeleteRow();
    /// Gives up what is being typed or, failing that, the changes to the row.
    bool CanCancelEdit() const;
    void CancelEdit();

    // Details

    GridState* Detail() const;
    bool IsUnfolded(int recNo) const;
    void Unfold(int recNo, bool unfold);
    GridRow DetailRow(const GridLine& line) const;

    TDBGrid& owner;
    GridView* view = nullptr;
    DataLink link;
    GridRows rows{*this};
    std::vector<std::unique_ptr<GridColumn>> columns;
    std::vector<Col::Band> bands{{}};
    bool showsAllFields = true;
    bool multiSelect = false;
    QString newItemText;
    QString footerCaption;
    Color titleFill = Color::Default;
    Watched<TDBGrid> detail;
    QString masterKey;
    QString detailKey;
    bool detailShown = true;

private:
    void ActiveChanged();
    void ForgetBookmarks();
    void DataSetChanged();
    void Scrolled();
    void FieldChanged(const TField& field);
    void DropDeletedFromSelection();
    GridColumn* FirstColumn() const;
    void FinishRow();
    void Store(GridColumn& column, const std::function<void(TField&)>& assign);
    CopiedRows LoadDetails(const Variant& key) const;

    std::pair<const TDataSet*, int> opening; ///< to which the bookmarks belong
    GridColumn* focusedColumn = nullptr;
    std::optional<TBookmark> currentRow;
    std::vector<TBookmark> selection;
    QSet<TBookmark> selectedSet;
    int anchorRecNo = 0;
    bool committing = false;
    bool posting = false;
};
