/*
 * Stores values in variables and answers which names a scope holds. Set checks, converts and
 * measures a value before storing it, while SetAll and All treat a plain variable as a record of
 * one field, so rows and single values travel the same way. Own and Declares look at one scope and
 * do not follow its parent.
 */
#include "host/database/engine/Scope.h"

#include "platform/data/Session.h"

namespace db {

Variable Variable::Record(const QString& name, std::span<const Column> columns, Arguments values)
{
    Variable record{name};
    record.fields.reserve(columns.size());
    // Values must be empty or cover every column. They are stored directly, without the conversion
    // and size check of Set.
    for (size_t i = 0; i < columns.size(); ++i)
        record.fields.push_back({columns[i].name, columns[i].type, values.empty() ? Variant() : values[i]});
    return record;
}

void Variable::Set(const Variant& given)
{
    if (constant)
        Fail(CompileError, "PLS-00363: expression '" + name + "' cannot be used as an assignment target");
    // Work is done on a local, so a value that fails to convert or fit leaves the old one in
    // place.
    Variant converted;
    try {
        converted = Convert(given, type);
    } catch (const EDatabaseError& error) {
        if (error.Code() != 1722)
            throw;
        Fail(6502, "PL/SQL: numeric or value error: character to number conversion error: " + name);
    }
    if (!Fits(converted, type))
        Fail(6502, "PL/SQL: numeric or value error: value too large for " + name);
    value = std::move(converted);
    assigned = true;
}

void Variable::SetAll(Arguments values)
{
    if (values.size() != std::max<size_t>(fields.size(), 1))
        Fail(CompileError, "PLS-00382: the number of values does not suit " + name);
    // Fields are set one by one: if the second fails, the first keeps its new value.
    for (size_t i = 0; i < values.size(); ++i)
        (fields.empty() ? *this : fields[i]).Set(values[i]);
}

Values Variable::All() const
{
    Values values;
    for (const Variable& field : fields)
        values.push_back(field.value);
    return fields.empty() ? Values{value} : values;
}

Variable* Variable::Field(const QString& field)
{
    const auto found = std::ranges::find(fields, field, &Variable::name);
    // The pointer leads into a vector and holds only until fields are added.
    return found == fields.end() ? nullptr : &*found;
}

Variable* Scope::Own(const QString& name)
{
    for (Variable& variable : variables)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

bool Scope::Declares(const QString& name)
{
    // A variable counts once it has been added to the scope, not as soon as its declaration
    // exists.
    if (Own(name))
        return true;
    return declarations &&
           (declarations->types.contains(name) || declarations->cursors.contains(name) ||
            declarations->exceptions.contains(name) ||
            std::ranges::any_of(declarations->routines, [&](auto& routine) { return routine->name == name; }));
}

} // namespace db
