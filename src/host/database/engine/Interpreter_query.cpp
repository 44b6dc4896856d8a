/*
 * Plans and runs the queries of blocks, and feeds their rows to variables and cursors. Select
 * reuses a plan made for the same query and the same parameter types, or makes one, then collects
 * the current values and runs the statement. QueryEnvironment answers the translator's questions
 * about variables and callable names. Opening a cursor takes its rows at once; fetches then only
 * move a position through them.
 */
#include "host/database/engine/Interpreter.h"

namespace db {
namespace {

// Counts queries, not their variants. Going over it empties the whole cache.
constexpr size_t MostPlans = 1000;

DataType TypeOfVariable(const Variable& variable)
{
    // A value that is present decides the type; the declared type serves only while the variable
    // is null.
    return variable.value.IsNull() ? variable.type : DataType{TypeOf(variable.value)};
}

} // namespace

// Lives for one translation inside NewPlan, so it can hold plain references.
class Interpreter::QueryEnvironment final : public Environment {
public:
    QueryEnvironment(Interpreter& interpreter, Scope& scope) : interpreter(interpreter), scope(scope) {}

    std::optional<DataType> VariableType(const Name& name, bool inView) override
    {
        if (const auto value = interpreter.SessionValue(name))
            return DataType{TypeOf(*value)};
        // Within a view the block's variables stay hidden, while session values remain visible.
        const Variable* variable = inView ? nullptr : interpreter.FindVariable(name, scope);
        return variable && variable->fields.empty() ? std::optional(TypeOfVariable(*variable)) : std::nullopt;
    }

    std::optional<Callee> FindCallee(const Expr& call, const QString& schema) override
    {
        if (const ObjectPtr sequence = interpreter.SequenceOf(call.name, schema)) {
            const bool next = call.name.last() == "NEXTVAL";
            // Captures the interpreter and the sequence, not this environment, because the plan
            // keeps the callback after the environment is gone.
            const auto value = [&owner = interpreter, sequence, next](Arguments) {
                return owner.SequenceValue(*sequence, next);
            };
            return Callee{{Type::Number}, {}, value, next};
        }
        // A call from another schema is looked up only among stored objects, so the block's local
        // routines cannot answer it.
        const Place place =
            schema == scope.schema ? interpreter.Locate(call.name, scope) : interpreter.LocateStored(call.name, schema);
        if (!place.scope || !place.fields.isEmpty())
            return std::nullopt;
        return interpreter.CalleeOf(interpreter.FindTarget(call, place, true));
    }

private:
    Interpreter& interpreter;
    Scope& scope;
};

void Interpreter::ForgetStale()
{
    // The exchange stores the new generation while the old one is compared, so one change empties
    // the caches once.
    if (std::exchange(generation, store.generation) != store.generation || plans.size() > MostPlans) {
        plans.clear();
        tables.clear();
    }
}

std::shared_ptr<Plan> Interpreter::NewPlan(const Query& query, Scope& scope)
{
    QueryEnvironment environment(*this, scope);
    auto plan = std::make_shared<Plan>(Translate(query, scope.schema, catalog, environment));
    store.Attach(plan->links);
    store.Compile(*plan->statement);
    return plan;
}

// Nothing when the plan was made for values of other types.
std::optional<Values> Interpreter::ParametersFor(const Plan& plan, Scope& scope)
{
    Values values;
    values.reserve(plan.parameters.size());
    // Values go in the order of the plan's parameters. A missing variable or another base type
    // rejects the plan, which sends Select on to the next variant.
    for (const auto& [name, type] : plan.parameters) {
        if (auto value = SessionValue(name)) {
            values.push_back(std::move(*value));
            continue;
        }
        const Variable* variable = FindVariable(name, scope);
        if (!variable || TypeOfVariable(*variable).base != type)
            return std::nullopt;
        values.push_back(variable->value);
    }
    return values;
}

Interpreter::Selection Interpreter::Select(const QueryPtr& query, Scope& scope)
{
    ForgetStale();
    std::shared_ptr<Plan> plan;
    std::optional<Values> parameters;
    // Looking a variable up may start a package, which runs queries of its own: hence no reference into `plans` is
    // kept.
    for (size_t i = 0; !parameters && i < plans[query.get()].variants.size(); ++i) {
        // A variant fits only while types agree: if a variable holds a number on one run and text
        // on the next, a second plan is made and both stay. The shared pointer keeps this plan
        // alive even if a nested query clears the cache.
        plan = plans[query.get()].variants[i];
        parameters = ParametersFor(*plan, scope);
    }
    if (!parameters) {
        plan = NewPlan(*query, scope);
        parameters = ParametersFor(*plan, scope);
        Plans& known = plans[query.get()];
        // The cache key is the query's address. Holding the query keeps that address from being
        // reused by another query while its plans are cached.
        known.query = query;
        known.variants.push_back(plan);
    }
    // The lock is needed before the statement runs, also for a plain SELECT whose plan writes.
    if (query->forUpdate || plan->writes)
        work->Lock(!query->noWait);
    return {plan, store.Run(*plan->statement, parameters.value(), plan->callbacks)};
}

Interpreter::Flow Interpreter::Run(const SelectInto& command, Scope& scope)
{
    const Rows rows = Select(command.query, scope).rows;
    // Set before the row check, so the count is already in place when TOO_MANY_ROWS is raised.
    rowCount = static_cast<qint64>(rows.Count());
    if (!command.into.empty())
        ReceiveOnlyRow(command.into, rows, scope);
    return nullptr;
}

void Interpreter::ReceiveOnlyRow(const Exprs& into, const Rows& rows, Scope& scope)
{
    // Raised by name rather than through Fail, so the name is resolved in the scope of the
    // command.
    if (rows.Count() != 1)
        throw ExceptionNamed({rows.Count() == 0 ? "NO_DATA_FOUND" : "TOO_MANY_ROWS"}, scope);
    Receive(into, rows[0], scope);
}

void Interpreter::Receive(const Exprs& into, Arguments row, Scope& scope)
{
    // A single target may be a record that takes the whole row, and SetAll checks the count. With
    // several targets, each takes one value.
    if (into.size() == 1)
        return TargetOf(*into[0], scope).SetAll(row);
    if (into.size() != row.size())
        Fail(CompileError, "PLS-00394: wrong number of values in the INTO list");
    for (size_t i = 0; i < into.size(); ++i)
        TargetOf(*into[i], scope).Set(row[i]);
}

Interpreter::Place Interpreter::CursorPlace(const Name& name, Scope& scope)
{
    // An empty name must not reach Locate, which reads its first part.
    const Place place = name.isEmpty() ? Place() : Locate(name, scope);
    if (!place.scope || !place.scope->declarations || !place.scope->declarations->cursors.contains(place.name))
        Fail(CompileError, "PLS-00456: item '" + name.join('.') + "' is not a cursor");
    return place;
}

OpenCursor Interpreter::Open(const Expr& cursor, Scope& scope)
{
    const Place place = CursorPlace(cursor.name, scope);
    const CursorDeclaration& declaration = place.scope->declarations->cursors.at(place.name);
    const auto order = Match(declaration.parameters, cursor);
    if (!order)
        Fail(CompileError, "PLS-00306: wrong number or types of arguments in call to '" + place.name + "'");
    std::vector<Variable> arguments;
    // Arguments are computed in the caller's scope, whereas the query runs in a child of the scope
    // that declares the cursor and sees that scope's variables.
    for (const ExprPtr& operand : cursor.operands)
        arguments.push_back(Operand(*operand, scope));
    Scope inner = place.scope->Child();
    Pass(declaration.parameters, *order, arguments, inner);
    Selection selection = Select(declaration.query, inner);
    return {selection.plan->columns, std::move(selection.rows)};
}

std::vector<Column> Interpreter::CursorColumns(const Place& cursor)
{
    const CursorDeclaration& declaration = cursor.scope->declarations->cursors.at(cursor.name);
    Scope inner = cursor.scope->Child();
    // The parameters stay null, as planning needs only their types.
    for (const Declaration& parameter : declaration.parameters)
        inner.variables.push_back(ParameterShape(parameter, *cursor.scope));
    return NewPlan(*declaration.query, inner)->columns;
}

Interpreter::Flow Interpreter::Run(const UseCursor& command, Scope& scope)
{
    const Place place = CursorPlace(command.cursor->name, scope);
    auto& open = place.scope->cursors;
    if (command.kind == UseCursor::Open) {
        if (open.contains(place.name))
            Fail(6511, "PL/SQL: cursor already open");
        // The right side is evaluated first, so a query that fails leaves no entry and the cursor
        // stays closed.
        open[place.name] = Open(*command.cursor, scope);
    } else if (!open.contains(place.name)) {
        Fail(1001, "invalid cursor");
    } else if (command.kind == UseCursor::Close) {
        open.erase(place.name);
    } else {
        OpenCursor& cursor = open[place.name];
        // With two rows, the first two fetches set found to true. The third compares 2 < 2, sets
        // it to false and leaves the targets and the row count untouched.
        cursor.found = cursor.fetched < cursor.rows.Count();
        if (cursor.found.AsBoolean())
            Receive(command.into, cursor.rows[cursor.fetched++], scope);
    }
    return nullptr;
}

} // namespace db
