/*
 * Computes expression trees by recursion, with null standing for an unknown truth value. Evaluate
 * chooses by the kind of node and hands names, logic, membership and cursor attributes to their
 * own methods. A name is tried as a block value first, then as a sequence or variable, or as a
 * built-in function, and what is left goes to Call. Subqueries are refused here, and the current
 * error and last row count are read from the interpreter's own state.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/values/Functions.h"

namespace db {
namespace {

// The sign of the order picks a character to look for in the operator. For 2 <= 3 it is '<' and
// for 3 <= 3 it is '=', both found in "<="; "<>" likewise matches either inequality. A null on
// either side gives null.
Variant Compared(const Variant& left, const QString& op, const Variant& right)
{
    if (left.IsNull() || right.IsNull())
        return {};
    const int order = Order(left, right);
    return op.contains(order < 0 ? '<' : order > 0 ? '>' : '=');
}

} // namespace

Variant Interpreter::Evaluate(const Expr& expr, Scope& scope)
{
    const auto operand = [&](size_t index) { return Evaluate(*expr.operands[index], scope); };
    switch (expr.kind) {
    case Expr::Literal:
        return expr.value;
    case Expr::Reference:
    case Expr::Call:
        return Named(expr, scope);
    case Expr::Arithmetic:
    case Expr::Comparison: {
        // Both sides are computed before either is tested, left one first.
        const Variant left = operand(0), right = operand(1);
        return expr.kind == Expr::Comparison ? Compared(left, expr.op, right)
                                             : Calculate(left, expr.op[0].toLatin1(), right);
    }
    case Expr::And:
    case Expr::Or:
        return Logical(expr, scope);
    case Expr::Not: {
        const Variant truth = operand(0);
        return truth.IsNull() ? truth : !truth.AsBoolean();
    }
    case Expr::IsNull:
        return operand(0).IsNull();
    case Expr::Case:
        // Operands are pairs of condition and result with the ELSE value last. With five of them,
        // 0 and 2 are tested and 4 is the fallback, so the count must be odd.
        for (size_t i = 0; i + 1 < expr.operands.size(); i += 2)
            if (Holds(expr.operands[i], scope))
                return operand(i + 1);
        return operand(expr.operands.size() - 1);
    case Expr::Cast:
        return Convert(operand(0), expr.type);
    case Expr::Attribute:
        return Attribute(expr, scope);
    default:
        // An IN over a list is the one kind that gets past this test.
        if (expr.kind != Expr::In || expr.query)
            Fail(CompileError, "PLS-00405: subquery not allowed in this context");
        return Membership(expr, scope);
    }
}

Values Interpreter::EvaluateAll(const Exprs& exprs, Scope& scope)
{
    Values values;
    for (const ExprPtr& expr : exprs)
        values.push_back(Evaluate(*expr, scope));
    return values;
}

// A value, or a whole record.
Variable Interpreter::Operand(const Expr& expr, Scope& scope)
{
    // Session names such as SYSDATE are excluded first, so a variable of the same name does not
    // hide them. A variable is returned as a copy with its fields, which is how records get
    // passed.
    if (expr.kind == Expr::Reference && !SessionValue(expr.name))
        if (const Variable* variable = FindVariable(expr.name, scope))
            return *variable;
    return {.value = Evaluate(expr, scope)};
}

bool Interpreter::Holds(const ExprPtr& condition, Scope& scope)
{
    // A missing condition counts as true.
    return !condition || Convert(Evaluate(*condition, scope), Type::Boolean).AsBoolean();
}

Variant Interpreter::Logical(const Expr& expr, Scope& scope)
{
    // The decisive value, true for OR and false for AND, ends the evaluation at once, so later
    // operands are not computed. Otherwise a null seen on the way sticks: NULL AND TRUE is null,
    // but NULL AND FALSE is false.
    const bool decisive = expr.kind == Expr::Or;
    Variant result = !decisive;
    for (const ExprPtr& operand : expr.operands) {
        const Variant truth = Convert(Evaluate(*operand, scope), Type::Boolean);
        if (truth.IsNull())
            result = truth;
        else if (truth.AsBoolean() == decisive)
            return decisive;
    }
    return result;
}

Variant Interpreter::Membership(const Expr& expr, Scope& scope)
{
    // The first value is the one sought, the others are the choices, and all are computed before
    // comparing. 1 IN (NULL, 1) is true, while 1 IN (2, NULL) is null, because the unknown choice
    // might have matched.
    const Values values = EvaluateAll(expr.operands, scope);
    Variant result = false;
    for (const Variant& choice : Arguments(values).subspan(1)) {
        const Variant equal = Compared(values[0], "=", choice);
        if (equal.AsBoolean())
            return true;
        if (equal.IsNull())
            result = equal;
    }
    return result;
}

Variant Interpreter::Named(const Expr& expr, Scope& scope)
{
    if (const auto value = BlockValue(expr, scope))
        return *value;
    if (expr.kind == Expr::Reference) {
        // Sequences go before variables, so S.NEXTVAL is not taken for a field of a record S when
        // such a sequence exists.
        if (const ObjectPtr sequence = SequenceOf(expr.name, scope.schema))
            return SequenceValue(*sequence, expr.name.last() == "NEXTVAL");
        if (const Variable* variable = FindVariable(expr.name, scope))
            return variable->value;
    } else if (const Function* function = FindFunction(expr.name.join('.'))) {
        function->CheckCount(expr.operands.size());
        try {
            // The arguments are computed inside the try as well, so a 1722 raised while evaluating
            // them also turns into 6502.
            return (*function)(EvaluateAll(expr.operands, scope));
        } catch (const EDatabaseError& error) {
            if (error.Code() != 1722)
                throw;
            Fail(6502, "PL/SQL: numeric or value error: character to number conversion error");
        }
    }
    // A bare name that matched nothing also ends here, since a function may be called without
    // parentheses.
    return Call(expr, scope, true);
}

// The names that every block knows.
std::optional<Variant> Interpreter::BlockValue(const Expr& expr, Scope& scope)
{
    if (expr.name.size() != 1)
        return std::nullopt;
    const QString& name = expr.name[0];
    if (expr.kind == Expr::Call) {
        if (name != "UPDATING" || expr.operands.size() != 1)
            return std::nullopt;
        // The presence of the variable is the answer, not its value: UPDATING('sal') looks for
        // ":UPDATING SAL".
        return FindVariable({":UPDATING " + ToText(Evaluate(*expr.operands[0], scope)).toUpper()}, scope) != nullptr;
    }
    if (name == "TRUE" || name == "FALSE")
        return name == "TRUE";
    // No error being handled gives 0, error 1403 gives 100, and others are negated, as 942 to
    // -942.
    if (name == "SQLCODE")
        return !handling ? 0 : handling->Code() == 1403 ? 100 : -handling->Code();
    // Everything from the first ORA-06512 line on, the call stack, is cut off.
    if (name == "SQLERRM")
        return handling ? handling->Message().section("\nORA-06512", 0, 0) : "ORA-0000: normal, successful completion";
    return SessionValue(expr.name);
}

Variant Interpreter::Attribute(const Expr& expr, Scope& scope)
{
    Variant found = rowCount > 0, count = rowCount;
    if (expr.name != Name{"SQL"}) {
        const Place place = CursorPlace(expr.name, scope);
        const auto cursor = place.scope->cursors.find(place.name);
        const bool open = cursor != place.scope->cursors.end();
        // This must precede the check below, being the one attribute that a closed cursor can
        // answer.
        if (expr.op == "ISOPEN")
            return open;
        if (!open)
            Fail(1001, "invalid cursor");
        found = cursor->second.found;
        count = cursor->second.fetched;
    }
    if (expr.op == "ROWCOUNT")
        return count;
    if (expr.op != "FOUND" && expr.op != "NOTFOUND")
        Fail(CompileError, "PLS-00208: identifier '" + expr.op + "' is not a legal cursor attribute");
    // Before the first fetch, found is null, and both FOUND and NOTFOUND then give null.
    return found.IsNull() ? found : found.AsBoolean() == (expr.op == "FOUND");
}

} // namespace db
