// The variables of blocks, routines and packages. A client's bind variables, :NEW and :OLD are variables too.
#pragma once

#include "host/database/syntax/Tree.h"

#include <list>

namespace db {

/// The code of every error that Oracle finds when it compiles a block. No handler catches it.
constexpr int CompileError = 6550;

struct Variable {
    QString name;
    DataType type;
    Variant value;
    std::vector<Variable> fields; ///< of a record
    bool constant = false;
    bool assigned = false;

    static Variable Record(const QString& name, std::span<const Column> columns, Arguments values = {});

    /// Converts the value to the variable's type.
    void Set(const Variant& value);
    /// Each field in turn, or the one value.
    void SetAll(Arguments values);
    Values All() const;
    Variable* Field(const QString& name);
};

struct OpenCursor {
    std::vector<Column> columns;
    Rows rows;
    size_t fetched = 0;
    Variant found;
};

struct Scope {
    Scope* parent = nullptr;
    QString schema;
    const Declarations* declarations = nullptr;
    QString label; ///< the name of the routine or package, which may qualify its names
    bool stored = false;
    std::list<Variable> variables;
    std::map<QString, OpenCursor> cursors;

    Scope Child(const Declarations* own = nullptr) { return {this, schema, own}; }
    Variable* Own(const QString& name);
    bool Declares(const QString& name);
};

} // namespace db
