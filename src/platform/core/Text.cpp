/*
 * Cuts, trims, maps and classifies UTF-16 text, returning new values and keeping no state.
 * Searches for plain characters step by code unit, while the checks for blanks step through
 * CharacterAt and CharacterBefore, so that a surrogate pair is judged as one character. Changes of
 * case and accents go through Mapped, which swaps one unit for one unit and so keeps the length.
 */
#include "platform/core/Text.h"

#include <algorithm>

namespace {

bool IsDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

QString Mapped(QString text, QChar (*map)(QChar))
{
    for (QChar& character : text)
        character = map(character);
    return text;
}

QChar BaseLetter(QChar character)
{
    // Canonical decomposition goes one level at a time, so the loop repeats: U+1EA4 gives U+00C2
    // first and then A. The first unit is the base, the marks after it are dropped.
    while (character.unicode() >= 0xC0 && character.decompositionTag() == QChar::Canonical)
        character = character.decomposition().front();
    return character;
}

} // namespace

QString Copy(const QString& text, qsizetype position, qsizetype count)
{
    // A position below 1 counts as 1 and does not shorten the count: Copy("abc", 0, 2) is "ab".
    // The test on count matters because mid() takes a negative count as "up to the end".
    return count > 0 ? text.mid(std::max<qsizetype>(position, 1) - 1, count) : QString();
}

QString TrimLeft(const QString& text)
{
    qsizetype first = 0;
    // Everything up to U+0020 goes, control characters included, but a no-break space stays;
    // TrimBlanks takes that too.
    while (first < text.size() && text[first] <= ' ')
        ++first;
    return text.mid(first);
}

QString TrimRight(const QString& text)
{
    qsizetype size = text.size();
    while (size > 0 && text[size - 1] <= ' ')
        --size;
    return text.left(size);
}

QString OnlyDigits(const QString& text)
{
    return QString(text).removeIf(std::not_fn(IsDigit));
}

QStringList SplitLines(const QString& text)
{
    // Most texts that are laid out are a single line.
    if (std::none_of(text.begin(), text.end(), [](QChar letter) { return letter == u'\n' || letter == u'\r'; }))
        return text.isEmpty() ? QStringList() : QStringList{text};
    // CR LF must be replaced first, or each pair would become two line ends and add an empty line.
    QStringList lines = QString(text).replace(CRLF, "\n").replace('\r', '\n').split('\n');
    // Only one empty piece is dropped: "a\n" gives one line, "a\n\n" gives "a" and an empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join(CRLF) + CRLF;
}

int Pos(const QString& part, const QString& text)
{
    // A missing part gives -1 + 1 = 0. An empty part needs its own case, since indexOf would find
    // it at the start and yield 1.
    return part.isEmpty() ? 0 : static_cast<int>(text.indexOf(part)) + 1;
}

bool IsBlank(char32_t c)
{
    // A surrogate gets here only when it stands alone, because the callers that walk a text join
    // pairs first.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Fillers and selectors that are letters or marks to Unicode, yet show nothing by themselves.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           c == 0x2800 || c == 0x3164 || c == 0xFFA0 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

namespace {

/// The character that begins at `i`, and how many code units it takes: a surrogate that stands alone is itself.
std::pair<char32_t, int> CharacterAt(const QString& text, qsizetype i)
{
    // The bound is tested before the next unit is read, so a high half at the very end counts as a
    // single unit.
    if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

/// The same, for the character that ends just before `end`.
std::pair<char32_t, int> CharacterBefore(const QString& text, qsizetype end)
{
    if (end >= 2 && QChar::isLowSurrogate(text[end - 1].unicode()) && QChar::isHighSurrogate(text[end - 2].unicode()))
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

} // namespace

bool IsBlank(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const auto [character, size] = CharacterAt(text, i);
        if (!IsBlank(character))
            return false;
        i += size;
    }
    // An empty text never enters the loop and counts as blank.
    return true;
}

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

bool IsCode(const QString& text)
{
    // Only the outer plain spaces are forgiven. One inside, as in "A B", is a blank like the
    // others and fails the loop; a text of spaces alone ends up empty and fails the last test.
    const QString code = TrimSpaces(text);
    for (qsizetype i = 0; i < code.size();) {
        const auto [character, size] = CharacterAt(code, i);
        if (IsBlank(character))
            return false;
        i += size;
    }
    return !code.isEmpty();
}

qsizetype ControlCharacterAt(const QString& text)
{
    // Single units are enough here: the characters sought all fit in one, and a surrogate half has
    // a category of its own.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return i;
    }
    return -1;
}

QString ControlCharacterName(QChar character)
{
    switch (character.unicode()) {
    case 0x00:
        return "NUL";
    case 0x09:
        return "TAB";
    case 0x0A:
        return "LF";
    case 0x0D:
        return "CR";
    case 0x1B:
        return "ESC";
    default:
        // Four hexadecimal digits padded with zeros: 0x0C becomes "U+000c", then "U+000C" in
        // capitals.
        return QString("U+%1").arg(character.unicode(), 4, 16, QChar('0')).toUpper();
    }
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0, end = text.size();
    while (first < end) {
        const auto [character, size] = CharacterAt(text, first);
        if (!IsBlank(character))
            break;
        first += size;
    }
    // The bound is `first`, not 0, so a text of blanks alone stops at once with an empty result.
    while (end > first) {
        const auto [character, size] = CharacterBefore(text, end);
        if (!IsBlank(character))
            break;
        end -= size;
    }
    return text.mid(first, end - first);
}

QString Trim(const QString& text)
{
    return TrimLeft(TrimRight(text));
}

QString UpperCase(const QString& text)
{
    // Letters from 0x80 up pass unchanged: "ação" becomes "AçãO".
    return Mapped(text, [](QChar c) { return c.unicode() < 0x80 ? c.toUpper() : c; });
}

QString LowerCase(const QString& text)
{
    return Mapped(text, [](QChar c) { return c.unicode() < 0x80 ? c.toLower() : c; });
}

QString AnsiUpperCase(const QString& text)
{
    // The micro sign is left out because its capital is the Greek letter U+039C, which
    // Windows-1252 lacks.
    return Mapped(text, [](QChar c) { return c == u'µ' ? c : c.toUpper(); });
}

QString AnsiLowerCase(const QString& text)
{
    return Mapped(text, [](QChar c) { return c.toLower(); });
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> choices)
{
    return std::ranges::any_of(choices, [&](const char* choice) { return text == choice; });
}

QString PadLeft(const QString& text, qsizetype width, QChar fill)
{
    return text.rightJustified(width, fill);
}

QString PadRight(const QString& text, qsizetype width, QChar fill)
{
    return text.leftJustified(width, fill);
}

bool IsDigits(const QString& text)
{
    // The test for emptiness is needed because all_of holds for an empty range.
    return !text.isEmpty() && std::ranges::all_of(text, IsDigit);
}

QString StripAccents(const QString& text)
{
    return Mapped(text, BaseLetter);
}

QString QuotedStr(const QString& text)
{
    // O'Neil becomes 'O''Neil'.
    return "'" + QString(text).replace("'", "''") + "'";
}
