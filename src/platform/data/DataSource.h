// How controls follow a data set.
#pragma once

#include "platform/data/DataSet.h"

class TDataSource;

/// A control's subscription to a data source, or straight to a data set. Either side may die first.
class DataLink {
public:
    DataLink();
    ~DataLink();

    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    void Attach(TDataSource* source);
    void Attach(TDataSet* dataSet);
    /// Null when there is none.
    TDataSet* DataSet() const;
    bool Active() const;
    /// Puts the data set into edit state where that is allowed, and tells whether it is being edited.
    bool Edit();

    /// The set was opened, closed, replaced or destroyed.
    Event<> OnActiveChanged;
    /// Rows came, went, moved or were posted.
    Event<> OnDataSetChanged;
    /// Only the cursor moved.
    Event<> OnScrolled;
    /// A field of the current row was assigned.
    Event<TField&> OnFieldChanged;
    Event<> OnStateChanged;
    /// The row is about to be posted: write what was typed.
    Event<> OnUpdateData;

private:
    friend class DataLinks;

    DataLinks* Subscription() const;
    void Follow(TDataSource* newSource, TDataSet* newDataSet);
    void Receive(DataEvent event, TField* field);

    TDataSource* source = nullptr;
    TDataSet* dataSet = nullptr;
};

/// Stands between controls and a data set, so that all of them can be turned to another set at once.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner = nullptr, TDataSet* dataSet = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);

    /// Whether typing in a control puts the data set into edit state.
    bool AutoEdit = true;

    /// The field that changed, or null when the whole row did.
    Event<TField*> OnDataChange;
    Event<> OnStateChange;

private:
    friend class DataLink;

    void Forward(DataEvent event, TField* field = nullptr);

    DataLinks links;
    DataLink feed;
};
