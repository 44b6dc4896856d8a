// Changing rows. Any handler may have posted, moved or reopened the set, so the state is looked at again after each.
#include "platform/data/DataSet.h"

// Editing works on a copy of the row in `edited`, to which `current` then points; `cells` keeps
// the old values until StoreEditedRow(). Cancelling therefore has nothing to copy back.
void TDataSet::Edit()
{
    CheckActive();
    if (Editing())
        return;
    if (IsEmpty())
        return Insert();
    BeforeEdit(*this);
    // The handler may have started an edit itself, closed the set or removed its rows.
    if (state != DataSetState::Browse || IsEmpty())
        return;
    edited = StoredRow(CurrentRow());
    current = edited.data();
    modified = false;
    SetState(DataSetState::Edit);
    AfterEdit(*this);
}

void TDataSet::Insert()
{
    BeginInsert(false);
}

void TDataSet::Append()
{
    BeginInsert(true);
}

// The new row takes the next free number, while its place is set in `order` and `shown` only: at
// the end, or just before the current row. Its cells stay Null until it is posted.
void TDataSet::AddBlankRow(bool atEnd)
{
    const int row = static_cast<int>(removed.size());
    cells.resize(cells.size() + fields.size());
    removed.push_back(false);
    // DropEdit() returns here when the insert is cancelled.
    positionBeforeInsert = position;
    if (atEnd || IsEmpty()) {
        position = RecordCount();
        order.push_back(row);
    } else
        order.insert(std::ranges::find(order, CurrentRow()), row);
    shown.insert(shown.begin() + position, row);

    edited.assign(fields.size(), Null);
    // Set before SetPosition(), which points the fields at `edited` only in an editing state.
    // Growing `cells` may also have moved the storage that `current` pointed into.
    state = DataSetState::Insert;
    SetPosition(position);
}

void TDataSet::BeginInsert(bool atEnd)
{
    CheckBrowseMode();
    BeforeInsert(*this);
    BeginScroll();
    AddBlankRow(atEnd);
    Notify(DataEvent::Rows);
    Notify(DataEvent::State);
    try {
        InitNewRow();
        OnNewRecord(*this);
    } catch (...) {
        // A failed initialisation takes the blank row away again, unless a handler has already
        // posted or cancelled it.
        if (Inserting())
            DropEdit();
        throw;
    }
    // Default values do not count as a modification, so moving off an untouched new row cancels it
    // instead of posting it.
    modified = false;
    AfterInsert(*this);
    AfterScroll(*this);
}

void TDataSet::Post()
{
    CheckActive();
    UpdateRecord();
    // A handler that posts, or moves the cursor, is not run a second time for the same row.
    if (Editing() && !inBeforePost) {
        const Temporarily running{inBeforePost, true};
        BeforePost(*this);
    }
    // A Post() or Cancel() inside BeforePost has already finished the edit.
    if (!Editing())
        return;
    StoreEditedRow();
    LeaveEditing();
    // AfterPost may run nested in a BeforePost handler that posted; with the flag lowered, a row
    // that it edits and posts gets its own BeforePost.
    const Temporarily finished{inBeforePost, false};
    AfterPost(*this);
}

// The checks and Store() come before the first change to `cells`, so a refusal leaves the set in
// edit state with what was typed intact. Required fields are tested here, after BeforePost, which
// may still fill them.
void TDataSet::StoreEditedRow()
{
    for (const TField* field : fields)
        if (field->Required && field->IsNull())
            throw EDatabaseError("O campo '" + field->Label() + "' deve ser informado.");

    const int row = CurrentRow();
    // An empty `before` marks an insert, just as Delete() passes an empty `after`.
    Store(row, Inserting() ? Row() : StoredRow(row), edited);
    std::ranges::copy(edited, Cells(row));
    if (!index.empty())
        MoveCurrentRowToItsPlace();
    // The posted values may fail the filter or the range. The row then leaves `shown` but stays in
    // `cells` and `order`, and LeaveEditing() settles the cursor on a neighbour.
    if (!Accepts(row))
        shown.erase(shown.begin() + position);
}

void TDataSet::RemoveCurrentRow()
{
    // Only flagged: the row keeps its number and its cells, so the numbers and bookmarks of other
    // rows stay valid.
    removed[CurrentRow()] = true;
    shown.erase(shown.begin() + position);
}

void TDataSet::LeaveEditing()
{
    const bool wasEditing = Editing();
    // The state changes first, so that SetPosition() points the fields at the stored cells again
    // and not at `edited`.
    state = DataSetState::Browse;
    modified = false;
    SetPosition(position);
    Notify(DataEvent::Rows);
    if (wasEditing)
        Notify(DataEvent::State);
}

void TDataSet::DropEdit()
{
    if (Inserting()) {
        RemoveCurrentRow();
        position = positionBeforeInsert;
    }
    LeaveEditing();
}

void TDataSet::Cancel()
{
    if (!Editing())
        return;
    BeforeCancel(*this);
    const bool scrolls = Inserting();
    if (scrolls)
        BeforeScroll(*this);
    // Either handler may have ended the edit.
    if (!Editing())
        return;
    DropEdit();
    AfterCancel(*this);
    if (scrolls)
        AfterScroll(*this);
}

void TDataSet::Delete()
{
    CheckActive();
    if (Inserting())
        return Cancel();
    if (IsEmpty())
        Fail("não há registro para excluir.");
    BeforeDelete(*this);
    BeforeScroll(*this);
    if (IsEmpty() || Inserting())
        return;
    Store(CurrentRow(), StoredRow(CurrentRow()), {});
    RemoveCurrentRow();
    LeaveEditing();
    AfterDelete(*this);
    AfterScroll(*this);
}

// Leaves the set in browse state, or raises if the row is refused. Each step covers a handler that
// undid the one before: after Post() the row is stored without events, and after Cancel() the edit
// is dropped without them.
void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (!Editing())
        return;
    UpdateRecord();
    if (modified)
        Post();
    // An after-post handler may have gone back to editing; the cursor cannot move in that state.
    if (Editing() && modified) {
        StoreEditedRow();
        LeaveEditing();
    }
    Cancel();
    if (Editing())
        DropEdit();
}

bool TDataSet::Modified() const
{
    return modified;
}

void TDataSet::UpdateRecord()
{
    if (Editing())
        Notify(DataEvent::UpdateData);
}

void TDataSet::Calculate(Variant* values)
{
    const Temporarily row{current, values};
    const Temporarily running{calculating, true};
    OnCalcFields(*this);
}

void TDataSet::Assign(TField& field, Variant value)
{
    if (field.column < 0 && Active())
        Fail("campo '" + field.FieldName() + "' não encontrado.");
    // Calculated values go straight into the row that Calculate() points at, without validation,
    // events or the need for an edit state.
    if (calculating) {
        current[field.column] = std::move(value);
        return;
    }
    if (!Editing())
        Fail("o campo '" + field.FieldName() + "' não pode ser alterado: o registro não está em edição.");
    if (field.ReadOnly)
        Fail("o campo '" + field.FieldName() + "' não pode ser alterado.");

    // The new value is put in place before OnValidate, so that the handler can read it through the
    // field; if the handler raises, the old value returns.
    Variant previous = std::exchange(edited[field.column], std::move(value));
    try {
        field.OnValidate(field);
    } catch (...) {
        if (Editing() && field.column >= 0)
            edited[field.column] = std::move(previous);
        throw;
    }
    // The validating handler may have posted or cancelled the row.
    if (!Editing())
        return;

    modified = true;
    const bool recalculates = OnCalcFields && !field.calculated;
    if (recalculates)
        Calculate(edited.data());
    Notify(DataEvent::Field, &field);
    for (size_t i = 0; recalculates && i < fields.size(); ++i)
        if (fields[i]->calculated)
            Notify(DataEvent::Field, fields[i]);
    field.OnChange(field);
}

Variant TDataSet::OldValue(const TField& field) const
{
    if (IsEmpty() || field.column < 0)
        return Null;
    // An empty original means that the row was not there when the data was read, so it has no old
    // value.
    if (const Row* original = OriginalRow(CurrentRow()))
        return original->empty() ? Null : (*original)[field.column];
    return Cells(CurrentRow())[field.column];
}

TDataSet::Row TDataSet::StoredRow(int row) const
{
    return removed[row] ? Row() : Row(Cells(row), Cells(row + 1));
}

void TDataSet::RestoreRow(int row, const Row& values)
{
    removed[row] = values.empty();
    std::ranges::copy(values, Cells(row));
}

bool TDataSet::TakeRow(const ResultSet& fresh, const QStringList& keys)
{
    const int row = CurrentRow();
    const size_t width = fresh.columns.size();
    // The same statement gives the same columns; a driver may tell their types from the values that it read.
    const auto calculated = std::ranges::count_if(fields, [](const TField* field) { return field->calculated; });
    if (row < 0 || Editing() || keys.isEmpty() || fields.size() != width + calculated)
        return false;
    std::vector<int> keyColumns;
    for (const QString& key : keys) {
        const TField* field = FindField(key);
        if (!field || field->calculated || field->column < 0 || Cells(row)[field->column].IsNull())
            return false;
        keyColumns.push_back(field->column);
    }
    // The cells lie row after row: with 4 columns and 8 cells, rows start at 0 and 4. A null key
    // was refused above, so a match rests on real values.
    for (qsizetype start = 0; start + qsizetype(width) <= fresh.cells.size(); start += width) {
        const Variant* values = fresh.cells.constData() + start;
        if (!std::ranges::all_of(keyColumns, [&](int column) { return values[column] == Cells(row)[column]; }))
            continue;
        std::copy(values, values + width, Cells(row));
        Calculate(Cells(row));
        ShowRows();
        return true;
    }
    return false;
}

void TDataSet::RemoveAllRows()
{
    cells.clear();
    removed.clear();
    order.clear();
    shown.clear();
    LeaveEditing();
}
