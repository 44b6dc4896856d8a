/*
 * Calls procedures and functions, offers stored functions to queries, and steps sequences. Call
 * locates the name, lets FindTarget choose an overload through Match, evaluates the arguments and
 * hands them to Enter, which builds the routine's scope and runs a registered external body or the
 * stored block. A Callee made for a query ends in the same Enter. The current activation, line and
 * depth are members restored when a call ends, also by an exception, so the caller goes on with
 * its own. External bodies are shared by all sessions in the process, behind a mutex.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/EmbeddedDatabase.h"

#include <QHash>
#include <QMutex>
#include <QScopedValueRollback>

namespace db {
namespace {

// The message in RunStored repeats this number and has to change with it.
constexpr int DeepestCall = 50;

struct Externals {
    QMutex lock;
    QHash<QString, EmbeddedDatabase::ExternalRoutine> bodies;
};

// A local static is built on first use, so a body can be registered even while other globals are
// still being initialized.
Externals& ExternalBodies()
{
    static Externals externals;
    return externals;
}

// Returns a copy, so the lock is free again before the body runs and the body may itself call or
// register routines. The result is empty for an unregistered name.
EmbeddedDatabase::ExternalRoutine ExternalBody(const QString& name)
{
    Externals& externals = ExternalBodies();
    const QMutexLocker locked(&externals.lock);
    return externals.bodies.value(name.toUpper());
}

} // namespace

// The result gives for each parameter the index of its argument, or -1 if it was left out. With
// parameters A, B, C, the call (5, C => 7) gives {0, -1, 1}, and fits only if B has a default.
std::optional<std::vector<int>> Interpreter::Match(const std::vector<Declaration>& parameters, const Expr& call)
{
    std::vector<int> order(parameters.size(), -1);
    bool named = false;
    for (int i = 0; i < call.argumentNames.size(); ++i) {
        const QString& name = call.argumentNames[i];
        // After the first named argument all others are looked up by name. A positional one that
        // follows has an empty name, finds no parameter and makes the call unfit.
        named |= !name.isEmpty();
        const size_t parameter =
            named ? std::ranges::find(parameters, name, &Declaration::name) - parameters.begin() : i;
        // A failed search yields the number of parameters, so this one test covers unknown names
        // and surplus arguments. The second part refuses a parameter that is given twice.
        if (parameter >= order.size() || order[parameter] >= 0)
            return std::nullopt;
        order[parameter] = i;
    }
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] < 0 && !parameters[i].initial)
            return std::nullopt;
    return order;
}

// Of several that fit, the one defined last counts.
Interpreter::Target Interpreter::FindTarget(const Expr& call, const Place& place, bool function)
{
    if (call.name == Name{"DECODE"})
        Fail(CompileError, "PLS-00204: function 'DECODE' may be used inside a SQL statement only");
    if (!place.scope || !place.scope->declarations || !place.fields.isEmpty())
        Undeclared(call.name);

    QStringList signatures;
    const auto& routines = place.scope->declarations->routines;
    for (auto candidate = routines.rbegin(); candidate != routines.rend(); ++candidate) {
        const Routine& routine = **candidate;
        // A function does not count when a procedure is called, nor the reverse, so the two may
        // share a name.
        if (routine.name != place.name || routine.result.has_value() != function)
            continue;
        // Only the number and names of the arguments decide, not their types. Of two routines that
        // differ in types alone, the later one is taken.
        if (const auto order = Match(routine.parameters, call))
            return {place.scope, *candidate, *order};
        QStringList names;
        for (const Declaration& parameter : routine.parameters)
            names << parameter.name;
        signatures << '(' + names.join(", ") + ')';
    }
    // No signature collected means that no routine of this name and kind exists. Otherwise there
    // were some, but the arguments fitted none.
    if (signatures.isEmpty())
        Fail(CompileError,
             "PLS-00221: '" + call.name.join('.') + (function ? "' is not a function" : "' is not a procedure"));
    Fail(CompileError, "PLS-00306: wrong number or types of arguments in call to '" + call.name.join('.') +
                           "', which takes " + signatures.join(" or "));
}

Variant Interpreter::Call(const Expr& call, Scope& scope, bool function)
{
    const Target target = FindTarget(call, Locate(call.name, scope), function);
    std::vector<Variable> arguments;
    for (const ExprPtr& operand : call.operands)
        arguments.push_back(Operand(*operand, scope));
    const Variant result = Enter(target, arguments);
    // OUT values reach the caller's variables only after Enter has returned, so a call that raises
    // leaves them unchanged. Parameters that were left out have nowhere to go and are skipped.
    for (size_t i = 0; i < target.arguments.size(); ++i)
        if (const int place = target.arguments[i]; place >= 0 && target.routine->parameters[i].out)
            TargetOf(*call.operands[place], scope).SetAll(arguments[place].All());
    return result;
}

void Interpreter::Pass(const std::vector<Declaration>& parameters, const std::vector<int>& order,
                       const std::vector<Variable>& arguments, Scope& scope)
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Declaration& parameter = parameters[i];
        // Types and defaults are resolved in the parent scope, where the routine is declared, so a
        // default cannot see the caller's variables.
        Variable variable = ParameterShape(parameter, *scope.parent);
        // A parameter that is only OUT keeps its empty shape, whatever the caller's variable
        // holds. For one left out, Match has made sure that a default exists.
        if (parameter.in)
            variable.SetAll(order[i] >= 0 ? arguments[order[i]].All()
                                          : Values{Evaluate(*parameter.initial, *scope.parent)});
        variable.constant = !parameter.out;
        scope.variables.push_back(std::move(variable));
    }
}

// The OUT values are left in `arguments`.
Variant Interpreter::Enter(const Target& target, std::vector<Variable>& arguments)
{
    const Routine& routine = *target.routine;
    Scope scope = target.home->Child(&routine.block.declarations);
    scope.label = routine.name;
    Pass(routine.parameters, target.arguments, arguments, scope);

    Activation own;
    if (routine.pipelined)
        own.row = NamedShape(routine.result->name, *target.home, true);
    const QScopedValueRollback current(activation, &own);
    const QString& unit = target.home->label;
    // A standalone routine has the same name as its unit, which is then written once: S.F, but
    // S.P.F for F in package P. External bodies are looked up by this title, and error traces show
    // it.
    const QString title = scope.schema + '.' + (unit == routine.name ? unit : unit + '.' + routine.name);
    if (const EmbeddedDatabase::ExternalRoutine external = ExternalBody(title); external && !routine.pipelined) {
        NamedValues values;
        for (const Declaration& parameter : routine.parameters)
            values.push_back({parameter.name, scope.Own(parameter.name)->value});
        const Variant result = external(values);
        // The external body leaves its OUT values in the list it was given. They are read back by
        // position, so it must keep the order of the entries.
        for (size_t i = 0; i < routine.parameters.size(); ++i)
            if (routine.parameters[i].out)
                scope.Own(routine.parameters[i].name)->Set(values[i].value);
        if (routine.result)
            own.result = result;
    } else {
        RunStored(routine.block, scope, title);
    }

    for (size_t i = 0; i < routine.parameters.size(); ++i)
        if (routine.parameters[i].out && target.arguments[i] >= 0)
            arguments[target.arguments[i]] = *scope.Own(routine.parameters[i].name);
    // The rows of a table function are handed over as one array text: two rows a and b give [a,b],
    // and none gives [].
    if (routine.pipelined)
        return '[' + own.piped.join(',') + ']';
    if (!routine.result)
        return {};
    // The optional tells a function that returned NULL, which is fine, from one that ended without
    // a RETURN.
    if (!own.result)
        Fail(6503, "PL/SQL: Function returned without value: " + routine.name);
    return Convert(*own.result, Shape(*routine.result, *target.home).type.base);
}

void Interpreter::RunStored(const Block& block, Scope& scope, const QString& title)
{
    // The depth starts at 0, so fifty calls can be nested and the next one fails.
    if (depth == DeepestCall)
        Fail(36, "maximum number of recursive SQL levels (50) exceeded");
    const QScopedValueRollback nested(depth, depth + 1);
    const QScopedValueRollback callersLine(line);
    try {
        RunBody(block, scope);
    } catch (const EDatabaseError& error) {
        // The line is still the one that failed, because callersLine restores it only on leaving
        // the function. Each level adds its own entry, innermost first, and the code stays the
        // same so that handlers still recognize the error.
        throw EDatabaseError(error.Message() + QString("\nORA-06512: at \"%1\", line %2").arg(title).arg(line),
                             error.Code());
    }
}

Callee Interpreter::CalleeOf(const Target& target)
{
    const Routine& routine = *target.routine;
    if (!target.home->stored)
        Fail(CompileError, "PLS-00231: function '" + routine.name + "' may not be used in SQL");
    if (std::ranges::any_of(routine.parameters, &Declaration::out))
        Fail(6572, "function " + routine.name + " has out arguments");

    Callee callee;
    if (routine.pipelined) {
        const Variable row = NamedShape(routine.result->name, *target.home, true);
        for (const Variable& field : row.fields)
            callee.row.push_back({field.name, field.type});
        // A row type without fields is a single value, which becomes one column with this fixed
        // name.
        if (row.fields.empty())
            callee.row.push_back({"COLUMN_VALUE", row.type});
    } else {
        const DataType type = Shape(*routine.result, *target.home).type;
        callee.result = {.base = type.base, .large = type.large};
        if (type.base == Type::Boolean)
            Fail(6553, "PLS-382: expression is of wrong type: " + routine.name + " returns BOOLEAN");
    }
    // The function holds this interpreter and a plain pointer to the unit's scope, so it must not
    // be used after either is gone.
    callee.call = [this, target](Arguments values) -> Variant {
        std::vector<Variable> arguments;
        for (const Variant& value : values)
            arguments.push_back({.value = value});
        try {
            return Enter(target, arguments);
        } catch (const EDatabaseError& error) {
            if (error.Code() != 1403) // to a query, a function that finds no data gives NULL
                throw;
            return {};
        }
    };
    return callee;
}

ObjectPtr Interpreter::SequenceOf(const Name& name, const QString& schema)
{
    // A null result means that the name is no sequence expression, and the caller can try other
    // meanings. With a fitting ending, as in S.NEXTVAL, a missing sequence S raises instead.
    if (name.size() < 2 || (name.last() != "NEXTVAL" && name.last() != "CURRVAL"))
        return nullptr;
    const Name own = name.first(name.size() - 1);
    ObjectPtr sequence = catalog.Find(own, schema, {ObjectKind::Sequence});
    if (!sequence)
        Fail(2289, "sequence does not exist: " + own.join('.'));
    return sequence;
}

// No inverse is remembered, so a rollback does not give the number back.
Variant Interpreter::SequenceValue(const Object& sequence, bool next)
{
    const QString name = sequence.FullName();
    if (next) {
        work->Lock();
        // RETURNING sees the row after the update, so the step is taken off again: with next at 10
        // and a step of 5, the row becomes 15 and the caller gets 10.
        const Rows rows = store.Run("UPDATE sequences SET next = next + ?1 WHERE name = ?2 RETURNING next - ?1",
                                    {sequence.step, name});
        if (rows.Count() == 0)
            Fail(2289, "sequence does not exist: " + name);
        // Kept for each session, so CURRVAL gives this session's last number even after others
        // have drawn more.
        sequenceValues[name] = rows[0][0].AsInteger();
    } else if (!sequenceValues.contains(name)) {
        Fail(8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
    }
    return sequenceValues[name];
}

} // namespace db

// An empty body removes the registration, and a second one replaces the first. Names are stored in
// upper case because ExternalBody looks them up that way.
void EmbeddedDatabase::RegisterExternal(const QString& name, ExternalRoutine body)
{
    auto& externals = db::ExternalBodies();
    const QMutexLocker locked(&externals.lock);
    if (body)
        externals.bodies.insert(name.toUpper(), std::move(body));
    else
        externals.bodies.remove(name.toUpper());
}

void EmbeddedDatabase::RegisterLink(const QString& name, const QString& file)
{
    db::RegisterLink(name, file);
}
