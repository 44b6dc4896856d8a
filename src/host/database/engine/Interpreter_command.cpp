/*
 * Executes procedural code: blocks, branches, loops, assignments, calls, dynamic statements and
 * transaction control. Execute takes one command, and Run on a list steps through its commands. A
 * Run method returns null to go on, or a pointer to the Jump being carried out, which passes up
 * through lists and blocks until a loop or caller takes it. Errors travel as C++ exceptions, which
 * RunHandled matches against a block's handlers. The current unit of work and the error being
 * handled are members, swapped for a nested stretch and then put back.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/syntax/Parser.h"

#include <QScopedValueRollback>

namespace db {
namespace {

// Shared by declared exceptions that have no number of their own.
constexpr int UserDefined = 6510;

struct Predefined {
    const char* name;
    int code;
    const char* message;
};

constexpr Predefined PredefinedExceptions[] = {
    {"DUP_VAL_ON_INDEX", 1, "unique constraint violated"},
    {"INVALID_CURSOR", 1001, "invalid cursor"},
    {"NO_DATA_FOUND", 1403, "no data found"},
    {"TOO_MANY_ROWS", 1422, "exact fetch returns more than requested number of rows"},
    {"ZERO_DIVIDE", 1476, "divisor is equal to zero"},
    {"INVALID_NUMBER", 1722, "invalid number"},
    {"VALUE_ERROR", 6502, "PL/SQL: numeric or value error"},
    {"CASE_NOT_FOUND", 6592, "CASE not found while executing CASE statement"},
};

EDatabaseError ErrorOf(int code, const QString& message)
{
    // Pads the code to five digits, so 1 gives 'ORA-00001: '.
    return EDatabaseError(QString::asprintf("ORA-%05d: ", code) + message, code);
}

bool Matches(const EDatabaseError& error, const EDatabaseError& named)
{
    // Exceptions without a number differ by message alone. The first line is compared, since
    // Execute appends further lines as an error leaves a block.
    return error.Code() == named.Code() &&
           (error.Code() != UserDefined || error.Message().section('\n', 0, 0) == named.Message());
}

} // namespace

qint64 Interpreter::Execute(const Command& command, Scope& scope)
{
    const bool block = std::holds_alternative<Block>(command.what);
    rowCount = 0;
    try {
        std::visit([&](const auto& what) { Run(what, scope); }, command.what);
    } catch (const EDatabaseError& error) {
        if (!block)
            throw;
        throw EDatabaseError(error.Message() + QString("\nORA-06512: at line %1").arg(line), error.Code());
    }
    // A block reports 1 whatever its statements changed; other commands report the rowCount left
    // by Run, which stays 0 if nothing set it.
    return block ? 1 : rowCount;
}

Interpreter::Flow Interpreter::Run(const Commands& commands, Scope& scope)
{
    for (const Command& command : commands) {
        // Set before the command runs, so that Execute can name the line if it fails.
        line = command.line;
        if (const Flow jump = std::visit([&](const auto& what) { return Run(what, scope); }, command.what))
            return jump;
    }
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const Control& command, Scope& scope)
{
    if (command.kind == Control::Commit)
        work->Commit();
    else if (command.kind == Control::Rollback)
        work->Rollback();
    else if (command.kind == Control::Savepoint)
        work->Savepoint(command.savepoint);
    else if (command.kind == Control::RollbackTo)
        work->RollbackTo(command.savepoint);
    for (const Name& table : command.tables) {
        // The table found is not used; Lock is told just whether to wait.
        catalog.Table(table, scope.schema);
        work->Lock(!command.noWait);
    }
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const Block& block, Scope& scope)
{
    Scope inner = scope.Child(&block.declarations);
    return RunBody(block, inner);
}

Interpreter::Flow Interpreter::RunBody(const Block& block, Scope& scope)
{
    // Declarations run outside RunHandled, so an error in an initial value passes by this block's
    // own handlers and goes to an enclosing block.
    Declare(scope, true);
    if (!block.declarations.autonomous)
        return RunHandled(block, scope);

    UnitOfWork own(store);
    // Declared after the new unit and so destroyed before it, which puts the old pointer back
    // while the unit still exists, even when an exception leaves the block.
    const QScopedValueRollback apart(work, &own);
    const Flow jump = RunHandled(block, scope);
    if (own.HasChanges())
        Fail(6519, "active autonomous transaction detected and rolled back");
    return jump;
}

Interpreter::Flow Interpreter::RunHandled(const Block& block, Scope& scope)
{
    if (block.handlers.empty())
        return Run(block.body, scope);
    try {
        return Run(block.body, scope);
    } catch (const EDatabaseError& error) {
        const auto catches = [&](const Name& name) { return Matches(error, ExceptionNamed(name, scope)); };
        // The first handler that fits is used, and one without names takes any error but
        // CompileError, which no handler catches. An error raised by the handler body is not
        // offered to its siblings.
        for (const Handler& handler : block.handlers)
            if (error.Code() != CompileError &&
                (handler.exceptions.empty() || std::ranges::any_of(handler.exceptions, catches))) {
                // Lets a bare RAISE find the error, and restores the outer one when a nested
                // handler ends.
                const QScopedValueRollback current(handling, &error);
                return Run(handler.body, scope);
            }
        throw;
    }
}

EDatabaseError Interpreter::ExceptionNamed(const Name& name, Scope& scope)
{
    // Predefined names are tried first, so a declared exception of the same name does not replace
    // them.
    for (const auto& [predefined, code, message] : PredefinedExceptions)
        if (name[0] == predefined)
            return ErrorOf(code, message);
    const Place place = Locate(name, scope);
    if (!place.scope || !place.scope->declarations || !place.scope->declarations->exceptions.contains(place.name))
        Undeclared(name);
    const int code = place.scope->declarations->exceptions.at(place.name);
    // A declared number is matched by number alone, which lets a handler catch an engine error
    // under a declared name; 0 means that none was given.
    return ErrorOf(code ? code : UserDefined, "PL/SQL: unhandled user-defined exception " + place.name);
}

Interpreter::Flow Interpreter::Run(const RaiseException& command, Scope& scope)
{
    if (!command.exception.isEmpty())
        throw ExceptionNamed(command.exception, scope);
    if (!handling)
        Fail(CompileError, "PLS-00367: a RAISE statement with no exception name must be inside an exception handler");
    throw *handling;
}

Interpreter::Flow Interpreter::Run(const Assign& command, Scope& scope)
{
    // The values are copied out before the target is written, so both sides may name the same
    // variable.
    const Values values = Operand(*command.value, scope).All();
    TargetOf(*command.target, scope).SetAll(values);
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const Invoke& command, Scope& scope)
{
    const Expr& call = *command.call;
    if (call.name == Name{"RAISE_APPLICATION_ERROR"} && call.operands.size() >= 2) {
        const Values arguments = EvaluateAll(call.operands, scope);
        // Callers pass a negative number: -20001 becomes 20001 and is accepted, while -5 and 20001
        // fall outside the range.
        const int code = -ToInt(arguments[0]);
        if (code < 20'000 || code > 20'999)
            Fail(21'000, "error number argument to raise_application_error is out of range");
        Fail(code, ToText(arguments[1]));
    }
    Call(call, scope, false);
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const If& command, Scope& scope)
{
    for (const If::Branch& branch : command.branches)
        if (Holds(branch.condition, scope))
            return Run(branch.body, scope);
    if (command.mustMatch)
        throw ExceptionNamed({"CASE_NOT_FOUND"}, scope);
    return nullptr;
}

// The function says whether there is another turn, and sets the loop's variable for it.
std::function<bool()> Interpreter::Iteration(const Loop& loop, Scope& inner)
{
    // The functions returned here refer to loop and inner, so both must outlive them.
    if (loop.variable.isEmpty())
        return [&] { return Holds(loop.condition, inner); };

    if (loop.first) {
        const auto bound = [&](const ExprPtr& expr) {
            const Variant value = Evaluate(*expr, inner);
            if (value.IsNull())
                throw ExceptionNamed({"VALUE_ERROR"}, inner);
            return Rounded(ToNumber(value), 0).AsInteger();
        };
        // The bounds are evaluated once, so the body cannot change the number of turns through
        // variables used in them.
        const qint64 first = bound(loop.first), last = bound(loop.last);
        Variable& counter = inner.variables.emplace_back(Variable{loop.variable, {Type::Number}});
        // For 1 to 3 in reverse the counter is 3, 2, 1; on the fourth call 1 + 3 exceeds 3 and the
        // loop ends. A range of 5 to 3 gives no turn. As turn is kept apart, assigning to the
        // counter does not disturb the count.
        return [&, first, last, turn = qint64{0}]() mutable {
            counter.value = loop.reverse ? last - turn : first + turn;
            return first + turn++ <= last;
        };
    }

    OpenCursor cursor;
    if (loop.query) {
        // The rows are collected in full before the first turn, so changes made by the body do not
        // add or remove turns.
        Selection selection = Select(loop.query, inner);
        cursor = {selection.plan->columns, std::move(selection.rows)};
    } else {
        cursor = Open(*loop.cursor, inner);
    }
    Variable& record = inner.variables.emplace_back();
    return [&, cursor = std::move(cursor)]() mutable {
        if (cursor.fetched == cursor.rows.Count())
            return false;
        record = Variable::Record(loop.variable, cursor.columns, cursor.rows[cursor.fetched++]);
        return true;
    };
}

Interpreter::Flow Interpreter::Run(const Loop& loop, Scope& scope)
{
    Scope inner = scope.Child();
    for (const auto another = Iteration(loop, inner); another();) {
        const Flow jump = Run(loop.body, inner);
        // EXIT OUTER in a nested loop does not match that loop's label and is passed up, until the
        // loop labelled OUTER stops. A jump for this loop that is not an Exit goes on with the
        // next turn.
        if (jump && (jump->kind == Jump::Return || (!jump->label.isEmpty() && jump->label != loop.label)))
            return jump;
        if (jump && jump->kind == Jump::Exit)
            break;
    }
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const Jump& jump, Scope& scope)
{
    if (jump.value) {
        if (!activation)
            Fail(CompileError, "PLS-00372: only a function returns a value");
        activation->result = Evaluate(*jump.value, scope);
    }
    // Points into the command tree, so that loops further up can read the kind and label.
    return Holds(jump.when, scope) ? &jump : nullptr;
}

// Those of T_LINE(a, b), where T_LINE is an object type; null for any other expression.
const Exprs* Interpreter::ConstructorArguments(const Expr& expr, Scope& scope)
{
    const Place place = expr.kind == Expr::Call ? Locate(expr.name, scope) : Place();
    const bool constructs =
        place.scope && place.scope->declarations && place.scope->declarations->types.contains(place.name);
    return constructs ? &expr.operands : nullptr;
}

Interpreter::Flow Interpreter::Run(const PipeRow& command, Scope& scope)
{
    if (!activation || !activation->row)
        Fail(CompileError, "PLS-00629: PIPE statement cannot be used in non-pipelined functions");
    const Exprs* fields = ConstructorArguments(*command.row, scope);
    activation->row->SetAll(fields ? EvaluateAll(*fields, scope) : Operand(*command.row, scope).All());
    // The number recorded is the row's index in pipedRows, so it must be taken before the row is
    // added: with 2 rows there, the new one is 2.
    activation->piped << QString::number(store.pipedRows.size());
    store.pipedRows.push_back(activation->row->All());
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const ExecuteImmediate& command, Scope& scope)
{
    Parser parser(ToText(Evaluate(*command.text, scope)));
    const Command statement = parser.Statement();
    // Checked first, because names and values are paired by position below.
    if (static_cast<size_t>(parser.Binds().size()) != command.bound.size())
        Fail(1008, "not all variables bound");

    // No parent is set, so the statement sees its binds but not the caller's variables.
    Scope binds{.schema = scope.schema};
    for (const Variant& value : EvaluateAll(command.bound, scope))
        binds.variables.push_back({.name = parser.Binds()[std::ssize(binds.variables)], .value = value});
    if (const auto* select = std::get_if<SelectInto>(&statement.what); select && !command.into.empty())
        ReceiveOnlyRow(command.into, Select(select->query, binds).rows, scope);
    else
        Execute(statement, binds);

    auto argument = command.bound.begin();
    // Hands back what the statement wrote to its binds. The argument advances for every bind, but
    // TargetOf is called for assigned ones alone, as an input may be an expression that cannot be
    // a target.
    for (const Variable& bind : binds.variables)
        if (const ExprPtr& target = *argument++; bind.assigned)
            TargetOf(*target, scope).Set(bind.value);
    return nullptr;
}

} // namespace db
