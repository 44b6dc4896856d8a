/*
 * Does the arithmetic and rounding of money in whole ten-thousandths. Sums, products and quotients
 * are worked out in 128 bits and brought back by Narrow, which raises an error when they do not
 * fit; the decimal roundings pass through Decimal and differ only in the mode.
 */
#include "platform/core/Currency.h"

#include "platform/core/Decimal.h"

Currency::Currency(double value) : Currency(Decimal(value).ToCurrency()) {}

Currency& Currency::operator+=(Currency other)
{
    units = Narrow(__int128_t{units} + other.units);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    return *this += -other;
}

Currency Currency::Times(Currency factor) const
{
    // The product carries the scale twice, so one is divided out: 1.5 * 2.25 is 15000 * 22500 /
    // 10000 = 33750, or 3.375.
    return FromUnits(Narrow(Divide(__int128_t{units} * factor.units, Scale, Rounding::HalfEven)));
}

Currency Currency::Over(Currency divisor) const
{
    // Scaling up first keeps the four decimals: 1 / 3 is 100000000 / 30000 = 3333, or 0.3333.
    return FromUnits(Narrow(Divide(__int128_t{units} * Scale, divisor.units, Rounding::HalfEven)));
}

double RoundHalfEven(double value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfEven).ToDouble();
}

Currency RoundHalfEven(Currency value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfEven).ToCurrency();
}

double RoundHalfUp(double value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfUp).ToDouble();
}

Currency RoundHalfUp(Currency value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfUp).ToCurrency();
}

double RoundHalfAway(double value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfAway).ToDouble();
}

Currency RoundHalfAway(Currency value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::HalfAway).ToCurrency();
}

double Truncate(double value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::Truncate).ToDouble();
}

Currency Truncate(Currency value, int decimals)
{
    return Decimal(value).Rounded(decimals, Rounding::Truncate).ToCurrency();
}

qint64 Round(double value)
{
    return Trunc(RoundHalfEven(value));
}

qint64 Round(Currency value)
{
    return Trunc(RoundHalfEven(value));
}

qint64 Trunc(double value)
{
    // The clamp keeps the cast within 128 bits, so that a huge value reaches Narrow and raises the
    // error.
    return Narrow(static_cast<__int128_t>(std::clamp(Truncate(value), -1e30, 1e30)));
}

qint64 Trunc(Currency value)
{
    return value.Units() / Currency::Scale;
}
