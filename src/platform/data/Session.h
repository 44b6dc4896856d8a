// A connection to the database, as the host hands it over. Statements are in Oracle's dialect.
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The message starts with the code, as in "ORA-00942: ...", unless it was put in words (see InWords).
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, int code = 0);
    /// A message for the user in place of the database's own text, which is kept for the technical log.
    EDatabaseError(const QString& message, int code, const QString& databaseText);
    ~EDatabaseError() override;

    /// 942 for ORA-00942; 0 for an error of the data sets themselves.
    int Code() const { return code; }
    /// The text as the database gave it.
    const QString& DatabaseText() const { return databaseText; }

private:
    int code;
    QString databaseText;
};

/// Names a column as the user knows it; given the column's own name.
using ColumnNamer = std::function<QString(const QString& column)>;

/// A value that its column cannot hold (ORA-12899, ORA-01438) or that is no number (ORA-01722), told in the words of
/// its field; empty for any other text. Without a namer the column keeps its own name.
QString ValueErrorInWords(const QString& databaseText, const ColumnNamer& name = {});

/// The error as a user reads it: a value error in words (ValueErrorInWords), with the database's text kept beside it;
/// null for an error that needs no words.
std::optional<EDatabaseError> InWords(const EDatabaseError& error);

/// Runs a call on a session, so that a value error comes out of it in words and no raw refusal of a value typed or
/// received reaches a user, whatever shows the message: a dialog, a log line, a status or a returned text.
template <typename Call>
decltype(auto) InWordsOnError(Call&& call)
{
    try {
        return call();
    } catch (const EDatabaseError& error) {
        if (auto worded = InWords(error))
            throw *std::move(worded);
        throw;
    }
}

enum class FieldType { Unknown, String, Integer, Float, Currency, Boolean, DateTime, Memo, Blob };

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0; ///< in characters, for a text column whose size is known
    /// The digits of a number column whose size is known, and how many of them lie after the decimal mark.
    int precision = 0;
    int scale = 0;
};

/// The value of a bind variable, named without its colon and in any letter case. A block's OUT values are written back.
struct Binding {
    QString name;
    Variant value;
    FieldType type = FieldType::Unknown; ///< says what a Null or an OUT value is, where the caller knows
};

/// All the rows of a query, one after another.
struct ResultSet {
    std::vector<ColumnInfo> columns;
    QList<Variant> cells; ///< unlike a vector, it does not touch twice its size in memory as it grows
};

/// A prepared statement. It may outlive its session, and then raises.
class Statement {
public:
    virtual ~Statement();

    virtual ResultSet Query(std::span<const Binding> bindings) = 0;
    /// Returns the number of rows changed.
    virtual qint64 Execute(std::span<Binding> bindings) = 0;
};

/// Outside a transaction each statement commits by itself. Failures raise EDatabaseError.
class Session {
public:
    virtual ~Session();

    virtual std::unique_ptr<Statement> Prepare(const QString& sql) = 0;

    virtual void Begin() = 0;
    /// With no transaction open these do nothing.
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    /// A COMMIT or ROLLBACK inside a block ends the transaction too.
    virtual bool InTransaction() const = 0;

    /// A second connection to the same database, as the same user.
    virtual std::unique_ptr<Session> OpenAnother() = 0;
    /// A second connection under another login; a wrong user or password raises ORA-01017.
    virtual std::unique_ptr<Session> OpenAs(const QString& user, const QString& password) = 0;
};
