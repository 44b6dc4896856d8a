/*
 * Splits one line of a report model into words and hands them out by position, as flags or as
 * name=value options. Each reader removes what it takes, so RequireEnd, called last, can report
 * whatever nobody asked for. Errors go through Fail, which adds the line number.
 */
#include "platform/print/ModelLine.h"

#include "platform/core/Errors.h"

namespace {

// Keeps a damaged model from asking for pages or bands without end.
constexpr double LargestNumber = 5000;

} // namespace

ModelLine::ModelLine(int number, const QString& text) : number(number)
{
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar letter = text[i];
        if (!inQuotes && letter.isSpace()) {
            inWord = false;
            continue;
        }
        // Only a # that starts a word opens a comment, so mask=#,##0 keeps its own.
        if (!inWord && letter == '#')
            break;
        // The word is added before its quote is handled, so "" still counts as an empty word.
        if (!std::exchange(inWord, true))
            words.append({.quoted = letter == '"'});

        if (letter == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        // Any other backslash stays, for paths and edit masks.
        if (inQuotes && letter == '\\' && i + 1 < text.size() && QStringView(u"n\"\\").contains(text[i + 1]))
            letter = text[++i] == 'n' ? '\n' : text[i];
        words.last().text += letter;
    }
    if (inQuotes)
        Fail("faltam as aspas finais");
}

// Takes the first word left, even if it looks like an option.
QString ModelLine::Take(const QString& what)
{
    if (words.isEmpty())
        Fail("falta " + what);
    return words.takeFirst().text;
}

bool ModelLine::Flag(const QString& name)
{
    return words.removeIf([&](const Word& word) { return !word.quoted && word.text == name; }) > 0;
}

std::optional<QString> ModelLine::Option(const QString& name)
{
    const auto matches = [prefix = name + '='](const Word& word) {
        return !word.quoted && word.text.startsWith(prefix);
    };
    const auto last = std::find_if(words.crbegin(), words.crend(), matches);
    if (last == words.crend())
        return std::nullopt;
    // The last of several wins, and all of them are removed so that RequireEnd does not stumble
    // over the rest. The value has to be copied first, because removing words invalidates `last`.
    const QString value = last->text.sliced(name.size() + 1);
    words.removeIf(matches);
    return value;
}

void ModelLine::Read(const QString& name, double& value)
{
    if (const auto word = Option(name))
        value = ToNumber(*word);
}

void ModelLine::Read(const QString& name, QString& value)
{
    value = Option(name).value_or(value);
}

double ModelLine::ToNumber(const QString& word) const
{
    bool valid = false;
    const double value = word.toDouble(&valid);
    if (!valid || !(std::abs(value) <= LargestNumber))
        Fail("número inválido: " + word);
    return value;
}

void ModelLine::RequireEnd() const
{
    if (!words.isEmpty())
        Fail("opção desconhecida: " + Peek());
}

// Must not return: Take would go on to remove a word from an empty list.
void ModelLine::Fail(const QString& reason) const
{
    Raise(QString("Erro na linha %1 do modelo de relatório: %2.").arg(number).arg(reason));
}
