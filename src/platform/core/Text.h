// Text by characters. Positions count from 1, as in the record layouts.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr char CRLF[] = "\r\n";

/// At most `count` characters from `position` on; whatever lies outside the text is simply not there.
QString Copy(const QString& text, qsizetype position, qsizetype count = std::numeric_limits<int>::max());

/// Where `part` first occurs, or 0.
int Pos(const QString& part, const QString& text);

/// These take blanks and control characters off.
QString Trim(const QString& text);
QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);

/// Whether the character shows nothing: white space of any kind (U+00A0, U+2003, U+3000, the line and paragraph
/// separators), a control character (U+0085), an invisible format character or filler (U+200B, U+2060, U+FEFF,
/// U+3164), or half of a surrogate pair standing alone.
bool IsBlank(char32_t character);
/// Whether no character of the text shows anything: what an outside party sends as a value must not be.
bool IsBlank(const QString& text);
/// The text without the blanks of any kind at its ends.
QString TrimBlanks(const QString& text);
/// The text without the plain spaces (U+0020) at its ends, which alone may stand around a number or a code.
QString TrimSpaces(const QString& text);
/// Whether a text that someone typed or a peer sent can stand as an id, a key, a protocol or a code: plain spaces may
/// stand around it, and every character of it shows something. A blank of another kind, a NUL or another control
/// character anywhere makes it none.
bool IsCode(const QString& text);

/// Where the text first holds a character that no field of a written file may hold, or -1: a control character (C0,
/// DEL or C1), or a line or paragraph separator, which a reader of lines may take for the end of a record.
qsizetype ControlCharacterAt(const QString& text);
/// How a message names such a character: "LF", "CR", "TAB", "NUL", "ESC", or else its code, as "U+000C".
QString ControlCharacterName(QChar character);

/// These change a-z only.
QString UpperCase(const QString& text);
QString LowerCase(const QString& text);

/// These change accented letters too, and never the length.
QString AnsiUpperCase(const QString& text);
QString AnsiLowerCase(const QString& text);

bool SameText(const QString& a, const QString& b);
bool IsOneOf(const QString& text, std::initializer_list<const char*> choices);
/// Whether the number is one of those, as in `IsOneOf(modalidade, {1, 2, 4})`.
constexpr bool IsOneOf(qint64 value, std::initializer_list<qint64> choices)
{
    for (const qint64 choice : choices)
        if (choice == value)
            return true;
    return false;
}

/// These fill up to `width` and never cut.
QString PadLeft(const QString& text, qsizetype width, QChar fill = ' ');
QString PadRight(const QString& text, qsizetype width, QChar fill = ' ');

QString OnlyDigits(const QString& text);
/// Whether the text is one or more of 0-9.
bool IsDigits(const QString& text);

/// Each accented letter becomes its base letter; the length stays.
QString StripAccents(const QString& text);

/// An SQL string literal: in single quotes, with inner ones doubled.
QString QuotedStr(const QString& text);

/// The lines of a text, ended by CR, LF or both. A final line end adds no empty line.
QStringList SplitLines(const QString& text);
/// Every line followed by CR LF.
QString JoinLines(const QStringList& lines);
