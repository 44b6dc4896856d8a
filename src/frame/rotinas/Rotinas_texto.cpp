#include "frame/rotinas/Rotinas.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <vector>

namespace {

struct Replacement {
    QStringView characters;
    char plain;
};

constexpr Replacement Accents[] = {
    {u"ÀÁÂÃÄ", 'A'}, {u"Ç", 'C'}, {u"ÈÉÊË", 'E'}, {u"ÌÍÎÏ", 'I'}, {u"Ñ", 'N'}, {u"ÒÓÔÕÖ", 'O'}, {u"ÙÚÛÜ", 'U'},
    {u"àáâãä", 'a'}, {u"ç", 'c'}, {u"èéêë", 'e'}, {u"ìíîï", 'i'}, {u"ñ", 'n'}, {u"òóôõö", 'o'}, {u"ùúûü", 'u'},
};

constexpr Replacement Specials[] = {
    {u"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", ' '},
    {u"ÀÁÂÃÄÅÆ", 'A'},
    {u"Ç", 'C'},
    {u"Ð", 'D'},
    {u"ÈÉÊË", 'E'},
    {u"ÌÍÎÏ¡", 'I'},
    {u"Ñ", 'N'},
    {u"ÒÓÔÕÖØ", 'O'},
    {u"Œ", 'R'},
    {u"Šœ", 'S'},
    {u"ÙÚÛ", 'U'},
    {u"ÝŸ", 'Y'},
    {u"Ž", 'Z'},
    {u"àáâãäåæª¦", 'a'},
    {u"ß", 'b'},
    {u"ç¢", 'c'},
    {u"èéêë", 'e'},
    {u"ƒ", 'f'},
    {u"ìíîï", 'i'},
    {u"ñ", 'n'},
    {u"òóôõöøº°§", 'o'},
    {u"ùúûµ", 'u'},
    {u"ýÿ¥", 'y'},
    {u"ž", 'z'},
    {u"²", '2'},
    {u"³", '3'},
};

/// What each character of a table becomes, worked out once: texts pass through here a character at a time, in every
/// line of every print and bank file.
class Replacements {
public:
    explicit Replacements(std::span<const Replacement> table)
    {
        for (const auto& [characters, plain] : table)
            for (const QChar character : characters)
                if (!Of(character))
                    Add(character, Through(table, character));
    }

    QString operator()(const QString& text) const
    {
        const auto first = std::find_if(text.begin(), text.end(), [&](QChar character) { return Of(character); });
        if (first == text.end())
            return text;
        QString replaced = text;
        for (auto character = replaced.begin() + (first - text.begin()); character != replaced.end(); ++character)
            if (const char16_t plain = Of(*character))
                *character = plain;
        return replaced;
    }

private:
    /// A character runs through the table in its order, as the first rule may give what a later one takes.
    static QChar Through(std::span<const Replacement> table, QChar character)
    {
        for (const auto& [characters, plain] : table)
            if (characters.contains(character))
                character = plain;
        return character;
    }

    void Add(QChar character, QChar plain)
    {
        if (character.unicode() < std::size(latin))
            latin[character.unicode()] = plain.unicode();
        else
            others.insert(std::ranges::lower_bound(others, character.unicode(), {}, &Other::first),
                          {character.unicode(), plain.unicode()});
    }

    /// Zero for a character that stays.
    char16_t Of(QChar character) const
    {
        if (character.unicode() < std::size(latin))
            return latin[character.unicode()];
        const auto found = std::ranges::lower_bound(others, character.unicode(), {}, &Other::first);
        return found != others.end() && found->first == character.unicode() ? found->second : 0;
    }

    using Other = std::pair<char16_t, char16_t>;
    char16_t latin[256] = {};
    std::vector<Other> others;
};

QString Without(QString text, QStringView characters)
{
    return text.removeIf([&](QChar character) { return characters.contains(character); });
}

QString AsNumber(const QString& text, int width)
{
    const QString digits = OnlyDigits(text);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == '0')
        ++zeros;
    return PadLeft(digits.mid(zeros), width, '0');
}

/// Each "9" of the pattern takes the next digit.
QString Punctuated(const QString& text, QString pattern)
{
    if (OnlyDigits(text).isEmpty())
        throw EConvertError("'" + text + "' não é um número válido.");
    const QString digits = AsNumber(text, static_cast<int>(pattern.count('9')));
    qsizetype next = 0;
    for (QChar& place : pattern)
        if (place == '9')
            place = digits[next++];
    return pattern;
}

} // namespace

QString Espacos(qsizetype count)
{
    return RepeteCaractere(' ', count);
}

QString RepeteCaractere(QChar character, qsizetype count)
{
    return RepeteTexto(character, count);
}

QString RepeteTexto(const QString& text, qsizetype count)
{
    return text.repeated(count);
}

QString RemoveEspacos(const QString& text)
{
    QStringView rest = text;
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    while (rest.endsWith(u' '))
        rest.chop(1);
    return rest.toString();
}

QString AlinhaDireita(const QString& text, qsizetype width)
{
    return Espacos(width - text.size()) + RemoveEspacos(text);
}

QString AlinhaEsquerda(const QString& text, qsizetype width)
{
    return RemoveEspacos(text) + Espacos(width - text.size());
}

QString RemoveTrecho(const QString& text, qsizetype position, qsizetype count)
{
    return position < 1 || count < 1 ? text : QString(text).remove(position - 1, count);
}

QString SubstituiTexto(const QString& text, const QString& from, const QString& to)
{
    return from.isEmpty() ? text : QString(text).replace(from, to);
}

QString TrocaCaractere(const QString& text, QChar from, QChar to)
{
    return QString(text).replace(from, to);
}

QString TextoEmUmaLinha(const QString& text)
{
    QString joined;
    for (const QString& line : SplitLines(text))
        joined += Trim(line) + ' ';
    return Trim(joined);
}

QStringList QuebraTexto(const QString& text, QChar separator)
{
    const QString line = Without(text, u"\r\n");
    return line.isEmpty() ? QStringList() : line.split(separator);
}

QString TiraAcentos(const QString& text)
{
    static const Replacements accents(Accents);
    return accents(text);
}

QString RemoveCaracteresEspeciais(const QString& text)
{
    static const Replacements specials(Specials);
    return text.isEmpty() ? " " : specials(text);
}

QString SomenteNumeros(const QString& text)
{
    return OnlyDigits(text);
}

QString LimpaCodigoCMC7(const QString& text)
{
    return Without(text, u"!:<>?Çç");
}

QString NomeArquivoValido(const QString& text)
{
    static constexpr Replacement Forbidden[] = {{u"\"*/:<>?\\|", '-'}};
    static const Replacements forbidden(Forbidden);
    return forbidden(text);
}

QString FormataCNPJ(const QString& text)
{
    return Punctuated(text, "99.999.999/9999-99");
}

QString FormataCPF(const QString& text)
{
    return Punctuated(text, "999.999.999-99");
}

QString FormataCpfCnpj(const QString& text)
{
    const QString digitos = SomenteNumeros(text);
    return digitos.size() == 14 ? FormataCNPJ(digitos) : digitos.size() == 11 ? FormataCPF(digitos) : text;
}

QString FormataCpfCnpj15(const QString& text)
{
    return AsNumber(text, 15);
}

QString FormataCep(const QString& text)
{
    return AsNumber(text, 8);
}

QString FormataCep8(const QString& text)
{
    return FormataCep(text);
}
