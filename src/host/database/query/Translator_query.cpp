/*
 * Builds the SQLite statement around the translated expressions. Translate runs a fresh
 * Translator, whose QueryOf hands a single select to SelectOf and set operations to Compound;
 * nested queries come back to QueryOf. SelectOf gives each select a Level linked to the outer one
 * and changes its flags from clause to clause, so the order of its steps decides what an
 * expression may hold. Nested queries collect in hoisted, and Run puts them in front of the
 * statement at the end.
 */
#include "host/database/query/Translator.h"

#include "platform/data/Session.h"

#include <QScopedValueRollback>

namespace db {
namespace {

bool MentionsRowNumber(const ExprPtr& expr)
{
    return Mentions(expr, [](const Expr& e) { return e.kind == Expr::Reference && e.name[0] == "ROWNUM"; });
}

// Takes nested ANDs apart, so that conditions without ROWNUM can filter rows before they are
// numbered. From a = 1 AND (b = 2 AND ROWNUM < 5) the first two go to plain and the last to
// onRowNumber. An OR stays whole, and a null condition adds nothing.
void SplitConditions(const ExprPtr& condition, Exprs& plain, Exprs& onRowNumber)
{
    if (condition && condition->kind == Expr::And)
        for (const ExprPtr& operand : condition->operands)
            SplitConditions(operand, plain, onRowNumber);
    else if (condition)
        (MentionsRowNumber(condition) ? onRowNumber : plain).push_back(condition);
}

// Gives nothing for a key that is no number literal, which the caller then reads as an expression
// or a name. Positions count from 1: with 3 columns, 3 is returned and 4 fails.
std::optional<size_t> PositionOf(const Expr& key, size_t columns)
{
    if (key.kind != Expr::Literal || !key.value.IsNumber())
        return std::nullopt;
    const qint64 position = key.value.AsInteger();
    if (position < 1 || position > static_cast<qint64>(columns))
        Fail(1785, "ORDER BY item must be the number of a SELECT-list expression");
    return position;
}

// The first query block names the columns, and later ones only adjust the types. An unknown type
// takes over the other one; equal bases of different size or scale, say sizes 10 and 5, keep the
// base and drop both limits; different known bases fail.
void Unite(std::vector<Column>& columns, const std::vector<Column>& more)
{
    if (columns.size() != more.size())
        Fail(1789, QString("query block has incorrect number of result columns: %1 against %2")
                       .arg(more.size())
                       .arg(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i) {
        DataType& type = columns[i].type;
        const DataType& other = more[i].type;
        if (type.base == Type::Unknown)
            type = other;
        else if (other.base != Type::Unknown && other.base != type.base)
            Fail(1790, "expression must have same datatype as corresponding expression: " + columns[i].name);
        else if (type.size != other.size || type.scale != other.scale)
            type = {.base = type.base, .large = type.large};
    }
}

} // namespace

// Tests the expression itself and then descends, stopping at the first hit. A null one, such as
// the value of a star item, mentions nothing.
bool Mentions(const ExprPtr& expr, bool (*test)(const Expr&))
{
    if (!expr)
        return false;
    const auto mentions = [&](const ExprPtr& inner) { return Mentions(inner, test); };
    const Grouping& grouping = expr->grouping;
    return test(*expr) || std::ranges::any_of(expr->operands, mentions) ||
           std::ranges::any_of(grouping.within, mentions, &SortKey::value) ||
           (grouping.over && std::ranges::any_of(grouping.over->order, mentions, &SortKey::value));
}

Plan Translate(const Query& query, const QString& schema, Catalog& catalog, Environment& environment)
{
    return Translator(schema, catalog, environment).Run(query);
}

Plan Translator::Run(const Query& query)
{
    try {
        const Relation relation = QueryOf(query, nullptr);
        plan.columns = relation.columns;
        // An inner query is hoisted while the one around it is still being translated, so it
        // stands earlier in the WITH list.
        plan.statement.emplace(hoisted.isEmpty() ? relation.sql : "WITH " + hoisted.join(", ") + ' ' + relation.sql);
        return std::move(plan);
    } catch (const EDatabaseError& error) {
        // The line is the one last noted during translation, so the message points near the
        // expression that failed. The code is passed on unchanged.
        throw EDatabaseError(error.Message() + QString(" (line %1)").arg(line), error.Code());
    }
}

// SQLite's parser has a shallow stack, so nested queries go side by side into one WITH. It puts each back where it is
// named before it resolves any name, so they may be correlated.
QString Translator::Hoisted(const Relation& relation)
{
    const QString name = NewAlias('q');
    hoisted << name + " AS NOT MATERIALIZED (" + relation.sql + ')';
    return name;
}

Translator::Relation Translator::QueryOf(const Query& query, Level* outer)
{
    // Puts the chain of named queries back on the way out, so that those of a nested query are not
    // seen outside it.
    const QScopedValueRollback reach(with);
    for (const NamedQuery& item : query.with)
        with = &withs.emplace_back(With{item, with});

    const bool simple = query.selects.size() == 1 && !query.selects[0].nested;
    Relation relation = simple ? SelectOf(query.selects[0], query.order, outer) : Compound(query, outer);

    // With an OFFSET, SQLite neither merges an ordered query into the one around it nor drops its order.
    if (query.fetch || query.offset || !query.order.empty()) {
        // The counts get a level without sources or an outer level, since they are worked out
        // apart from the rows. A query that is only ordered ends in LIMIT -1 OFFSET 0, where -1
        // means no limit.
        Level constants;
        const auto count = [&](const ExprPtr& expr, const char* absent) {
            return expr ? Converted(Value(*expr, constants), Type::Number) : absent;
        };
        relation.sql += " LIMIT " + count(query.fetch, "-1") + " OFFSET " + count(query.offset, "0");
    }
    return relation;
}

Translator::Relation Translator::Compound(const Query& query, Level* outer)
{
    Relation all;
    for (const Select& select : query.selects) {
        // SQLite accepts neither parentheses nor an own ORDER BY or LIMIT around a term of a
        // compound, so a nested term is hoisted and selected from by name.
        Relation term = select.nested ? QueryOf(*select.nested, outer) : SelectOf(select, {}, outer);
        if (select.nested)
            term.sql = "SELECT * FROM " + Hoisted(term);
        if (select.setOperation.isEmpty()) {
            // oneRow is not taken over from the term, because further terms may add rows.
            all = {term.sql, term.columns};
        } else {
            Unite(all.columns, term.columns);
            all.sql += ' ' + (select.setOperation == "MINUS" ? "EXCEPT" : select.setOperation) + ' ' + term.sql;
        }
    }

    QStringList keys;
    for (const SortKey& key : query.order) {
        line = key.value->line;
        // A number is taken as it is; otherwise the first column of that name gives its index plus
        // 1. The position is written out because the SQL columns are called c0, c1 and so on, not
        // by their names here.
        auto position = PositionOf(*key.value, all.columns.size());
        for (size_t i = 0; !position && i < all.columns.size(); ++i)
            if (key.value->kind == Expr::Reference && key.value->name == Name{all.columns[i].name})
                position = i + 1;
        if (!position)
            Fail(1785, "ORDER BY item of a compound query must be the name or the number of a SELECT-list expression");
        keys << QString::number(*position) + InSortOrder + Direction(key);
    }
    if (!keys.isEmpty())
        all.sql += " ORDER BY " + keys.join(", ");
    return all;
}

Translator::Relation Translator::SelectOf(const Select& select, const std::vector<SortKey>& order, Level* outer)
{
    Level level{outer};
    Exprs conditions, onRowNumber;
    SplitConditions(select.where, conditions, onRowNumber);
    QString rows = FromWhere(select.from, conditions, level);

    QString clauses;
    // ROWNUM in the select list or the order needs numbered rows too, even if no condition
    // mentions it.
    if (!onRowNumber.empty() || std::ranges::any_of(select.items, MentionsRowNumber, &SelectItem::value) ||
        std::ranges::any_of(order, MentionsRowNumber, &SortKey::value))
        clauses = RowNumberFilter(onRowNumber, level);
    clauses += GroupBy(select, level);

    // Columns noted up to here stood in clauses that may use any column. From now on the list
    // gathers those that need a GROUP BY.
    level.ungrouped.clear();
    level.mayAggregate = !select.from.empty();
    if (select.having)
        clauses += " HAVING " + Condition(*select.having, level);
    // Set only now, so that a window function in HAVING is refused.
    level.mayAnalyze = level.mayAggregate;
    if (std::ranges::any_of(select.items, NestsAggregates, &SelectItem::value)) {
        if (select.groupBy.empty())
            Fail(978, "nested group function without GROUP BY");
        level.groupRows = NewAlias('g');
    }
    std::vector<Output> outputs = Outputs(select, level);
    const QString ordering = OrderBy(order, outputs, select.distinct, level);

    const bool grouped = !select.groupBy.empty();
    // Can be judged only after the order is translated: in SELECT a, COUNT(b) the column a is fine
    // until COUNT turns up, and ORDER BY may bring in either.
    if ((grouped || level.aggregates) && !level.ungrouped.isEmpty())
        Fail(grouped ? 979 : 937,
             (grouped ? "not a GROUP BY expression: " : "not a single-group group function: ") + level.ungrouped[0]);

    // Waits until the clauses are translated, because the inner query has to hand out the columns
    // listed in level.exported.
    if (!level.numbered.isEmpty())
        rows = NumberedRows(rows, level);

    const bool overGroups = !level.groupRows.isEmpty();
    Relation relation{.oneRow = overGroups || (level.aggregates && !grouped)};
    // Without GROUP BY, SQLite looks for an aggregate in the select list only.
    if (relation.oneRow && !overGroups && (select.having || !order.empty()))
        outputs[0].value.text = "iif(count(*) >= 0, " + outputs[0].value.text + ", NULL)";
    QStringList list;
    for (const Output& output : outputs) {
        list << output.value.text + " AS c" + QString::number(list.size());
        relation.columns.push_back({output.name, output.value.type});
    }
    // SELECT SUM(MAX(a)) FROM t GROUP BY b computes MAX(a) AS x0 in an inner query and sums x0
    // outside. WHERE, GROUP BY and HAVING belong to the inner query, so clauses is emptied lest
    // they be written twice.
    if (overGroups) {
        QStringList perGroup;
        for (const QString& text : level.perGroup)
            perGroup << text + " AS x" + QString::number(perGroup.size());
        rows = " FROM (SELECT " + perGroup.join(", ") + rows + clauses + ") " + level.groupRows;
        clauses.clear();
    }
    relation.sql = (select.distinct ? "SELECT DISTINCT " : "SELECT ") + list.join(", ") + rows + clauses + ordering;
    return relation;
}

// A row is numbered only once it passes, so a condition that fails for number 1 lets no row through.
QString Translator::RowNumberFilter(const Exprs& conditions, Level& level)
{
    level.numbered = NewAlias('t');
    QStringList tests;
    // ROWNUM <= 5 becomes 1 <= 5 AND t.n <= 5, with t for the alias; ROWNUM = 2 becomes 1 = 2 and
    // lets nothing through. The alias comes last, so that later clauses read the real number.
    for (const QString& number : {QString("1"), level.numbered + ".n"}) {
        level.rowNumber = number;
        for (const ExprPtr& condition : conditions)
            tests << Condition(*condition, level);
    }
    return tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");
}

QString Translator::NumberedRows(const QString& rows, const Level& level)
{
    QString numbering = "SELECT row_number() OVER () AS n";
    for (qsizetype i = 0; i < level.exported.size(); ++i)
        numbering += ", " + level.exported[i] + " AS c" + QString::number(i);
    return " FROM " + Hoisted({numbering + rows}) + ' ' + level.numbered;
}

QString Translator::GroupBy(const Select& select, Level& level)
{
    for (const ExprPtr& key : select.groupBy) {
        // SQLite would take a number for a position.
        const QString text = key->kind == Expr::Literal ? "NULL" : Value(*key, level).text;
        level.groups << text;
    }
    return select.groupBy.empty() ? QString() : " GROUP BY " + level.groups.join(", ");
}

std::vector<Translator::Output> Translator::Outputs(const Select& select, Level& level)
{
    std::vector<Output> outputs;
    for (const SelectItem& item : select.items) {
        if (item.value)
            outputs.push_back({item.name, Value(*item.value, level)});
        else
            ExpandStar(item, level, outputs);
    }
    return outputs;
}

void Translator::ExpandStar(const SelectItem& item, Level& level, std::vector<Output>& outputs)
{
    const size_t before = outputs.size();
    for (size_t index = 0; index < level.sources.size(); ++index) {
        const Source& source = level.sources[index];
        if (!Answers(source, item.starOf))
            continue;
        // Names have to differ within one source only; two joined sources may both have an ID.
        QSet<QString> names;
        for (size_t column = 0; column < source.columns.size(); ++column) {
            const QString& name = source.columns[column].name;
            if (names.contains(name))
                Fail(918, "column ambiguously defined: " + name);
            names << name;
            outputs.push_back({name, UseColumn(level, index, column)});
        }
    }
    if (outputs.size() == before)
        Fail(904, Quoted(item.starOf.join('.')) + ": invalid identifier");
}

// Only a one-part name can mean an output. Two outputs of the same name are accepted if their SQL
// is the same. The result points into outputs, and OrderBy gets the position from its distance to
// the start.
const Translator::Output* Translator::AliasedOutput(const Expr& key, const std::vector<Output>& outputs)
{
    if (key.kind != Expr::Reference || key.name.size() != 1)
        return nullptr;
    const Output* found = nullptr;
    for (const Output& output : outputs) {
        if (output.name != key.name[0])
            continue;
        if (found && found->value.text != output.value.text)
            Fail(960, "ambiguous column naming in select list: " + output.name);
        found = &output;
    }
    return found;
}

QString Translator::Direction(const SortKey& key)
{
    // NULLS is spelled out because SQLite by itself takes NULL for the smallest value.
    return QString(key.descending ? " DESC" : "") + (key.nullsFirst ? " NULLS FIRST" : " NULLS LAST");
}

QString Translator::OrderBy(const std::vector<SortKey>& order, const std::vector<Output>& outputs, bool distinct,
                            Level& level)
{
    if (order.empty())
        return {};
    // The level keeps a pointer to the caller's vector, which must outlive its use.
    level.aliases = &outputs;
    // DISTINCT groups by what it selects.
    const qsizetype ungrouped = level.ungrouped.size();
    // With the outputs as the only groups, a key that reads anything else lands in ungrouped. In
    // SELECT DISTINCT a ORDER BY b the list grows by b, and the check below fails.
    if (distinct) {
        level.groups.clear();
        for (const Output& output : outputs)
            level.groups << output.value.text;
    }

    QStringList keys;
    for (const SortKey& key : order) {
        auto position = PositionOf(*key.value, outputs.size());
        if (const Output* output = AliasedOutput(*key.value, outputs))
            position = output - outputs.data() + 1;
        keys << (position ? QString::number(*position) : '(' + Value(*key.value, level).text + ')') + InSortOrder +
                    Direction(key);
    }
    if (distinct && level.ungrouped.size() > ungrouped)
        Fail(1791, "not a SELECTed expression: " + level.ungrouped.last());
    return " ORDER BY " + keys.join(", ");
}

} // namespace db
