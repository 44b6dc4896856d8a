/*
 * Holds the rules for values in SQL: conversion between types, comparison, and arithmetic on
 * numbers and dates. Results pass through NumberValue, TextValue and DateValue, which give a value
 * one form: whole numbers as integers, empty text as Null, dates as whole seconds within a fixed
 * range. Calculate settles the result type with CalculatedType first and only then converts the
 * operands, so a bad combination fails before any arithmetic. Errors are thrown by Fail as
 * exceptions with an ORA code.
 */
#include "host/database/values/Value.h"

#include "host/database/values/Masks.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace db {
namespace {

using Kind = Variant::Kind;

constexpr int SignificantDigits = 15;

// The number of decimals that gives a value of this size 15 significant digits: 123,4 has three
// digits before the comma, so 12. The magnitude must not be zero, which has no logarithm.
int DecimalsOf(double magnitude)
{
    return SignificantDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(magnitude))));
}

// Removes the binary noise of an operation on operands of that magnitude, so that 0.1 + 0.2 is 0.3. A result that is
// not close to a short decimal, such as 1/3, keeps all its bits.
double Tidy(double value, double magnitude)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int decimals = DecimalsOf(magnitude);
    // Below 0 there are no decimals left to round, and 10^22 is the largest power of ten that a
    // double holds exactly.
    if (decimals < 0 || decimals > 22)
        return value;
    const double scale = std::pow(10.0, decimals);
    const double decimal = std::round(value * scale) / scale;
    // 0.1 + 0.2 lies about 4e-17 above 0.3, well within the tolerance of 2e-16, and becomes 0.3.
    // 1/3 is 3.3e-16 away from its 15-digit form, beyond the 2.2e-16 allowed, and stays as it is.
    return std::abs(decimal - value) <= std::abs(magnitude) * 3 * DBL_EPSILON ? decimal : value;
}

Variant ToDecimals(const Variant& number, int decimals, double (*toWhole)(double))
{
    if (decimals > 22 || (number.Type() == Kind::Integer && decimals >= 0))
        return number;
    const double scale = std::pow(10.0, std::abs(decimals));
    const double shifted = decimals < 0 ? number.AsFloat() / scale : number.AsFloat() * scale;
    // Without Tidy the noise of the shift would decide the rounding: 1.005 * 100 is
    // 100.49999999999999, which would round to 100, but tidied to 100.5 it gives 101 and so 1.01.
    const double whole = toWhole(Tidy(shifted, shifted));
    return NumberValue(decimals < 0 ? whole * scale : whole / scale);
}

/// Whether the whole text is a number as the session writes one: a sign, digits 0-9 with a decimal comma, an exponent.
/// Anything else in it, a NUL or an invisible character included, makes it none, as it does for Oracle.
bool IsNumberText(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?$)");
    return number.match(text).hasMatch();
}

Variant ParseNumber(const QString& text)
{
    QString plain = TrimSpaces(text);
    if (!IsNumberText(plain))
        Fail(1722, "invalid number: '" + text + "'");
    bool valid = false;
    // Whole numbers are read as integers first, since a double loses digits beyond 2^53. A
    // fraction, an exponent or a number too large for qint64 goes on to the double below.
    if (const qint64 whole = plain.toLongLong(&valid); valid)
        return whole;
    const double real = plain.replace(',', '.').toDouble(&valid);
    if (!valid || !std::isfinite(real))
        Fail(1722, "invalid number: '" + text + "'");
    return NumberValue(real);
}

QString FractionText(double value)
{
    // The sign is left off until the end so that the test for a leading "0." sees the bare number:
    // -0.25 becomes "0.25", then ".25" and finally "-,25".
    QString text = QString::number(std::abs(value), 'f', std::max(0, DecimalsOf(value)));
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    if (text.startsWith("0."))
        text.remove(0, 1);
    return (value < 0 ? "-" : "") + text.replace('.', ',');
}

// Gives nothing on overflow and for a division, and the caller then calculates in doubles. A
// quotient such as 6 / 3 still ends as an integer, through NumberValue.
std::optional<qint64> CalculateWhole(qint64 a, char operation, qint64 b)
{
    qint64 result = 0;
    const bool failed = operation == '+'   ? __builtin_add_overflow(a, b, &result)
                        : operation == '-' ? __builtin_sub_overflow(a, b, &result)
                        : operation == '*' ? __builtin_mul_overflow(a, b, &result)
                                           : true;
    return failed ? std::nullopt : std::optional(result);
}

Variant CalculateNumbers(const Variant& left, char operation, const Variant& right)
{
    if (left.Type() == Kind::Integer && right.Type() == Kind::Integer)
        if (const auto whole = CalculateWhole(left.AsInteger(), operation, right.AsInteger()))
            return *whole;

    const double a = left.AsFloat(), b = right.AsFloat();
    if (operation == '/' && b == 0)
        Fail(1476, "divisor is equal to zero");
    if (operation == '*' || operation == '/') {
        const double result = operation == '*' ? a * b : a / b;
        return NumberValue(Tidy(result, result));
    }
    const double result = operation == '+' ? a + b : a - b;
    // A difference can be far smaller than its operands while its error keeps their size, so the
    // largest of the three sets the tolerance: 1000.1 - 1000 comes out as 0.10000000000002274 and
    // is tidied to 0.1.
    return NumberValue(Tidy(result, std::max({std::abs(a), std::abs(b), std::abs(result)})));
}

Variant AddDays(const Variant& date, double days)
{
    // The clamp keeps the product within what llround can return; a sum outside the calendar is
    // then refused by DateValue.
    return DateValue(ToSeconds(date) + std::llround(std::clamp(days, -1e8, 1e8) * SecondsPerDay));
}

template <typename T>
int Sign(const T& a, const T& b)
{
    return a < b ? -1 : b < a;
}

} // namespace

void Fail(int code, const QString& message)
{
    throw EDatabaseError(QString::asprintf("ORA-%05d: ", code) + message, code);
}

Type TypeOf(const Variant& value)
{
    switch (value.Type()) {
    case Kind::Null:
        return Type::Unknown;
    case Kind::Boolean:
        return Type::Boolean;
    case Kind::DateTime:
        return Type::Date;
    case Kind::String:
        return Type::Text;
    case Kind::Bytes:
        return Type::Blob;
    default:
        return Type::Number;
    }
}

QString NameOf(Type type)
{
    // The array is indexed by the numeric value of Type, so its order must follow that of the
    // enumerators.
    constexpr const char* names[] = {"-", "NUMBER", "VARCHAR2", "DATE", "BLOB", "BOOLEAN"};
    return names[static_cast<int>(type)];
}

void FailTypes(Type expected, Type got)
{
    Fail(932, "inconsistent datatypes: expected " + NameOf(expected) + " got " + NameOf(got));
}

Variant NumberValue(double value)
{
    if (!std::isfinite(value))
        Fail(1426, "numeric overflow");
    // The bound lies just below 2^63, about 9.22e18, so the cast cannot overflow. Whole values
    // stored as integers then take the exact paths in CalculateWhole and Order.
    if (value == std::trunc(value) && std::abs(value) < 9e18)
        return static_cast<qint64>(value);
    return value;
}

Variant TextValue(QString value)
{
    return value.isEmpty() ? Variant() : Variant(std::move(value));
}

Variant DateValue(qint64 seconds)
{
    constexpr qint64 firstDay = -693'593, lastDay = 2'958'465;
    // The upper bound is the start of the day after the last, so any time on the last day is
    // accepted.
    if (seconds < firstDay * SecondsPerDay || seconds >= (lastDay + 1) * SecondsPerDay)
        Fail(1841, "(full) year must be between 1 and 9999");
    return TDateTime(static_cast<double>(seconds) / SecondsPerDay);
}

Variant Normalized(const Variant& value)
{
    switch (value.Type()) {
    case Kind::Boolean:
        return value.AsInteger();
    case Kind::Float:
    case Kind::Currency:
        return NumberValue(Tidy(value.AsFloat(), value.AsFloat()));
    case Kind::DateTime: // milliseconds are dropped, not rounded
        // Half a millisecond is added before the floor, because a whole second stored as a
        // fraction of a day may come back slightly too small and would lose a second.
        return DateValue(static_cast<qint64>(std::floor(value.AsDateTime().Days() * SecondsPerDay + 0.0005)));
    case Kind::String:
        return TextValue(value.AsString());
    case Kind::Bytes:
        return value.AsBytes().isEmpty() ? Variant() : value;
    default:
        return value;
    }
}

Variant ToNumber(const Variant& value)
{
    if (value.IsNumber())
        return value;
    if (value.Type() != Kind::String)
        FailTypes(Type::Number, TypeOf(value));
    return ParseNumber(value.AsString());
}

double ToDouble(const Variant& value)
{
    return ToNumber(value).AsFloat();
}

int ToInt(const Variant& value)
{
    // The clamp makes the cast to int valid for any number and leaves room for callers to add or
    // subtract 1. Fractions are cut towards zero, so 2,9 gives 2.
    return static_cast<int>(std::clamp(ToDouble(value), -1e9, 1e9));
}

QString ToText(const Variant& value)
{
    switch (value.Type()) {
    case Kind::Integer:
        return QString::number(value.AsInteger());
    case Kind::Float:
        return FractionText(value.AsFloat());
    case Kind::DateTime:
        return FormatDate(ToSeconds(value), DefaultDateMask);
    case Kind::Boolean:
        // FailTypes throws, so control does not run on into the default case.
        FailTypes(Type::Text, Type::Boolean);
    default:
        return value.AsString();
    }
}

qint64 ToSeconds(const Variant& value)
{
    // Days are a double, so the product may miss the whole second slightly on either side;
    // rounding restores it.
    if (value.Type() == Kind::DateTime)
        return std::llround(value.AsDateTime().Days() * SecondsPerDay);
    if (value.Type() != Kind::String)
        FailTypes(Type::Date, TypeOf(value));
    return ParseDate(value.AsString(), DefaultDateMask);
}

Variant Convert(const Variant& value, Type type)
{
    if (value.IsNull() || type == Type::Unknown || type == TypeOf(value))
        return value;
    if (type == Type::Number)
        return ToNumber(value);
    if (type == Type::Text)
        return ToText(value);
    if (type == Type::Date)
        return DateValue(ToSeconds(value));
    if (type == Type::Blob && TypeOf(value) == Type::Text)
        return value.AsBytes();
    FailTypes(type, TypeOf(value));
}

Variant Convert(const Variant& value, const DataType& type)
{
    Variant converted = Convert(value, type.base);
    // Rounding to the scale comes before a check with Fits, as it can add a digit: 999,996 at
    // scale 2 becomes 1000.
    return type.scale && converted.IsNumber() ? Rounded(converted, *type.scale) : converted;
}

bool Fits(const Variant& value, const DataType& type)
{
    if (value.IsNull() || type.size == 0)
        return true;
    // The scale takes its digits out of the size: size 5 with scale 2 leaves three whole digits,
    // so the value must stay below 1000.
    if (type.base == Type::Number)
        return std::abs(value.AsFloat()) < std::pow(10.0, type.size - type.scale.value_or(0));
    return type.base != Type::Text || value.AsString().size() <= type.size;
}

// Text gives way to the other type, so '10' and 9 meet as numbers. Two different types that are
// both neither Text nor Unknown have nothing in common and fail.
Type CommonType(Type a, Type b)
{
    if (a == b || b == Type::Unknown)
        return a;
    if (a == Type::Unknown || a == Type::Text)
        return b;
    if (b != Type::Text)
        FailTypes(a, b);
    return a;
}

int Order(const Variant& a, const Variant& b)
{
    // Comparing integers directly keeps those beyond 2^53 apart, which could become equal as
    // doubles.
    if (a.Type() == Kind::Integer && b.Type() == Kind::Integer)
        return Sign(a.AsInteger(), b.AsInteger());
    switch (CommonType(TypeOf(a), TypeOf(b))) {
    case Type::Number:
        return Sign(ToDouble(a), ToDouble(b));
    case Type::Date:
        return Sign(ToSeconds(a), ToSeconds(b));
    case Type::Boolean:
        return Sign(a.AsBoolean(), b.AsBoolean());
    default:
        // Only the sign of this result has meaning; unlike the cases above, it need not be -1, 0
        // or 1.
        return a.AsString().compare(b.AsString());
    }
}

// Two Nulls are the same here, and a Null differs from any other value, so Order is reached only
// with real values.
bool Same(const Variant& a, const Variant& b)
{
    return a.IsNull() || b.IsNull() ? a.IsNull() == b.IsNull() : Order(a, b) == 0;
}

// Works from types alone, so it needs no values. A date plus or minus a number is a date, and a
// date minus a date is a number of days.
Type CalculatedType(Type a, char operation, Type b)
{
    const bool dateFirst = a == Type::Date, dateSecond = b == Type::Date;
    if (operation == '*' || operation == '/') {
        if (dateFirst || dateSecond)
            FailTypes(Type::Number, Type::Date);
        return Type::Number;
    }
    if (operation == '+') {
        if (dateFirst && dateSecond)
            Fail(975, "date + date not allowed");
        if (dateFirst || dateSecond)
            return Type::Date;
    } else if (dateSecond) {
        if (!dateFirst && a != Type::Unknown)
            FailTypes(a, Type::Date);
        return Type::Number;
    }
    // An Unknown operand leaves the result open where it might turn out to be a date: date -
    // Unknown may be a date or a number of days, while number - Unknown can only be a number.
    if (a == Type::Unknown || (b == Type::Unknown && (dateFirst || operation == '+')))
        return Type::Unknown;
    return dateFirst ? Type::Date : Type::Number;
}

Variant Calculate(const Variant& a, char operation, const Variant& b)
{
    if (a.IsNull() || b.IsNull())
        return {};
    const Type left = TypeOf(a), right = TypeOf(b);
    if (CalculatedType(left, operation, right) == Type::Date)
        return left == Type::Date ? AddDays(a, operation == '-' ? -ToDouble(b) : ToDouble(b)) : AddDays(b, ToDouble(a));
    // Only date minus date gets here with a date on the left. Twelve hours are 43200 / 86400 = 0,5
    // days.
    if (left == Type::Date)
        return CalculateNumbers(ToSeconds(a) - ToSeconds(b), '/', SecondsPerDay);
    return CalculateNumbers(ToNumber(a), operation, ToNumber(b));
}

// Halves go away from zero, so 2,5 gives 3 and -2,5 gives -3. Negative decimals round before the
// comma: 1234,5 at -2 gives 1200.
Variant Rounded(const Variant& number, int decimals)
{
    return ToDecimals(number, decimals, [](double value) { return std::round(value); });
}

Variant Truncated(const Variant& number, int decimals)
{
    return ToDecimals(number, decimals, [](double value) { return std::trunc(value); });
}

} // namespace db
