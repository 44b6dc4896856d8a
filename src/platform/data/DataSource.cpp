/*
 * Carries events from a data set to the links that follow it, directly or through a data source. A
 * link registers in the DataLinks list of whichever one it follows, and Receive() turns an event
 * into the matching handler. A data source is itself a follower: its `feed` link listens to the
 * set, and Forward() passes the event on to the source's own links before running the source's
 * handlers. Links and the things they follow hold raw pointers to each other, so both ends
 * unregister when they die.
 */
#include "platform/data/DataSource.h"

#include "platform/core/Guard.h"

void DataLinks::Notify(DataEvent event, TField* field)
{
    if (links.empty())
        return;
    // A link that went while the others were told is not told; the search for it is made only once one has gone.
    const quint64 removedBefore = removed;
    // Works on a copy, since handlers may attach or detach links; one attached meanwhile is first
    // told of the next event.
    for (DataLink* link : std::vector(links))
        if (removed == removedBefore || std::ranges::find(links, link) != links.end())
            link->Receive(event, field);
}

void DataLinks::Remove(DataLink* link)
{
    if (std::erase(links, link) != 0)
        ++removed;
}

void DataLinks::Release()
{
    // Follow() takes the link off this list before its handler runs, which is what shortens the
    // list.
    while (!links.empty())
        Guarded([link = links.back()] { link->Follow(nullptr, nullptr); });
}

DataLink::DataLink() = default;

DataLink::~DataLink()
{
    if (DataLinks* subscription = Subscription())
        subscription->Remove(this);
}

// The list that this link is on. Follow() must ask before it changes the pointers to leave the old
// list, and again afterwards to join the new one.
DataLinks* DataLink::Subscription() const
{
    return source ? &source->links : dataSet ? &dataSet->links : nullptr;
}

void DataLink::Follow(TDataSource* newSource, TDataSet* newDataSet)
{
    if (source == newSource && dataSet == newDataSet)
        return;
    if (DataLinks* subscription = Subscription())
        subscription->Remove(this);
    source = newSource;
    dataSet = newDataSet;
    if (DataLinks* subscription = Subscription())
        subscription->links.push_back(this);
    // Fires even if the new set is closed or null, so a handler has to ask Active().
    OnActiveChanged();
}

void DataLink::Attach(TDataSource* newSource)
{
    Follow(newSource, nullptr);
}

void DataLink::Attach(TDataSet* newDataSet)
{
    Follow(nullptr, newDataSet);
}

TDataSet* DataLink::DataSet() const
{
    return source ? source->DataSet() : dataSet;
}

bool DataLink::Active() const
{
    return DataSet() && DataSet()->Active();
}

bool DataLink::Edit()
{
    if (Active() && (!source || source->AutoEdit))
        DataSet()->Edit();
    // Asked afresh, since handlers run by Edit() may have closed the set or ended the edit. With
    // AutoEdit off, an edit already under way still gives true.
    return Active() && DataSet()->Editing();
}

void DataLink::Receive(DataEvent event, TField* field)
{
    switch (event) {
    case DataEvent::Active:
        return OnActiveChanged();
    case DataEvent::Rows:
        return OnDataSetChanged();
    case DataEvent::Scroll:
        return OnScrolled();
    case DataEvent::Field:
        return OnFieldChanged(*field);
    case DataEvent::State:
        return OnStateChanged();
    case DataEvent::UpdateData:
        return OnUpdateData();
    }
}

TDataSource::TDataSource(TComponent* owner, TDataSet* dataSet) : TComponent(owner)
{
    // Attached before the handlers are set, so construction forwards nothing.
    feed.Attach(dataSet);
    feed.OnActiveChanged = [this] { Forward(DataEvent::Active); };
    feed.OnDataSetChanged = [this] { Forward(DataEvent::Rows); };
    feed.OnScrolled = [this] { Forward(DataEvent::Scroll); };
    feed.OnFieldChanged = [this](TField& field) { Forward(DataEvent::Field, &field); };
    feed.OnStateChanged = [this] { Forward(DataEvent::State); };
    feed.OnUpdateData = [this] { Forward(DataEvent::UpdateData); };
}

TDataSource::~TDataSource()
{
    // Done while `links` still exists, as each departing link removes itself from it.
    links.Release();
}

TDataSet* TDataSource::DataSet() const
{
    return feed.DataSet();
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == DataSet())
        return;
    feed.Attach(dataSet);
    // The attachment has forwarded Active only; the new set may also be in another state.
    Forward(DataEvent::State);
}

void TDataSource::Forward(DataEvent event, TField* field)
{
    links.Notify(event, field);
    // OnDataChange gets a field for a Field event and null for Active, Rows and Scroll; a closed
    // set does not raise it.
    if (event == DataEvent::State)
        OnStateChange();
    else if (event != DataEvent::UpdateData && feed.Active())
        OnDataChange(field);
}
