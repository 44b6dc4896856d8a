/*
 * Checks code without running it, by taking a command or a stored object through the interpreter's
 * own name lookup, scopes and query planning. Check and CheckStored start the walk, and the Visit
 * overloads descend through commands, blocks and expressions, opening child scopes as execution
 * would and filling them with variables of the right shape. Problems surface as exceptions from
 * those lookups or from the tests here. The walk remembers the line of the command it last
 * entered, which RaiseAt adds to the error.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/values/Functions.h"

namespace db {

/// Walks through code as the interpreter would, with every variable NULL, resolving each name and planning each query.
class Interpreter::Checker {
public:
    explicit Checker(Interpreter& interpreter) : in(interpreter) {}

    void Visit(const Command& command, Scope& scope)
    {
        line = command.line;
        // Overload resolution picks the method, so a new kind of command needs its own Visit
        // before this compiles.
        std::visit([&](const auto& what) { Visit(what, scope); }, command.what);
    }

    void VisitStored(const ObjectPtr& pointer)
    {
        const Object& object = *pointer;
        if (object.kind == ObjectKind::Table) {
            // Building the table is the whole check; the result is not used here.
            in.TableOf(pointer);
        } else if (object.kind != ObjectKind::Package && object.definitions > 1) {
            Fail(955, "defined more than once");
        } else if (object.kind == ObjectKind::View) {
            Scope scope{.schema = object.owner};
            in.RowShape({object.owner, object.name}, scope);
        } else if (object.kind == ObjectKind::Trigger) {
            VisitTrigger(object);
        } else {
            VisitDeclarations(in.UnitOf(pointer));
        }
    }

    int line = 0;

private:
    void VisitTrigger(const Object& object)
    {
        const Trigger& trigger = object.trigger;
        // An insert stands in for whichever actions the trigger names. It needs no changed
        // columns, and TriggerScope declares all three action flags for it anyway.
        const Changing changing{in.TableOf(in.catalog.Table(trigger.table, object.owner)), Action::Insert};
        changing.table->PositionsOf(trigger.columns);
        // An empty change is enough to declare :NEW and :OLD with their fields.
        const RowChange row;
        Scope scope = TriggerScope(object, changing, trigger.eachRow ? &row : nullptr);
        Visit(trigger.when, scope);
        Visit(trigger.block, scope);
    }

    void VisitDeclarations(Scope& scope)
    {
        const Declarations& declarations = *scope.declarations;
        for (const Declaration& variable : declarations.variables)
            Visit(variable.initial, scope);
        for (const auto& cursor : declarations.cursors)
            in.CursorColumns({&scope, cursor.first});

        QSet<QString> signatures;
        for (const auto& routine : declarations.routines) {
            // Overloads are told apart by parameter names, not types: F with A and B gives 'F A
            // B', so a second F with A and B fails even if its types differ, while F with A and C
            // is accepted.
            QString signature = routine->name;
            Scope inner = scope.Child(&routine->block.declarations);
            inner.label = routine->name;
            for (const Declaration& parameter : routine->parameters) {
                // Defaults are visited in the outer scope, where the routine's parameters do not
                // exist.
                Visit(parameter.initial, scope);
                inner.variables.push_back(in.ParameterShape(parameter, scope));
                // Marks input parameters as constant, so that VisitTarget meets the mark when the
                // body assigns to one.
                inner.variables.back().constant = !parameter.out;
                signature += ' ' + parameter.name;
            }
            if (signatures.contains(signature))
                Fail(CompileError, "PLS-00305: '" + routine->name + "' is defined more than once");
            signatures << signature;
            if (routine->result)
                routine->pipelined ? in.NamedShape(routine->result->name, scope, true)
                                   : in.Shape(*routine->result, scope);
            VisitBody(routine->block, inner);
        }
    }

    void VisitBody(const Block& block, Scope& scope)
    {
        // Variables have to exist before anything that names them is visited.
        in.Declare(scope, false);
        VisitDeclarations(scope);
        Visit(block.body, scope);
        for (const Handler& handler : block.handlers) {
            // ExceptionNamed returns the error rather than throwing it, so the call serves to look
            // up the name.
            for (const Name& name : handler.exceptions)
                in.ExceptionNamed(name, scope);
            Visit(handler.body, scope);
        }
    }

    template <typename Item>
    void Visit(const std::vector<Item>& items, Scope& scope)
    {
        for (const Item& item : items)
            Visit(item, scope);
    }

    void Visit(const ExprPtr& expr, Scope& scope)
    {
        // Optional parts, such as loop bounds or the value of a jump, are null when absent, and
        // callers pass them on untested.
        if (!expr)
            return;
        if (expr->query)
            Fail(CompileError, "PLS-00405: subquery not allowed in this context");
        Visit(expr->operands, scope);
        if (expr->kind == Expr::Attribute && expr->name != Name{"SQL"}) {
            in.CursorPlace(expr->name, scope);
        } else if (expr->kind == Expr::Reference) {
            // A bare name may also be a function called without parentheses, which is tried last,
            // once the other meanings have failed.
            if (!in.BlockValue(*expr, scope) && !in.SequenceOf(expr->name, scope.schema) &&
                !in.FindVariable(expr->name, scope))
                VisitCall(*expr, scope, true);
        } else if (expr->kind == Expr::Call && expr->name != Name{"UPDATING"}) {
            // Built-in functions come first and need just a fitting number of arguments. UPDATING
            // is left out because its column variables are declared for updates, while
            // VisitTrigger walks with an insert.
            const Function* function = FindFunction(expr->name.join('.'));
            function ? function->CheckCount(expr->operands.size()) : VisitCall(*expr, scope, true);
        }
    }

    void VisitCall(const Expr& call, Scope& scope, bool function)
    {
        // For each parameter, arguments holds the index of the operand passed, or a negative
        // number for none. A call that leaves out the second of three parameters can give 0, -1,
        // 1. Operands for OUT parameters must be assignable.
        const Target target = in.FindTarget(call, in.Locate(call.name, scope), function);
        for (size_t i = 0; i < target.arguments.size(); ++i)
            if (target.routine->parameters[i].out && target.arguments[i] >= 0)
                VisitTarget(*call.operands[target.arguments[i]], scope);
    }

    // Tries the assignment on a copy, so the variable in the scope keeps its value.
    void VisitTarget(const Expr& target, Scope& scope) { Variable(in.TargetOf(target, scope)).Set({}); }

    void VisitInto(const Exprs& into, size_t width, Scope& scope)
    {
        size_t places = 0;
        for (const ExprPtr& target : into) {
            VisitTarget(*target, scope);
            // A record counts once for each value it holds, so a scalar and a record of 3 fields
            // make 4 places.
            places += in.TargetOf(*target, scope).All().size();
        }
        if (!into.empty() && places != width)
            Fail(CompileError, "PLS-00394: wrong number of values in the INTO list");
    }

    void Visit(const SelectInto& command, Scope& scope)
    {
        VisitInto(command.into, in.NewPlan(*command.query, scope)->columns.size(), scope);
    }

    void Visit(const Modify& command, Scope& scope)
    {
        for (const Change& change : command.changes) {
            const Changing changing = in.BeginChange(change, scope);
            CheckWidth(changing, change.record ? in.TargetOf(*change.record, scope).fields.size()
                                               : in.NewPlan(*change.rows, scope)->columns.size());
            // RETURNING may name columns of the changed table, so it gets a row scope without
            // values, with the surrounding variables behind it.
            Scope row = RowScope(*changing.table, {}, &scope, scope.schema);
            Visit(command.returning, row);
        }
        VisitInto(command.into, command.returning.size(), scope);
    }

    void Visit(const Block& block, Scope& scope)
    {
        Scope inner = scope.Child(&block.declarations);
        VisitBody(block, inner);
    }

    void Visit(const Assign& command, Scope& scope)
    {
        VisitTarget(*command.target, scope);
        Visit(command.value, scope);
    }

    void Visit(const Invoke& command, Scope& scope)
    {
        Visit(command.call->operands, scope);
        // Run raises this error itself, so there is no routine to look up.
        if (command.call->name != Name{"RAISE_APPLICATION_ERROR"})
            VisitCall(*command.call, scope, false);
    }

    void Visit(const If& command, Scope& scope)
    {
        // The branches are all walked, whatever their conditions, so errors in a rarely taken one
        // are found too.
        for (const If::Branch& branch : command.branches) {
            Visit(branch.condition, scope);
            Visit(branch.body, scope);
        }
    }

    void Visit(const Loop& loop, Scope& scope)
    {
        // The bounds are visited before the loop variable exists, so they cannot refer to it.
        Visit(Exprs{loop.condition, loop.first, loop.last}, scope);
        Scope inner = scope.Child();
        if (loop.first) {
            inner.variables.push_back({loop.variable, {Type::Number}});
        } else if (loop.query) {
            inner.variables.push_back(Variable::Record(loop.variable, in.NewPlan(*loop.query, scope)->columns));
        } else if (loop.cursor) {
            Visit(loop.cursor->operands, scope);
            inner.variables.push_back(
                Variable::Record(loop.variable, in.CursorColumns(in.CursorPlace(loop.cursor->name, scope))));
        }
        Visit(loop.body, inner);
    }

    void Visit(const UseCursor& command, Scope& scope)
    {
        Visit(command.cursor->operands, scope);
        VisitInto(command.into, in.CursorColumns(in.CursorPlace(command.cursor->name, scope)).size(), scope);
    }

    void Visit(const PipeRow& command, Scope& scope)
    {
        // A constructor names a type and not a routine, so its arguments are visited instead of
        // the call.
        const Exprs* fields = in.ConstructorArguments(*command.row, scope);
        Visit(fields ? *fields : Exprs{command.row}, scope);
    }

    void Visit(const RaiseException& command, Scope& scope)
    {
        if (!command.exception.isEmpty())
            in.ExceptionNamed(command.exception, scope);
    }

    void Visit(const ExecuteImmediate& command, Scope& scope)
    {
        // The statement itself is known at run time alone, so just the expressions around it are
        // checked.
        Visit(command.text, scope);
        Visit(command.into, scope);
        Visit(command.bound, scope);
    }

    void Visit(const Control& command, Scope& scope)
    {
        for (const Name& table : command.tables)
            in.catalog.Table(table, scope.schema);
    }

    void Visit(const Jump& jump, Scope& scope) { Visit(Exprs{jump.when, jump.value}, scope); }
    // Nothing is looked up for these two, but std::visit needs an overload for every kind of
    // command.
    void Visit(const Define&, Scope&) {}
    void Visit(const Authorize&, Scope&) {}

    Interpreter& in;
};

namespace {

// What a query raises says its line already.
[[noreturn]] void RaiseAt(const EDatabaseError& error, int line)
{
    const bool placed = line == 0 || error.Message().contains("(line ");
    throw EDatabaseError(error.Message() + (placed ? QString() : QString(" (line %1)").arg(line)), error.Code());
}

} // namespace

void Interpreter::Check(const Command& command, Scope& scope)
{
    // Declared outside the try block so that the handler can still read the line reached.
    Checker checker(*this);
    try {
        checker.Visit(command, scope);
    } catch (const EDatabaseError& error) {
        RaiseAt(error, checker.line);
    }
}

void Interpreter::CheckStored(const Name& name)
{
    using enum ObjectKind;
    const ObjectPtr object = catalog.Find(name, {}, {Table, View, Package, Routine, Type, Trigger});
    Checker checker(*this);
    try {
        checker.VisitStored(object);
    } catch (const EDatabaseError& error) {
        RaiseAt(error, checker.line);
    }
}

} // namespace db
