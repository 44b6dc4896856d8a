/*
 * Reads queries and the statements that change data. Apart from the insert of a record, a change
 * becomes a query too: it selects the ROWID of each row to change and then the new values, or for
 * an insert the values alone. Assignments and InsertedValues fill a Select, which their caller
 * completes and wraps with QueryOf. Conditions and values come from the expression methods, which
 * call back here for sub-queries.
 */
#include "host/database/syntax/Parser.h"

namespace db {
namespace {

QueryPtr QueryOf(Select select)
{
    return std::make_shared<const Query>(Query{.selects = {std::move(select)}});
}

} // namespace

// INTO is accepted in the first select alone, as the later ones get a null pointer. The selects
// form a flat list in the order written, each with the operation that joins it to those before.
QueryPtr Parser::QueryExpression(Exprs* into)
{
    Query query;
    if (Accept("WITH"))
        query.with = List(&Parser::WithItem);
    query.selects.push_back(SelectTerm(into));
    while (AtAny({"UNION", "INTERSECT", "MINUS"})) {
        // UNION ALL is tried first, because Take would remove UNION alone.
        const QString operation = Accept("UNION ALL") ? "UNION ALL" : Take().text;
        query.selects.push_back(SelectTerm(nullptr));
        query.selects.back().setOperation = operation;
    }
    ReadQueryEnd(query);
    return std::make_shared<const Query>(std::move(query));
}

void Parser::ReadQueryEnd(Query& query)
{
    if (Accept("ORDER BY"))
        query.order = List(&Parser::SortItem);
    if (Accept("OFFSET")) {
        query.offset = Sum();
        AcceptAny({"ROWS", "ROW"});
    }
    if (AcceptAny({"FETCH FIRST", "FETCH NEXT"})) {
        // FETCH FIRST ROW ONLY gives no number and means 1.
        query.fetch = AtAny({"ROW", "ROWS"}) ? Constant(1) : Sum();
        AcceptAny({"ROWS", "ROW"});
        Expect("ONLY");
    }
    if (Accept("FOR UPDATE")) {
        query.forUpdate = true;
        if (Accept("OF"))
            List(&Parser::ColumnName);
        query.noWait = Accept("NOWAIT");
        if (Accept("WAIT"))
            Integer();
    }
}

QueryPtr Parser::QueryInParentheses()
{
    Expect("(", 906);
    QueryPtr query = QueryExpression();
    CloseParenthesis();
    return query;
}

QueryPtr Parser::Subquery()
{
    QueryPtr query = QueryInParentheses();
    // ORDER BY is allowed here only with FETCH, where it decides which rows remain. FROM and WITH
    // call QueryInParentheses directly, so this rule does not bind them.
    if (!query->order.empty() && !query->fetch)
        Refuse(907, "missing right parenthesis: a sub-query in an expression takes no ORDER BY");
    return query;
}

NamedQuery Parser::WithItem()
{
    NamedQuery item{Identifier()};
    if (At("("))
        item.columns = NamesInParentheses();
    Expect("AS");
    item.query = QueryInParentheses();
    return item;
}

Select Parser::SelectTerm(Exprs* into)
{
    if (At("("))
        return {.nested = QueryInParentheses()};

    Select select;
    Expect("SELECT", 928);
    select.distinct = !Accept("ALL") && AcceptAny({"DISTINCT", "UNIQUE"});
    select.items = Accept("*") ? std::vector<SelectItem>(1) : List(&Parser::Item);
    if (into && Accept("INTO"))
        *into = List(&Parser::Named);
    if (!Accept("FROM"))
        Refuse(923, "FROM keyword not found where expected");
    select.from = FromList();
    select.where = WhereClause();
    if (AtAny({"CONNECT BY", "START WITH"}))
        Refuse(3001, "unimplemented feature: CONNECT BY");
    // HAVING may stand before GROUP BY or after it; the later test runs only if this one found
    // none.
    if (Accept("HAVING"))
        select.having = Expression();
    if (Accept("GROUP BY"))
        select.groupBy = List(&Parser::Sum);
    if (!select.having && Accept("HAVING"))
        select.having = Expression();
    // GROUP BY (a, b) arrives as one tuple and is spread into a and b. The copy is needed: the
    // operands belong to the node that groupBy[0] holds, and assigning them directly could free
    // that node while it is being read.
    if (select.groupBy.size() == 1 && select.groupBy[0]->kind == Expr::Tuple)
        select.groupBy = Exprs(select.groupBy[0]->operands);
    return select;
}

SelectItem Parser::Item()
{
    const size_t start = Position();
    if (AtIdentifier()) {
        // Looks for t.* first. If the star is not there the cursor goes back, since the name may
        // begin a longer expression such as t.a + 1.
        const Name table = DottedName();
        if (Accept(". *"))
            return {.starOf = table};
        Return(start);
    }

    SelectItem item{Sum()};
    // Without an alias an item is called after its column, t.a giving A, or after its text, a + 1
    // giving A+1.
    if (Accept("AS") || AtIdentifier())
        item.name = Identifier(923);
    else
        item.name = item.value->kind == Expr::Reference ? item.value->name.last() : CaptionSince(start);
    return item;
}

std::vector<From> Parser::FromList()
{
    std::vector<From> list;
    do {
        list.push_back(TableReference());
        // Each entry carries its join to those before it: in a JOIN b ON ..., c only b has one.
        for (QString join; !(join = JoinKind()).isEmpty();) {
            list.push_back(TableReference());
            list.back().join = join;
            if (join != "CROSS JOIN") {
                Expect("ON");
                list.back().on = Expression();
            }
        }
    } while (Accept(","));
    return list;
}

QString Parser::JoinKind()
{
    if (AcceptAny({"JOIN", "INNER JOIN"}))
        return "JOIN";
    if (!AtAny({"LEFT", "RIGHT", "FULL", "CROSS"}))
        return {};
    const QString side = Take().text;
    Accept("OUTER");
    Expect("JOIN");
    return side + " JOIN";
}

From Parser::TableReference()
{
    From from{.line = Peek().line};
    size_t parentheses = 0;
    // The first word behind all the opening parentheses decides: SELECT or WITH means a query,
    // anything else a join in parentheses. Past the end Peek gives a token with an empty key,
    // which stops the count.
    while (Peek(parentheses).key == "(")
        ++parentheses;

    if (parentheses > 0 && (Peek(parentheses).key == "SELECT" || Peek(parentheses).key == "WITH")) {
        from.query = QueryInParentheses();
    } else if (Accept("(")) {
        from.group = FromList();
        CloseParenthesis();
        return from;
    } else if (Accept("TABLE (")) {
        from.function = Primary();
        CloseParenthesis();
    } else if (AtIdentifier()) {
        from.table = DottedName();
        if (Accept("@"))
            from.link = Identifier();
    } else {
        Refuse(903, "invalid table name");
    }

    if (At("AS"))
        Refuse(933, "SQL command not properly ended: a table alias takes no AS");
    // These words are not reserved, so without the list the LEFT of a LEFT JOIN b would become the
    // alias of a.
    if (AtIdentifier() &&
        !AtAny({"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "USING", "FETCH", "OFFSET", "RETURNING", "RETURN"}))
        from.alias = Identifier();
    return from;
}

ExprPtr Parser::WhereClause()
{
    return Accept("WHERE") ? Expression() : nullptr;
}

SelectItem Parser::RowIdOf(const From& table) const
{
    if (table.table.isEmpty())
        Refuse(1732, "data manipulation operation not legal on this view");
    return {
        Make({.kind = Expr::Reference, .name = {table.alias.isEmpty() ? table.table.last() : table.alias, "ROWID"}})};
}

Change Parser::InsertedValues(const Name& table, Select& select)
{
    Change change{Action::Insert, table};
    if (At("(") && !AtAny({"( SELECT", "( WITH"}))
        change.columns = NamesInParentheses();
    // Only a list of values goes into the select, for the caller to wrap. A record or a query is
    // put into the change itself and leaves select.items empty, which is what Insert tests.
    if (Accept("VALUES (")) {
        for (const ExprPtr& value : List(&Parser::Sum))
            select.items.push_back({value});
        Expect(")", 917);
    } else if (Accept("VALUES")) {
        change.record = Named();
    } else {
        change.rows = QueryExpression();
    }
    return change;
}

Change Parser::Assignments(const From& target, Select& select)
{
    Change change{Action::Update, target.table};
    // The ROWID comes first, so the value for columns[i] is items[i + 1].
    select.items = {RowIdOf(target)};
    Expect("SET", 971);
    do {
        const bool several = At("(");
        const QStringList columns = several ? NamesInParentheses() : QStringList{ColumnName()};
        change.columns << columns;
        Expect("=", 927);
        if (several) {
            // (a, b) = (SELECT ...) gives two nodes, with column 0 and column 1, that share one
            // query. Make receives a copy each time, so value can serve as the counter.
            Expr value{.kind = Expr::Subquery, .query = Subquery(), .columns = static_cast<size_t>(columns.size())};
            for (; value.column < value.columns; ++value.column)
                select.items.push_back({Make(value)});
        } else {
            select.items.push_back({Sum()});
        }
    } while (Accept(","));
    return change;
}

Modify Parser::WithReturning(Change change)
{
    Modify modify{{std::move(change)}};
    if (AcceptAny({"RETURNING", "RETURN"})) {
        modify.returning = List(&Parser::Sum);
        Expect("INTO", 925);
        modify.into = List(&Parser::Named);
    }
    return modify;
}

Modify Parser::Insert()
{
    Expect("INTO", 925);
    Select values;
    Change change = InsertedValues(TableReference().table, values);
    if (!values.items.empty())
        change.rows = QueryOf(std::move(values));
    return WithReturning(std::move(change));
}

Modify Parser::Update()
{
    Select select{.from = {TableReference()}};
    // The target is a reference into select.from, so Assignments may add items to the select but
    // must leave its tables alone.
    Change change = Assignments(select.from[0], select);
    select.where = WhereClause();
    change.rows = QueryOf(std::move(select));
    return WithReturning(std::move(change));
}

Modify Parser::Delete()
{
    Accept("FROM");
    const From table = TableReference();
    // DELETE t WHERE a = 1 becomes SELECT t.ROWID FROM t WHERE a = 1.
    const QueryPtr rows = QueryOf({.items = {RowIdOf(table)}, .from = {table}, .where = WhereClause()});
    return WithReturning({.action = Action::Delete, .table = table.table, .rows = rows});
}

Modify Parser::Merge()
{
    Expect("INTO", 925);
    const From target = TableReference();
    Expect("USING");
    const From source = TableReference();
    Expect("ON (", 969);
    const ExprPtr on = Expression();
    CloseParenthesis();

    Modify merge;
    do {
        Select select{.from = {source}};
        // An update reads source and target together, limited to the pairs that meet the ON
        // condition and then by its own WHERE.
        if (Accept("WHEN MATCHED THEN UPDATE")) {
            merge.changes.push_back(Assignments(target, select));
            select.from.push_back(target);
            select.where = Both(on, WhereClause());
        } else {
            Expect("WHEN NOT MATCHED THEN INSERT");
            merge.changes.push_back(InsertedValues(target.table, select));
            // An insert reads the source rows for which no target row meets the ON condition, so
            // this query stands under NOT EXISTS.
            const QueryPtr matches = QueryOf({.items = {RowIdOf(target)}, .from = {target}, .where = on});
            select.where = Both(Negated(Make({.kind = Expr::Exists, .query = matches})), WhereClause());
        }
        merge.changes.back().rows = QueryOf(std::move(select));
    } while (At("WHEN"));
    return merge;
}

} // namespace db
