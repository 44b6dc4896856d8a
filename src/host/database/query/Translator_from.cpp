/*
 * Builds the FROM and WHERE of a SELECT and finds the columns that its expressions name. Joins()
 * fills level.sources in the order of the query, and an index into that list is how used, optional
 * and the maps of outer joins identify a table. Sources must therefore be listed before a
 * condition on them is translated. An outer join with (+) shows only in the marks that translating
 * a condition leaves in level, after which OuterJoins() writes the tables anew. Views and WITH
 * queries are translated again at each mention, as derived sources.
 */
#include "host/database/query/Translator.h"

#include "platform/data/Session.h"

#include <QScopedValueRollback>

#include <ranges>

namespace db {
namespace {

// Views that refer to each other in a circle would recurse without end, and this depth stops them.
constexpr int DeepestView = 20;
// The count covers the whole statement, tables inside views included. Once it is past 32, further
// derived queries are kept apart.
constexpr int MostMergedTables = 32;

// The set optional must not be empty, since its first element is read. A condition such as T.A =
// T.B(+) names T both ways and is refused.
void CheckOuterCondition(const ExprPtr& condition, const std::set<size_t>& optional, const std::set<size_t>& used)
{
    if (optional.size() > 1)
        Fail(1468, "a predicate may reference only one outer-joined table");
    if (used.contains(*optional.begin()))
        Fail(1416, "two tables cannot be outer-joined to each other");
    if (Mentions(condition, [](const Expr& e) { return e.kind == Expr::Or; }))
        Fail(1719, "outer join operator (+) not allowed in operand of OR or IN");
    if (Mentions(condition, [](const Expr& e) { return e.query != nullptr; }))
        Fail(1799, "a column may not be outer-joined to a subquery");
}

} // namespace

QString Translator::FromWhere(const std::vector<From>& from, const Exprs& conditions, Level& level)
{
    if (from.empty())
        return {};
    QString tables = Joins(from, level);
    // The ON conditions translated by Joins() have left their marks, which the first WHERE
    // condition would otherwise take for its own.
    level.used.clear();
    level.optional.clear();

    QStringList filters;
    std::map<size_t, QStringList> on;
    std::map<size_t, std::set<size_t>> partners;
    for (const ExprPtr& condition : conditions) {
        const QString sql = Condition(*condition, level);
        // Taking the sets also empties them, so that each condition is judged by the tables it
        // names itself.
        const auto used = std::exchange(level.used, {}), optional = std::exchange(level.optional, {});
        if (optional.empty()) {
            filters << sql;
            continue;
        }
        CheckOuterCondition(condition, optional, used);
        on[*optional.begin()] << sql;
        // The entry is made even when used is empty, and an empty set is how the loop below finds
        // a table with no partner.
        partners[*optional.begin()].insert(used.begin(), used.end());
    }

    // A table whose (+) conditions name no other table is outer-joined to all the rest: its rows that fail them give
    // way to one row of nulls. With no table left that is joined in full, nothing is kept, and they only filter.
    const bool anyInner = std::ranges::any_of(std::views::iota(size_t{0}, level.sources.size()),
                                              [&](size_t index) { return !on.contains(index); });
    // Taking a condition out of on also makes its table count as joined in full. For FROM T WHERE
    // T.A(+) = 5, the condition becomes a plain filter, on is left empty and the text from Joins()
    // stands.
    if (!anyInner)
        for (const auto& [source, others] : partners)
            if (others.empty())
                filters << on.extract(source).mapped();
    if (!on.empty()) {
        // OuterJoins() starts again from level.sources, so the join words, groups and ON
        // conditions that Joins() wrote would be lost.
        if (std::ranges::any_of(from, [](const From& item) { return !item.join.isEmpty() || !item.group.empty(); }))
            Fail(25156, "old style outer join (+) cannot be used with ANSI joins");
        tables = OuterJoins(level, on, partners);
    }
    return " FROM " + tables + (filters.isEmpty() ? QString() : " WHERE " + filters.join(" AND "));
}

QString Translator::Joins(const std::vector<From>& from, Level& level)
{
    QString sql;
    for (const From& item : from) {
        if (!sql.isEmpty())
            sql += item.join.isEmpty() ? ", " : ' ' + item.join + ' ';
        if (item.group.empty()) {
            // The source enters the list after SourceOf() returns, so the arguments of a table
            // function can name tables to its left, but not the function's own rows.
            level.sources.push_back(SourceOf(item, level));
            sql += level.sources.back().sql;
        } else {
            sql += '(' + Joins(item.group, level) + ')';
        }
        // By now the item's own sources are listed, so its ON can name them as well as those
        // before it.
        if (item.on)
            sql += " ON " + Condition(*item.on, level);
    }
    return sql;
}

// Each table comes after those that it is outer-joined to.
QString Translator::OuterJoins(const Level& level, const std::map<size_t, QStringList>& on,
                               std::map<size_t, std::set<size_t>>& partners)
{
    QString sql;
    std::set<size_t> placed;
    // Places the first source of the wanted kind whose partners and arguments are all placed, and
    // tells whether there was one. A LEFT JOIN also needs something on its left. Looking up
    // partners adds an empty set for a table without any, which is why the map is not const.
    const auto placeNext = [&](bool outer) {
        for (size_t index = 0; index < level.sources.size(); ++index) {
            const Source& source = level.sources[index];
            if (placed.contains(index) || on.contains(index) != outer || (outer && placed.empty()) ||
                !std::ranges::includes(placed, partners[index]) || !std::ranges::includes(placed, source.arguments))
                continue;
            sql += outer ? " LEFT JOIN " + source.sql + " ON " + on.at(index).join(" AND ")
                         : (placed.empty() ? "" : ", ") + source.sql;
            return placed.insert(index).second;
        }
        return false;
    };
    // Full joins go first, but one may still follow a LEFT JOIN, as a table function fed by an
    // outer-joined table. For FROM C, B, A WHERE A.X = B.X(+) AND B.Y = C.Y(+), the order is A, B,
    // C. When neither kind can be placed, the tables wait for each other.
    while (placed.size() < level.sources.size())
        if (!placeNext(false) && !placeNext(true))
            Fail(1416, "two tables cannot be outer-joined to each other");
    return sql;
}

Translator::Source Translator::SourceOf(const From& from, Level& level)
{
    line = from.line;
    // A derived table is given level.outer, so it cannot see its neighbours in the FROM clause. A
    // table function is given level itself, because its arguments may name them.
    Source source = from.query      ? DerivedSource({.query = from.query}, level.outer)
                    : from.function ? PipedSource(*from.function, level)
                                    : NamedSource(from.table, from.link);
    // An alias replaces the name altogether: after EMP E, neither EMP.X nor an owner in front of
    // it matches.
    if (!from.alias.isEmpty()) {
        source.owner.clear();
        source.name = from.alias;
    }
    ++tables;
    source.alias = NewAlias('t');
    source.sql += ' ' + source.alias;
    return source;
}

Translator::Source Translator::NamedSource(const Name& name, const QString& link)
{
    if (!link.isEmpty())
        return LinkedSource(name, link);
    // WITH queries hide catalog objects, but only for a name without an owner.
    for (const With* entry = with; entry && name.size() == 1; entry = entry->previous)
        if (entry->item.name == name[0]) {
            // While the query is translated, it can reach only those defined before it, so it
            // never finds itself.
            const QScopedValueRollback reach(with, entry->previous);
            return DerivedSource(entry->item, nullptr);
        }

    const ObjectPtr object = catalog.Find(name, schema, {ObjectKind::Table, ObjectKind::View});
    if (!object)
        Fail(942, "table or view does not exist: " + name.join('.'));
    Source source = object->kind == ObjectKind::View
                        ? ViewSource(*object)
                        : Source{.kind = Source::Table,
                                 .sql = catalog.StorageOf(*object),
                                 .columns = {object->table.columns.begin(), object->table.columns.end()}};
    source.owner = object->owner;
    source.name = name.last();
    return source;
}

// A table of another database file with the same schema, attached under the link's name.
Translator::Source Translator::LinkedSource(const Name& name, const QString& link)
{
    const ObjectPtr object = catalog.Find(name, schema, {ObjectKind::Table});
    if (!object || object->table.temporary)
        Fail(942, "table or view does not exist: " + name.join('.') + '@' + link);
    // The same upper-case form goes into the list and the SQL, so two spellings of a link share
    // one attachment.
    if (!plan.links.contains(link.toUpper()))
        plan.links << link.toUpper();
    Source source{.kind = Source::Table,
                  .sql = Quoted(link.toUpper()) + '.' + Quoted(object->FullName()),
                  .columns = {object->table.columns.begin(), object->table.columns.end()}};
    source.owner = object->owner;
    source.name = name.last();
    return source;
}

Translator::Source Translator::DerivedSource(const NamedQuery& named, Level* outer)
{
    Relation relation = QueryOf(*named.query, outer);
    if (!named.columns.isEmpty() && static_cast<size_t>(named.columns.size()) != relation.columns.size())
        Fail(1730, "invalid number of column names specified");
    // In SQL the columns stay c0, c1 and so on, so new names matter only to FindColumn(). The size
    // check above keeps the index in range.
    for (qsizetype i = 0; i < named.columns.size(); ++i)
        relation.columns[i].name = named.columns[i];
    // SQLite merges such a query into the one around it unless it has an OFFSET, and cannot join more than 64 tables.
    if (tables > MostMergedTables)
        relation.sql = "SELECT * FROM " + Hoisted(relation) + " LIMIT -1 OFFSET 0";
    return {.name = named.name, .sql = Hoisted(relation), .columns = relation.columns};
}

Translator::Source Translator::ViewSource(const Object& view)
{
    if (viewDepth == DeepestView)
        Fail(1731, "circular view definition encountered");
    // A view resolves names in its owner's schema and sees no WITH query of its user. The greater
    // depth also tells Reference() that it is in a view.
    const QScopedValueRollback owner(schema, view.owner);
    const QScopedValueRollback<const With*> reach(with, nullptr);
    const QScopedValueRollback depth(viewDepth, viewDepth + 1);
    const QScopedValueRollback place(line);
    try {
        return DerivedSource(view.view, nullptr);
    } catch (const EDatabaseError& error) {
        // The rollbacks lie outside the try block, so line still holds the place of the error
        // here. Nested views each add theirs, from the innermost out.
        throw EDatabaseError(error.Message() + QString(" (line %1) in view ").arg(line) + view.FullName(),
                             error.Code());
    }
}

Translator::Source Translator::PipedSource(const Expr& call, Level& level)
{
    const Callee callee = call.name.isEmpty() ? Callee() : FindCallee(call);
    if (callee.row.empty())
        Fail(22905, "cannot access rows from a non-nested table item: the function must be PIPELINED");
    // Cleared so that after CallBack() the set holds just the sources named in the arguments,
    // which OuterJoins() must place before this one.
    level.used.clear();
    const QString sql = "json_each(" + CallBack(call, callee, level) + ')';
    return {.kind = Source::Piped, .sql = sql, .columns = callee.row, .arguments = level.used};
}

bool Translator::Answers(const Source& source, const Name& qualifier)
{
    return qualifier.isEmpty() || (qualifier.last() == source.name &&
                                   (qualifier.size() == 1 || (qualifier.size() == 2 && qualifier[0] == source.owner)));
}

std::optional<Translator::Sql> Translator::FindColumn(const Expr& reference, Level& level)
{
    const QString& name = reference.name.last();
    const Name qualifier = reference.name.first(reference.name.size() - 1);
    std::optional<size_t> source, column;
    // A second match raises, even within the same source, as when a derived query has two columns
    // of one name.
    const auto take = [&](size_t index, std::optional<size_t> position) {
        if (source)
            Fail(918, "column ambiguously defined: " + reference.name.join('.'));
        source = index;
        column = position;
    };
    for (size_t index = 0; index < level.sources.size(); ++index) {
        const Source& candidate = level.sources[index];
        if (!Answers(candidate, qualifier))
            continue;
        // Only a stored table has a ROWID, so views and derived tables do not make the name
        // ambiguous.
        if (candidate.kind == Source::Table && name == "ROWID")
            take(index, std::nullopt);
        for (size_t position = 0; position < candidate.columns.size(); ++position)
            if (candidate.columns[position].name == name)
                take(index, position);
    }
    if (!source)
        return std::nullopt;
    (reference.optional ? level.optional : level.used).insert(*source);
    return UseColumn(level, *source, column);
}

// No column stands for the ROWID.
Translator::Sql Translator::UseColumn(Level& level, size_t index, std::optional<size_t> position)
{
    const Source& source = level.sources[index];
    const Column column = position ? source.columns[*position] : Column{"ROWID", {Type::Number}};
    QString text = !position                      ? source.alias + '.' + RowId
                   : source.kind == Source::Table ? source.alias + '.' + Quoted(column.name)
                   : source.kind == Source::Piped ? QString("cell(%1.value, %2)").arg(source.alias).arg(*position)
                                                  : source.alias + ".c" + QString::number(*position);
    // Outside the numbering query a column is known by its place in exported, so the list may only
    // grow at its end. The second distinct column becomes c1, and naming it again gives c1 again.
    if (!level.numbered.isEmpty()) {
        if (!level.exported.contains(text))
            level.exported << text;
        text = level.numbered + ".c" + QString::number(level.exported.indexOf(text));
    }
    if (!level.groupRows.isEmpty() && !level.overGroups)
        Fail(937, "not a single-group group function: " + column.name);
    // The text is compared in its final form, after any renaming for ROWNUM, so groups must hold
    // that form too.
    if (!level.inAggregate && !level.groups.contains(text))
        level.ungrouped << column.name;
    return {text, column.type};
}

} // namespace db
