#include "platform/ui/Following.h"

#include "platform/data/Changes.h"
#include "platform/data/Query.h"
#include "platform/data/SqlScan.h"
#include "platform/ui/FieldControl.h"
#include "platform/ui/FormList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Reopen.h"
#include "platform/ui/grid/GridState.h"

#include <set>

namespace {

/// The fields that tell a row from the others: those that the query's own statements find a row by, or else its
/// first identifier. None, and a row is found again by its place.
QStringList KeyOf(const TQuery& query)
{
    for (const QString* sql : {&query.UpdateObject.DeleteSQL, &query.UpdateObject.ModifySQL}) {
        QStringList keys;
        for (const QString& name : ParameterNames(*sql))
            if (name.startsWith("OLD_", Qt::CaseInsensitive) && query.FindField(name.mid(4)))
                keys << name.mid(4);
        if (!keys.isEmpty())
            return keys;
    }
    for (const TField* field : query.Fields())
        if (const QString& name = field->FieldName(); name.startsWith("ID_", Qt::CaseInsensitive) ||
                                                      name.startsWith("SEQUENCIAL_", Qt::CaseInsensitive) ||
                                                      name.compare("CHAVE", Qt::CaseInsensitive) == 0)
            return {name};
    return {};
}

bool OnScreen(const TControl& control)
{
    for (const TControl* each = &control; each; each = each->Parent())
        if (!each->Visible())
            return false;
    return true;
}

/// A grid that the user sees over a query, other than the detail level of another grid.
std::vector<TDBGrid*> ListsOf(const TForm& form)
{
    const std::vector<TDBGrid*> grids = form.ControlsOf<TDBGrid>();
    std::set<const TDBGrid*> details;
    for (const TDBGrid* grid : grids)
        if (grid->State().detail)
            details.insert(grid->State().detail);
    std::vector<TDBGrid*> lists;
    for (TDBGrid* grid : grids)
        if (!details.contains(grid) && dynamic_cast<TQuery*>(grid->DataSet()))
            lists.push_back(grid);
    return lists;
}

/// Opens the query again where it stands: on the same row, or on the row now in its place when that one is gone,
/// with the same rows selected in each grid and the ticks that only the grid's rows hold.
void Reopen(TQuery& query, const std::vector<TDBGrid*>& grids)
{
    const QStringList keys = KeyOf(query);
    const auto keyAt = [&](int recNo) {
        NamedValues values;
        for (const QString& key : keys)
            values.push_back({key, query.ValueAt(recNo, query[key])});
        return values;
    };
    const auto recNoOf = [&](TBookmark bookmark) {
        for (int recNo = 1; recNo <= query.RecordCount(); ++recNo)
            if (query.BookmarkAt(recNo) == bookmark)
                return recNo;
        return 0;
    };

    const int place = query.IsEmpty() ? 0 : query.RecNo();
    const NamedValues current = place && !keys.isEmpty() ? keyAt(place) : NamedValues{};
    std::vector<std::vector<NamedValues>> selected(grids.size());
    struct Tick {
        NamedValues key;
        const TField* field;
        Variant value;
    };
    std::vector<Tick> ticks;
    // Ticks that a statement writes come back with the rows; those kept in memory are set again.
    const bool ticksInMemory = !query.CachedUpdates && FirstKeyword(query.UpdateObject.ModifySQL).isEmpty();
    if (!keys.isEmpty()) {
        for (size_t i = 0; i < grids.size(); ++i)
            for (TBookmark bookmark : grids[i]->SelectedRows())
                if (const int recNo = recNoOf(bookmark))
                    selected[i].push_back(keyAt(recNo));
        for (const TDBGrid* grid : grids)
            for (const GridColumn* column : grid->Columns())
                if (const TField* field = column->Field(); field && ticksInMemory && column->Has(Col::Mark))
                    for (int recNo = 1; recNo <= query.RecordCount(); ++recNo)
                        ticks.push_back({keyAt(recNo), field, query.ValueAt(recNo, *field)});
    }

    query.Close();
    query.Open();

    for (const Tick& tick : ticks)
        if (query.Locate(tick.key) && !((*tick.field).Value() == tick.value)) {
            query.Edit();
            query[tick.field->FieldName()] = tick.value;
            query.Post();
        }
    for (size_t i = 0; i < grids.size(); ++i) {
        grids[i]->ClearSelection();
        for (const NamedValues& key : selected[i])
            if (query.Locate(key))
                grids[i]->SelectCurrentRow();
    }
    if (!current.empty() && query.Locate(current))
        return;
    if (place && !query.IsEmpty())
        query.SetRecNo(std::min(place, query.RecordCount()));
}

} // namespace

void ReopenInPlace(TQuery& query)
{
    FormList::Instance().following.Forget(query);
    std::vector<TDBGrid*> grids;
    for (const TForm* form : Application::Forms())
        for (TDBGrid* grid : form->ControlsOf<TDBGrid>())
            if (grid->DataSet() == &query)
                grids.push_back(grid);
    Reopen(query, grids);
}

void Following::Heard(const QStringList& tables, TForm* author)
{
    // A long action tells of each statement: what it changed joins what it told before.
    if (!news.empty() && news.back().author.Get() == author) {
        news.back().tables << tables;
        news.back().tables.removeDuplicates();
        return;
    }
    News heard{tables, author, {}};
    if (author) {
        for (const TDBGrid* grid : author->ControlsOf<TDBGrid>())
            heard.inHand.push_back(grid->DataSet());
        for (const TFieldControl* control : author->ControlsOf<TFieldControl>())
            heard.inHand.push_back(control->DataSet());
    }
    news.push_back(std::move(heard));
    FormList::Instance().IdleSoon();
}

void Following::Mark(const News& heard)
{
    // The windows behind the one that the user works in, which came before it; that one and those it brought along
    // show the change as their own work does, and so do the rows that it edits. A form out of sight opens its
    // statements anew when it is shown.
    for (TForm* form : Application::Forms()) {
        if (form == heard.author.Get())
            break;
        if (!form->Visible())
            continue;
        for (TDBGrid* grid : ListsOf(*form)) {
            const auto* query = static_cast<const TQuery*>(grid->DataSet());
            if (!query->Active() || std::ranges::find(heard.inHand, query) != heard.inHand.end() ||
                !Concerns(heard.tables, TablesNamed(query->SQL())))
                continue;
            if (std::ranges::none_of(behind, [&](const Behind& each) { return each.grid.Get() == grid; }))
                behind.push_back({grid, form});
        }
    }
}

void Following::Forget(const TQuery& query)
{
    std::erase_if(behind, [&](const Behind& each) { return each.grid && each.grid->DataSet() == &query; });
}

void Following::CatchUp()
{
    for (const News& each : std::exchange(news, {}))
        Mark(each);

    std::vector<Behind> waiting;
    while (!behind.empty()) {
        const Behind next = behind.front();
        behind.erase(behind.begin());
        if (!next.grid || !next.form)
            continue;
        auto* query = dynamic_cast<TQuery*>(next.grid->DataSet());
        if (!query || !query->Active())
            continue;
        if (next.form->IsBusy() || !next.form->Visible() || !OnScreen(*next.grid) || query->Editing() ||
            query->UpdatesPending()) {
            waiting.push_back(next);
            continue;
        }
        // Every grid of the form over the same query goes with it.
        std::vector<TDBGrid*> grids{next.grid.Get()};
        for (TDBGrid* other : ListsOf(*next.form))
            if (other != next.grid.Get() && other->DataSet() == query)
                grids.push_back(other);
        std::erase_if(behind, [&](const Behind& each) { return each.grid && each.grid->DataSet() == query; });
        const Watched<TQuery> alive = query;
        FormList::Instance().RunAction(next.form.Get(), [&] {
            if (alive)
                Reopen(*alive, grids);
        });
    }
    behind = std::move(waiting);
}
