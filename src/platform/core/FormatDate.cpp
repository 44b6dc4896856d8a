/*
 * Writes dates and times by a mask and reads them back from Brazilian or ISO text. FormatDateTime
 * walks the mask and hands each run of a mask letter to Element; the fixed-form writers pass their
 * own masks to it. Both readers keep hour, minute and second in groups 4 to 6 of their
 * expressions, so that WithTime serves both. Text that does not fit gives an empty optional, which
 * OrRaise turns into EConvertError for the raising forms.
 */
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QRegularExpression>
#include <QTime>

#include <cstdlib>

namespace {

const char* const Months[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const Weekdays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                "quinta-feira", "sexta-feira",   "sábado"};

QString Digits(int number, qsizetype width)
{
    return PadLeft(IntToStr(number), width, '0');
}

QString NumberOrName(int number, const QString& name, qsizetype letters)
{
    // For March, one letter gives "3", two "03", three "mar" and four or more "março". The name is
    // cut as a QString, by characters and not bytes, so "sábado" gives "sáb".
    return letters <= 2 ? Digits(number, letters) : letters == 3 ? name.left(3) : name;
}

// What a run of one mask letter stands for.
QString Element(char letter, qsizetype count, TDateTime value)
{
    const qsizetype width = std::min<qsizetype>(count, 2);
    switch (letter) {
    case 'd':
        return NumberOrName(value.Day(), Weekdays[value.DayOfWeek() - 1], count);
    case 'm':
        return NumberOrName(value.Month(), MonthName(value.Month()), count);
    case 'y':
        return count <= 2 ? Digits(value.Year() % 100, 2) : Digits(value.Year(), 4);
    case 'h':
        return Digits(value.Hour(), width);
    case 'n':
        return Digits(value.Minute(), width);
    case 's':
        return Digits(value.Second(), width);
    default:
        return Digits(value.Millisecond(), count == 1 ? 1 : 3);
    }
}

// A two-digit year lies within fifty years of today.
int FullYear(const QString& digits)
{
    const int thisYear = Today().Year();
    // Three or four digits are taken as the year itself.
    if (digits.size() > 2)
        return digits.toInt();
    if (digits.isEmpty())
        return thisYear;
    const int earliest = thisYear - 50;
    // Gives the one year from `earliest` to `earliest` + 99 that ends in these digits. If this
    // year is 2025, `earliest` is 1975: "75" adds 0 and stays 1975, "74" adds 99 and gives 2074.
    // The + 100 keeps the remainder from being negative.
    return earliest + (digits.toInt() - earliest % 100 + 100) % 100;
}

// The date with the time that the match holds in its groups 4 to 6.
std::optional<TDateTime> WithTime(TDateTime date, const QRegularExpressionMatch& match)
{
    // A group that matched nothing reads as 0, so a date without a time is at midnight and "10:30"
    // has 0 seconds.
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.captured(6).toInt();
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    return date + EncodeTime(hour, minute, second);
}

std::optional<TDateTime> Compose(int year, int month, int day, const QRegularExpressionMatch& match)
{
    // The check comes before EncodeDate. A failed ISO match also arrives here, as year, month and
    // day 0, and relies on IsValidDate to refuse it.
    return IsValidDate(year, month, day) ? WithTime(EncodeDate(year, month, day), match) : std::nullopt;
}

TDateTime OrRaise(const QString& text, const char* expected)
{
    const auto value = TryStrToDateTime(text);
    if (!value)
        throw EConvertError("'" + text + "' não é uma " + expected + " válida.");
    return *value;
}

} // namespace

QString MonthName(int month)
{
    return month >= 1 && month <= 12 ? Months[month - 1] : "";
}

QString FormatDateTime(const QString& mask, TDateTime value)
{
    // DateTimeToStr calls back with masks that are not empty, so this goes no deeper.
    if (mask.isEmpty())
        return DateTimeToStr(value);

    QString text;
    char previous = 0;
    for (qsizetype at = 0; at < mask.size();) {
        const QChar symbol = mask[at];
        char letter = symbol.toLower().toLatin1();
        qsizetype end = at + 1;
        if (symbol == '"' || symbol == '\'') {
            // A quote that is never closed runs to the end of the mask.
            end = mask.indexOf(symbol, end);
            end = end < 0 ? mask.size() : end;
            // The length is taken before `end` steps past the closing quote.
            text += mask.mid(at + 1, end++ - at - 1);
        } else if (std::string_view("dmyhnsz").find(letter) == std::string_view::npos) {
            // `previous` is left alone here, so the colon in "hh:mm" does not hide the hour from
            // the "mm" after it.
            text += symbol;
        } else {
            while (end < mask.size() && mask[end].toLower() == letter)
                ++end;
            if (letter == 'm' && previous == 'h')
                letter = 'n';
            text += Element(letter, end - at, value);
            previous = letter;
        }
        at = end;
    }
    return text;
}

std::optional<TDateTime> TryStrToDateTime(const QString& text)
{
    static const QRegularExpression form(
        R"(^(?:(\d{1,2})/(\d{1,2})(?:/(\d{1,4}))?(?: +|$))?(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)");
    const auto match = form.match(Trim(text));
    // Both halves of the expression are optional, so blank text matches with length 0; it is
    // refused here along with text that did not match.
    if (match.capturedLength() == 0)
        return std::nullopt;
    if (match.capturedLength(1) == 0)
        return WithTime({}, match);
    return Compose(FullYear(match.captured(3)), match.captured(2).toInt(), match.captured(1).toInt(), match);
}

std::optional<TDateTime> TryIsoToDateTime(const QString& text)
{
    // Fractions of a second are matched and dropped, and so is the zone: "10:00:00Z" and
    // "10:00:00-03:00" both read as ten o'clock.
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.\d+)?)?)?(?:Z|[-+]\d\d:?\d\d)?$)");
    const auto match = form.match(Trim(text));
    return Compose(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), match);
}

QString IsoDateTimeAt(TDateTime local, int utcOffsetMinutes)
{
    // The sign is written apart, so the parts must be positive: -210 gives 210, then "-", "03" and
    // "30".
    const int minutes = std::abs(utcOffsetMinutes);
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", AtUtcOffset(local, utcOffsetMinutes)) +
           (utcOffsetMinutes < 0 ? '-' : '+') + Digits(minutes / 60, 2) + ':' + Digits(minutes % 60, 2);
}

QString BrasiliaDateTime(TDateTime local)
{
    return IsoDateTimeAt(local, BrasiliaUtcOffsetMinutes);
}

QString DateToStr(TDateTime value)
{
    return FormatDateTime("dd/mm/yyyy", value);
}

QString TimeToStr(TDateTime value)
{
    return FormatDateTime("hh:nn:ss", value);
}

QString DateTimeToStr(TDateTime value)
{
    return value.HasTime() ? DateToStr(value) + ' ' + TimeToStr(value) : DateToStr(value);
}

TDateTime StrToDate(const QString& text)
{
    // A time in the text must be valid too, though it is dropped.
    return OrRaise(text, "data").DateOnly();
}

TDateTime StrToTime(const QString& text)
{
    return OrRaise(text, "hora").TimeOnly();
}

TDateTime StrToDateTime(const QString& text)
{
    return OrRaise(text, "data");
}
