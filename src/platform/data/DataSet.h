// Rows with a cursor, editing and events: the base of queries and in-memory tables.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

#include <QHash>

class DataLink;
class RowFilter;

enum class DataEvent { Active, Rows, Scroll, Field, State, UpdateData };

/// The links attached to a data set or a data source.
class DataLinks {
public:
    /// A link may come or go while the others are being told.
    void Notify(DataEvent event, TField* field = nullptr);
    /// Lets every link go, because what they follow is dying.
    void Release();

private:
    friend class DataLink;
    void Remove(DataLink* link);

    std::vector<DataLink*> links;
    /// How many links have gone, so that a notification knows whether one went while it ran.
    quint64 removed = 0;
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

/// Names a row for as long as the data set stays open.
using TBookmark = qint64;

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

struct SortKey {
    QString field;
    bool descending = false;
};

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    /// Opening an open set does nothing.
    void Open();
    void Close();
    bool Active() const;
    /// How often it was opened; bookmarks hold while this stays the same.
    int OpenCount() const { return openCount; }
    DataSetState State() const;
    /// In edit or insert state.
    bool Editing() const;
    bool Inserting() const;

    /// An unknown name raises an error that names it and this data set.
    TField& operator[](const QString& name) const;
    TField* FindField(const QString& name) const;
    const std::vector<TField*>& Fields() const;
    /// The field of that name, to be given a format or handlers even before the set is first opened.
    TField& Field(const QString& name);
    /// A field that OnCalcFields fills.
    TField& AddCalculatedField(const QString& name, FieldType type);

    /// Past the end the last row stays current; an empty set reads as Null.
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int distance);
    bool Bof() const;
    bool Eof() const;
    bool IsEmpty() const;
    /// The rows that pass the filter, and the one being inserted.
    int RecordCount() const;
    /// Counted from 1.
    int RecNo() const;
    void SetRecNo(int number);

    /// Walks from First() to Eof(): `for (TDataSet& item : Q_Itens) total += item["VALOR"].AsCurrency();`
    struct Walk {
        TDataSet* set;
        TDataSet& operator*() const { return *set; }
        void operator++() { set->Next(); }
        bool operator!=(std::nullptr_t) const { return !set->Eof(); }
    };
    Walk begin();
    std::nullptr_t end() const { return nullptr; }

    bool Locate(const NamedValues& keys, LocateOptions options = {});
    TBookmark Bookmark() const;
    /// False, and no move, when the row is gone or hidden.
    bool GotoBookmark(TBookmark bookmark);

    /// Reads any row (counted from 1) without moving the cursor or firing events; for grids and look-ups.
    Variant ValueAt(int recNo, const TField& field) const;
    TBookmark BookmarkAt(int recNo) const;

    /// A condition such as "SITUACAO = 'A' AND VALOR > 0"; it and OnFilterRecord apply while Filtered().
    void SetFilter(const QString& condition);
    void SetFiltered(bool filtered);
    bool Filtered() const;
    /// Sorts the rows once; the current row stays current.
    void Sort(const std::vector<SortKey>& keys);
    /// Keeps the rows in this order as they change.
    void SetIndex(const std::vector<SortKey>& keys);

    /// On an empty set this inserts.
    void Edit();
    void Insert();
    void Append();
    /// These two do nothing unless a row is being edited.
    void Post();
    void Cancel();
    void Delete();
    /// Posts the row being edited, or cancels it when it was not modified. Every move of the cursor does this first.
    void CheckBrowseMode();
    /// Whether a field of the row being edited was assigned.
    bool Modified() const;
    /// Has the controls write what was typed into their fields.
    void UpdateRecord();

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

    Event<TDataSet&> BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeScroll, AfterScroll;
    Event<TDataSet&> BeforeInsert, OnNewRecord, AfterInsert, BeforeEdit, AfterEdit;
    Event<TDataSet&> BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    Event<TDataSet&> OnCalcFields;
    /// The handler clears the flag to hide the row.
    Event<bool&> OnFilterRecord;

protected:
    /// The values of a row, one for each of Fields(); empty for a row that does not exist.
    using Row = std::vector<Variant>;

    virtual ResultSet Fetch() = 0;
    virtual void Closed() {}
    virtual void InitNewRow() {}
    /// Sees a posted or deleted row before it is stored, and refuses it by raising.
    virtual void Store(int /*row*/, const Row& /*before*/, const Row& /*after*/) {}
    /// The row as it was read, where that is no longer what is stored.
    virtual const Row* OriginalRow(int /*row*/) const { return nullptr; }
    /// Names the data set in an error.
    virtual QString Describe() const;
    /// Whether the row that the fields read is one of those shown, filter or not; a detail keeps to its master's rows.
    virtual bool InRange() const { return true; }
    /// Whether InRange() may leave a row out.
    virtual bool Ranged() const { return false; }

    Row StoredRow(int row) const;
    /// Puts a row back as it was, or takes it away. ShowRows() must follow.
    void RestoreRow(int row, const Row& values);
    /// The stored row that the cursor is on, or -1.
    int CurrentRowNumber() const { return CurrentRow(); }
    /// Finds, among the rows of a new reading of the same statement, the one whose `keys` hold the current row's
    /// values, and gives the current row its values; the calculated fields follow. Nothing is marked as changed, and
    /// the controls show it. False, with nothing changed, when no such row is there.
    bool TakeRow(const ResultSet& fresh, const QStringList& keys);
    /// Filters and orders the rows anew, staying on the current one where it is still shown.
    void ShowRows();
    /// Leaves edit or insert state without storing, and without events.
    void DropEdit();
    /// Drops the rows, and the edit, without their events.
    void RemoveAllRows();
    [[noreturn]] void Fail(const QString& problem) const;
    /// Shows the rows anew from the first, after the filter or the range changed.
    void Refilter();

private:
    friend class DataLink;
    friend class TField;

    void CheckActive() const;
    void Notify(DataEvent event, TField* field = nullptr);
    void SetState(DataSetState newState);

    TField* KnownField(const QString& name) const;
    bool HasColumns(const std::vector<ColumnInfo>& columns) const;
    void BindFields(const std::vector<ColumnInfo>& columns);
    void Load(ResultSet result);
    void Unload();

    Variant* Cells(int row) { return cells.data() + row * fields.size(); }
    const Variant* Cells(int row) const { return cells.data() + row * fields.size(); }
    int CurrentRow() const { return shown.empty() ? -1 : shown[position]; }
    int PositionOf(int row) const;
    void SetPosition(int wanted);
    void BeginScroll();
    void EndScroll();
    bool Accepts(int row);
    void CollectShownRows();
    using RowOrder = std::function<bool(int, int)>;
    RowOrder OrderBy(const std::vector<SortKey>& keys) const;
    void SortRows(const std::vector<SortKey>& keys);
    void MoveCurrentRowToItsPlace();

    void BeginInsert(bool atEnd);
    void AddBlankRow(bool atEnd);
    void StoreEditedRow();
    void RemoveCurrentRow();
    void LeaveEditing();
    void Calculate(Variant* values);
    void Assign(TField& field, Variant value);
    Variant OldValue(const TField& field) const;

    std::vector<std::unique_ptr<TField>> knownFields;
    QHash<AnyCaseName, TField*> fieldsByName; ///< `knownFields` by their names
    std::vector<TField*> fields;              ///< the columns of the rows, then the calculated fields

    // A row keeps its number, and its place in `cells`, until the set is closed.
    QList<Variant> cells;
    std::vector<bool> removed;
    std::vector<int> order;
    std::vector<int> shown; ///< of `order`, the rows that exist and pass the filter
    Row edited;
    Variant* current = nullptr; ///< what the fields read
    int position = 0;           ///< in `shown`
    int positionBeforeInsert = 0;

    DataSetState state = DataSetState::Inactive;
    bool bof = true;
    bool eof = true;
    bool modified = false;
    bool inBeforePost = false;
    bool calculating = false;

    std::unique_ptr<RowFilter> filter;
    bool filtered = false;
    std::vector<SortKey> index;

    DataLinks links;
    int disabledCount = 0;
    int openCount = 0;
    bool reopenedWhileDisabled = false;
    DataSetState stateWhenDisabled = DataSetState::Inactive;
};

/// Keeps the controls still until the end of the scope.
class [[nodiscard]] DisabledControls {
public:
    explicit DisabledControls(TDataSet& set);

private:
    Finally enable;
};

/// Keeps the controls still, and returns to the current row at the end of the scope.
class [[nodiscard]] KeptPosition {
public:
    explicit KeptPosition(TDataSet& set);

private:
    DisabledControls disabled;
    Finally restore;
};
