/*
 * Cuts an SQL text into code, quoted, comment and parameter pieces, and answers the other
 * questions from them. SplitSql takes one piece at a time off the front, so a colon inside a
 * literal or comment is swallowed with it and is not taken for a parameter. ParameterNames,
 * SessionText and FirstKeyword each walk that list.
 */
#include "platform/data/SqlScan.h"

namespace {

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == '_' || character == '#' || character == '$';
}

qsizetype NameLength(QStringView text)
{
    return std::find_if_not(text.begin(), text.end(), IsNameCharacter) - text.begin();
}

/// Up to and including `closer`, or all that is left.
QStringView Through(QStringView rest, QStringView closer, qsizetype from)
{
    const qsizetype end = rest.indexOf(closer, from);
    return end < 0 ? rest : rest.first(end + closer.size());
}

SqlPiece FirstPiece(QStringView rest)
{
    // A doubled quote needs no special case: 'it''s' becomes two quoted pieces side by side, which
    // join to the same text.
    if (rest[0] == '\'' || rest[0] == '"')
        return {SqlPiece::Quoted, Through(rest, rest.first(1), 1)};
    if (rest.startsWith(u"/*"))
        return {SqlPiece::Comment, Through(rest, u"*/", 2)};
    if (rest.startsWith(u"--"))
        return {SqlPiece::Comment, Through(rest, u"\n", 2)};
    // A colon with no name after it, as in ":=", is plain code of one character.
    if (rest[0] == ':') {
        const qsizetype length = NameLength(rest.sliced(1));
        return {length ? SqlPiece::Parameter : SqlPiece::Code, rest.first(1 + length)};
    }
    constexpr std::u16string_view Openers = u"'\"/-:";
    // The search starts at the second character, so a lone "/" or "-" that opens no comment still
    // moves the scan forward.
    const auto next = std::find_first_of(rest.utf16() + 1, rest.utf16() + rest.size(), Openers.begin(), Openers.end());
    return {SqlPiece::Code, rest.first(next - rest.utf16())};
}

} // namespace

std::vector<SqlPiece> SplitSql(QStringView sql)
{
    std::vector<SqlPiece> pieces;
    while (!sql.isEmpty()) {
        pieces.push_back(FirstPiece(sql));
        // For "A::B" the first colon becomes a code piece and both are skipped, so B is not a
        // parameter and SessionText gives "A:B".
        sql = sql.sliced(sql.startsWith(u"::") ? 2 : pieces.back().text.size());
    }
    return pieces;
}

QStringList ParameterNames(const QString& sql)
{
    QStringList names;
    for (const auto& [kind, text] : SplitSql(sql))
        if (kind == SqlPiece::Parameter && !names.contains(text.sliced(1), Qt::CaseInsensitive))
            names << text.sliced(1).toString();
    return names;
}

QString SessionText(const QString& sql)
{
    // Only a doubled colon makes the two texts differ, so others skip the scan.
    if (!sql.contains("::"))
        return sql;
    QString text;
    for (const SqlPiece& piece : SplitSql(sql))
        text += piece.text;
    return text;
}

QString FirstKeyword(const QString& sql)
{
    // Blank pieces between comments are passed over. A text that starts with a bracket or a quote
    // gives an empty word.
    for (const auto& [kind, text] : SplitSql(sql))
        if (const QStringView code = text.trimmed(); kind != SqlPiece::Comment && !code.isEmpty())
            return code.first(NameLength(code)).toString().toUpper();
    return {};
}
