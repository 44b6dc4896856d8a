// Oracle's values, held in a Variant: their types, conversions, comparison and arithmetic.
#pragma once

#include "platform/core/Variant.h"

#include <QList>

#include <optional>
#include <span>
#include <vector>

namespace db {

/// Raises "ORA-<code>: <message>".
[[noreturn]] void Fail(int code, const QString& message);

/// Unknown is the type of a bare NULL.
enum class Type : quint8 { Unknown, Number, Text, Date, Blob, Boolean };

struct DataType {
    Type base = Type::Unknown;
    int size = 0; ///< characters or digits; 0 for no limit
    std::optional<int> scale;
    bool large = false; ///< CLOB or LONG
};

struct Column {
    QString name;
    DataType type;
};

using Values = std::vector<Variant>;
using Arguments = std::span<const Variant>;

struct Rows {
    size_t width = 0;
    QList<Variant> cells;

    size_t Count() const { return width ? cells.size() / width : 0; }
    Arguments operator[](size_t row) const { return Arguments(cells).subspan(row * width, width); }
};

Type TypeOf(const Variant& value);
QString NameOf(Type type);
[[noreturn]] void FailTypes(Type expected, Type got);

/// A whole number is always held as an integer, the empty text as Null, and a date in whole seconds.
Variant NumberValue(double value);
Variant TextValue(QString value);
Variant DateValue(qint64 seconds);
/// A client's value in that form.
Variant Normalized(const Variant& value);

/// These convert a value that is not Null, as Oracle does implicitly.
Variant ToNumber(const Variant& value);
double ToDouble(const Variant& value);
int ToInt(const Variant& value);
QString ToText(const Variant& value);
/// Seconds since day 0 of TDateTime.
qint64 ToSeconds(const Variant& value);

Variant Convert(const Variant& value, Type type);
/// Converts, and rounds a number to the type's scale.
Variant Convert(const Variant& value, const DataType& type);
/// Whether a converted value is within the type's length or precision.
bool Fits(const Variant& value, const DataType& type);

/// The type in which two types are compared: a text gives way to a number or a date.
Type CommonType(Type a, Type b);
/// Negative, 0 or positive, for values that are not Null.
int Order(const Variant& a, const Variant& b);
/// Equal, or both Null.
bool Same(const Variant& a, const Variant& b);

/// One of + - * /, on numbers and dates.
Variant Calculate(const Variant& a, char operation, const Variant& b);
Type CalculatedType(Type a, char operation, Type b);

/// Decimal rounding, half away from zero.
Variant Rounded(const Variant& number, int decimals);
Variant Truncated(const Variant& number, int decimals);

} // namespace db
