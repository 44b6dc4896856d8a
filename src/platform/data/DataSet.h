// Rows with a cursor, editing and events: the base of queries and in-memory tables.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

class DataLink;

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
    bool Bof() const;
    bool Eof() const;
    bool IsEmpty() const;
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
    bool GotoBookmark(TBookmark bookmark);

    /// Reads any row (counted from 1) without moving the cursor or firing events; for grids and look-ups.
    Variant ValueAt(int recNo, const TField& field) const;
    TBookmark BookmarkAt(int recNo) const;

    /// A condition such as "SITUACAO = 'A' AND VALOR > 0"; it and OnFilterRecord apply while Filtered().
    void SetFilter(const QString& condition);
    void SetFiltered(bool filtered);
    bool Filtered() const;
    /// Sorts the rows once.
    void Sort(const std::vector<SortKey>& keys);
    /// Keeps the rows in this order as they change.
    void SetIndex(const std::vector<SortKey>& keys);

    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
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
};

/// Keeps the controls still until the end of the scope.
class [[nodiscard]] DisabledControls {
public:
    explicit DisabledControls(TDataSet& set);
    ~DisabledControls() noexcept(false);

private:
    TDataSet& set;
};

/// Keeps the controls still, and returns to the current row at the end of the scope.
class [[nodiscard]] KeptPosition {
public:
    explicit KeptPosition(TDataSet& set);
    ~KeptPosition() noexcept(false);

private:
    DisabledControls disabled;
    TDataSet& set;
    TBookmark bookmark;
};
