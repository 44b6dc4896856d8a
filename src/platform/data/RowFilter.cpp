/*
 * Turns a filter text into a tree of nested function objects that can be run against a data set's
 * current row. The parser cuts the text into tokens, then consumes them from the front by
 * recursive descent: OR calls AND, AND calls a term, and a term calls a value or starts again
 * inside brackets. Each level returns a closure over the closures below it, so the text is parsed
 * once and RowFilter keeps only the outermost test. Field values are fetched each time the test
 * runs.
 */
#include "platform/data/RowFilter.h"

#include "platform/data/DataSet.h"

#include <QRegularExpression>

namespace {

using Test = std::function<bool(const TDataSet&)>;
using Operand = std::function<Variant(const TDataSet&)>;

// The flags say whether the operator holds when the left side is less than, equal to or greater
// than the right.
struct Comparison {
    const char* symbol;
    bool less, equal, greater;
};

constexpr Comparison Comparisons[] = {
    {"=", false, true, false}, {"<>", true, false, true}, {"<", true, false, false},
    {"<=", true, true, false}, {">", false, false, true}, {">=", false, true, true},
};

bool Holds(const Comparison& comparison, const Variant& left, const Variant& right)
{
    // True for "=" and "<>" alone, whose outer flags agree; the ordering operators have one of
    // each.
    const bool equality = comparison.less == comparison.greater;
    // Null equals Null and differs from any value, so X <> 'A' accepts a row where X is Null,
    // unlike in SQL. An ordering against Null is false.
    if (left.IsNull() || right.IsNull())
        return equality && (left.IsNull() == right.IsNull()) == comparison.equal;
    // X = 'AB*' accepts "ABC", and X <> 'AB*' rejects it.
    if (equality && right.Type() == Variant::Kind::String && right.AsString().endsWith('*'))
        return left.AsString().startsWith(right.AsString().chopped(1)) == comparison.equal;
    const int sign = Compare(left, right);
    return sign < 0 ? comparison.less : sign > 0 ? comparison.greater : comparison.equal;
}

class Parser {
public:
    explicit Parser(const QString& condition) : condition(condition)
    {
        // The order of the alternatives matters: quoted and bracketed texts come first, so that
        // words and signs inside them are not split, and "<=" is tried before a single sign. The
        // Unicode option lets \w match accented letters in field names.
        static const QRegularExpression token(R"('(?:[^']|'')*'|\[[^\]]*\]|-?\d+(?:[.,]\d+)?|[\w#$]+|<[>=]|>=|\S)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& match : token.globalMatch(condition))
            tokens << match.captured();
    }

    Test Whole()
    {
        Test test = Alternatives();
        // A leftover token, as in "A = 1 B", makes the whole text invalid instead of being
        // ignored.
        Expect(tokens.isEmpty());
        return test;
    }

private:
    void Expect(bool met) const
    {
        if (!met)
            throw EDatabaseError("Filtro inválido: " + condition);
    }

    bool Take(const char* word)
    {
        // Quoted texts keep their quotes as tokens, so 'AND' is not mistaken for the keyword.
        if (tokens.isEmpty() || !SameName(tokens.first(), word))
            return false;
        tokens.removeFirst();
        return true;
    }

    // OR binds loosest: "A = 1 OR B = 2 AND C = 3" reads as A = 1 OR (B = 2 AND C = 3).
    Test Alternatives()
    {
        Test test = Conjunction();
        while (Take("OR"))
            test = [a = test, b = Conjunction()](const TDataSet& row) { return a(row) || b(row); };
        return test;
    }

    Test Conjunction()
    {
        Test test = Term();
        while (Take("AND"))
            test = [a = test, b = Term()](const TDataSet& row) { return a(row) && b(row); };
        return test;
    }

    Test Term()
    {
        // NOT covers just the next term, so "NOT A = 1 AND B = 2" negates only the first
        // comparison.
        if (Take("NOT"))
            return std::not_fn(Term());
        if (Take("(")) {
            Test test = Alternatives();
            Expect(Take(")"));
            return test;
        }
        const Operand left = Value();
        if (Take("IS")) {
            const bool wantsNull = !Take("NOT");
            Expect(Take("NULL"));
            return [=](const TDataSet& row) { return left(row).IsNull() == wantsNull; };
        }
        for (const Comparison& comparison : Comparisons)
            if (Take(comparison.symbol))
                return [=, right = Value()](const TDataSet& row) { return Holds(comparison, left(row), right(row)); };
        // A value with no operator after it is itself the condition, as with a Boolean field.
        return [=](const TDataSet& row) { return left(row).AsBoolean(); };
    }

    Operand Value()
    {
        const auto constant = [](const Variant& value) { return [=](const TDataSet&) { return value; }; };
        // An empty quoted text counts as Null, as in Oracle, so X = '' finds the rows where X is
        // Null.
        if (Take("NULL") || Take("''"))
            return constant(Null);
        if (Take("TRUE"))
            return constant(true);
        if (Take("FALSE"))
            return constant(false);

        Expect(!tokens.isEmpty());
        QString token = tokens.takeFirst();
        // An unclosed quote or bracket is a token of one character; it does not count as enclosed
        // and is refused below.
        const bool enclosed = token.size() > 1 && (token[0] == '\'' || token[0] == '[');
        if (enclosed && token[0] == '\'')
            return constant(token.mid(1).chopped(1).replace("''", "'"));
        // Both decimal marks are accepted: "3,5" and "3.5" give 3.5.
        if (token.back().isDigit() && (token[0].isDigit() || token[0] == '-'))
            return constant(token.replace(',', '.').toDouble());
        Expect(enclosed || token[0].isLetter());
        // The name is looked up when a row is tested, so parsing does not check that the field
        // exists.
        return [name = enclosed ? token.mid(1).chopped(1) : token](const TDataSet& row) { return row[name].Value(); };
    }

    QString condition;
    QStringList tokens;
};

} // namespace

RowFilter::RowFilter(const QString& condition) : test(Parser(condition).Whole()) {}
