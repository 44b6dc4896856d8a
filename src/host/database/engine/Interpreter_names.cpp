/*
 * Resolves names to variables, types, cursors and stored units, and builds empty variables from
 * type names. Locate walks from the innermost scope outward and turns to the catalog last; its
 * result is the owning scope, the name declared there and the fields still to follow. UnitOf sets
 * up a stored unit on first use and keeps its scope in units, so package variables outlast a
 * single call. The shape methods use the same lookup and may therefore start a package too.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/values/Functions.h"

namespace db {

void Interpreter::Undeclared(const Name& name)
{
    Fail(CompileError, "PLS-00201: identifier '" + name.join('.') + "' must be declared");
}

Interpreter::Place Interpreter::Locate(const Name& name, Scope& scope)
{
    for (Scope* owner = &scope; owner; owner = owner->parent) {
        // Inner scopes hide outer ones. In a routine P that declares R, both "R.F" and "P.R.F"
        // give the name R with F left as a field; the second passes through the label.
        if (owner->Declares(name[0]))
            return {owner, name[0], name.mid(1)};
        if (name.size() > 1 && owner->label == name[0] && owner->Declares(name[1]))
            return {owner, name[1], name.mid(2)};
    }
    // Built-in functions and names with a colon do not reach the catalog. An empty Place means
    // that nothing was found.
    return FindFunction(name[0]) || name[0].startsWith(':') ? Place() : LocateStored(name, scope.schema);
}

Interpreter::Place Interpreter::LocateStored(const Name& name, const QString& schema)
{
    // The longer prefix is tried first: "S.P.F" is looked up as S.P, then as S. A package that
    // does not declare the next name lets the search go on.
    for (qsizetype length = std::min<qsizetype>(name.size(), 2); length > 0; --length) {
        const ObjectPtr object =
            catalog.Find(name.first(length), schema, {ObjectKind::Package, ObjectKind::Routine, ObjectKind::Type});
        if (!object)
            continue;
        Scope& unit = UnitOf(object);
        if (object->kind != ObjectKind::Package)
            return {&unit, object->name, name.mid(length)};
        if (name.size() > length && unit.Declares(name[length]))
            return {&unit, name[length], name.mid(length + 1)};
    }
    return {};
}

Scope& Interpreter::UnitOf(const ObjectPtr& object)
{
    Unit& unit = units[object->FullName()];
    // The address of the declarations tells whether the unit is set up for this very version of
    // the object.
    if (unit.scope.declarations == &object->code.declarations)
        return unit.scope;

    const bool first = unit.versions.empty();
    // The scope holds only a raw pointer into the object, so the object is kept here. Earlier
    // versions stay as well, for code that still refers to them.
    unit.versions.push_back(object);
    unit.scope.schema = object->owner;
    unit.scope.label = object->name;
    unit.scope.stored = true;
    // Set before anything runs, so that a package referring to itself while it starts gets this
    // scope back instead of starting again.
    unit.scope.declarations = &object->code.declarations;
    try {
        Declare(unit.scope, true);
        if (first)
            Run(object->code.body, unit.scope);
    } catch (...) {
        // Clearing the pointer makes the next use attempt the setup again, and removing the
        // version makes a failed first start count as first once more.
        unit.scope.declarations = nullptr;
        unit.versions.pop_back();
        throw;
    }
    return unit.scope;
}

Variable* Interpreter::FindVariable(const Name& name, Scope& scope)
{
    if (name.size() == 1)
        if (Variable* nearest = scope.Own(name[0]))
            return nearest;
    // If the name belongs to a type or routine in a nearer scope, the result is null, not an outer
    // variable of that name. A pointer that is found survives later declarations, because a scope
    // keeps its variables in a list.
    const Place place = Locate(name, scope);
    Variable* variable = place.scope ? place.scope->Own(place.name) : nullptr;
    for (const QString& field : place.fields)
        variable = variable ? variable->Field(field) : nullptr;
    return variable;
}

Variable& Interpreter::TargetOf(const Expr& expr, Scope& scope)
{
    if (expr.kind != Expr::Reference)
        Fail(CompileError, "PLS-00363: an expression cannot be used as an assignment target");
    Variable* variable = FindVariable(expr.name, scope);
    if (!variable)
        Undeclared(expr.name);
    return *variable;
}

std::optional<Variant> Interpreter::SessionValue(const Name& name) const
{
    static const QStringList clocks{"SYSDATE", "SYSTIMESTAMP", "CURRENT_DATE", "CURRENT_TIMESTAMP", "LOCALTIMESTAMP"};
    if (name.size() != 1 || name[0].startsWith(':'))
        return std::nullopt;
    if (name[0] == "USER")
        return user.name;
    if (name[0] == "UID")
        return user.id;
    // The sample company's sessions run on Brasília time, as its clients' machines do.
    if (name[0] == "SESSIONTIMEZONE")
        return QString("-03:00");
    return clocks.contains(name[0]) ? std::optional(Normalized(Now())) : std::nullopt;
}

// An empty variable of the type.
Variable Interpreter::Shape(const TypeName& type, Scope& scope)
{
    if (type.kind == TypeName::BuiltIn)
        return {.type = type.builtIn};
    if (type.kind == TypeName::Named)
        return NamedShape(type.name, scope, false);
    if (type.kind == TypeName::RowTypeOf)
        return RowShape(type.name, scope);

    const Variable* model = FindVariable(type.name, scope);
    // Declared outside the branch because the model may point into it until the shape is copied.
    Variable row;
    // With no such variable, the last part is taken as a column: EMP.SAL becomes field SAL of the
    // row shape of EMP.
    if (!model && type.name.size() > 1) {
        row = RowShape(type.name.first(type.name.size() - 1), scope);
        model = row.Field(type.name.last());
    }
    if (!model)
        Undeclared(type.name);
    // Types and field names are copied, but neither values nor the constant mark.
    Variable shape{.type = model->type};
    for (const Variable& field : model->fields)
        shape.fields.push_back({field.name, field.type});
    return shape;
}

// Of a declared type or, for the result of a table function, of its elements.
Variable Interpreter::NamedShape(const Name& name, Scope& scope, bool element)
{
    const Place place = Locate(name, scope);
    if (!place.scope || !place.scope->declarations || !place.scope->declarations->types.contains(place.name))
        Undeclared(name);
    const TypeDeclaration& type = place.scope->declarations->types.at(place.name);
    if (type.element.has_value() != element)
        Fail(CompileError,
             "a TABLE OF type serves as the result of a PIPELINED function, and only there: " + name.join('.'));
    // Resolved in the scope that declares the type, not the one that uses it, so a package's type
    // can refer to the package's other names.
    if (type.element || type.base)
        return Shape(type.element ? *type.element : *type.base, *place.scope);

    Variable record;
    for (const Declaration& field : type.fields) {
        record.fields.push_back(Shape(field.type, *place.scope));
        record.fields.back().name = field.name;
    }
    return record;
}

Variable Interpreter::RowShape(const Name& name, Scope& scope)
{
    const Place place = Locate(name, scope);
    if (place.scope && place.scope->declarations && place.scope->declarations->cursors.contains(place.name))
        return Variable::Record({}, CursorColumns(place));

    const ObjectPtr object = catalog.Find(name, scope.schema, {ObjectKind::Table, ObjectKind::View});
    if (!object)
        Undeclared(name);
    if (object->kind == ObjectKind::Table)
        return Variable::Record({}, TableOf(object)->columns);
    // A view's columns are learned by planning a query over it; the query is not run.
    const Query all{.selects = {{.items = {{}}, .from = {{.table = name}}}}};
    return Variable::Record({}, NewPlan(all, scope)->columns);
}

// A parameter takes no length or precision from its type.
Variable Interpreter::ParameterShape(const Declaration& parameter, Scope& scope)
{
    Variable variable = Shape(parameter.type, scope);
    variable.name = parameter.name;
    // Just the base type is kept, so a parameter modelled on a 10-character column does not impose
    // that limit. Fields of a record keep their own.
    variable.type = {variable.type.base};
    return variable;
}

// A package that was replaced keeps the variables that it had.
void Interpreter::Declare(Scope& scope, bool initialize)
{
    for (const Declaration& declaration : scope.declarations->variables) {
        if (scope.stored && scope.Own(declaration.name))
            continue;
        // The variable joins the scope only at the end of the round, so an initial value sees the
        // variables declared before it but not itself.
        Variable variable = Shape(declaration.type, scope);
        variable.name = declaration.name;
        if (declaration.initial && initialize)
            variable.SetAll(Operand(*declaration.initial, scope).All());
        // Marked after the initial value is stored, because Set refuses constants.
        variable.constant = declaration.constant;
        scope.variables.push_back(std::move(variable));
    }
}

} // namespace db
