#include "platform/core/Text.h"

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
    while (character.unicode() >= 0xC0 && character.decompositionTag() == QChar::Canonical)
        character = character.decomposition().front();
    return character;
}

} // namespace

QString Copy(const QString& text, qsizetype position, qsizetype count)
{
    return count > 0 ? text.mid(std::max<qsizetype>(position, 1) - 1, count) : QString();
}

QString TrimLeft(const QString& text)
{
    qsizetype first = 0;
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
    QStringList lines = QString(text).replace(CRLF, "\n").replace('\r', '\n').split('\n');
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
    return part.isEmpty() ? 0 : static_cast<int>(text.indexOf(part)) + 1;
}

QString Trim(const QString& text)
{
    return TrimLeft(TrimRight(text));
}

QString UpperCase(const QString& text)
{
    return Mapped(text, [](QChar c) { return c.unicode() < 0x80 ? c.toUpper() : c; });
}

QString LowerCase(const QString& text)
{
    return Mapped(text, [](QChar c) { return c.unicode() < 0x80 ? c.toLower() : c; });
}

QString AnsiUpperCase(const QString& text)
{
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
    return !text.isEmpty() && std::ranges::all_of(text, IsDigit);
}

QString StripAccents(const QString& text)
{
    return Mapped(text, BaseLetter);
}

QString QuotedStr(const QString& text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}
