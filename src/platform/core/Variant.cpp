/*
 * Holds one value in a union, with `kind` telling which member is alive, and converts it when it
 * is read. Text and bytes are real objects in that union, so they are built by placement new and
 * destroyed by hand; Take and Release do this for moves and assignment. Numeric readings mostly
 * end in AsFloat, and Compare picks one common reading for two values of different kinds.
 */
#include "platform/core/Variant.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

// Built at compile time, so initializers of other globals can already use it.
constinit const Variant Null;

// Currency is kept as whole units in `integer`, which is why it falls in the last branch with
// Null, Boolean and Integer.
Variant::Variant(const Variant& other) : integer(0), kind(other.kind)
{
    if (kind == Kind::String)
        new (&string) QString(other.string);
    else if (kind == Kind::Bytes)
        new (&bytes) QByteArray(other.bytes);
    else if (kind == Kind::Float || kind == Kind::DateTime)
        real = other.real;
    else
        integer = other.integer;
}

Variant::Variant(Variant&& other) noexcept : integer(0)
{
    Take(std::move(other));
}

// The argument is a copy made before the old value is released, so assigning a variable to itself
// works and a copy that throws leaves the old value in place.
Variant& Variant::operator=(Variant other) noexcept
{
    Release();
    Take(std::move(other));
    return *this;
}

// The target must hold no living text or bytes, since this builds over them without destroying
// them. The source keeps its kind, and its own destructor still ends the emptied object.
void Variant::Take(Variant&& other) noexcept
{
    kind = other.kind;
    if (kind == Kind::String)
        new (&string) QString(std::move(other.string));
    else if (kind == Kind::Bytes)
        new (&bytes) QByteArray(std::move(other.bytes));
    else if (kind == Kind::Float || kind == Kind::DateTime)
        real = other.real;
    else
        integer = other.integer;
}

// `kind` stays as it was, so the caller must Take a new value or be ending; otherwise the object
// would be destroyed twice.
void Variant::Release() noexcept
{
    if (kind == Kind::String)
        string.~QString();
    else if (kind == Kind::Bytes)
        bytes.~QByteArray();
}

bool Variant::AsBoolean() const
{
    if (kind != Kind::String)
        return AsFloat() != 0;
    // Text that is no number reads as false here instead of raising.
    return SameText(string, "True") || SameText(string, "S") || StrToFloatDef(string, 0) != 0;
}

qint64 Variant::AsInteger() const
{
    // Relies on the order of Kind: Null, Boolean and Integer come first, and Null holds 0.
    if (kind <= Kind::Integer)
        return integer;
    if (kind == Kind::Currency)
        return Round(AsCurrency());
    // Whole numbers in text skip the double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    if (kind == Kind::String)
        if (const auto whole = TryStrToInt(string))
            return *whole;
    const double value = AsFloat();
    return std::abs(value) < 1e18 && value == std::trunc(value) ? static_cast<qint64>(value) : Round(value);
}

double Variant::AsFloat() const
{
    if (kind <= Kind::Integer)
        return static_cast<double>(integer);
    if (kind == Kind::Currency)
        return AsCurrency().ToDouble();
    if (kind == Kind::Float || kind == Kind::DateTime)
        return real;
    const QString text = AsString();
    return text.isEmpty() ? 0 : StrToFloat(text);
}

Currency Variant::AsCurrency() const
{
    return kind == Kind::Currency ? Currency::FromUnits(integer) : Currency(AsFloat());
}

TDateTime Variant::AsDateTime() const
{
    if (kind == Kind::String && !string.isEmpty())
        return StrToDateTime(string);
    return TDateTime(AsFloat());
}

QString Variant::AsString() const
{
    switch (kind) {
    case Kind::Null:
        break;
    case Kind::Boolean:
        return integer ? "True" : "False";
    case Kind::Integer:
        return IntToStr(integer);
    case Kind::Float:
        return FloatToStr(real);
    case Kind::Currency:
        return CurrToStr(AsCurrency());
    case Kind::DateTime:
        return DateTimeToStr(AsDateTime());
    case Kind::String:
        return string;
    case Kind::Bytes:
        return Decode(bytes);
    }
    return {};
}

QByteArray Variant::AsBytes() const
{
    return kind == Kind::Bytes ? bytes : Encode(AsString());
}

int Compare(const Variant& a, const Variant& b)
{
    using Kind = Variant::Kind;
    const auto order = [](auto x, auto y) { return (x > y) - (x < y); };

    if (a.IsNull() || b.IsNull())
        return order(!a.IsNull(), !b.IsNull());
    // Two texts compare as texts even when both look like numbers, so "9" sorts after "10".
    if (a.Type() >= Kind::String && b.Type() >= Kind::String)
        return a.AsString().compare(b.AsString());
    if (a.Type() == Kind::Integer && b.Type() == Kind::Integer)
        return order(a.AsInteger(), b.AsInteger());
    // A Boolean on either side turns both into Booleans: true equals 5.
    if (a.Type() == Kind::Boolean || b.Type() == Kind::Boolean)
        return order(a.AsBoolean(), b.AsBoolean());
    if (a.Type() == Kind::DateTime || b.Type() == Kind::DateTime) {
        // Days are doubles, so two times less than half a millisecond apart count as the same
        // moment.
        constexpr double HalfMillisecond = 0.5 / 86'400'000;
        const double days = a.AsDateTime() - b.AsDateTime();
        return std::abs(days) < HalfMillisecond ? 0 : order(days, 0.0);
    }
    return order(a.AsFloat(), b.AsFloat());
}

bool operator==(const Variant& a, const Variant& b)
{
    try {
        return Compare(a, b) == 0;
    } catch (const EConvertError&) {
        return false;
    }
}
