/*
 * Splits a statement into tokens and moves a cursor over them. The constructor runs the lexer to
 * the end of the text, so an open string or comment is reported before the cursor is first used.
 * After that the list stays fixed and only the cursor changes, which lets Return go back to an
 * earlier Position and keeps the references from Peek and Take valid. Match does the comparing for
 * At, Accept and the methods built on them.
 */
#include "host/database/syntax/Tokens.h"

#include "host/database/values/Value.h"

#include <QSet>

namespace db {
namespace {

bool IsReserved(const QString& word)
{
    // Built once, at the first call. LEFT, CASE and TRIM are not in it, so the parser has to test
    // for such words before it takes a name.
    static const QStringList list =
        QString(
            "ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COMMENT COMPRESS CONNECT "
            "CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE EXISTS FILE FLOAT FOR FROM "
            "GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT INTO IS "
            "LEVEL LIKE LOCK LONG MINUS MODE MODIFY NOT NOWAIT NULL NUMBER OF OFFLINE ON ONLINE OPTION OR ORDER PRIOR "
            "PUBLIC RAW RENAME RESOURCE REVOKE ROW ROWID ROWNUM ROWS SELECT SESSION SET SHARE SIZE SMALLINT START "
            "SYNONYM SYSDATE TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR VARCHAR2 "
            "VIEW WHENEVER WHERE WITH")
            .split(' ');
    static const QSet<QString> words(list.begin(), list.end());
    return words.contains(word);
}

bool IsDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char16_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c > 127 && QChar::isLetter(c));
}

bool IsWordPart(char16_t c)
{
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#';
}

// Keeps a reference and a raw pointer into the source, so that string must outlive the lexer and
// stay unchanged.
class Lexer {
public:
    Lexer(const QString& source, int firstLine)
        : source(source), text(reinterpret_cast<const char16_t*>(source.utf16())), size(source.size()), line(firstLine)
    {}

    Token Next()
    {
        const int previousLine = line;
        const bool first = at == 0;
        SkipBlanksAndComments();
        // Start and line are set after the blanks are skipped. At the end of the text the token
        // keeps the kind End, and its start equals its end.
        Token token{.start = at, .line = line, .startsLine = first || line != previousLine};
        if (at < size)
            Read(token);
        token.end = at;
        return token;
    }

private:
    // The text ends in a 0, so looking one character ahead is safe.
    bool At(char first, char second) const { return text[at] == first && text[at + 1] == second; }
    void Advance() { line += text[at++] == '\n'; }
    // Counts no lines, unlike Advance, so the test it is given must turn down a line break.
    void SkipWhile(bool (*wanted)(char16_t))
    {
        while (at < size && wanted(text[at]))
            ++at;
    }

    void SkipBlanksAndComments()
    {
        while (at < size) {
            if (At('-', '-')) {
                SkipWhile([](char16_t c) { return c != '\n'; });
            } else if (At('/', '*')) {
                // The search starts behind the opening, whose star cannot then serve as the
                // closing one. Advance passes the characters one by one to count the lines.
                const qsizetype end = source.indexOf("*/", at + 2);
                if (end < 0)
                    Fail(1742, QString("comment not terminated properly (line %1)").arg(line));
                while (at < end + 2)
                    Advance();
            } else if (text[at] <= ' ') {
                Advance();
            } else {
                return;
            }
        }
    }

    void Read(Token& token)
    {
        const char16_t c = text[at];
        if (c == '\'' || c == '"') {
            token.kind = c == '"' ? Token::Quoted : Token::String;
            token.text = ReadQuoted(c);
            return;
        }
        // A colon directly before a letter or a digit begins a bind variable, such as :1, while :=
        // goes on to the symbols.
        if (IsLetter(c) || (c == ':' && IsWordPart(text[at + 1]))) {
            token.kind = c == ':' ? Token::Bind : Token::Word;
            ++at;
            SkipWhile(IsWordPart);
        } else if (IsDigit(c) || (c == '.' && IsDigit(text[at + 1]))) {
            token.kind = Token::Number;
            SkipNumber();
        } else {
            token.kind = Token::Symbol;
            SkipSymbol();
        }
        token.text = source.mid(token.start, at - token.start).toUpper();
        // Strings, quoted names, numbers and bind variables get no key, so they match no phrase:
        // the quoted name "AND" is not the operator.
        if (token.kind == Token::Word || token.kind == Token::Symbol)
            token.key = token.text.toStdString();
    }

    QString ReadQuoted(char16_t quote)
    {
        const int startLine = line;
        const qsizetype start = ++at;
        // Two single quotes in a row stand for one inside a string. The next line skips the first
        // and Advance the second, so 'it''s' gives it's. In a quoted name At fails, and the next
        // double quote ends it.
        while (at < size && (text[at] != quote || At('\'', '\''))) {
            at += text[at] == quote;
            Advance();
        }
        if (at >= size)
            Fail(1756, QString("quoted string not properly terminated (line %1)").arg(startLine));
        QString content = source.mid(start, at++ - start);
        return quote == '"' ? content : content.replace("''", "'");
    }

    void SkipNumber()
    {
        SkipWhile(IsDigit);
        // In 1..10 the number ends before the dots, which then form the symbol of a range.
        if (text[at] == '.' && text[at + 1] != '.') {
            ++at;
            SkipWhile(IsDigit);
        }
        if (text[at] == 'e' || text[at] == 'E') {
            // E belongs to the number only if a digit follows it or its sign: 1e-3 is one token,
            // but 2e is the number 2 and the word E.
            const int sign = text[at + 1] == '-' || text[at + 1] == '+';
            if (IsDigit(text[at + 1 + sign])) {
                at += 1 + sign;
                SkipWhile(IsDigit);
            }
        }
    }

    void SkipSymbol()
    {
        // Pairs go first, or <= would fall apart into < and =. Any other character becomes a
        // symbol by itself.
        for (const char* pair : {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "..", "<<", ">>"})
            if (At(pair[0], pair[1])) {
                at += 2;
                return;
            }
        ++at;
    }

    const QString& source;
    const char16_t* text;
    qsizetype size, at = 0;
    int line;
};

} // namespace

Tokens::Tokens(const QString& text, int firstLine) : source(text)
{
    Lexer lexer(source, firstLine);
    do
        tokens.push_back(lexer.Next());
    while (tokens.back().kind != Token::End);
}

const Token& Tokens::Peek(size_t ahead) const
{
    // The last token is End, so looking too far ahead gives End.
    return at + ahead < tokens.size() ? tokens[at + ahead] : tokens.back();
}

const Token& Tokens::Take()
{
    const Token& token = Peek();
    // The cursor does not pass End, so Take can be repeated there.
    at += token.kind != Token::End;
    return token;
}

size_t Tokens::Match(const char* phrase) const
{
    // Returns how many tokens the phrase covers, 2 for ORDER BY, or 0. Each key must end exactly
    // where the phrase has a blank or ends, so the token <= does not match the phrase <. An empty
    // key fails at once.
    for (size_t count = 0;; ++phrase) {
        const char* key = Peek(count++).key.c_str();
        for (; *key && *key == *phrase; ++key)
            ++phrase;
        if (*key || (*phrase && *phrase != ' '))
            return 0;
        if (!*phrase)
            return count;
    }
}

bool Tokens::AtAny(std::initializer_list<const char*> phrases) const
{
    return std::ranges::any_of(phrases, [&](const char* phrase) { return At(phrase); });
}

bool Tokens::Accept(const char* phrase)
{
    const size_t count = Match(phrase);
    // A partial match counts as 0 and leaves the cursor in place.
    at += count;
    return count != 0;
}

bool Tokens::AcceptAny(std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (Accept(phrase))
            return true;
    return false;
}

void Tokens::Expect(const char* phrase, int code)
{
    if (!Accept(phrase))
        Refuse(code, QString("missing \"%1\"").arg(phrase));
}

bool Tokens::AtIdentifier() const
{
    return Peek().kind == Token::Quoted || (Peek().kind == Token::Word && !IsReserved(Peek().text));
}

QString Tokens::Identifier(int code)
{
    if (!AtIdentifier())
        Refuse(code, Peek().kind == Token::Word ? Peek().text + " is a reserved word" : "invalid identifier");
    return Take().text;
}

QString Tokens::SourceSince(size_t position) const
{
    // Needs at least one token taken since position. Blanks and comments between the tokens are
    // included.
    return source.mid(tokens[position].start, tokens[at - 1].end - tokens[position].start);
}

QString Tokens::CaptionSince(size_t position) const
{
    QString caption;
    // Joins the tokens one by one, so comments between them drop out.
    for (; position < at; ++position)
        caption += source.mid(tokens[position].start, tokens[position].end - tokens[position].start);
    return caption.remove(' ').toUpper();
}

void Tokens::Refuse(int code, const QString& message) const
{
    const QString rest = source.mid(Peek().start, 40).section('\n', 0, 0).trimmed();
    Fail(code, message + QString(" (line %1, ").arg(Peek().line) + (AtEnd() ? "at the end)" : "before: " + rest + ")"));
}

} // namespace db
