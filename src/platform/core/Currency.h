// Money, and the roundings that apply to money and to reals.
#pragma once

#include <QtGlobal>

#include <compare>
#include <concepts>

/// A fixed-point amount with four decimals. A result with more decimals is rounded to the nearest, ties to even; one
/// out of range, and a division by zero, raise an error.
class Currency {
public:
    static constexpr qint64 Scale = 10'000;

    constexpr Currency() = default;
    template <std::integral T>
    constexpr Currency(T whole) : units(static_cast<qint64>(whole) * Scale)
    {}
    Currency(double value);

    static constexpr Currency FromUnits(qint64 tenThousandths)
    {
        Currency value;
        value.units = tenThousandths;
        return value;
    }

    constexpr qint64 Units() const { return units; }
    constexpr double ToDouble() const { return static_cast<double>(units) / Scale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;

    constexpr Currency operator-() const { return FromUnits(-units); }
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a.Times(b); }
    friend Currency operator/(Currency a, Currency b) { return a.Over(b); }

    // A real factor keeps all its decimals.
    friend Currency operator*(Currency a, std::floating_point auto b) { return a.ToDouble() * b; }
    friend Currency operator*(std::floating_point auto a, Currency b) { return a * b.ToDouble(); }
    friend Currency operator/(Currency a, std::floating_point auto b) { return a.ToDouble() / b; }
    friend Currency operator/(std::floating_point auto a, Currency b) { return a / b.ToDouble(); }

private:
    Currency Times(Currency factor) const;
    Currency Over(Currency divisor) const;

    qint64 units = 0;
};

constexpr Currency Abs(Currency value)
{
    return value < 0 ? -value : value;
}

// A real is rounded as the decimal number that it stands for (15 significant digits), so 2.675 is a tie.

/// To the nearest; ties go to the even neighbour (2.5 → 2, 3.5 → 4).
double RoundHalfEven(double value, int decimals = 0);
Currency RoundHalfEven(Currency value, int decimals = 0);

/// To the nearest; ties go up (2.5 → 3, -2.5 → -2).
double RoundHalfUp(double value, int decimals = 0);
Currency RoundHalfUp(Currency value, int decimals = 0);

/// To the nearest; ties go away from zero (2.5 → 3, -2.5 → -3), as in Oracle's ROUND and in formatted numbers.
double RoundHalfAway(double value, int decimals = 0);
Currency RoundHalfAway(Currency value, int decimals = 0);

/// Cuts the further digits.
double Truncate(double value, int decimals = 0);
Currency Truncate(Currency value, int decimals = 0);

/// The nearest whole number, ties to even.
qint64 Round(double value);
qint64 Round(Currency value);

/// The whole part.
qint64 Trunc(double value);
qint64 Trunc(Currency value);
