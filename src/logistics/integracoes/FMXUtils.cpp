#include "logistics/integracoes/FMXUtils.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace {

/// Digits alone: no sign and no blank, which the number parser would let by.
bool SoHex(QStringView digits)
{
    return std::ranges::all_of(digits, [](QChar c) { return c.unicode() < 0x80 && isxdigit(c.toLatin1()) != 0; });
}

std::optional<char16_t> HexUnit(QStringView digits)
{
    if (digits.size() != 4 || !SoHex(digits))
        return std::nullopt;
    return static_cast<char16_t>(digits.toUInt(nullptr, 16));
}

/// The character of two hexadecimal digits; any other pair fails as the number parser does.
char16_t HexPair(QStringView pair)
{
    if (!SoHex(pair))
        throw EConvertError("'" + pair.toString() + "' não é um valor hexadecimal válido.");
    return static_cast<char16_t>(pair.toUInt(nullptr, 16));
}

/// Those that a JSON string cannot hold as they are.
bool MustStayEscaped(char16_t unit)
{
    return unit < 0x20 || unit == '"' || unit == '\\';
}

} // namespace

QString TFMXUtils::StringToHex(const QString& S)
{
    QString hex;
    for (const QChar c : S)
        hex += QString::number(c.unicode(), 16).toUpper().rightJustified(2, '0');
    return hex;
}

QString TFMXUtils::HexToString(const QString& H)
{
    QString text;
    for (qsizetype at = 0; at + 1 < H.size(); at += 2)
        text += QChar(HexPair(QStringView(H).mid(at, 2)));
    return text.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString& H)
{
    // The escape is read whole, all four digits: its last two alone would turn every character above U+00FF into
    // another one, and an escaped quote or backslash into a bare one that breaks the JSON around it.
    QString text;
    text.reserve(H.size());
    for (qsizetype at = 0; at < H.size(); ++at) {
        if (H[at] != '\\' || at + 1 >= H.size()) {
            text += H[at];
            continue;
        }
        const auto unit = H[at + 1] == 'u' ? HexUnit(QStringView(H).mid(at + 2, 4)) : std::nullopt;
        if (!unit && H[at + 1] == 'u') {
            // Digits that are not hexadecimal fail, whole pair by whole pair; an escape that the end of the text
            // cuts short decodes to nothing.
            const QStringView digitos = QStringView(H).mid(at + 2, 4);
            for (qsizetype par = 0; par + 1 < digitos.size(); par += 2)
                HexPair(digitos.mid(par, 2));
            break;
        }
        if (!unit || MustStayEscaped(*unit)) {
            // Any other escape, an escaped backslash among them, is copied whole so that its second character is not
            // read as the start of another.
            text += H.mid(at, unit ? 6 : 2);
            at += unit ? 5 : 1;
            continue;
        }
        at += 5;
        if (QChar::isHighSurrogate(*unit) && H.mid(at + 1, 2) == "\\u") {
            if (const auto low = HexUnit(QStringView(H).mid(at + 3, 4)); low && QChar::isLowSurrogate(*low)) {
                text += QChar(*unit);
                text += QChar(*low);
                at += 6;
                continue;
            }
        }
        // A lone surrogate would make the text invalid UTF-16, so it keeps its escape.
        if (QChar::isSurrogate(*unit))
            text += H.mid(at - 5, 6);
        else
            text += QChar(*unit);
    }
    return text;
}

QString TFMXUtils::ReplaceCommaText(const QString& ALista)
{
    return QString(ALista).remove('"');
}

QString TFMXUtils::RemoveAcento(const QString& AInputString)
{
    QString text = StripAccents(AInputString);
    for (QChar& c : text)
        if (c.unicode() > 0x7F)
            c = '?';
    return text;
}
