/*
 * Carries out inserts, updates and deletes with their triggers, defaults, check conditions and
 * keys. Run chooses the rows for the changes of a statement, then hands them to Apply, which
 * writes them through ChangeRow, checks keys afterwards and fires the closing statement triggers.
 * Finished rows collect in the done list of a Changing, which feeds the key checks, RETURNING and
 * the row count. A lost parent key leads from CheckKeys through ReleaseChildren back into Apply
 * for the child table, so cascades recurse.
 */
#include "host/database/engine/Interpreter.h"

namespace db {
namespace {

// An empty row stands for one that does not exist, as before an insert or after a delete, and
// yields NULL at every position.
Values Pick(const Values& row, const Table::Positions& positions)
{
    Values values;
    for (const size_t position : positions)
        values.push_back(row.empty() ? Variant() : row[position]);
    return values;
}

// The key that `row` has and `other` has not; nothing when it is all NULL or, if it must be `whole`, NULL in part.
std::optional<Values> OwnKey(const Values& row, const Values& other, const Table::Positions& positions, bool whole)
{
    const Values key = Pick(row, positions);
    const auto nulls = static_cast<size_t>(std::ranges::count_if(key, &Variant::IsNull));
    // The key (1, NULL) is still checked as a unique key, but passes as a foreign key, whose
    // callers ask for a whole one. An unchanged key needs no check.
    if (nulls == key.size() || (whole && nulls > 0) || std::ranges::equal(key, Pick(other, positions), Same))
        return std::nullopt;
    return key;
}

// The column list narrows updates alone; for inserts and deletes it is ignored.
bool Concerns(const Trigger& trigger, Action action, const Table& table, const Table::Positions& columns)
{
    const auto watched = [&](size_t column) { return trigger.columns.contains(table.columns[column].name); };
    return std::ranges::count(trigger.actions, action) > 0 &&
           (action != Action::Update || trigger.columns.isEmpty() || std::ranges::any_of(columns, watched));
}

} // namespace

std::shared_ptr<const Table> Interpreter::TableOf(const ObjectPtr& object)
{
    ForgetStale();
    // An unknown name gets a null entry, filled just below; if building the table throws, the next
    // call tries again.
    auto& table = tables[object->FullName()];
    if (!table)
        table = std::make_shared<const Table>(object, catalog, store);
    return table;
}

Interpreter::Changing Interpreter::BeginChange(const Change& change, Scope& scope)
{
    const auto table = TableOf(catalog.Table(change.table, scope.schema));
    return {table, change.action,
            change.action == Action::Delete ? Table::Positions() : table->PositionsOf(change.columns)};
}

void Interpreter::CheckWidth(const Changing& changing, size_t width)
{
    // Updates and deletes carry the row id as an extra first cell, so an update of 2 columns needs
    // width 3, a delete width 1 and an insert into 2 columns width 2.
    const size_t wanted = changing.columns.size() + (changing.action != Action::Insert);
    if (width != wanted)
        Fail(width > wanted ? 913 : 947, QString(width > wanted ? "too many values" : "not enough values") +
                                             QString(": %1 for %2 columns").arg(width).arg(wanted));
}

// All the rows are chosen before any is changed.
Interpreter::Flow Interpreter::Run(const Modify& command, Scope& scope)
{
    std::vector<Changing> changings;
    std::vector<Rows> rows;
    work->Atomically([&] {
        for (const Change& change : command.changes) {
            changings.push_back(BeginChange(change, scope));
            changings.back().table->PrepareToWrite(*work);
            Fire(changings.back(), true, nullptr);
            const Values record = change.record ? Operand(*change.record, scope).All() : Values();
            rows.push_back(change.record ? Rows{record.size(), {record.begin(), record.end()}}
                                         : Select(change.rows, scope).rows);
            CheckWidth(changings.back(), rows.back().width);
        }
        for (size_t i = 0; i < changings.size(); ++i)
            Apply(changings[i], rows[i]);

        // RETURNING reads the first change alone. A deleted row has no new values, so its old ones
        // serve, and if no row changed the INTO targets are left alone.
        const Changing& first = changings[0];
        if (!command.into.empty() && !first.done.empty()) {
            const RowChange& change = first.done[0];
            Scope row =
                RowScope(*first.table, change.after.empty() ? change.before : change.after, &scope, scope.schema);
            if (first.done.size() > 1)
                throw ExceptionNamed({"TOO_MANY_ROWS"}, scope);
            Receive(command.into, EvaluateAll(command.returning, row), scope);
        }
    });
    // Set last, because statements run by triggers write rowCount too.
    rowCount = 0;
    for (const Changing& changing : changings)
        rowCount += std::ssize(changing.done);
    return nullptr;
}

// Keys are checked once the statement is through, so that rows may swap them.
void Interpreter::Apply(Changing& changing, const Rows& rows)
{
    // Row ids met so far. A second occurrence fails, since the result would depend on the order of
    // the source rows.
    std::set<qint64> seen;
    for (size_t i = 0; i < rows.Count(); ++i) {
        if (changing.action == Action::Insert)
            ChangeRow(changing, 0, rows[i]);
        else if (seen.insert(rows[i][0].AsInteger()).second)
            ChangeRow(changing, rows[i][0].AsInteger(), rows[i].subspan(1));
        else
            Fail(30926, "unable to get a stable set of rows in the source tables");
    }
    for (const RowChange& change : changing.done)
        CheckKeys(*changing.table, change);
    Fire(changing, false, nullptr);
}

// The order matters: BEFORE row triggers may still alter the new values, so Conform and the check
// conditions come after them, and AFTER row triggers run once the row is written.
void Interpreter::ChangeRow(Changing& changing, qint64 rowId, Arguments values)
{
    const Table& table = *changing.table;
    RowChange change;
    // A row that reads as empty is skipped, with no trigger fired and no entry in done.
    if (changing.action != Action::Insert && (change.before = table.Read(rowId)).empty())
        return;
    // An update starts from the old row, so columns it does not set keep their values. For a
    // delete, after stays empty, which marks the row as removed.
    if (changing.action != Action::Delete)
        change.after = changing.action == Action::Insert ? Defaults(changing) : change.before;
    for (size_t i = 0; i < values.size(); ++i)
        change.after[changing.columns[i]] = values[i];

    Fire(changing, true, &change);
    if (changing.action == Action::Delete) {
        table.Delete(rowId, change.before, *work);
    } else {
        table.Conform(change.after, changing.action);
        CheckConditions(table, change.after);
        if (changing.action == Action::Insert)
            table.Insert(change.after, *work);
        else
            table.Update(rowId, change.before, change.after, *work);
    }
    Fire(changing, false, &change);
    changing.done.push_back(std::move(change));
}

// A column that is listed but given NULL stays NULL, as its default is not evaluated.
Values Interpreter::Defaults(const Changing& changing)
{
    const Object& table = *changing.table->object;
    Scope scope{.schema = table.owner};
    Values row(table.table.columns.size());
    for (size_t i = 0; i < row.size(); ++i)
        if (const ExprPtr& initial = table.table.columns[i].initial;
            initial && std::ranges::count(changing.columns, i) == 0)
            row[i] = Evaluate(*initial, scope);
    return row;
}

// Each column is a variable.
Scope Interpreter::RowScope(const Table& table, const Values& row, Scope* parent, const QString& schema)
{
    const std::vector<Variable> fields = Variable::Record({}, table.columns, row).fields;
    return {.parent = parent, .schema = schema, .variables = {fields.begin(), fields.end()}};
}

void Interpreter::CheckConditions(const Table& table, const Values& row)
{
    const Object& object = *table.object;
    for (const Constraint& constraint : object.table.constraints) {
        if (!constraint.condition)
            continue;
        Scope scope = RowScope(table, row, nullptr, object.owner);
        // A condition that yields NULL counts as met, so a test such as A > 0 passes when A is
        // NULL.
        if (!Evaluate(*constraint.condition, scope).Or(true).AsBoolean())
            Fail(2290, "check constraint (" + object.owner + '.' + constraint.name + ") violated");
    }
}

void Interpreter::CheckKeys(const Table& table, const RowChange& change)
{
    // The changed row is itself in the table by now, so one match is normal and a second is a
    // duplicate. A deleted row has no new key and passes this loop and the next.
    for (const Table::Key& key : table.uniqueKeys)
        if (const auto values = OwnKey(change.after, change.before, key.columns, false))
            if (table.Find(key.columns, *values).size() > 1)
                Fail(1, "unique constraint (" + key.name + ") violated");
    for (const Table::Key& key : table.parents)
        if (const auto values = OwnKey(change.after, change.before, key.columns, true))
            if (TableOf(key.parent)->Find(key.parentColumns, *values).empty())
                Fail(2291, "integrity constraint (" + key.name + ") violated - parent key not found in " +
                               key.parent->FullName());
    for (const Table::Key& key : table.children)
        ReleaseChildren(table, key, change);
}

void Interpreter::ReleaseChildren(const Table& table, const Table::Key& key, const RowChange& change)
{
    const auto lost = OwnKey(change.before, change.after, key.parentColumns, true);
    // If one row gives up the key 5 and another takes it in the same statement, the children still
    // have a parent.
    if (!lost || !table.Find(key.parentColumns, *lost).empty())
        return;
    const auto child = TableOf(key.child);
    const Values orphans = child->Find(key.columns, *lost);
    if (orphans.empty())
        return;
    // The ON DELETE actions answer deletes alone; an update that drops a key still in use fails.
    if (key.onDelete == Constraint::Restrict || !change.after.empty())
        Fail(2292, "integrity constraint (" + key.name + ") violated - child record found");

    Changing changing = key.onDelete == Constraint::Cascade ? Changing{child, Action::Delete}
                                                            : Changing{child, Action::Update, key.columns};
    // Builds rows as Apply expects them, a row id and a NULL for each column to clear. With 2 key
    // columns and the orphans 7 and 9 the cells are 7, NULL, NULL, 9, NULL, NULL; for a cascade
    // just 7 and 9.
    Rows rows{1 + changing.columns.size()};
    for (const Variant& rowId : orphans) {
        rows.cells.push_back(rowId);
        rows.cells.resize(rows.cells.size() + changing.columns.size());
    }
    Apply(changing, rows);
}

Scope Interpreter::TriggerScope(const Object& trigger, const Changing& changing, const RowChange* row)
{
    Scope scope{.schema = trigger.owner};
    const std::vector<Column>& columns = changing.table->columns;
    // Statement triggers get neither :NEW nor :OLD. The new values are converted first, because
    // BEFORE triggers run ahead of Conform.
    if (row) {
        Values after = row->after;
        for (size_t i = 0; i < after.size(); ++i)
            after[i] = Convert(after[i], columns[i].type);
        scope.variables.push_back(Variable::Record(":NEW", columns, after));
        scope.variables.push_back(Variable::Record(":OLD", columns, row->before));
    }
    constexpr std::pair<const char*, Action> flags[] = {
        {"INSERTING", Action::Insert}, {"UPDATING", Action::Update}, {"DELETING", Action::Delete}};
    for (const auto& [name, action] : flags)
        scope.variables.push_back({name, {Type::Boolean}, changing.action == action});
    if (changing.action == Action::Update)
        for (const size_t column : changing.columns)
            scope.variables.push_back({":UPDATING " + columns[column].name});
    return scope;
}

// Without a row, the triggers of the statement.
void Interpreter::Fire(const Changing& changing, bool before, RowChange* row)
{
    for (const ObjectPtr& object : changing.table->triggers) {
        const Trigger& trigger = object->trigger;
        if (trigger.before != before || trigger.eachRow != (row != nullptr) ||
            !Concerns(trigger, changing.action, *changing.table, changing.columns))
            continue;
        Scope scope = TriggerScope(*object, changing, row);
        if (!Holds(trigger.when, scope))
            continue;
        Scope body = scope.Child(&trigger.block.declarations);
        RunStored(trigger.block, body, object->FullName());
        // Passes what the body assigned to :NEW on to the next trigger and then to the table. The
        // record belongs to the parent of the body's scope, so it outlives the body.
        if (before && row && !row->after.empty())
            row->after = scope.Own(":NEW")->All();
    }
}

} // namespace db
