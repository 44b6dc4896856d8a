/*
 * Formats numbers by a mask and reads them back. Both directions first build a NumberMask, which
 * strips sign and currency codes from the ends, splits the rest at the decimal mark and rejects
 * what is neither a digit place nor a group mark. FormatNumber fills those places from the rounded
 * number, while ParseNumber removes the decoration and leaves the rest to ToNumber. In between,
 * plain text has a decimal comma, whatever marks the mask uses.
 */
#include "host/database/values/Masks.h"
#include "host/database/values/Value.h"
#include "platform/core/Text.h"

namespace db {
namespace {

bool IsDigitPlace(QChar place)
{
    return place == '9' || place == '0';
}

struct NumberMask {
    NumberMask(const QString& written, Separators separators)
    {
        QString mask = written.toUpper();
        const auto takeFirst = [&](const QString& code) {
            return mask.startsWith(code) && (mask.remove(0, code.size()), true);
        };
        const auto takeLast = [&](const QString& code) {
            return mask.endsWith(code) && (mask.chop(code.size()), true);
        };

        // Each code is taken off the front before the next is looked for, so prefixes are
        // recognised only in this order.
        padded = !takeFirst("FM");
        plus = takeFirst("S");
        localCurrency = takeFirst("L");
        currency = localCurrency ? "R$" : takeFirst("$") ? "$" : "";
        signLast = takeLast("MI");
        if (takeLast("S"))
            plus = signLast = true;

        // A mask with D or G cannot also use a literal point or comma, which would fail the check
        // below.
        const bool local = mask.contains('D') || mask.contains('G');
        marks = local ? separators : Separators{'.', ','};
        const QChar decimal = local ? 'D' : '.', group = local ? 'G' : ',';
        const qsizetype at = mask.indexOf(decimal);
        hasDecimal = at >= 0;
        // Without a decimal mark at is -1, and left then returns the whole mask.
        whole = mask.left(at);
        fraction = hasDecimal ? mask.mid(at + 1) : QString();
        if (whole.startsWith(group) || !std::ranges::all_of(fraction, IsDigitPlace) ||
            !std::ranges::all_of(whole, [&](QChar place) { return IsDigitPlace(place) || place == group; }))
            Fail(1481, "invalid number format model: '" + written + "'");
    }

    // The local currency symbol takes a slot as wide as the longest that the session may name (ten characters), so
    // without FM the result is that much wider than the symbol of the day, whatever it is.
    qsizetype Width() const
    {
        return 1 + (localCurrency ? 10 : currency.size()) + whole.size() + hasDecimal + fraction.size();
    }
    qsizetype WholePlaces() const { return std::ranges::count_if(whole, IsDigitPlace); }

    QString whole, fraction, currency;
    Separators marks;
    bool padded, plus, signLast, hasDecimal, localCurrency;
};

QString FormatWhole(QString digits, const NumberMask& mask)
{
    // Digits are placed from the right. Once they run out, zeros go on back to the leftmost 0 of
    // the mask, and the break also leaves out group marks with no digit before them. With 9G990, 5
    // gives '5'; with 0G000 and a point as group mark, '0.005'.
    const qsizetype firstZero = mask.whole.indexOf('0');
    QString text;
    for (qsizetype at = mask.whole.size() - 1; at >= 0; --at) {
        if (digits.isEmpty() && (firstZero < 0 || at < firstZero))
            break;
        if (IsDigitPlace(mask.whole[at])) {
            text.prepend(digits.isEmpty() ? QChar('0') : digits.back());
            digits.chop(1);
        } else {
            text.prepend(mask.marks.group);
        }
    }
    return text;
}

QString FormatFraction(const QString& digits, const NumberMask& mask)
{
    // With FM, zeros are added only up to the last 0 of the mask: 1,5 gets the fraction '50' under
    // D00 but '5' under D99.
    const qsizetype least = mask.padded ? mask.fraction.size() : mask.fraction.lastIndexOf('0') + 1;
    return digits.leftJustified(least, '0');
}

} // namespace

QString FormatNumber(const Variant& number, const QString& written, Separators separators)
{
    const NumberMask mask(written, separators);
    const QString plain = ToText(Rounded(number, static_cast<int>(mask.fraction.size()))).remove('-');
    const QString fraction = FormatFraction(plain.section(',', 1), mask);
    // A whole part of zero is left empty so that the mask decides whether a 0 shows; ToText
    // already writes 0,5 as ',5'.
    QString whole = plain == "0" ? QString() : plain.section(',', 0, 0);
    if (whole.size() > mask.WholePlaces())
        return QString(mask.Width(), '#');
    if (whole.isEmpty() && fraction.isEmpty())
        whole = "0";

    QString text = mask.currency + FormatWhole(whole, mask);
    if (mask.hasDecimal)
        text += mask.marks.decimal + fraction;
    const QString sign = number.AsFloat() < 0 ? "-" : mask.plus ? "+" : mask.padded ? " " : "";
    return (mask.signLast ? text + sign : sign + text).rightJustified(mask.padded ? mask.Width() : 0);
}

Variant ParseNumber(const QString& text, const QString& written, Separators separators)
{
    const NumberMask mask(written, separators);
    QString plain = TrimSpaces(text).remove(mask.currency);
    // A trailing sign moves to the front, where ToNumber accepts it: '5-' becomes '-5'.
    if (mask.signLast && (plain.endsWith('-') || plain.endsWith('+')))
        plain = plain.back() + plain.chopped(1);
    // The whole part is longer than its places only when it has group marks. Without them in the
    // mask, one in the text stays and fails below.
    if (mask.whole.size() > mask.WholePlaces())
        plain.remove(mask.marks.group);

    const QString whole = plain.section(mask.marks.decimal, 0, 0), fraction = plain.section(mask.marks.decimal, 1);
    if (plain.contains(mask.marks.group) || fraction.size() > mask.fraction.size() ||
        std::ranges::count_if(whole, [](QChar c) { return c.isDigit(); }) > mask.WholePlaces())
        Fail(1722, "invalid number: '" + text + "'");
    return ToNumber(plain.replace(mask.marks.decimal, ','));
}

} // namespace db
