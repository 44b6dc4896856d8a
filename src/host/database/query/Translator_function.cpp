/*
 * Turns the function calls of a parsed query into SQLite text, each paired with the type of its
 * result. Call is the way in: it picks a route by name, and a name found in no list and among no
 * built-ins goes out as a callback. The Level passed along holds what the place allows, such as
 * aggregates or window functions, and collects what SelectOf needs afterwards. The functions
 * written out, such as calc, summed, gather and call, are those RegisterFunctions puts on the
 * connection.
 */
#include "host/database/query/Translator.h"

#include "host/database/values/Functions.h"

#include <QScopedValueRollback>

namespace db {
namespace {

const QStringList Choices{"NVL", "COALESCE", "NVL2", "DECODE"};
const QStringList Aggregates{"COUNT", "SUM", "AVG", "MIN", "MAX", "LISTAGG"};
const QStringList Rankings{"ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE"};
const QStringList Neighbours{"LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE"};

void CheckCount(const QString& function, size_t count, size_t least, size_t most)
{
    if (count < least || count > most)
        Fail(909, "invalid number of arguments for " + function);
}

// With an OVER clause the same name works on a window and collapses no rows, so it does not count
// here.
bool IsAggregate(const Expr& expr)
{
    return expr.kind == Expr::Call && !expr.grouping.over && expr.name.size() == 1 && Aggregates.contains(expr.name[0]);
}

bool HoldsAggregate(const ExprPtr& expr)
{
    return Mentions(expr, IsAggregate);
}

} // namespace

// True for SUM(MAX(x)), but not for SUM(x) + MAX(y), where neither holds the other. The test
// captures nothing, since Mentions takes a plain function pointer.
bool NestsAggregates(const ExprPtr& expr)
{
    return Mentions(expr, [](const Expr& e) {
        return IsAggregate(e) && (std::ranges::any_of(e.operands, HoldsAggregate) ||
                                  std::ranges::any_of(e.grouping.within, HoldsAggregate, &SortKey::value));
    });
}

Translator::Sql Translator::Call(const Expr& call, Level& level)
{
    // The lists are searched for the whole dotted name, so a qualified name such as A.MAX is not
    // taken for the aggregate.
    const QString name = call.name.join('.');
    if (Aggregates.contains(name))
        return Aggregate(call, level);
    if (Rankings.contains(name) || Neighbours.contains(name))
        return Ranking(call, level);
    if (Choices.contains(name))
        return Choice(name, ValuesOf(call.operands, level));

    const Function* function = FindFunction(name);
    if (!function) {
        const Callee callee = FindCallee(call);
        return {CallBack(call, callee, level), callee.result};
    }
    function->CheckCount(call.operands.size());
    const std::vector<Sql> arguments = ValuesOf(call.operands, level);
    const QString opening = "\"f:" + name + "\"(";
    if (name == "||")
        return Chained(opening, arguments[0], ", " + arguments[1].text, Type::Text);

    // A built-in with an Unknown result takes the type of its first argument, except that ROUND
    // and TRUNC turn a text into a number.
    Type type = function->result == Type::Unknown ? arguments[0].type.base : function->result;
    if (type == Type::Text && (name == "ROUND" || name == "TRUNC"))
        type = Type::Number;
    return {opening + Listed(arguments) + ')', {type}};
}

// The result has the type of the first candidate, and only the chosen one is computed.
Translator::Sql Translator::Choice(const QString& function, std::vector<Sql> arguments)
{
    // NVL takes exactly 2 arguments and NVL2 exactly 3; COALESCE takes 2 to 255 and DECODE 3 to
    // 255.
    const size_t least = function == "NVL2" || function == "DECODE" ? 3 : 2;
    CheckCount(function, arguments.size(), least, function.startsWith("NVL") ? least : 255);
    if (function == "DECODE")
        return Decode(arguments);

    DataType type;
    // For NVL2 the bool becomes 1 and skips the argument that is only tested. Size and scale are
    // left out of the type, because another candidate may be chosen.
    for (Sql& candidate : std::span(arguments).subspan(function == "NVL2")) {
        if (type.base == Type::Unknown)
            type = {.base = candidate.type.base, .large = candidate.type.large};
        candidate.text = Converted(candidate, type.base);
    }
    if (function == "NVL2")
        return {"iif(" + arguments[0].text + " IS NOT NULL, " + Listed(std::span(arguments).subspan(1)) + ')', type};
    return {"coalesce(" + Listed(arguments) + ')', type};
}

// Argument 0 is compared with the odd-numbered ones, each followed by its result. An even count
// leaves a default at the end: in DECODE(x, 1, 'a', 'b') index 1 is searched, index 2 is a result,
// and index 3, odd but last, is the default. Without one the CASE gives NULL.
Translator::Sql Translator::Decode(const std::vector<Sql>& arguments)
{
    Type searched = Type::Unknown, result = Type::Unknown;
    // The first known type on each side decides. Starting at 1 means that x is converted to the
    // type of the values it is compared with, not they to its own.
    for (size_t i = 1; i < arguments.size(); ++i) {
        Type& type = i % 2 == 0 || i + 1 == arguments.size() ? result : searched;
        if (type == Type::Unknown)
            type = arguments[i].type.base;
    }
    // Here NULL equals NULL, so it gives way to a blob that is no value of ours.
    const auto key = [&](const Sql& value) { return "ifnull(" + Converted(value, searched) + ", X'00')"; };
    QString text = "CASE " + key(arguments[0]);
    for (size_t i = 1; i + 1 < arguments.size(); i += 2)
        text += " WHEN " + key(arguments[i]) + " THEN " + Converted(arguments[i + 1], result);
    if (arguments.size() % 2 == 0)
        text += " ELSE " + Converted(arguments.back(), result);
    return {text + " END", {result}};
}

Translator::Sql Translator::Aggregate(const Expr& call, Level& level)
{
    const QString& name = call.name[0];
    const Grouping& grouping = call.grouping;
    CheckCount(name, call.operands.size(), 1, name == "LISTAGG" ? 2 : 1);
    std::vector<Sql> arguments, keys;

    // Over the groups: what it is given is worked out for each group, where the aggregates within it run.
    if (!grouping.over && !level.groupRows.isEmpty() && !level.overGroups) {
        // SUM(MAX(x)) comes through here for SUM. With overGroups set, MAX(x) skips this branch
        // and becomes a plain aggregate of the grouped query, whose column SUM then reads.
        const QScopedValueRollback over(level.overGroups, true);
        for (const ExprPtr& operand : call.operands)
            arguments.push_back(PerGroup(*operand, level));
        for (const SortKey& key : grouping.within)
            keys.push_back(PerGroup(*key.value, level));
        level.aggregates = true;
        return Aggregated(call, arguments, keys, {});
    }

    // SelectOf sets mayAggregate once it is past WHERE and GROUP BY. inAggregate stops a third
    // level: in SUM(MAX(MIN(x))) the MIN fails.
    if (!grouping.over && (!level.mayAggregate || level.inAggregate))
        Fail(934, "group function is not allowed here");
    const QString over = grouping.over ? Over(call, level) : QString();
    level.aggregates |= !grouping.over;

    // A window call sets this to false, so SUM(COUNT(x)) OVER () may hold an aggregate. Over has
    // by then refused a window call that itself stands inside an aggregate.
    const QScopedValueRollback inside(level.inAggregate, !grouping.over);
    arguments = ValuesOf(call.operands, level);
    for (const SortKey& key : grouping.within)
        keys.push_back(Value(*key.value, level));
    return Aggregated(call, arguments, keys, over);
}

Translator::Sql Translator::PerGroup(const Expr& expr, Level& level)
{
    // Equal texts share one column of the grouped query: the first text is x0, the next new one
    // x1. SelectOf writes perGroup out with the same numbers, so entries may only be appended.
    const Sql sql = Value(expr, level);
    if (!level.perGroup.contains(sql.text))
        level.perGroup << sql.text;
    return {level.groupRows + ".x" + QString::number(level.perGroup.indexOf(sql.text)), sql.type};
}

Translator::Sql Translator::Aggregated(const Expr& call, const std::vector<Sql>& arguments,
                                       const std::vector<Sql>& keys, const QString& over)
{
    const QString& name = call.name[0];
    const Grouping& grouping = call.grouping;
    // SQLite takes no DISTINCT in a window call, and LISTAGG and KEEP need the rows in order, so
    // these go to gather.
    if (name == "LISTAGG" || !grouping.keep.isEmpty() || (grouping.distinct && grouping.over))
        return Gather(call, arguments, keys, over);

    const auto apply = [&](const QString& function, const QString& argument) {
        return function + (grouping.distinct ? "(DISTINCT " : "(") + argument + ')' + over;
    };
    if (name == "MIN" || name == "MAX")
        return {apply(name, '(' + arguments[0].text + ')' + InSortOrder), arguments[0].type};
    // AVG becomes calc(summed(x), '/', count(x)). Both sides skip NULLs, so the divisor counts the
    // rows that were added up.
    const QString count = apply("count", arguments[0].text);
    if (name == "COUNT")
        return {count, {Type::Number}};
    const QString sum = apply("summed", Converted(arguments[0], Type::Number));
    return {name == "SUM" ? sum : "calc(" + sum + ", '/', " + count + ')', {Type::Number}};
}

Translator::Sql Translator::Gather(const Expr& call, const std::vector<Sql>& arguments, const std::vector<Sql>& keys,
                                   const QString& over)
{
    const QString& name = call.name[0];
    const Grouping& grouping = call.grouping;
    const bool list = name == "LISTAGG", keeps = !grouping.keep.isEmpty();
    if (list && (grouping.within.empty() || grouping.distinct))
        Fail(2000, "LISTAGG needs WITHIN GROUP, and takes no DISTINCT");
    // KEEP goes with MIN and MAX only. Without it LISTAGG and COUNT(DISTINCT x) OVER remain, so
    // SUM(DISTINCT x) OVER is refused.
    if (keeps ? name != "MIN" && name != "MAX" : !list && name != "COUNT")
        Fail(3001, "unimplemented feature: this form of " + name);

    QString directions, texts;
    // Two letters a key, in the order of the key texts: a DESC NULLS LAST, b ASC NULLS FIRST gives
    // DLAF.
    for (size_t i = 0; i < keys.size(); ++i) {
        const SortKey& key = grouping.within[i];
        directions += QString(key.descending ? "D" : "A") + (key.nullsFirst ? "F" : "L");
        texts += ", " + keys[i].text;
    }
    // The arguments follow the row layout that Gathered reads, so NULL holds the place of an
    // absent separator. One arg call fills the places at once, so a %1 inside an argument's text
    // is left alone.
    const QString text = QString("gather('%1', '%2', %3, %4%5)%6")
                             .arg(keeps ? name + ' ' + grouping.keep : name, directions, arguments[0].text,
                                  arguments.size() > 1 ? arguments[1].text : "NULL", texts, over);
    return {text, keeps ? arguments[0].type : DataType{list ? Type::Text : Type::Number}};
}

Translator::Sql Translator::Ranking(const Expr& call, Level& level)
{
    const QString& name = call.name[0];
    if (!call.grouping.over)
        Fail(30484, "missing OVER clause for this function");
    if (call.grouping.over->order.empty() && !name.endsWith("VALUE"))
        Fail(30485, "missing ORDER BY expression in the OVER clause");
    const bool neighbour = Neighbours.contains(name);
    // The bool counts as 1 or 0: RANK takes nothing, NTILE and FIRST_VALUE exactly one argument,
    // LAG and LEAD one to three.
    const size_t least = neighbour || name == "NTILE";
    CheckCount(name, call.operands.size(), least, name == "LAG" || name == "LEAD" ? 3 : least);
    const std::vector<Sql> arguments = ValuesOf(call.operands, level);
    return {name + '(' + Listed(arguments) + ')' + Over(call, level),
            neighbour ? arguments[0].type : DataType{Type::Number}};
}

QString Translator::Over(const Expr& call, Level& level)
{
    if (!level.mayAnalyze || level.inAggregate)
        Fail(30483, "window functions are not allowed here");
    if (!level.groupRows.isEmpty())
        Fail(3001, "unimplemented feature: a window function beside an aggregate of aggregates");
    const Window& window = *call.grouping.over;
    QString text;
    if (!window.partition.empty())
        text = "PARTITION BY " + Listed(ValuesOf(window.partition, level));
    for (const SortKey& key : window.order)
        text += QString(&key == &window.order[0] ? " ORDER BY (" : ", (") + Value(*key.value, level).text + ')' +
                InSortOrder + Direction(key);
    return " OVER (" + text + window.frame + ')';
}

Callee Translator::FindCallee(const Expr& call)
{
    const auto callee = environment.FindCallee(call, schema);
    if (!callee)
        Fail(904, '"' + call.name.join("\".\"") + "\": invalid identifier");
    return *callee;
}

// Equal calls read alike, which GROUP BY relies on.
QString Translator::CallBack(const Expr& call, const Callee& callee, Level& level)
{
    // Argument values are left out, so F(1) and F(2) share one callback, while another count or
    // other argument names make a new one.
    const QString key =
        schema + ' ' + call.name.join('.') + QString::number(call.operands.size()) + call.argumentNames.join(',');
    // callbackKeys and plan.callbacks grow together, so the index of the key is the number that
    // call looks up. It is settled before the arguments are translated: F(G(1)) gives call(0,
    // call(1, 1)).
    if (!callbackKeys.contains(key)) {
        callbackKeys << key;
        plan.callbacks.push_back(callee.call);
        plan.writes |= callee.writes;
    }
    std::vector<Sql> arguments = ValuesOf(call.operands, level);
    arguments.insert(arguments.begin(), {QString::number(callbackKeys.indexOf(key))});
    return "call(" + Listed(arguments) + ')';
}

} // namespace db
