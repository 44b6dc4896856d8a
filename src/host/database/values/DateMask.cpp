/*
 * Turns a count of seconds into text and text into seconds, following Oracle date masks with
 * Portuguese names. Both directions first split the mask with ReadMask. FormatDate then breaks the
 * seconds into a Moment and appends the text of each element, while ParseDate lets a DateReader
 * walk the text once, gathering fields that a Moment turns back into seconds. Bad masks and bad
 * text end in Fail with Oracle's error numbers.
 */
#include "host/database/values/Masks.h"
#include "host/database/values/Value.h"
#include "platform/core/Text.h"

namespace db {
namespace {

// The Julian day of 30 December 1899, on which second 0 falls.
constexpr qint64 JulianDayZero = 2'415'019;

// Kept in calendar order and lower case: the position gives the month's number, and ReadMonth
// compares these names with lowered text. The first three letters serve as the abbreviation.
const QStringList Months{"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Starts with Sunday, because Qt numbers Sunday 7 and the index is that number modulo 7.
const QStringList WeekDays{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                           "quinta-feira", "sexta-feira",   "sábado"};

// One piece of a mask. The written form keeps the mask's own letters, from which Cased takes the
// capitals.
struct Element {
    QString code; ///< empty for punctuation and quoted text
    QString written;
};

std::vector<Element> ReadMask(const QString& mask)
{
    // Longer codes come before those that they start with.
    static const QStringList codes{"YYYY", "RRRR", "YY", "RR", "MONTH", "MON",  "MM", "MI",    "DDD",
                                   "DD",   "DAY",  "DY", "D",  "HH24",  "HH12", "HH", "SSSSS", "SS",
                                   "FF3",  "FF",   "AM", "PM", "FM",    "WW",   "IW", "Q",     "J"};
    std::vector<Element> elements;
    for (qsizetype at = 0; at < mask.size();) {
        if (mask[at] == '"') {
            const QString quoted = mask.mid(at + 1).section('"', 0, 0);
            elements.push_back({{}, quoted});
            // The 2 stands for both quotes. If the closing one is absent, the rest of the mask is
            // taken as text and the position passes the end, which also stops the loop.
            at += quoted.size() + 2;
        } else if (!mask[at].isLetterOrNumber()) {
            elements.push_back({{}, mask[at++]});
        } else {
            const QStringView rest = QStringView(mask).mid(at);
            const auto code =
                std::ranges::find_if(codes, [&](auto& c) { return rest.startsWith(c, Qt::CaseInsensitive); });
            // Letters and digits that begin no code are an error, so literal words in a mask have
            // to be quoted.
            if (code == codes.end())
                Fail(1821, "date format not recognized: '" + mask + "'");
            elements.push_back({*code, mask.mid(at, code->size())});
            at += code->size();
        }
    }
    return elements;
}

// A number and the width to which zeros fill it; width 0 marks a code that is not numeric.
struct Digits {
    qint64 value;
    int width;
};

Digits DigitsOf(const QString& code, const Moment& moment)
{
    const QDate date = moment.date;
    const int hour = moment.second / 3600;
    // Hour 0 gives (0 + 11) % 12 + 1 = 12 and hour 13 gives 1. Sunday is day 1 of the week, day 8
    // of the year falls in week (8 + 6) / 7 = 2, and April in quarter (4 + 2) / 3 = 2. Fractions
    // are zeros, since a Moment holds whole seconds.
    const std::pair<const char*, Digits> table[] = {
        {"DD", {date.day(), 2}},
        {"MM", {date.month(), 2}},
        {"YYYY", {date.year(), 4}},
        {"RRRR", {date.year(), 4}},
        {"YY", {date.year() % 100, 2}},
        {"RR", {date.year() % 100, 2}},
        {"HH24", {hour, 2}},
        {"HH12", {(hour + 11) % 12 + 1, 2}},
        {"HH", {(hour + 11) % 12 + 1, 2}},
        {"MI", {moment.second / 60 % 60, 2}},
        {"SS", {moment.second % 60, 2}},
        {"SSSSS", {moment.second, 5}},
        {"FF3", {0, 3}},
        {"FF", {0, 6}},
        {"D", {date.dayOfWeek() % 7 + 1, 1}},
        {"DDD", {date.dayOfYear(), 3}},
        {"WW", {(date.dayOfYear() + 6) / 7, 2}},
        {"IW", {date.weekNumber(), 2}},
        {"Q", {(date.month() + 2) / 3, 1}},
        {"J", {date.toJulianDay(), 7}},
    };
    for (const auto& [name, digits] : table)
        if (code == QLatin1String(name))
            return digits;
    return {0, 0};
}

// A name takes its capitals from the mask: MONTH, Month or month.
QString Cased(QString name, const QString& written)
{
    // Reads two letters of the mask, which the shortest name code, DY, still has.
    if (written[0].isUpper())
        name = written[1].isUpper() ? name.toUpper() : name.left(1).toUpper() + name.mid(1);
    return name;
}

// Numeric codes are settled first, then AM and PM, which follow the hour and not the mask's
// choice. The name codes remain; FM must not get here, and FormatDate handles it.
QString FormatElement(const Element& element, const Moment& moment, bool padded)
{
    const QString& code = element.code;
    if (const auto [value, width] = DigitsOf(code, moment); width)
        return QString::number(value).rightJustified(padded ? width : 0, '0');
    if (code == "AM" || code == "PM")
        return moment.second < SecondsPerDay / 2 ? "AM" : "PM";

    const bool month = code.startsWith("MON");
    const QString name = month ? Months[moment.date.month() - 1] : WeekDays[moment.date.dayOfWeek() % 7];
    if (code == "MON" || code == "DY")
        return Cased(name.left(3), element.written);
    // Full names are filled with blanks to the longest of their kind, 9 for fevereiro and 13 for
    // segunda-feira, so março gets four.
    return Cased(name, element.written).leftJustified(!padded ? 0 : month ? 9 : 13);
}

// QChar's own digit test would also accept the digits of other scripts.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Holds the position in the text and the fields found so far, so one reader serves one Read.
class DateReader {
public:
    explicit DateReader(const QString& text) : text(TrimSpaces(text)) {}

    qint64 Read(const std::vector<Element>& elements)
    {
        // Literal text in the mask is optional in the input. As ReadField skips punctuation too,
        // 15-03-2024 is read with DD/MM/YYYY.
        for (const Element& element : elements)
            if (!element.code.isEmpty())
                ReadField(element.code);
            else if (QStringView(text).mid(at).startsWith(element.written, Qt::CaseInsensitive))
                at += element.written.size();
        if (at < text.size())
            Refuse(1830, "date format picture ends before converting entire input string");
        // Checked only after the whole mask, because the day may be read before the month and year
        // that limit it.
        if (!QDate::isValid(year, month, day))
            Refuse(1839, "date not valid for month specified");
        return Moment(QDate(year, month, day), (hour * 60 + minute) * 60 + second).Seconds();
    }

private:
    [[noreturn]] void Refuse(int code, const QString& message) const { Fail(code, message + ": '" + text + "'"); }

    void ReadField(const QString& code)
    {
        // Punctuation and spaces part the fields; a control or an invisible character is none of them.
        while (at < text.size() && text[at].unicode() < 0x80 && text[at].isPrint() && !text[at].isLetterOrNumber())
            ++at;
        // The order of the branches matters. Date fields come before the test for the end of the
        // text and so are required, while 15/03/2024 with DD/MM/YYYY HH24:MI passes as midnight.
        // AM and PM adjust the hour already read: 12 am becomes 0 and 1 pm becomes 13.
        if (code.startsWith("YY") || code.startsWith("RR"))
            ReadYear(code);
        else if (code == "MM" || code.startsWith("MON"))
            ReadMonth();
        else if (code == "DD")
            day = Number(2, 1, 31, 1847, "day of month must be between 1 and last day of month");
        else if (at == text.size() || code == "FM")
            return; // the time may be left out
        else if (code == "HH24")
            hour = Number(2, 0, 23, 1850, "hour must be between 0 and 23");
        else if (code.startsWith("HH"))
            hour = Number(2, 1, 12, 1849, "hour must be between 1 and 12");
        else if (code == "MI")
            minute = Number(2, 0, 59, 1851, "minutes must be between 0 and 59");
        else if (code == "SS")
            second = Number(2, 0, 59, 1852, "seconds must be between 0 and 59");
        else if (code.startsWith("FF"))
            Number(9, 0, 999'999'999, 1880, "invalid fraction of a second");
        else if (code == "AM" || code == "PM")
            hour = hour % 12 + (Word() == "pm" ? 12 : 0);
        else
            Refuse(1820, "format code cannot appear in date input format");
    }

    void ReadYear(const QString& code)
    {
        const qsizetype start = at;
        // With at most four characters left, a two-digit code may take a full year, so 15/03/2024
        // is read with DD/MM/YY as 2024.
        const bool last = text.size() - at <= 4;
        const int written = Number(code.size() == 4 || last ? 4 : 2, 0, 9999, 1841, "invalid year");
        // Three or more digits are taken as they stand, and YYYY takes even 24 as the year 24.
        // Otherwise YY adds 2000, and RR or RRRR turns 49 into 2049 and 50 into 1950.
        if (at - start > 2 || code == "YYYY")
            year = written;
        else
            year = written + (code == "YY" || written < 50 ? 2000 : 1900);
        if (year == 0)
            Refuse(1841, "(full) year must be between 1 and 9999");
    }

    // Accepts a name or a number whichever month code the mask has; an empty Word, which consumes
    // nothing, means a number.
    void ReadMonth()
    {
        const QString name = Word();
        if (name.isEmpty()) {
            month = Number(2, 1, 12, 1843, "not a valid month");
            return;
        }
        const auto found =
            std::ranges::find_if(Months, [&](auto& full) { return name == full || name == full.left(3); });
        if (found == Months.end())
            Refuse(1843, "not a valid month");
        month = static_cast<int>(found - Months.begin()) + 1;
    }

    QString Word()
    {
        const qsizetype start = at;
        while (at < text.size() && text[at].isLetter())
            ++at;
        return text.mid(start, at - start).toLower();
    }

    // Takes at most width digits and stops earlier at another character, so 15032024 splits into
    // 15, 03 and 2024 with DDMMYYYY. The widest call, 9 digits, still fits an int.
    int Number(int width, int least, int most, int code, const char* message)
    {
        if (at == text.size())
            Refuse(1840, "input value not long enough for date format");
        if (!IsAsciiDigit(text[at]))
            Refuse(1858, "a non-numeric character was found where a numeric was expected");
        int value = 0;
        for (; width > 0 && at < text.size() && IsAsciiDigit(text[at]); --width)
            value = value * 10 + text[at++].digitValue();
        if (value < least || value > most)
            Refuse(code, message);
        return value;
    }

    QString text;
    qsizetype at = 0;
    // Declared before the year and month, which are initialised from it. Fields that the mask
    // lacks keep these defaults: 10:30 with HH24:MI is the first of the current month at 10:30.
    QDate today = Moment(ToSeconds(Today())).date;
    int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
};

} // namespace

// The second remainder keeps the time of day positive before day zero: -1 becomes the last second
// of the day before. Taking it away leaves whole days, so the division is exact.
Moment::Moment(qint64 seconds) : second(static_cast<int>((seconds % SecondsPerDay + SecondsPerDay) % SecondsPerDay))
{
    date = QDate::fromJulianDay(JulianDayZero + (seconds - second) / SecondsPerDay);
}

// The inverse of the constructor; an invalid date has no day number to count with.
qint64 Moment::Seconds() const
{
    if (!date.isValid())
        Fail(1841, "(full) year must be between 1 and 9999");
    return (date.toJulianDay() - JulianDayZero) * SecondsPerDay + second;
}

QString FormatDate(qint64 seconds, const QString& mask)
{
    const Moment moment(seconds);
    QString text;
    bool padded = true;
    for (const Element& element : ReadMask(mask)) {
        // FM is a switch: the first one turns padding off and the next turns it on again. FMDD/MM
        // writes 5 March as 5/3.
        if (element.code == "FM")
            padded = !padded;
        else
            text += element.code.isEmpty() ? element.written : FormatElement(element, moment, padded);
    }
    return text;
}

qint64 ParseDate(const QString& text, const QString& mask)
{
    // The mask is split completely before any text is read, so an unknown code fails with 1821
    // whatever the text holds.
    return DateReader(text).Read(ReadMask(mask));
}

} // namespace db
