// A query checked against the catalog and translated for SQLite.
#pragma once

#include "host/database/storage/Catalog.h"

namespace db {

/// A stored function or a sequence, as a query uses it.
struct Callee {
    DataType result;
    std::vector<Column> row; ///< of a table function, whose result lists its rows for json_each() and cell()
    Callback call;
    bool writes = false;
};

/// What the names of a query mean when they are not columns.
class Environment {
public:
    /// A bind variable, a variable of a block, or one such as SYSDATE. A view sees only the last kind.
    virtual std::optional<DataType> VariableType(const Name& name, bool inView) = 0;
    virtual std::optional<Callee> FindCallee(const Expr& call, const QString& schema) = 0;

protected:
    ~Environment() = default;
};

/// It holds for as long as its variables keep their types, since those decide the conversions.
struct Plan {
    struct Parameter {
        Name name;
        Type type;
    };

    std::vector<Column> columns;
    std::vector<Parameter> parameters;
    std::vector<Callback> callbacks;
    bool writes = false;
    /// The database links that it reads, which must be attached before it is compiled.
    QStringList links;
    std::optional<Compiled> statement;
};

Plan Translate(const Query& query, const QString& schema, Catalog& catalog, Environment& environment);

} // namespace db
