// A number as decimal digits: what rounding and formatting work on. Internal to the platform.
#pragma once

#include "platform/core/Currency.h"

#include <string>

enum class Rounding { HalfEven, HalfUp, HalfAway, Truncate };

/// The value is digits × 10^-scale.
struct Decimal {
    /// The 15 significant digits that the real stands for. Raises for an infinite or undefined one.
    explicit Decimal(double value);
    explicit Decimal(Currency value);

    Decimal Rounded(int decimals, Rounding rounding) const;
    double ToDouble() const;
    Currency ToCurrency() const;

    /// The digits before the separator, without leading zeros, and those after it, without trailing ones.
    std::string Whole() const;
    std::string Fraction() const;

    qint64 digits = 0;
    int scale = 0;
};

/// The quotient, rounded.
__int128_t Divide(__int128_t dividend, __int128_t divisor, Rounding rounding);
/// Raises when the value does not fit.
qint64 Narrow(__int128_t value);
