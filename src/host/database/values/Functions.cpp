/*
 * Implements the built-in SQL functions, each as a body that takes the argument values and returns
 * one value. A caller finds an entry with FindFunction, checks the number of arguments with
 * CheckCount and then calls the entry, which runs the body only when no argument is Null or the
 * entry takes Nulls itself. The bodies depend on that order, as they index their required
 * arguments without testing the count. TextValue turns an empty text result into Null.
 */
#include "host/database/values/Functions.h"

#include "host/database/values/Masks.h"
#include "host/database/values/XmlFunctions.h"
#include "platform/core/DateTime.h"

#include <QRegularExpression>

#include <cmath>

namespace db {
namespace {

constexpr size_t Many = 120;
// Pad holds its width to this, so a huge length argument cannot make it build a huge string.
constexpr int LongestText = 32'767;

// The default stands in for an argument that was left out, not for one that is Null.
int IntOr(Arguments a, size_t index, int absent)
{
    return index < a.size() ? ToInt(a[index]) : absent;
}

QString TextOr(Arguments a, size_t index, const QString& absent)
{
    return index < a.size() ? ToText(a[index]) : absent;
}

// Text

Variant Concat(Arguments a)
{
    QString text;
    for (const Variant& piece : a)
        text += ToText(piece);
    return TextValue(text);
}

Variant Substr(Arguments a)
{
    const QString text = ToText(a[0]);
    const int position = ToInt(a[1]), count = IntOr(a, 2, std::numeric_limits<int>::max());
    // Position 0 counts as 1, and negative positions count from the end: SUBSTR('abcdef', -3, 2)
    // starts at index 3 and gives 'de'. A negative position that reaches before the text leaves
    // start below 0 and gives Null, where mid would clip the range instead.
    const qsizetype start = position < 0 ? text.size() + position : std::max(position - 1, 0);
    return start < 0 || count < 1 ? Variant() : TextValue(text.mid(start, count));
}

Variant Instr(Arguments a)
{
    const QString text = ToText(a[0]), part = ToText(a[1]);
    const int position = IntOr(a, 2, 1), step = position < 0 ? -1 : 1;
    int occurrence = IntOr(a, 3, 1);
    // A negative position walks backwards from that far before the end, but the result still
    // counts from the front: INSTR('abcabc', 'b', -1) starts at index 5, matches at index 4 and
    // returns 5. Position 0 starts at index -1, so the loop does not run and the result is 0.
    for (qsizetype at = position < 0 ? text.size() + position : position - 1; at >= 0 && at < text.size(); at += step)
        if (QStringView(text).mid(at).startsWith(part) && --occurrence == 0)
            return at + 1;
    return 0;
}

Variant Pad(Arguments a, bool left)
{
    const QString text = ToText(a[0]), fill = TextOr(a, 2, " ");
    const qsizetype width = std::clamp(ToInt(a[1]), 0, LongestText), missing = width - text.size();
    // A text longer than the width is cut on its right, whichever side is to be padded.
    if (missing <= 0)
        return TextValue(text.left(width));
    // One copy more than the division gives covers the remainder, and left cuts the excess: five
    // missing characters filled with 'ab' take three copies, 'ababab', cut to 'ababa'.
    const QString padding = fill.repeated(missing / fill.size() + 1).left(missing);
    return left ? padding + text : text + padding;
}

// The second argument is a set of characters, not a prefix or suffix: LTRIM('xyxabc', 'xy') gives
// 'abc'. The from < to tests end both loops when the whole text is stripped, and the result is
// then Null.
Variant Strip(Arguments a, bool left, bool right)
{
    const QString text = ToText(a[0]), set = TextOr(a, 1, " ");
    qsizetype from = 0, to = text.size();
    while (left && from < to && set.contains(text[from]))
        ++from;
    while (right && from < to && set.contains(text[to - 1]))
        --to;
    return TextValue(text.mid(from, to - from));
}

Variant Replace(Arguments a)
{
    QString text = ToText(a[0]);
    return TextValue(a[1].IsNull() ? text : text.replace(ToText(a[1]), TextOr(a, 2, {})));
}

Variant Translate(Arguments a)
{
    const QString from = ToText(a[1]), to = ToText(a[2]);
    QString text;
    for (const QChar c : ToText(a[0])) {
        // An index of -1 keeps the character, and one beyond the end of the replacement list drops
        // it: TRANSLATE('abc', 'ab', 'x') turns a into x, drops b and keeps c, giving 'xc'.
        const qsizetype at = from.indexOf(c);
        if (at < to.size())
            text += at < 0 ? c : to[at];
    }
    return TextValue(text);
}

// "\XXXX" names a UTF-16 code unit by its four hexadecimal digits, "\\" a backslash.
Variant UniStr(Arguments a)
{
    const QString written = ToText(a[0]);
    QString text;
    for (qsizetype at = 0; at < written.size(); ++at) {
        if (written[at] != '\\') {
            text += written[at];
        } else if (written.mid(at + 1, 1) == "\\") {
            text += '\\';
            ++at;
        } else {
            bool hex = false;
            const ushort unit = written.mid(at + 1, 4).toUShort(&hex, 16);
            // Near the end of the text mid returns fewer characters, which could still parse as
            // hexadecimal, so the length is checked too.
            if (!hex || written.mid(at + 1, 4).size() != 4)
                Fail(30186, "'\\' must be followed by four hexadecimal characters or another '\\'");
            text += QChar(unit);
            at += 4;
        }
    }
    return TextValue(text);
}

Variant InitCap(Arguments a)
{
    QString text = ToText(a[0]).toLower();
    for (qsizetype at = 0; at < text.size(); ++at)
        if (at == 0 || !text[at - 1].isLetterOrNumber())
            text[at] = text[at].toUpper();
    return text;
}

// After a mismatch the latest % takes in one more character and matching resumes behind it. For
// 'aab' LIKE '%ab', the first a matches, the second a fails against b, and the retry from index 1
// succeeds. Earlier % signs need no retry, as the latest can absorb whatever they would.
Variant Like(Arguments a)
{
    const QString text = ToText(a[0]), pattern = ToText(a[1]), escape = TextOr(a, 2, {});
    qsizetype t = 0, p = 0, retryText = 0, retryPattern = -1;
    while (t < text.size()) {
        // An escape character at the very end of the pattern has nothing to escape and is read
        // like any other pattern character.
        const bool escaped = p + 1 < pattern.size() && escape.contains(pattern[p]);
        if (!escaped && p < pattern.size() && pattern[p] == '%') {
            retryPattern = ++p;
            retryText = t;
        } else if (p < pattern.size() && (pattern[p + escaped] == text[t] || (!escaped && pattern[p] == '_'))) {
            p += 1 + escaped;
            ++t;
        } else if (retryPattern >= 0) {
            p = retryPattern;
            t = ++retryText;
        } else {
            return false;
        }
    }
    // The text is used up here, so what remains of the pattern may hold only % signs, each
    // matching nothing.
    return pattern.mid(p).remove('%').isEmpty();
}

// Only the option letter i has an effect. An invalid expression raises an error before anything is
// matched.
QRegularExpression Pattern(Arguments a, size_t optionsAt)
{
    QRegularExpression pattern(ToText(a[1]), TextOr(a, optionsAt, {}).contains('i')
                                                 ? QRegularExpression::CaseInsensitiveOption
                                                 : QRegularExpression::NoPatternOption);
    if (!pattern.isValid())
        Fail(12725, "invalid regular expression: " + pattern.errorString());
    return pattern;
}

// After the pattern come start position, occurrence, options and group, where group 0, the
// default, is the whole match. Running out of matches before the wanted occurrence gives Null.
Variant RegexpSubstr(Arguments a)
{
    int occurrence = IntOr(a, 3, 1);
    for (auto matches = Pattern(a, 4).globalMatch(ToText(a[0]), IntOr(a, 2, 1) - 1); matches.hasNext();)
        if (const auto match = matches.next(); --occurrence == 0)
            return TextValue(match.captured(IntOr(a, 5, 0)));
    return {};
}

Variant RegexpReplace(Arguments a)
{
    return a[1].IsNull() ? a[0] : TextValue(ToText(a[0]).replace(Pattern(a, 3), TextOr(a, 2, {})));
}

// Dates

QDate LastDay(QDate date)
{
    return {date.year(), date.month(), date.daysInMonth()};
}

Variant AddMonths(Arguments a)
{
    const Moment from(ToSeconds(a[0]));
    const QDate to = from.date.addMonths(ToInt(a[1]));
    // A month end stays a month end: 28 February 2023 plus one month gives 31 March, not 28 March.
    // In the other direction addMonths itself shortens the day to fit the target month. The time
    // of day is kept.
    return DateValue(Moment(from.date == LastDay(from.date) ? LastDay(to) : to, from.second).Seconds());
}

Variant LastDayOf(Arguments a)
{
    const Moment moment(ToSeconds(a[0]));
    return DateValue(Moment(LastDay(moment.date), moment.second).Seconds());
}

Variant MonthsBetween(Arguments a)
{
    const Moment to(ToSeconds(a[0])), from(ToSeconds(a[1]));
    const int months = (to.date.year() - from.date.year()) * 12 + to.date.month() - from.date.month();
    const int days = to.date.day() - from.date.day();
    // Equal days, or two month ends, count as whole months whatever the times of day. Otherwise
    // the rest is a fraction of a 31-day month: from 1 January to 15 March at the same time is 2 +
    // 14 / 31.
    if (days == 0 || (to.date == LastDay(to.date) && from.date == LastDay(from.date)))
        return months;
    return NumberValue(months + (days + static_cast<double>(to.second - from.second) / SecondsPerDay) / 31);
}

Variant TruncateDate(qint64 seconds, const QString& unit)
{
    const Moment moment(seconds);
    const QDate date = moment.date;
    // Each row pairs its units with the start of the period that holds the moment. The spaces make
    // whole words match, so M does not pass for MM. August gives its quarter as (8 - 1) / 3 * 3 +
    // 1 = 7. D weeks start on Sunday, whose dayOfWeek of 7 becomes 0, and IW weeks on Monday.
    const std::pair<const char*, Moment> starts[] = {
        {" DD DDD J ", {date, 0}},
        {" MM MON MONTH ", {QDate(date.year(), date.month(), 1), 0}},
        {" YYYY YY Y RRRR RR YEAR ", {QDate(date.year(), 1, 1), 0}},
        {" Q ", {QDate(date.year(), (date.month() - 1) / 3 * 3 + 1, 1), 0}},
        {" D DY DAY ", {date.addDays(-(date.dayOfWeek() % 7)), 0}},
        {" IW ", {date.addDays(1 - date.dayOfWeek()), 0}},
        {" HH HH12 HH24 ", {date, moment.second / 3600 * 3600}},
        {" MI ", {date, moment.second / 60 * 60}},
    };
    for (const auto& [units, start] : starts)
        if (QString(units).contains(' ' + unit + ' ', Qt::CaseInsensitive))
            return DateValue(start.Seconds());
    Fail(1821, "date format not recognized: '" + unit + "'");
}

// Numbers

Variant Trunc(Arguments a)
{
    if (TypeOf(a[0]) == Type::Date)
        return TruncateDate(ToSeconds(a[0]), TextOr(a, 1, "DD"));
    return Truncated(ToNumber(a[0]), IntOr(a, 1, 0));
}

Variant Round(Arguments a)
{
    // Half a day is added before the cut, so noon and later go to the next date.
    if (TypeOf(a[0]) == Type::Date && a.size() == 1)
        return TruncateDate(ToSeconds(a[0]) + SecondsPerDay / 2, "DD");
    return Rounded(ToNumber(a[0]), IntOr(a, 1, 0));
}

Variant Mod(Arguments a)
{
    const Variant m = ToNumber(a[0]), n = ToNumber(a[1]);
    // A zero divisor returns the first argument; the division below would raise an error.
    if (n.AsFloat() == 0)
        return m;
    // Requiring a divisor above 0 also keeps out the lowest qint64 % -1, which overflows in C++.
    if (m.Type() == Variant::Kind::Integer && n.Type() == Variant::Kind::Integer && n.AsInteger() > 0)
        return m.AsInteger() % n.AsInteger();
    // Cutting the quotient towards zero gives the result the sign of the first argument, as %
    // does: for 7 and -3 the quotient becomes -2, and 7 - (-3 * -2) = 1.
    return Calculate(m, '-', Calculate(n, '*', Truncated(Calculate(m, '/', n), 0)));
}

// Conversions and choices

// The third argument reads like NLS_NUMERIC_CHARACTERS = '.,'.
Separators SeparatorsOf(Arguments a)
{
    // What follows the = loses its quotes and outer spaces, leaving the decimal mark and then the
    // group mark. Any length other than two falls back to the default separators.
    const QString marks = TextOr(a, 2, {}).section('=', 1).remove('\'').remove('"').trimmed();
    return marks.size() == 2 ? Separators{marks[0], marks[1]} : Separators{};
}

Variant ToChar(Arguments a)
{
    if (a.size() == 1)
        return ToText(a[0]);
    if (TypeOf(a[0]) == Type::Date)
        return TextValue(FormatDate(ToSeconds(a[0]), ToText(a[1])));
    return FormatNumber(ToNumber(a[0]), ToText(a[1]), SeparatorsOf(a));
}

Variant ToDate(Arguments a)
{
    return DateValue(ParseDate(ToText(a[0]), TextOr(a, 1, DefaultDateMask)));
}

Variant ToNumberByMask(Arguments a)
{
    return a.size() == 1 ? ToNumber(a[0]) : ParseNumber(ToText(a[0]), ToText(a[1]), SeparatorsOf(a));
}

Variant Coalesce(Arguments a)
{
    const auto found = std::ranges::find_if_not(a, &Variant::IsNull);
    return found == a.end() ? Variant() : *found;
}

// Values are converted to the type of the first, which decides how they compare: GREATEST('10', 9)
// compares texts and gives '9'. On a tie the earlier value stays.
Variant Extreme(Arguments a, int direction)
{
    Variant best = a[0];
    for (const Variant& value : a)
        if (Variant candidate = Convert(value, TypeOf(best)); Order(candidate, best) * direction > 0)
            best = std::move(candidate);
    return best;
}

// The database's dates and times are those of this machine's clock, so a date is read as a moment of the machine's
// zone on that day, whichever zone SESSIONTIMEZONE names.
Variant ExtractUtc(Arguments a)
{
    const qint64 seconds = ToSeconds(a[0]);
    // The offset is subtracted, so one of -180 minutes moves the date three hours later.
    return DateValue(seconds - qint64(UtcOffsetMinutesAt(TDateTime(double(seconds) / 86'400))) * 60);
}

using enum Type;

// The two numbers are the least and most arguments, and a final true lets Nulls reach the body.
// Without it a body may count on values that are not Null; ASCII, for one, calls front(), which
// needs a text that is not empty. Names must be unique, since the index in FindFunction keeps only
// the last of two equal ones.
constexpr Function Table[] = {
    {"ABS", 1, 1, Number, [](Arguments a) { return Calculate(a[0], '*', ToDouble(a[0]) < 0 ? -1 : 1); }},
    {"ADD_MONTHS", 2, 2, Date, AddMonths},
    {"ASCII", 1, 1, Number, [](Arguments a) -> Variant { return int{ToText(a[0]).front().unicode()}; }},
    {"CEIL", 1, 1, Number, [](Arguments a) { return NumberValue(std::ceil(ToDouble(a[0]))); }},
    {"CHR", 1, 1, Text, [](Arguments a) -> Variant { return QString(QChar(static_cast<char16_t>(ToInt(a[0])))); }},
    {"COALESCE", 2, Many, Unknown, Coalesce, true},
    {"CONCAT", 2, 2, Text, Concat, true},
    {"DBMS_LOB.GETLENGTH", 1, 1, Number, [](Arguments a) -> Variant { return ToText(a[0]).size(); }},
    {"EMPTY_BLOB", 0, 0, Blob, [](Arguments) { return Variant(); }},
    {"EMPTY_CLOB", 0, 0, Text, [](Arguments) { return Variant(); }},
    {"EXTRACTVALUE", 2, 3, Text, ExtractValue},
    {"FLOOR", 1, 1, Number, [](Arguments a) { return NumberValue(std::floor(ToDouble(a[0]))); }},
    {"GREATEST", 1, Many, Unknown, [](Arguments a) { return Extreme(a, 1); }},
    {"HEXTORAW", 1, 1, Blob, [](Arguments a) -> Variant { return QByteArray::fromHex(a[0].AsBytes()); }},
    {"INITCAP", 1, 1, Text, InitCap},
    {"INSTR", 2, 4, Number, Instr},
    {"LAST_DAY", 1, 1, Date, LastDayOf},
    {"LEAST", 1, Many, Unknown, [](Arguments a) { return Extreme(a, -1); }},
    {"LENGTH", 1, 1, Number, [](Arguments a) -> Variant { return ToText(a[0]).size(); }},
    {"LIKE", 2, 3, Boolean, Like},
    {"LOWER", 1, 1, Text, [](Arguments a) -> Variant { return ToText(a[0]).toLower(); }},
    {"LPAD", 2, 3, Text, [](Arguments a) { return Pad(a, true); }},
    {"LTRIM", 1, 2, Text, [](Arguments a) { return Strip(a, true, false); }},
    {"MOD", 2, 2, Number, Mod},
    {"MONTHS_BETWEEN", 2, 2, Number, MonthsBetween},
    {"NULLIF", 2, 2, Unknown, [](Arguments a) { return Same(a[0], a[1]) ? Variant() : a[0]; }, true},
    {"NVL", 2, 2, Unknown, Coalesce, true},
    {"POWER", 2, 2, Number, [](Arguments a) { return Normalized(std::pow(ToDouble(a[0]), ToDouble(a[1]))); }},
    {"REGEXP_LIKE", 2, 3, Boolean, [](Arguments a) -> Variant { return ToText(a[0]).contains(Pattern(a, 2)); }},
    {"REGEXP_REPLACE", 2, 3, Text, RegexpReplace, true},
    {"REGEXP_SUBSTR", 2, 6, Text, RegexpSubstr},
    {"REPLACE", 2, 3, Text, Replace, true},
    {"ROUND", 1, 2, Unknown, Round},
    {"RPAD", 2, 3, Text, [](Arguments a) { return Pad(a, false); }},
    {"RTRIM", 1, 2, Text, [](Arguments a) { return Strip(a, false, true); }},
    {"SIGN", 1, 1, Number, [](Arguments a) -> Variant { return Order(ToNumber(a[0]), 0); }},
    {"SQRT", 1, 1, Number, [](Arguments a) { return NumberValue(std::sqrt(ToDouble(a[0]))); }},
    {"SUBSTR", 2, 3, Text, Substr},
    {"SYS_EXTRACT_UTC", 1, 1, Date, ExtractUtc},
    {"TO_CHAR", 1, 3, Text, ToChar},
    {"TO_CLOB", 1, 1, Text, ToChar},
    {"TO_DATE", 1, 3, Date, ToDate},
    {"TO_NUMBER", 1, 3, Number, ToNumberByMask},
    {"TO_TIMESTAMP", 1, 3, Date, ToDate},
    {"TRANSLATE", 3, 3, Text, Translate},
    {"TRIM", 1, 2, Text, [](Arguments a) { return Strip(a, true, true); }},
    {"TRUNC", 1, 2, Unknown, Trunc},
    {"UNISTR", 1, 1, Text, UniStr},
    {"UPPER", 1, 1, Text, [](Arguments a) -> Variant { return ToText(a[0]).toUpper(); }},
    {"UTL_RAW.CAST_TO_RAW", 1, 1, Blob, [](Arguments a) { return Convert(a[0], Blob); }},
    {"UTL_RAW.CAST_TO_VARCHAR2", 1, 1, Text, ToChar},
    {"XMLTYPE", 1, 1, Text, XmlType},
    {"||", 2, Many, Text, Concat, true},
};

} // namespace

Variant Function::operator()(Arguments arguments) const
{
    return !seesNull && std::ranges::any_of(arguments, &Variant::IsNull) ? Variant() : body(arguments);
}

// The call operator does not repeat this check, so it has to come first.
void Function::CheckCount(size_t count) const
{
    if (count < least || count > most)
        Fail(909, QString("invalid number of arguments for ") + name);
}

std::span<const Function> Functions()
{
    return Table;
}

// The index is built on the first call and points into Table, so a result stays valid for the life
// of the program. Names match exactly, case included, and an unknown one gives nullptr.
const Function* FindFunction(const QString& name)
{
    static const auto byName = [] {
        QHash<QString, const Function*> functions;
        for (const Function& function : Table)
            functions[function.name] = &function;
        return functions;
    }();
    return byName.value(name);
}

} // namespace db
