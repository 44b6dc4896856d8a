/*
 * Turns an expression tree into SQLite text together with its type. Value() and Condition() both
 * go through Any(), which has Node() choose a translation by the kind of expression; the first
 * refuses a boolean and the second demands one. Types are settled during translation, so
 * Converted() writes the conversions into the text. Translating also changes plan and level, where
 * it numbers parameters and aliases and records columns, so the order of the calls shows in the
 * result.
 */
#include "host/database/query/Translator.h"

namespace db {
namespace {

// SQLite takes at most 127 arguments.
constexpr int LongestChain = 50;

const DataType Truth{Type::Boolean};

// An expression that is not a tuple counts as a row of one, so X IN (1, 2) and (X, Y) IN ((1, 2))
// take the same path.
Exprs Members(const ExprPtr& expr)
{
    return expr->kind == Expr::Tuple ? expr->operands : Exprs{expr};
}

void CheckWidth(size_t given, size_t wanted)
{
    if (given != wanted)
        Fail(given > wanted ? 913 : 947, given > wanted ? "too many values" : "not enough values");
}

} // namespace

// A column used outside the grouping expressions is recorded in ungrouped. When the text around it
// turns out to be a grouping expression, whatever was recorded within is dropped: with GROUP BY
// UPPER(X), the X inside UPPER(X) is forgotten, while a bare X stays. Texts are compared after
// translation, so the same expression must always translate alike.
Translator::Sql Translator::Any(const Expr& expr, Level& level)
{
    const qsizetype ungrouped = level.ungrouped.size();
    line = expr.line;
    Sql sql = Node(expr, level);
    if (level.groups.contains(sql.text))
        level.ungrouped.resize(ungrouped);
    return sql;
}

// SQLite would take a condition as the number 1 or 0, so values and conditions are told apart here
// and in Condition().
Translator::Sql Translator::Value(const Expr& expr, Level& level)
{
    Sql sql = Any(expr, level);
    if (sql.type.base == Type::Boolean)
        Fail(936, "missing expression: a condition is not a value");
    return sql;
}

std::vector<Translator::Sql> Translator::ValuesOf(const Exprs& exprs, Level& level)
{
    std::vector<Sql> values;
    for (const ExprPtr& expr : exprs)
        values.push_back(Value(*expr, level));
    return values;
}

QString Translator::Condition(const Expr& expr, Level& level)
{
    const Sql sql = Any(expr, level);
    if (sql.type.base != Type::Boolean)
        Fail(920, "invalid relational operator");
    return sql.text;
}

Translator::Sql Translator::Node(const Expr& expr, Level& level)
{
    const auto value = [&](size_t index) { return Value(*expr.operands[index], level); };
    const auto condition = [&](size_t index) { return Condition(*expr.operands[index], level); };
    switch (expr.kind) {
    case Expr::Literal:
        // A null value tells nothing about its type, so the expression's own type is used.
        return {Literal(expr.value), expr.value.IsNull() ? expr.type : DataType{TypeOf(expr.value)}};
    case Expr::Reference:
        return Reference(expr, level);
    case Expr::Call:
        return Call(expr, level);
    case Expr::Arithmetic: {
        // Two declarators are evaluated in order, while C++ leaves the order of the operands of
        // one + open. The cases below name their left side first for the same reason.
        const Sql left = value(0), right = value(1);
        return Chained("calc(", left, ", '" + expr.op + "', " + right.text,
                       CalculatedType(left.type.base, expr.op[0].toLatin1(), right.type.base));
    }
    case Expr::Comparison: {
        const Sql left = value(0);
        return {Compared(left, expr.op, value(1)), Truth};
    }
    case Expr::And: {
        const QString left = condition(0);
        // An OR inside brings its own parentheses from Chained(), so none are needed here.
        return {left + " AND " + condition(1), Truth};
    }
    case Expr::Or: {
        const Expr& first = *expr.operands[0];
        // A nested OR goes straight to Node(), because Condition() returns only text and would
        // lose the chain. A OR B OR C becomes (A OR B OR C), not ((A OR B) OR C).
        const Sql left = first.kind == Expr::Or ? Node(first, level) : Sql{condition(0)};
        return Chained("(", left, " OR " + condition(1), Type::Boolean);
    }
    case Expr::Not:
        return {"NOT (" + condition(0) + ')', Truth};
    case Expr::IsNull:
        return {value(0).text + " IS NULL", Truth};
    case Expr::In:
        return expr.query ? AmongRows(expr, level) : Membership(expr, level);
    case Expr::Any:
        return AmongRows(expr, level);
    case Expr::Exists:
        return {"EXISTS (SELECT 1 FROM " + Hoisted(QueryOf(*expr.query, &level)) + ')', Truth};
    case Expr::Subquery:
        return ScalarSubquery(expr, level);
    case Expr::Case:
        return Case(expr, level);
    case Expr::Cast: {
        const QString converted = Converted(value(0), expr.type.base);
        // The test is whether a scale is present, so a scale of 0 gets the second conv() too.
        if (!expr.type.scale)
            return {converted, expr.type};
        return {QString("conv(%1, 0, %2)").arg(converted, QString::number(*expr.type.scale)), expr.type};
    }
    default:
        // Kinds without a case end here, such as a tuple that Members() has not taken apart.
        Fail(907, "missing right parenthesis");
    }
}

Translator::Sql Translator::Reference(const Expr& expr, Level& level)
{
    // The order of the lookups decides which meaning hides another: output aliases in ORDER BY,
    // ROWNUM, columns, variables, and last functions and sequences. Inside an aggregate the
    // aliases are passed over.
    if (level.aliases && !level.inAggregate)
        if (const Output* output = AliasedOutput(expr, *level.aliases))
            return output->value;
    if (expr.name[0] == "ROWNUM") {
        if (level.rowNumber.isEmpty())
            Fail(976, "ROWNUM is not allowed here");
        return {level.rowNumber, {Type::Number}};
    }
    // The search goes from the inside out, so an inner column hides an outer one. A reference with
    // (+) is looked up in its own query only.
    for (Level* owner = &level; owner; owner = expr.optional ? nullptr : owner->outer)
        if (const auto column = FindColumn(expr, *owner))
            return *column;

    if (const auto type = environment.VariableType(expr.name, viewDepth > 0)) {
        // A variable has one parameter however often it is named: the third new name becomes ?3,
        // and so does its next use. The number is its place in plan.parameters, so entries must
        // not be moved or removed.
        auto known = std::ranges::find(plan.parameters, expr.name, &Plan::Parameter::name);
        if (known == plan.parameters.end())
            known = plan.parameters.insert(known, {expr.name, type->base});
        return {'?' + QString::number(known - plan.parameters.begin() + 1), {type->base}};
    }
    const Callee callee = FindCallee(expr);
    return {CallBack(expr, callee, level), callee.result};
}

Translator::Sql Translator::Membership(const Expr& expr, Level& level)
{
    const std::vector<Sql> left = ValuesOf(Members(expr.operands[0]), level);
    std::vector<std::vector<Sql>> rows;
    for (const ExprPtr& operand : std::span(expr.operands).subspan(1))
        rows.push_back(ValuesOf(Members(operand), level));

    QStringList choices;
    // The left side is written once, so it and all the choices need one common type, found before
    // anything is converted.
    if (left.size() == 1) {
        Type type = left[0].type.base;
        for (const auto& row : rows) {
            CheckWidth(row.size(), 1);
            type = CommonType(type, row[0].type.base);
        }
        for (const auto& row : rows)
            choices << Converted(row[0], type);
        return {Converted(left[0], type) + " IN (" + choices.join(", ") + ')', Truth};
    }
    // Here each pair of values finds its own type. (A, B) IN ((1, 2), (3, 4)) becomes (A = 1 AND B
    // = 2 OR A = 3 AND B = 4).
    for (const auto& row : rows) {
        CheckWidth(row.size(), left.size());
        QStringList tests;
        for (size_t i = 0; i < row.size(); ++i)
            tests << Compared(left[i], "=", row[i]);
        choices << tests.join(" AND ");
    }
    return {'(' + choices.join(" OR ") + ')', Truth};
}

Translator::Sql Translator::AmongRows(const Expr& expr, Level& level)
{
    const std::vector<Sql> left = ValuesOf(Members(expr.operands[0]), level);
    const Relation relation = QueryOf(*expr.query, &level);
    CheckWidth(relation.columns.size(), left.size());
    const QString rows = Hoisted(relation);

    QStringList ours, theirs;
    for (size_t i = 0; i < left.size(); ++i) {
        const Sql column{rows + ".c" + QString::number(i), relation.columns[i].type};
        const Type type = CommonType(left[i].type.base, column.type.base);
        ours << Converted(left[i], type);
        theirs << Converted(column, type);
    }
    // For a comparison with ANY, no rows make max() null, which ifnull() turns into 0, false. With
    // the rows 1 and null, 1 = ANY gives a maximum of 1, true, and 2 = ANY gives 0.5, which
    // nullif() turns into null.
    if (expr.kind == Expr::In)
        return {'(' + ours.join(", ") + ") IN (SELECT " + theirs.join(", ") + " FROM " + rows + ')', Truth};
    // An undecided comparison counts as half true, and leaves the whole undecided unless another one is true.
    return {QString("(SELECT nullif(ifnull(max(ifnull(%1 %2 %3, 0.5)), 0), 0.5) FROM %4)")
                .arg(ours[0], expr.op, theirs[0], rows),
            Truth};
}

// The query must have expr.columns columns, of which this expression takes the one numbered
// expr.column. SQLite would quietly use the first of several rows, so a relation not known to have
// one row goes through only().
Translator::Sql Translator::ScalarSubquery(const Expr& expr, Level& level)
{
    const Relation relation = QueryOf(*expr.query, &level);
    CheckWidth(relation.columns.size(), expr.columns);
    const QString rows = Hoisted(relation), column = rows + ".c" + QString::number(expr.column);
    return {"(SELECT " + (relation.oneRow ? column : "only(" + column + ')') + " FROM " + rows + ')',
            relation.columns[expr.column].type};
}

// The operands are pairs of condition and result, and a single one left at the end is the ELSE:
// for A, B, C the first pass takes A and B, moving i within the loop, and the second takes C.
// Results are not converted: the first known type binds the others, and nulls of unknown type fit
// any.
Translator::Sql Translator::Case(const Expr& expr, Level& level)
{
    Sql sql{"CASE"};
    Type& type = sql.type.base;
    for (size_t i = 0; i < expr.operands.size(); ++i) {
        const bool last = i + 1 == expr.operands.size();
        sql.text += last ? " ELSE " : " WHEN " + Condition(*expr.operands[i++], level) + " THEN ";
        const Sql result = Value(*expr.operands[i], level);
        if (type == Type::Unknown)
            type = result.type.base;
        else if (result.type.base != Type::Unknown && result.type.base != type)
            FailTypes(type, result.type.base);
        sql.type.large |= result.type.large;
        sql.text += result.text;
    }
    sql.text += " END";
    return sql;
}

// a + b + c is one call instead of one inside another, which SQLite's parser could not take far.
Translator::Sql Translator::Chained(const QString& opening, const Sql& left, const QString& link, Type type)
{
    // Dropping the closing parenthesis lets the next link go into the same call: calc(a, '+', b)
    // followed by - c becomes calc(a, '+', b, '-', c). At 50 links such a call has 101 arguments,
    // and the next link makes it the first argument of a new one.
    if (left.chain == opening && left.links < LongestChain)
        return {left.text.chopped(1) + link + ')', {type}, opening, left.links + 1};
    return {opening + left.text + link + ')', {type}, opening, 1};
}

// An unknown type passes unchanged, and of two different known types one must be Text. The target
// is written as its enum number, so conv() has to use the same numbering.
QString Translator::Converted(const Sql& value, Type type)
{
    const Type own = value.type.base;
    if (own == type || own == Type::Unknown || type == Type::Unknown)
        return value.text;
    if (own != Type::Text && type != Type::Text)
        FailTypes(type, own);
    return "conv(" + value.text + ", " + QString::number(static_cast<int>(type)) + ')';
}

QString Translator::Compared(const Sql& left, const QString& op, const Sql& right)
{
    const Type type = CommonType(left.type.base, right.type.base);
    return Converted(left, type) + ' ' + op + ' ' + Converted(right, type);
}

QString Translator::Listed(std::span<const Sql> values)
{
    QStringList texts;
    for (const Sql& value : values)
        texts << value.text;
    return texts.join(", ");
}

} // namespace db
