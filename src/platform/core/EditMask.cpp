/*
 * Parses an edit mask into a list of places, one for each character shown, and uses that list to
 * format, read back and check text. Apply walks the places while consuming the value; ValueOf and
 * IsComplete instead match shown text to places by position, so they need text laid out as Apply
 * does it. Empty places are spaces in what Apply returns, while the two readers also take the
 * blank character for empty.
 */
#include "platform/core/EditMask.h"

#include <QStringList>

bool EditMask::Place::Accepts(QChar character) const
{
    if (literal)
        return false;
    // An empty place arrives here as a space, so even a required C refuses one.
    if (character == ' ')
        return !Required();
    switch (symbol.toUpper().unicode()) {
    case '#':
        return character.isDigit() || character == '+' || character == '-';
    case 'L':
        return character.isLetter();
    case 'A':
        return character.isLetterOrNumber();
    case 'C':
        return true;
    default:
        return character.isDigit();
    }
}

bool EditMask::Place::Required() const
{
    // Case matters here, though not in Accepts: "l" takes the same letters as "L" but may stay
    // empty.
    return !literal && QStringView(u"0LAC").contains(symbol);
}

EditMask::EditMask(const QString& mask)
{
    const QStringList fields = mask.split(';');
    // A missing field reads as empty, which is not "0", so literals are kept by default.
    keepsLiterals = fields.value(1) != "0";
    if (!fields.value(2).isEmpty())
        blank = fields[2].front();

    int letterCase = 0;
    bool quoted = false;
    QChar previous;
    for (const QChar symbol : fields.front()) {
        if (std::exchange(quoted, false))
            places.push_back({symbol, true});
        else if (symbol == '\\')
            quoted = true;
        else if (symbol == '!')
            alignsRight = true;
        else if (symbol == '<')
            letterCase = -1;
        else if (symbol == '>')
            letterCase = previous == '<' ? 0 : 1;
        else
            places.push_back({symbol, !QStringView(u"09#LlAaCc").contains(symbol), letterCase});
        previous = symbol;
    }
}

QString EditMask::Apply(const QString& value) const
{
    const qsizetype room = std::ranges::count(places, false, &Place::literal);
    // With eight open places, "123" becomes five spaces and "123"; a longer value keeps its last
    // eight characters.
    QString rest = alignsRight && !keepsLiterals ? value.right(room).rightJustified(room) : value;

    QString shown;
    for (const Place& place : places) {
        // A literal met early in the value leaves the places before it empty.
        const bool atLiteral = keepsLiterals && std::ranges::any_of(places, [&](const Place& other) {
                                   return other.literal && other.symbol != ' ' && rest.startsWith(other.symbol);
                               });
        if (place.literal) {
            shown += place.symbol;
            if (keepsLiterals && rest.startsWith(place.symbol))
                rest.remove(0, 1);
        } else if (rest.isEmpty() || atLiteral) {
            shown += ' ';
        } else {
            shown += place.letterCase > 0 ? rest[0].toUpper() : place.letterCase < 0 ? rest[0].toLower() : rest[0];
            rest.remove(0, 1);
        }
    }
    return shown;
}

QString EditMask::ValueOf(const QString& shown) const
{
    QString value;
    for (qsizetype at = 0; at < std::ssize(places) && at < shown.size(); ++at)
        if (keepsLiterals || !places[at].literal)
            value += !places[at].literal && shown[at] == blank ? QChar(' ') : shown[at];
    // Only the outer spaces go; an empty place between filled ones stays as a space.
    return keepsLiterals ? value : value.trimmed();
}

bool EditMask::IsComplete(const QString& shown) const
{
    for (qsizetype at = 0; at < std::ssize(places); ++at) {
        // Text that ends early counts as empty places, so it is complete only if the rest are
        // optional or literal.
        const QChar character = at < shown.size() && shown[at] != blank ? shown[at] : QChar(' ');
        if (!places[at].literal && !places[at].Accepts(character))
            return false;
    }
    return true;
}

QString FormatMaskText(const QString& mask, const QString& value)
{
    return mask.isEmpty() ? value : EditMask(mask).Apply(value);
}
