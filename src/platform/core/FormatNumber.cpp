/*
 * Writes numbers as text, plainly or by a mask, and reads them back. Writing goes through Decimal:
 * General gives the plain form, while Masked parses the mask into sections, picks one by the sign
 * of the value, rounds to its places and lets it write the digits. Reading goes through Parse,
 * which takes a decimal point and no comma; TryStrToFloat swaps the comma before it gets there.
 * Parse gives an empty optional on failure, and the callers raise or fall back.
 */
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <charconv>

namespace {

// One section of a number mask.
struct NumberMask {
    struct Item {
        QChar symbol;
        // Set for a symbol that is copied as it stands, which tells a quoted "0" from a digit
        // place.
        bool literal;
    };

    std::vector<Item> items;
    int wholePlaces = 0;
    // Digit places from the first "0" to the point: 1 for "#,##0", 3 for "0##".
    int leastWhole = 0;
    int fractionPlaces = 0;
    // The position of the last "0" after the point: 3 for "0.0#0#".
    int leastFraction = 0;
    bool thousands = false;
    bool hasPoint = false;

    void Add(QChar symbol);
    QString Write(const Decimal& rounded) const;
};

void NumberMask::Add(QChar symbol)
{
    const bool digit = symbol == '0' || symbol == '#';
    // The comma is not stored, so its position in the section does not matter.
    if (symbol == ',') {
        thousands = true;
        return;
    }
    if (symbol == '.') {
        // A second point is dropped; the digits after it go on counting as fraction places.
        if (std::exchange(hasPoint, true))
            return;
    } else if (digit && hasPoint) {
        ++fractionPlaces;
        if (symbol == '0')
            leastFraction = fractionPlaces;
    } else if (digit) {
        ++wholePlaces;
        if (symbol == '0' || leastWhole > 0)
            ++leastWhole;
    }
    items.push_back({symbol, !digit && symbol != '.'});
}

// Expects a value already rounded to `fractionPlaces`, as further digits have no place to go. The
// sign is left to the caller.
QString NumberMask::Write(const Decimal& rounded) const
{
    const QString whole = PadLeft(QString::fromStdString(rounded.Whole()), leastWhole, '0');
    const QString fraction = PadRight(QString::fromStdString(rounded.Fraction()), leastFraction, '0');

    QString text;
    qsizetype wholeLeft = whole.size();
    // Writes whole digits until `keep` are left. With 1234567 under "#,##0", the first place keeps
    // 3 and so writes "1.234." at once; the other three write one digit each. A number shorter
    // than the mask leaves its first places empty.
    const auto writeWholeDownTo = [&](qsizetype keep) {
        while (wholeLeft > keep) {
            text += whole[whole.size() - wholeLeft--];
            if (thousands && wholeLeft > 0 && wholeLeft % 3 == 0)
                text += '.';
        }
    };

    int placesLeft = wholePlaces;
    qsizetype fractionAt = 0;
    for (const auto& [symbol, literal] : items) {
        if (literal) {
            text += symbol;
        } else if (symbol == '.') {
            // Matters for a mask such as ".00", which has no place before the point to write the
            // whole part.
            writeWholeDownTo(0);
            if (!fraction.isEmpty())
                text += ',';
        } else if (placesLeft > 0) {
            writeWholeDownTo(--placesLeft);
        } else if (fractionAt < fraction.size()) {
            text += fraction[fractionAt++];
        }
    }
    return text;
}

std::vector<NumberMask> ParseSections(const QString& mask)
{
    std::vector<NumberMask> sections(1);
    QChar quote;
    for (const QChar symbol : mask) {
        // A quote is closed by its own kind, so the other kind inside it is text. Quoted symbols
        // bypass Add and are not counted as places, and a quoted ";" does not part sections.
        if (quote.isNull() ? symbol == '"' || symbol == '\'' : symbol == quote)
            quote = quote.isNull() ? symbol : QChar();
        else if (!quote.isNull())
            sections.back().items.push_back({symbol, true});
        else if (symbol == ';')
            sections.emplace_back();
        else
            sections.back().Add(symbol);
    }
    return sections;
}

QString General(const Decimal& value, QChar separator = ',', int leastDecimals = 0)
{
    const QString fraction = PadRight(QString::fromStdString(value.Fraction()), leastDecimals, '0');
    return (value.digits < 0 ? "-" : "") + PadLeft(QString::fromStdString(value.Whole()), 1, '0') +
           (fraction.isEmpty() ? "" : separator + fraction);
}

QString Masked(const QString& mask, const Decimal& value)
{
    const auto sections = ParseSections(mask);
    // A section left empty, like the second in "0;;-", counts as absent.
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].items.empty(); };
    const auto round = [&](size_t index) { return value.Rounded(sections[index].fractionPlaces, Rounding::HalfAway); };

    size_t chosen = value.digits < 0 && has(1) ? 1 : 0;
    if (!has(chosen))
        return General(value);
    // Rounding comes before the test for zero: -0.004 under "0.00" becomes 0 and is written "0,00"
    // without a minus.
    const Decimal rounded = round(chosen);
    if (rounded.digits == 0)
        chosen = has(2) ? 2 : 0;
    // A negative section brings its own sign: -5 under "0;(0)" gives "(5)".
    return (rounded.digits < 0 && chosen == 0 ? "-" : "") + sections[chosen].Write(rounded);
}

/// The text without the white space at its ends: a NUL or another control character stays, and makes it no number.
QString TrimWhite(const QString& text)
{
    const auto white = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype first = 0, end = text.size();
    while (first < end && white(text[first]))
        ++first;
    while (end > first && white(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

template <class Number>
std::optional<Number> Parse(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    const char* first = latin.constData();
    const char* last = first + latin.size();
    // from_chars takes a minus but no plus, so a plus is skipped here. In "+-5" it stays, so that
    // the text is refused and not read as -5.
    if (latin.startsWith('+') && !latin.startsWith("+-"))
        ++first;
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character that does not fit, so "12a" is caught by `end`. It
    // also reads "inf" and "nan" as doubles, which the last test refuses. An overflow comes back
    // as an error.
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

template <class Number>
Number OrRaise(std::optional<Number> value, const QString& text, const char* expected)
{
    if (!value)
        throw EConvertError("'" + text + "' não é um " + expected + " válido.");
    return *value;
}

} // namespace

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString FloatToStr(double value)
{
    return General(Decimal(value));
}

QString CurrToStr(Currency value)
{
    return General(Decimal(value));
}

QString FormatFloat(const QString& mask, double value)
{
    return Masked(mask, Decimal(value));
}

QString FormatFloat(const QString& mask, Currency value)
{
    return Masked(mask, Decimal(value));
}

QString FormatPlain(double value, int decimals)
{
    return General(Decimal(value).Rounded(decimals, Rounding::HalfAway), '.', decimals);
}

QString FormatPlain(Currency value, int decimals)
{
    return General(Decimal(value).Rounded(decimals, Rounding::HalfAway), '.', decimals);
}

std::optional<qint64> TryStrToInt(const QString& text)
{
    return Parse<qint64>(TrimWhite(text));
}

std::optional<double> TryStrToFloat(const QString& text)
{
    // A point is refused outright: "1.234" would otherwise be read as a little over one. A second
    // comma becomes a second point, where Parse stops and fails.
    return text.contains('.') ? std::nullopt : Parse<double>(TrimWhite(text).replace(',', '.'));
}

qint64 StrToInt(const QString& text)
{
    return OrRaise(TryStrToInt(text), text, "número inteiro");
}

double StrToFloat(const QString& text)
{
    return OrRaise(TryStrToFloat(text), text, "número");
}

Currency StrToCurr(const QString& text)
{
    return StrToFloat(text);
}

qint64 StrToIntDef(const QString& text, qint64 fallback)
{
    // The fallback also stands in for a number too large for qint64 and for one with decimals.
    return TryStrToInt(text).value_or(fallback);
}

double StrToFloatDef(const QString& text, double fallback)
{
    return TryStrToFloat(text).value_or(fallback);
}

double PlainToFloat(const QString& text)
{
    // No comma is swapped here, so "1,5" raises.
    return OrRaise(Parse<double>(TrimWhite(text)), text, "número");
}
