/*
 * Builds database errors and rewords those about unsuitable values for the user. ValueErrorInWords
 * matches the database's text against one pattern for each kind of error and fills a sentence from
 * the captured parts; an empty result means that the text is none of these. InWords wraps that
 * sentence in a new error with the same code and the original database text, and InWordsOnError in
 * the header throws it in place of the first.
 */
#include "platform/data/Session.h"

#include <QRegularExpression>

// Without separate wording the message serves as the database text too, which is where InWords
// looks for a value error.
EDatabaseError::EDatabaseError(const QString& message, int code) : EDatabaseError(message, code, message) {}

EDatabaseError::EDatabaseError(const QString& message, int code, const QString& databaseText)
    : Exception(message), code(code), databaseText(databaseText)
{}

EDatabaseError::~EDatabaseError() = default;
Statement::~Statement() = default;
Session::~Session() = default;

QString ValueErrorInWords(const QString& text, const ColumnNamer& name)
{
    const auto named = [&name](const QString& column) { return name ? name(column) : column; };
    // An edit holds its field's length and a field refuses a number that its column cannot hold, so these come from a
    // value received from outside, or typed where no field bounds it.
    static const QRegularExpression tooLong(R"re(ORA-12899:.*\."([^"]+)" \(actual: (\d+), maximum: (\d+)\))re");
    // The sentence gives the maximum before the actual length, hence capture 3 before 2. For
    // "(actual: 12, maximum: 10)" it says at most 10, and that the value has 12. Passing all three
    // to one arg() call keeps a percent sign in a column name from being taken for a placeholder.
    if (const auto match = tooLong.match(text); match.hasMatch())
        return QString("O campo \"%1\" comporta no máximo %2 caracteres, e o valor informado tem %3. Corrija-o e grave "
                       "novamente.")
            .arg(named(match.captured(1)), match.captured(3), match.captured(2));
    // The column is optional in the text. The lazy part tries it at each position before the line
    // ends, so it is captured when present; the multiline option lets the error be one line among
    // several.
    static const QRegularExpression tooLarge(R"re(ORA-01438:[^\n]*?(?:\."([^"\n]+)")?\s*$)re",
                                             QRegularExpression::MultilineOption);
    if (const auto match = tooLarge.match(text); match.hasMatch())
        return match.captured(1).isEmpty()
                   ? QString("Um valor numérico informado é maior do que o seu campo comporta. Corrija-o e grave "
                             "novamente.")
                   : QString("O valor informado para o campo \"%1\" é maior do que ele comporta. Corrija-o e grave "
                             "novamente.")
                         .arg(named(match.captured(1)));
    // Value and column are both optional. The middle part cannot cross a quote, so a quoted value
    // is captured and not skipped over.
    static const QRegularExpression notANumber(R"re(ORA-01722:[^\n]*?(?:'([^'\n]*)')?[^'\n]*?(?:\."([^"\n]+)")?\s*$)re",
                                               QRegularExpression::MultilineOption);
    if (const auto match = notANumber.match(text); match.hasMatch()) {
        const QString value =
            match.captured(1).isEmpty() ? QString("Um valor informado") : "O valor \"" + match.captured(1) + "\"";
        const QString field =
            match.captured(2).isEmpty() ? QString() : " para o campo \"" + named(match.captured(2)) + "\"";
        return value + field + " não é um número. Corrija-o e grave novamente.";
    }
    return {};
}

std::optional<EDatabaseError> InWords(const EDatabaseError& error)
{
    const QString words = ValueErrorInWords(error.DatabaseText());
    // An error already put in words still carries the raw text and would match again; when the
    // wording is the same, the caller rethrows the error as it is.
    if (words.isEmpty() || words == error.Message())
        return std::nullopt;
    return EDatabaseError(words, error.Code(), error.DatabaseText());
}
