/*
 * Holds a number as integer digits and a decimal scale, the value being digits / 10^scale, so that
 * rounding works on decimal digits and not on binary fractions. Doubles and Currency come in
 * through the constructors, Rounded drops decimals through Divide, and the other methods turn the
 * result back into a number or text.
 */
#include "platform/core/Decimal.h"

#include "platform/core/Errors.h"

#include <charconv>

namespace {

constexpr int SignificantDigits = 15;
constexpr int CurrencyDecimals = 4;
constexpr int MostDigits = 19;

__int128_t PowerOfTen(int exponent)
{
    __int128_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

[[noreturn]] void OutOfRange()
{
    throw EConvertError("Valor numérico fora dos limites ou divisão por zero.");
}

} // namespace

__int128_t Divide(__int128_t dividend, __int128_t divisor, Rounding rounding)
{
    if (divisor == 0)
        OutOfRange();
    const bool negative = (dividend < 0) != (divisor < 0);
    dividend = dividend < 0 ? -dividend : dividend;
    divisor = divisor < 0 ? -divisor : divisor;

    __int128_t quotient = dividend / divisor;
    // Doubling the rest finds a tie without fractions: 25 / 10 leaves 5, twice which equals 10, so
    // HalfEven stays at 2 and HalfAway gives 3.
    const __int128_t twiceRest = dividend % divisor * 2;
    const bool tieGrows = rounding == Rounding::HalfAway || (rounding == Rounding::HalfUp && !negative) ||
                          (rounding == Rounding::HalfEven && quotient % 2 != 0);
    if (rounding != Rounding::Truncate && (twiceRest > divisor || (twiceRest == divisor && tieGrows)))
        ++quotient;
    return negative ? -quotient : quotient;
}

qint64 Narrow(__int128_t value)
{
    // The lowest qint64 is refused too, so a narrowed value can be negated.
    if (value > std::numeric_limits<qint64>::max() || value < -std::numeric_limits<qint64>::max())
        OutOfRange();
    return static_cast<qint64>(value);
}

Decimal::Decimal(double value)
{
    if (!std::isfinite(value))
        OutOfRange();

    // "d.dddddddddddddde+xx"
    char text[32] = {};
    std::to_chars(text, text + sizeof text - 1, std::abs(value), std::chars_format::scientific, SignificantDigits - 1);
    const char* at = text;
    for (; *at != 'e'; ++at)
        if (*at != '.')
            digits = digits * 10 + (*at - '0');
    // 1234.5 is written 1.23450000000000e+03, so the scale is 14 - 3 = 11.
    scale = SignificantDigits - 1 - std::atoi(at + 1);
    if (value < 0)
        digits = -digits;
}

Decimal::Decimal(Currency value) : digits(value.Units()), scale(CurrencyDecimals) {}

Decimal Decimal::Rounded(int decimals, Rounding rounding) const
{
    Decimal result = *this;
    if (scale > decimals) {
        // The power stops at 10^20, more than twice any qint64, so a tiny number such as 1e-300
        // rounds to zero without overflowing the divisor.
        result.digits = Narrow(Divide(digits, PowerOfTen(std::min(scale - decimals, MostDigits + 1)), rounding));
        result.scale = decimals;
    }
    return result;
}

double Decimal::ToDouble() const
{
    const auto value = static_cast<double>(digits);
    return scale >= 0 ? value / std::pow(10.0, scale) : value * std::pow(10.0, -scale);
}

Currency Decimal::ToCurrency() const
{
    const Decimal rounded = Rounded(CurrencyDecimals, Rounding::HalfEven);
    return Currency::FromUnits(
        Narrow(rounded.digits * PowerOfTen(std::min(CurrencyDecimals - rounded.scale, MostDigits))));
}

std::string Decimal::Whole() const
{
    if (digits == 0)
        return {};
    std::string text = std::to_string(std::abs(digits));
    // Cuts the decimals, or appends zeros when the scale is negative: 12345 gives 123 at scale 2
    // and 1234500 at -2.
    text.resize(std::max(0, static_cast<int>(text.size()) - scale), '0');
    return text;
}

std::string Decimal::Fraction() const
{
    if (scale <= 0)
        return {};
    // The zeros in front make up missing places: 5 at scale 2 becomes 005, then 05.
    std::string text = std::string(scale, '0') + std::to_string(std::abs(digits));
    text.erase(0, text.size() - scale);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}
