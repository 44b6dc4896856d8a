/*
 * Works out from the text of SQL statements which tables they change or name, and tells one
 * listener of the changes once they are committed. Ran reads each statement through TablesWritten
 * and adds its tables to a list kept for the session; that list is told at once outside a
 * transaction, or by Ended when the transaction commits. Concerns then matches what was written
 * against what another statement names. The remembered readings and the waiting lists are shared
 * by the whole process without a lock, so calls must not overlap between threads.
 */
#include "platform/data/Changes.h"

#include "platform/data/SqlScan.h"

#include <QHash>

#include <map>

namespace {

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == '_' || character == '#' || character == '$' || character == '.';
}

/// The words of the statement outside its literals and comments, in capitals, dotted names whole.
QStringList Words(const QString& sql)
{
    QStringList words;
    for (const auto& [kind, text] : SplitSql(sql)) {
        if (kind != SqlPiece::Code)
            continue;
        for (qsizetype at = 0; at < text.size();) {
            if (!IsNameCharacter(text[at])) {
                ++at;
                continue;
            }
            const qsizetype start = at;
            while (at < text.size() && IsNameCharacter(text[at]))
                ++at;
            // A number such as 10.5 also has one dot inside and would pass for a table name.
            if (!text[start].isDigit())
                words << text.sliced(start, at - start).toString().toUpper();
        }
    }
    return words;
}

bool IsTableName(const QString& word)
{
    return word.count('.') == 1 && !word.startsWith('.') && !word.endsWith('.');
}

/// Statements are few and run many times over: each is read once.
const QStringList& Remembered(QHash<QString, QStringList>& memory, const QString& sql,
                              QStringList (*read)(const QString&))
{
    auto found = memory.find(sql);
    if (found == memory.end()) {
        // Keeps statements with values written into their text from growing the memory without
        // end; dropping them only costs a new reading.
        if (memory.size() > 4000)
            memory.clear();
        found = memory.insert(sql, read(sql));
    }
    // The reference lasts until the next insertion or clearing, so the callers return a copy.
    return *found;
}

QStringList ReadTablesWritten(const QString& sql)
{
    const QStringList words = Words(sql);
    const QString first = FirstKeyword(sql);
    // Only in a block is a name of three parts taken for a routine; in a plain statement it may be
    // a column, as in SCHEMA.TABLE.COLUMN.
    const bool block = first == "BEGIN" || first == "DECLARE" || first == "CALL";
    QStringList tables;
    const auto add = [&](const QString& table) {
        if (!tables.contains(table))
            tables << table;
    };
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        qsizetype target = -1;
        if (word == "UPDATE")
            target = i + 1;
        else if (word == "INSERT" || word == "MERGE")
            target = i + 1 < words.size() && words[i + 1] == "INTO" ? i + 2 : -1;
        else if (word == "DELETE")
            target = i + 1 < words.size() && words[i + 1] == "FROM" ? i + 2 : i + 1;
        // The word at the target must still look like SCHEMA.NAME, which drops the SET of a
        // MERGE's "THEN UPDATE SET" and the NOWAIT of "FOR UPDATE NOWAIT". In a block,
        // VENDAS.PEDIDOS.GRAVAR gives VENDAS.*, while VENDAS.SEQ.NEXTVAL only reads a sequence.
        if (target >= 0 && target < words.size() && IsTableName(words[target]))
            add(words[target]);
        else if (block && word.count('.') == 2 && !word.endsWith(".NEXTVAL") && !word.endsWith(".CURRVAL"))
            add(word.section('.', 0, 0) + ".*");
    }
    return tables;
}

QStringList ReadTablesNamed(const QString& sql)
{
    QStringList tables;
    for (const QString& word : Words(sql))
        if (IsTableName(word) && !tables.contains(word))
            tables << word;
    return tables;
}

// The session's address serves only as a key and is not followed.
struct Pending {
    TableChanges::Listener listener;
    std::map<const Session*, QStringList> waiting;
};

Pending& State()
{
    static Pending state;
    return state;
}

void Tell(QStringList tables)
{
    // Several statements of one transaction may have changed the same table; the listener gets it
    // once.
    tables.removeDuplicates();
    if (!tables.isEmpty() && State().listener)
        State().listener(tables);
}

} // namespace

QStringList TablesWritten(const QString& sql)
{
    static QHash<QString, QStringList> memory;
    return Remembered(memory, sql, ReadTablesWritten);
}

QStringList TablesNamed(const QString& sql)
{
    static QHash<QString, QStringList> memory;
    return Remembered(memory, sql, ReadTablesNamed);
}

bool Concerns(const QStringList& written, const QStringList& named)
{
    for (const QString& table : written) {
        if (table.endsWith(".*")) {
            // Keeps the dot: VENDAS. matches VENDAS.ITENS but not VENDAS2.ITENS.
            const QString schema = table.chopped(1);
            if (std::ranges::any_of(named, [&](const QString& name) { return name.startsWith(schema); }))
                return true;
        } else if (named.contains(table)) {
            return true;
        }
    }
    return false;
}

void TableChanges::SetListener(Listener listener)
{
    State().listener = std::move(listener);
}

void TableChanges::Ran(const Session& session, const QString& sql, bool inTransaction)
{
    const QStringList& tables = TablesWritten(sql);
    // Outside a transaction even a statement that writes nothing goes on, as it may have to
    // release what earlier ones left waiting.
    if (tables.isEmpty() && inTransaction)
        return;
    QStringList& waiting = State().waiting[&session];
    waiting << tables;
    if (inTransaction)
        return;
    // A block may have committed what waited.
    Tell(std::exchange(waiting, {}));
}

void TableChanges::Ended(const Session& session, bool committed)
{
    const auto found = State().waiting.find(&session);
    if (found == State().waiting.end())
        return;
    // Taken out before the listener is called, so that statements it runs on this session start a
    // new list.
    QStringList tables = std::move(found->second);
    State().waiting.erase(found);
    if (committed)
        Tell(std::move(tables));
}
