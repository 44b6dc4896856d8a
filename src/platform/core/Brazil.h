// Brazilian tax numbers, and amounts in words.
#pragma once

#include "platform/core/Currency.h"

#include <QString>

/// These check length and check digits; punctuation is ignored.
bool IsValidCpf(const QString& number);
bool IsValidCnpj(const QString& number);

/// Amounts in Portuguese words: "mil duzentos e trinta e quatro reais e cinquenta centavos".
struct TExtenso {
    Currency Value;
    QString MoedaNoSingular = "real";
    QString MoedaNoPlural = "reais";

    /// In lower case, rounded to the cent; the sign is ignored.
    QString Text() const;
};

/// A whole number in words: "cento e um".
QString NumberInWords(qint64 number);
