/*
 * Reads expressions by recursive descent and builds their trees. Control runs from the loosest
 * binding to the tightest: Expression, Conjunction, Negation, Predicate, Sum, Product, Signed,
 * Primary. All levels move the same token cursor, and each leaves the tokens it does not know to
 * its caller. Nodes are constant and shared, so one operand may stand in two places of a tree.
 */
#include "host/database/syntax/Parser.h"

#include "host/database/values/Masks.h"

namespace db {

ExprPtr Parser::Make(Expr expr) const
{
    // The tokens of the expression are taken by now, so Peek gives the line of what follows it. A
    // node that must carry its first line sets it beforehand, as Named does.
    if (expr.line == 0)
        expr.line = Peek().line;
    return std::make_shared<const Expr>(std::move(expr));
}

ExprPtr Parser::Constant(Variant value) const
{
    return Make({.kind = Expr::Literal, .value = std::move(value)});
}

ExprPtr Parser::CallOf(const QString& function, Exprs arguments) const
{
    const QStringList positional(static_cast<qsizetype>(arguments.size()));
    return Make(
        {.kind = Expr::Call, .operands = std::move(arguments), .name = {function}, .argumentNames = positional});
}

ExprPtr Parser::Both(ExprPtr first, ExprPtr second) const
{
    return second ? Make({Expr::And, {first, second}}) : first;
}

ExprPtr Parser::Negated(ExprPtr condition, bool negate) const
{
    return negate ? Make({Expr::Not, {condition}}) : condition;
}

ExprPtr Parser::Compared(ExprPtr left, const QString& op, ExprPtr right) const
{
    return Make({Expr::Comparison, {left, right}, op});
}

ExprPtr Parser::Expression()
{
    ExprPtr left = Conjunction();
    while (Accept("OR"))
        left = Make({Expr::Or, {left, Conjunction()}});
    return left;
}

ExprPtr Parser::Conjunction()
{
    ExprPtr left = Negation();
    while (Accept("AND"))
        left = Both(left, Negation());
    return left;
}

ExprPtr Parser::Negation()
{
    if (Accept("NOT"))
        return Negated(Negation());
    if (Accept("EXISTS"))
        return Make({.kind = Expr::Exists, .query = Subquery()});
    return Predicate();
}

ExprPtr Parser::Predicate()
{
    ExprPtr left = Sum();
    if (At(",") || At(")"))
        return left;
    if (AtAny({"=", "<>", "!=", "^=", "<", "<=", ">", ">="}))
        return Comparison(left);
    if (Accept("IS NULL"))
        return Make({Expr::IsNull, {left}});
    if (Accept("IS NOT NULL"))
        return Negated(Make({Expr::IsNull, {left}}));

    // Both words are tested but only NOT is taken, which leaves IN, LIKE or BETWEEN for the tests
    // below. A NOT before anything else stays for the caller.
    const bool negate = AtAny({"NOT IN", "NOT LIKE", "NOT BETWEEN"}) && Accept("NOT");
    if (Accept("IN"))
        return Negated(Membership(left), negate);
    if (Accept("LIKE")) {
        Exprs operands{left, Sum()};
        if (Accept("ESCAPE"))
            operands.push_back(Sum());
        return Negated(CallOf("LIKE", operands), negate);
    }
    if (Accept("BETWEEN")) {
        // x BETWEEN 1 AND 5 becomes x >= 1 AND x <= 5, with the same node for x in both. The
        // bounds are read with Sum, which stops at AND; Expression would take that AND as its own.
        const ExprPtr lower = Compared(left, ">=", Sum());
        Expect("AND");
        return Negated(Both(lower, Compared(left, "<=", Sum())), negate);
    }
    return left;
}

ExprPtr Parser::Comparison(ExprPtr left)
{
    QString op = Take().text;
    // The table of opposites below knows only <>, and a spelling without an entry would give an
    // empty operator.
    if (op == "!=" || op == "^=")
        op = "<>";
    if ((op == "<" || op == ">") && Accept("="))
        op += '=';
    if (!AtAny({"ANY (", "SOME (", "ALL ("}))
        return left->kind == Expr::Tuple && op == "=" ? Membership(left) : Compared(left, op, Sum());

    // "> ALL" is "not <= ANY".
    static const QHash<QString, QString> opposite{{"=", "<>"}, {"<>", "="}, {"<", ">="},
                                                  {">=", "<"}, {">", "<="}, {"<=", ">"}};
    // Take removes just the word, so Membership or Subquery still finds the parenthesis. x > ALL
    // (...) becomes a negated Any with <=, and x <> ALL (...) a negated In.
    const bool all = Take().text == "ALL";
    if (all)
        op = opposite[op];
    return Negated(op == "=" ? Membership(left)
                             : Make({.kind = Expr::Any, .operands = {left}, .op = op, .query = Subquery()}),
                   all);
}

ExprPtr Parser::Membership(ExprPtr left)
{
    const bool bare = !At("(");
    const ExprPtr right = Sum();
    if (right->kind == Expr::Subquery)
        return Make({.kind = Expr::In, .operands = {left}, .query = right->query});

    // Tells a list of candidates from a single candidate that is a tuple. In x IN (1, 2) the right
    // side is a list, and so it is in (a, b) IN ((1, 2), (3, 4)), where its first item is a tuple.
    // In (a, b) IN ((1, 2)) Parenthesized has dropped the outer pair, so (1, 2) is the one
    // candidate.
    const bool several =
        !bare && right->kind == Expr::Tuple && (left->kind != Expr::Tuple || right->operands[0]->kind == Expr::Tuple);
    Exprs operands = several ? right->operands : Exprs{right};
    // Counted before the left side is put in front: 1000 candidates pass, 1001 are refused.
    if (operands.size() > 1000)
        Refuse(1795, "maximum number of expressions in a list is 1000");
    operands.insert(operands.begin(), left);
    return Make({Expr::In, operands});
}

ExprPtr Parser::Sum()
{
    ExprPtr left = Product();
    while (At("+") || At("-") || At("||")) {
        const QString op = Take().text;
        const Exprs operands{left, Product()};
        // || ranks with + and - but becomes a call. Grouping is to the left: a - b - c is (a - b)
        // - c.
        left = op == "||" ? CallOf(op, operands) : Make({Expr::Arithmetic, operands, op});
    }
    return left;
}

ExprPtr Parser::Product()
{
    ExprPtr left = Signed();
    while (At("*") || At("/")) {
        const QString op = Take().text;
        left = Make({Expr::Arithmetic, {left, Signed()}, op});
    }
    return left;
}

ExprPtr Parser::Signed()
{
    if (Accept("+"))
        return Signed();
    if (!Accept("-"))
        return Primary();
    const ExprPtr operand = Signed();
    // A minus before a number is folded, so -5 is one literal; -x becomes x * -1.
    return operand->value.IsNumber() ? Constant(Calculate(operand->value, '*', -1))
                                     : Make({Expr::Arithmetic, {operand, Constant(-1)}, "*"});
}

ExprPtr Parser::Primary()
{
    if (Peek().kind == Token::Number)
        return Constant(ToNumber(QString(Take().text).replace('.', ',')));
    if (Peek().kind == Token::String)
        return Make({.kind = Expr::Literal, .value = TextValue(Take().text), .type = {Type::Text}});
    if (At("("))
        return Parenthesized();
    // Must come before the test for names: CASE, CAST, TRIM and EXTRACT are not reserved and would
    // pass as identifiers.
    if (const ExprPtr special = SpecialForm())
        return special;
    if (!AtIdentifier() && Peek().kind != Token::Bind && !AtAny({"SYSDATE", "USER", "UID", "ROWNUM", "ROWID"}))
        Refuse(936, "missing expression");
    return Named();
}

ExprPtr Parser::Parenthesized()
{
    if (AtAny({"( SELECT", "( WITH"}))
        return Make({.kind = Expr::Subquery, .query = Subquery()});

    const size_t start = Position();
    Expect("(");
    const Exprs items = List(&Parser::Expression);
    // The first item was only the first part of a set operation, as in ((SELECT ...) UNION (SELECT
    // ...)). The cursor goes back to the opening parenthesis and the whole is read again as a
    // query. Named lists a bind variable once, so the second reading adds none.
    if (items[0]->kind == Expr::Subquery && AtAny({"UNION", "MINUS", "INTERSECT"})) {
        Return(start);
        return Make({.kind = Expr::Subquery, .query = Subquery()});
    }
    CloseParenthesis();
    // (a) is a itself and leaves no node, while (a, b) is a tuple. Membership relies on this.
    return items.size() == 1 ? items[0] : Make({Expr::Tuple, items});
}

ExprPtr Parser::CaseCondition(const ExprPtr& subject)
{
    // After CASE x, each WHEN holds a value, and WHEN 1 tests x = 1. Without a subject it holds a
    // full condition.
    const ExprPtr condition = subject ? Compared(subject, "=", Sum()) : Expression();
    Expect("THEN");
    return condition;
}

ExprPtr Parser::CaseExpression()
{
    const ExprPtr subject = At("WHEN") ? nullptr : Sum();
    Exprs operands;
    Expect("WHEN");
    do {
        operands.push_back(CaseCondition(subject));
        operands.push_back(Expression());
    } while (Accept("WHEN"));
    // A missing ELSE is filled in as NULL, so the number of operands is odd: CASE WHEN a THEN 1
    // END gives a, 1, NULL.
    operands.push_back(Accept("ELSE") ? Expression() : Constant({}));
    Expect("END");
    return Make({Expr::Case, operands});
}

// Returns null, with no token taken, when no special form begins here, and Primary goes on to
// names.
ExprPtr Parser::SpecialForm()
{
    if (Accept("NULL"))
        return Constant({});
    if (Accept("CASE"))
        return CaseExpression();
    if (Accept("TRIM ("))
        return TrimForm();
    // The string is looked for first, because TIMESTAMP without one may be a plain name and must
    // stay untaken.
    if (Peek(1).kind == Token::String && AcceptAny({"DATE", "TIMESTAMP"}))
        return Constant(DateValue(ParseDate(Take().text, "YYYY-MM-DD HH24:MI:SS")));
    if (Accept("CAST (")) {
        const ExprPtr operand = Expression();
        Expect("AS");
        const TypeName type = TypeReference();
        CloseParenthesis();
        return type.kind == TypeName::BuiltIn ? Make({.kind = Expr::Cast, .operands = {operand}, .type = type.builtIn})
                                              : operand;
    }
    if (Accept("EXTRACT (")) {
        static const QHash<QString, QString> masks{{"YEAR", "YYYY"}, {"MONTH", "MM"},  {"DAY", "DD"},
                                                   {"HOUR", "HH24"}, {"MINUTE", "MI"}, {"SECOND", "SS"}};
        const QString mask = masks.value(Take().text);
        if (mask.isEmpty() || !Accept("FROM"))
            Refuse(30076, "invalid extract field");
        // EXTRACT(MONTH FROM d) becomes TO_NUMBER(TO_CHAR(d, 'MM')).
        const ExprPtr text = CallOf("TO_CHAR", {Expression(), Constant(mask)});
        CloseParenthesis();
        return CallOf("TO_NUMBER", {text});
    }
    return nullptr;
}

ExprPtr Parser::TrimForm()
{
    const char* function = Accept("LEADING") ? "LTRIM" : Accept("TRAILING") ? "RTRIM" : "TRIM";
    Accept("BOTH");
    Exprs operands;
    if (!At("FROM"))
        operands.push_back(Sum());
    // The text to trim is written last but is the first argument: TRIM(LEADING '0' FROM x) becomes
    // LTRIM(x, '0').
    if (Accept("FROM"))
        operands.insert(operands.begin(), Sum());
    CloseParenthesis();
    return CallOf(function, operands);
}

ExprPtr Parser::Named()
{
    Expr expr{.kind = Expr::Reference, .line = Peek().line};
    expr.name = DottedName();
    QString& first = expr.name[0];
    // A trigger's condition names NEW and OLD without a colon. It is added before the bind list is
    // updated, so both spellings end up as the same entry.
    if (inTriggerCondition && (first == "NEW" || first == "OLD"))
        first.prepend(':');
    if (first.startsWith(':') && !binds.contains(first))
        binds << first;

    // Tested before the plain parenthesis, which would read the + as the start of an argument.
    if (Accept("( + )")) {
        expr.optional = true;
    } else if (Accept("%")) {
        expr.kind = Expr::Attribute;
        expr.op = Identifier();
    } else if (Accept("(")) {
        expr.kind = Expr::Call;
        ReadArguments(expr);
        ReadGrouping(expr.grouping);
    }
    return Make(std::move(expr));
}

void Parser::ReadArguments(Expr& call)
{
    if (Accept(")"))
        return;
    if (call.name[0] == "COUNT" && Accept("* )")) {
        call.operands = {Constant(1)};
        call.argumentNames = {QString()};
        return;
    }
    call.grouping.distinct = AcceptAny({"DISTINCT", "UNIQUE"});
    Accept("ALL");
    do {
        QString name;
        if (Peek(1).key == "=>") {
            name = Identifier();
            Take();
        }
        call.argumentNames << name;
        call.operands.push_back(Expression());
    } while (Accept(","));
    CloseParenthesis();
}

void Parser::ReadGrouping(Grouping& grouping)
{
    if (Accept("KEEP ( DENSE_RANK")) {
        grouping.keep = Accept("FIRST") ? "FIRST" : (Expect("LAST"), "LAST");
    }
    // KEEP has already taken its opening parenthesis and WITHIN GROUP takes it here, so the one
    // closing below fits both.
    if (!grouping.keep.isEmpty() || Accept("WITHIN GROUP (")) {
        Expect("ORDER BY");
        grouping.within = List(&Parser::SortItem);
        CloseParenthesis();
    }
    if (Accept("OVER ("))
        grouping.over = WindowClause();
}

Window Parser::WindowClause()
{
    Window window;
    if (Accept("PARTITION BY"))
        window.partition = List(&Parser::Sum);
    if (Accept("ORDER BY"))
        window.order = List(&Parser::SortItem);
    // The frame stays text, with a blank before each word. The first token that is neither a
    // number nor one of these words ends it, and must be the closing parenthesis.
    while (Peek().kind == Token::Number ||
           AtAny({"ROWS", "RANGE", "BETWEEN", "AND", "UNBOUNDED", "PRECEDING", "FOLLOWING", "CURRENT", "ROW"}))
        window.frame += ' ' + Take().text;
    CloseParenthesis();
    return window;
}

SortKey Parser::SortItem()
{
    SortKey key{Sum()};
    key.descending = !Accept("ASC") && Accept("DESC");
    // By default nulls come first in a descending order and last in an ascending one. NULLS LAST
    // is tried before key.descending is looked at, or it would stay untaken after an ascending
    // key.
    key.nullsFirst = Accept("NULLS FIRST") || (!Accept("NULLS LAST") && key.descending);
    return key;
}

Name Parser::DottedName()
{
    Name name{Take().text};
    // The dot is taken only with a name behind it, which leaves the end of t.* for Item. The first
    // token is taken unchecked.
    while (At(".") && (Peek(1).kind == Token::Word || Peek(1).kind == Token::Quoted)) {
        Take();
        name << Take().text;
    }
    return name;
}

// The table's name may stand before it.
QString Parser::ColumnName()
{
    if (!AtIdentifier())
        Refuse(1747, "invalid column name");
    return DottedName().last();
}

QStringList Parser::NamesInParentheses()
{
    Expect("(", 906);
    const auto names = List(&Parser::ColumnName);
    CloseParenthesis();
    return {names.begin(), names.end()};
}

} // namespace db
