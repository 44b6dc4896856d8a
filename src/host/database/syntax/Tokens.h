// The words of a statement, and a cursor over them.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace db {

struct Token {
    enum Kind { End, Word, Quoted, Number, String, Bind, Symbol };

    Kind kind = End;
    QString text;    ///< a word in capitals, a string without its quotes, a bind variable with its colon
    std::string key; ///< the text of a word or a symbol, for matching
    qsizetype start = 0, end = 0;
    int line = 0;
    bool startsLine = false;
};

/// A phrase is one or more words or symbols with a blank between them, such as "ORDER BY".
class Tokens {
public:
    explicit Tokens(const QString& source, int firstLine = 1);

    const Token& Peek(size_t ahead = 0) const;
    const Token& Take();
    bool AtEnd() const { return Peek().kind == Token::End; }

    bool At(const char* phrase) const { return Match(phrase) != 0; }
    bool AtAny(std::initializer_list<const char*> phrases) const;
    bool Accept(const char* phrase);
    bool AcceptAny(std::initializer_list<const char*> phrases);
    void Expect(const char* phrase, int code = 905);

    /// A quoted name, or a word that is not reserved.
    bool AtIdentifier() const;
    QString Identifier(int code = 904);

    size_t Position() const { return at; }
    void Return(size_t position) { at = position; }
    /// What was taken since that position: as written, and in capitals without blanks.
    QString SourceSince(size_t position) const;
    QString CaptionSince(size_t position) const;

    /// Raises, saying where.
    [[noreturn]] void Refuse(int code, const QString& message) const;

private:
    size_t Match(const char* phrase) const;

    QString source;
    std::vector<Token> tokens;
    size_t at = 0;
};

} // namespace db
