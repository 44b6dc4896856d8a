// A connection to the database, as the host hands it over. Statements are in Oracle's dialect.
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

#include <QList>

#include <memory>
#include <span>
#include <vector>

/// The message starts with the code, as in "ORA-00942: ...".
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, int code = 0);
    ~EDatabaseError() override;

    /// 942 for ORA-00942; 0 for an error of the data sets themselves.
    int Code() const { return code; }

private:
    int code;
};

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
