// Parsed statements. The parser reduces the language: BETWEEN becomes two comparisons, a simple CASE a searched one,
// and every change of data a query for the rows to change.
#pragma once

#include "host/database/values/Value.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <memory>
#include <variant>

namespace db {

/// The pieces of a dotted name. A bind variable keeps its colon.
using Name = QStringList;

struct Expr;
struct Query;
using ExprPtr = std::shared_ptr<const Expr>;
using Exprs = std::vector<ExprPtr>;
using QueryPtr = std::shared_ptr<const Query>;

struct SortKey {
    ExprPtr value;
    bool descending = false;
    bool nullsFirst = false;
};

struct Window {
    Exprs partition;
    std::vector<SortKey> order;
    QString frame; ///< "ROWS BETWEEN ...", of key words and numbers only
};

/// What may surround the arguments of an aggregate or analytic function.
struct Grouping {
    bool distinct = false;
    std::vector<SortKey> within; ///< of WITHIN GROUP or KEEP
    QString keep;                ///< "FIRST" or "LAST"
    std::optional<Window> over;
};

struct Expr {
    enum Kind {
        Literal,
        Reference,  ///< a column, a variable, or a function without parentheses
        Call,       ///< also || and LIKE
        Arithmetic, ///< `op` on two operands
        Comparison,
        And,
        Or,
        Not,
        IsNull,
        In,  ///< the first operand among the others, or among the query's rows
        Any, ///< the operand `op` some row of the query
        Exists,
        Subquery, ///< one `column` of its only row
        Case,     ///< conditions and results in turns, then the ELSE result
        Cast,
        Tuple,
        Attribute, ///< name%op
    };

    Kind kind;
    Exprs operands;
    QString op;
    Name name;
    Variant value;
    QueryPtr query;
    size_t column = 0, columns = 1;
    DataType type;
    QStringList argumentNames; ///< one for each operand of a call, empty where it is positional
    Grouping grouping;
    bool optional = false; ///< (+)
    int line = 0;
};

struct From {
    QString join; ///< "LEFT JOIN" and the like; empty after a comma
    ExprPtr on;
    Name table;
    QString link; ///< the database link after "@", whose file holds the table
    QueryPtr query;
    ExprPtr function;
    std::vector<From> group; ///< a join in parentheses
    QString alias;
    int line = 0;
};

struct SelectItem {
    ExprPtr value; ///< null for *
    QString name;
    Name starOf;
};

struct Select {
    QString setOperation; ///< what joins it to the selects before it
    QueryPtr nested;      ///< a query in parentheses, in place of all that follows
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<From> from;
    ExprPtr where;
    Exprs groupBy;
    ExprPtr having;
};

struct NamedQuery {
    QString name;
    QStringList columns;
    QueryPtr query;
};

struct Query {
    std::vector<NamedQuery> with;
    std::vector<Select> selects;
    std::vector<SortKey> order;
    ExprPtr offset, fetch;
    bool forUpdate = false, noWait = false;
};

struct TypeName {
    enum Kind { BuiltIn, Named, TypeOf, RowTypeOf };

    Kind kind = BuiltIn;
    DataType builtIn;
    Name name;
};

/// A variable, a parameter or a field of a record.
struct Declaration {
    QString name;
    TypeName type;
    ExprPtr initial;
    bool constant = false;
    bool in = true, out = false;
};

struct TypeDeclaration {
    std::vector<Declaration> fields; ///< of a record or an object
    std::optional<TypeName> element; ///< of a table
    std::optional<TypeName> base;    ///< of a subtype
};

struct CursorDeclaration {
    std::vector<Declaration> parameters;
    QueryPtr query;
};

struct Command;
using Commands = std::vector<Command>;
struct Routine;

struct Declarations {
    std::vector<Declaration> variables;
    std::map<QString, TypeDeclaration> types;
    std::map<QString, CursorDeclaration> cursors;
    std::map<QString, int> exceptions; ///< with their ORA- code, or 0
    std::vector<std::shared_ptr<const Routine>> routines;
    bool autonomous = false;
};

struct Handler {
    std::vector<Name> exceptions; ///< none for OTHERS
    Commands body;
};

struct Block {
    Declarations declarations;
    Commands body;
    std::vector<Handler> handlers;
};

struct Routine {
    QString name;
    std::vector<Declaration> parameters;
    std::optional<TypeName> result;
    bool pipelined = false;
    Block block;
};

enum class Action { Insert, Update, Delete };

struct Trigger {
    Name table;
    bool before = false, eachRow = false;
    std::vector<Action> actions;
    QStringList columns; ///< of UPDATE OF
    ExprPtr when;
    Block block;
};

struct Constraint {
    enum Kind { PrimaryKey, Unique, Index, Check, Reference };
    enum OnDelete { Restrict, Cascade, SetNull };

    Kind kind;
    QString name;
    QStringList columns;
    ExprPtr condition;
    Name parent;
    QStringList parentColumns;
    OnDelete onDelete = Restrict;
};

struct TableColumn : Column {
    bool required = false;
    ExprPtr initial;
};

struct TableDefinition {
    std::vector<TableColumn> columns;
    std::vector<Constraint> constraints;
    bool temporary = false, keepsRows = false;
};

/// What the definitions of a stored object say. Each kind uses its own members.
struct Definition {
    TableDefinition table;
    NamedQuery view; ///< also the query of CREATE TABLE AS
    Block code;      ///< a package; a routine or a type is its only declaration
    Trigger trigger;
    Name synonymFor;
    qint64 start = 1, step = 1;
};

enum class ObjectKind { Table, View, Sequence, Synonym, Package, Routine, Type, Trigger };

// The commands

struct SelectInto {
    QueryPtr query;
    Exprs into;
};

/// The query gives the ROWID, unless it inserts, and then a value for each column.
struct Change {
    Action action;
    Name table;
    QStringList columns;
    QueryPtr rows;
    ExprPtr record; ///< of VALUES record, in place of the query
};

struct Modify {
    std::vector<Change> changes; ///< two for a MERGE
    Exprs returning, into;
};

struct Assign {
    ExprPtr target, value;
};

struct Invoke {
    ExprPtr call;
};

struct If {
    struct Branch {
        ExprPtr condition; ///< null for ELSE
        Commands body;
    };
    std::vector<Branch> branches;
    bool mustMatch = false;
};

struct Loop {
    QString label, variable;
    ExprPtr condition;
    ExprPtr first, last;
    bool reverse = false;
    QueryPtr query;
    ExprPtr cursor;
    Commands body;
};

struct Jump {
    enum Kind { Exit, Continue, Return };

    Kind kind;
    QString label;
    ExprPtr when, value;
};

struct RaiseException {
    Name exception; ///< empty to raise again
};

struct PipeRow {
    ExprPtr row;
};

struct ExecuteImmediate {
    ExprPtr text;
    Exprs into, bound;
};

struct UseCursor {
    enum Kind { Open, Fetch, Close };

    Kind kind;
    ExprPtr cursor;
    Exprs into;
};

struct Control {
    enum Kind { Nothing, Commit, Rollback, Savepoint, RollbackTo, Lock };

    Kind kind = Nothing;
    QString savepoint;
    std::vector<Name> tables;
    bool noWait = false;
};

struct Define {
    enum Verb { Create, Replace, Extend, Drop, Truncate };

    Verb verb;
    ObjectKind kind;
    Name name;
    QString source;
    QStringList targets; ///< the table that a trigger is on, or those that a table refers to, without their schemas
};

struct Authorize {
    enum Kind { CreateUser, AlterUser, DropUser, CreateRole, Grant, Revoke, SetRole };

    Kind kind;
    QStringList users, roles;
    QString password;
};

struct Command {
    std::variant<Control, SelectInto, Modify, Block, Assign, Invoke, If, Loop, Jump, RaiseException, PipeRow,
                 ExecuteImmediate, UseCursor, Define, Authorize>
        what;
    int line = 0;
};

} // namespace db
