/*
 * Checks Brazilian tax numbers and writes whole numbers and amounts in Portuguese words. Both
 * validators share one modulus-11 check and differ only in length and highest weight.
 * NumberInWords splits off the largest magnitude, calls itself for the multiplier and the rest,
 * and joins the pieces with a space or "e"; TExtenso::Text feeds it the whole units and the cents
 * separately.
 */
#include "platform/core/Brazil.h"

#include "platform/core/Text.h"

namespace {

// Both tax numbers end in two modulus-11 digits; the weights run from 2, at the right, up to a highest one.
bool HasCheckDigits(const QString& number, qsizetype length, int highestWeight)
{
    const QString digits = OnlyDigits(number);
    // The length test comes first, since front() needs a non-empty string. Repeated digits are
    // refused because the arithmetic accepts them: eleven ones give 54 * 10 % 11 = 1.
    if (digits.size() != length || digits.count(digits.front()) == length)
        return false;
    for (const qsizetype check : {length - 2, length - 1}) {
        int sum = 0;
        // With a highest weight of 9 the weights go from 2 to 9 and start again at 2. The second
        // pass takes in the first check digit.
        for (qsizetype fromRight = 0; fromRight < check; ++fromRight)
            sum += digits[check - 1 - fromRight].digitValue() * (2 + fromRight % (highestWeight - 1));
        if (digits[check].digitValue() != sum * 10 % 11 % 10)
            return false;
    }
    return true;
}

const char* const Units[] = {"zero",     "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                             "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                             "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const Tens[] = {"vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const Hundreds[] = {"cento",      "duzentos",   "trezentos",  "quatrocentos", "quinhentos",
                                "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr qint64 Million = 1'000'000;
// Largest first, since NumberInWords takes the first size that fits.
const struct {
    qint64 size;
    const char* one;
    const char* many;
} Magnitudes[] = {
    {Million * Million, "um trilhão", " trilhões"},
    {Million * 1000, "um bilhão", " bilhões"},
    {Million, "um milhão", " milhões"},
    {1000, "mil", " mil"},
};

// "e" joins a last group that is round or below a hundred: "mil e cem", but "mil cento e um".
bool FollowsWithE(qint64 rest)
{
    // The rest must not be zero, or the loop would never end. 200000 shrinks to 200, which is
    // round: "um milhão e duzentos mil".
    while (rest % 1000 == 0)
        rest /= 1000;
    return rest < 100 || (rest < 1000 && rest % 100 == 0);
}

QString AndThen(const QString& head, qint64 rest)
{
    return rest == 0 ? head : head + " e " + NumberInWords(rest);
}

} // namespace

bool IsValidCpf(const QString& number)
{
    return HasCheckDigits(number, 11, 11);
}

bool IsValidCnpj(const QString& number)
{
    return HasCheckDigits(number, 14, 9);
}

QString NumberInWords(qint64 number)
{
    if (number < 0)
        return "menos " + NumberInWords(-number);
    for (const auto& [size, one, many] : Magnitudes) {
        if (number < size)
            continue;
        const QString head = number / size == 1 ? one : NumberInWords(number / size) + many;
        const qint64 rest = number % size;
        return rest == 0 || FollowsWithE(rest) ? AndThen(head, rest) : head + ' ' + NumberInWords(rest);
    }
    if (number == 100)
        return "cem";
    if (number > 100)
        return AndThen(Hundreds[number / 100 - 1], number % 100);
    return number >= 20 ? AndThen(Tens[number / 10 - 2], number % 10) : Units[number];
}

QString TExtenso::Text() const
{
    const qint64 total = Trunc(RoundHalfAway(Abs(Value), 2) * 100);
    const qint64 whole = total / 100;
    const qint64 cents = total % 100;

    QStringList parts;
    // Zero gives "zero reais", while 0.50 gives only "cinquenta centavos".
    if (whole > 0 || cents == 0) {
        const QString currency = Trim(whole == 1 ? MoedaNoSingular : MoedaNoPlural);
        // "um milhão de reais", but "um milhão e quinhentos mil reais".
        const bool roundMillions = whole > 0 && whole % Million == 0 && !currency.isEmpty();
        parts << Trim(NumberInWords(whole) + (roundMillions ? " de " : " ") + currency);
    }
    if (cents > 0)
        parts << NumberInWords(cents) + (cents == 1 ? " centavo" : " centavos");
    return parts.join(" e ");
}
