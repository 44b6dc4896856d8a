/*
 * Carries out the commands that create, extend, drop or truncate objects and those that manage
 * accounts. A definition runs between two commits with the lock held, so it ends the caller's
 * transaction and then stands as one of its own. Creation parses the source first, checks names
 * next, and only then drops what it replaces and records the new object. A table made from a query
 * is rewritten as a plain column list, sent through the same path again and filled by an ordinary
 * insert.
 */
#include "host/database/engine/Interpreter.h"

#include "host/database/syntax/Parser.h"

namespace db {
namespace {

QString Written(const DataType& type)
{
    if (type.base == Type::Text)
        return type.large ? "CLOB" : QString("VARCHAR2(%1)").arg(type.size ? type.size : 4000);
    if (type.base == Type::Unknown)
        Fail(1723, "zero-length columns are not allowed");
    // Only a scale brings the parentheses: size 10 with scale 2 gives "(10, 2)", while a size
    // without a scale is left out.
    return NameOf(type.base) + (type.scale ? QString("(%1, %2)").arg(type.size).arg(*type.scale) : QString());
}

} // namespace

// Like every definition, it commits what came before it.
Interpreter::Flow Interpreter::Run(const Define& command, Scope& scope)
{
    work->Commit();
    work->Lock();
    if (command.verb == Define::Drop) {
        catalog.Drop(Existing(command, scope.schema));
    } else if (command.verb == Define::Truncate) {
        store.Run("DELETE FROM " + catalog.StorageOf(*catalog.Table(command.name, scope.schema)));
    } else {
        Create(command, scope);
    }
    work->Commit();
    return nullptr;
}

Name Interpreter::Existing(const Define& command, const QString& schema)
{
    // The search is limited to the command's kind, so naming an object of another kind counts as
    // not found.
    const ObjectPtr object = catalog.Find(command.name, schema, {command.kind});
    // The comparison relies on the order of ObjectKind: kinds up to View report 942, later ones
    // 4043.
    if (!object && command.kind <= ObjectKind::View)
        Fail(942, "table or view does not exist: " + command.name.join('.'));
    if (!object)
        Fail(4043, "object " + command.name.join('.') + " does not exist");
    return {object->owner, object->name};
}

void Interpreter::Create(const Define& command, Scope& scope)
{
    Object written{{}, command.kind};
    Parser(command.source).ReadDefinition(written);
    if (command.kind == ObjectKind::Table && written.view.query)
        return CreateFromQuery(command, written.view.query, scope);

    const bool extends = command.verb == Define::Extend;
    // A one-part name falls into the current schema; when extending, the owner and name come from
    // the object found.
    const Name name = extends ? Existing(command, scope.schema)
                              : Name{command.name.size() > 1 ? command.name[0] : scope.schema, command.name.last()};
    if (extends && !written.table.columns.empty())
        Fail(3001, "unimplemented feature: adding a column at run time");
    // The index is discarded, as the call serves to check the column's name. When extending, the
    // stored table is asked, because the parsed definition has no columns of its own.
    for (const Constraint& constraint : written.table.constraints)
        for (const QString& column : constraint.columns)
            (extends ? *catalog.Table(name, {}) : written).ColumnIndex(column);

    // A replacing command passes only if the existing object has the same kind; a view cannot take
    // the place of a table.
    if (!extends && catalog.Exists(name[0], name[1])) {
        if (command.verb == Define::Create || !catalog.Find(name, {}, {command.kind}))
            Fail(955, "name is already used by an existing object: " + name.join('.'));
        if (command.kind != ObjectKind::Package)
            catalog.Drop(name);
    }
    catalog.Record(name[0], command);
    catalog.Materialize(name);
}

void Interpreter::CreateFromQuery(Define command, const QueryPtr& query, Scope& scope)
{
    QStringList columns;
    const auto plan = NewPlan(*query, scope);
    for (const Column& column : plan->columns)
        columns << Quoted(column.name) + ' ' + Written(column.type);
    // The new source holds no query, so the second pass through Create does not return here.
    command.source = "CREATE TABLE " + Quoted(command.name.last()) + " (" + columns.join(", ") + ')';
    Create(command, scope);
    // The insert comes before the commit that ends the definition, so the table and its rows are
    // committed together.
    Run(Modify{{{Action::Insert, command.name, {}, query}}}, scope);
}

Interpreter::Flow Interpreter::Run(const Authorize& command, Scope&)
{
    // SetRole leaves an open transaction as it is, with neither commit nor lock.
    const bool defines = command.kind != Authorize::SetRole;
    if (defines) {
        work->Commit();
        work->Lock();
    }
    Accounts(store).Run(command, user);
    if (defines)
        work->Commit();
    return nullptr;
}

} // namespace db
