/*
 * Turns SQL text and bindings into interpreter calls, and rows into result sets. Prepare parses a
 * text, or takes it from the session's cache, and wraps it in a Prepared that calls back into the
 * session. Query and Execute then put the bindings into a Scope and run inside AsStatement, which
 * makes the statement atomic and commits it when no transaction was begun. Sessions opened from
 * this one share its store, but each has its own interpreter and cache.
 */
#include "host/database/engine/EmbeddedSession.h"

#include "host/database/syntax/Parser.h"

namespace db {
namespace {

constexpr qsizetype MostTexts = 500;

// Kinds without a case of their own, Integer and Float among them, bind as numbers.
Type TypeOf(FieldType type)
{
    switch (type) {
    case FieldType::Unknown:
        return Type::Unknown;
    case FieldType::String:
    case FieldType::Memo:
        return Type::Text;
    case FieldType::DateTime:
        return Type::Date;
    case FieldType::Blob:
        return Type::Blob;
    default:
        return Type::Number;
    }
}

// A number becomes Integer only when its scale is known to be 0. A missing scale compares unequal
// to 0, so such a column is Float and is reported with scale 0.
ColumnInfo Describe(const Column& column)
{
    switch (column.type.base) {
    case Type::Number:
        return {column.name, column.type.scale == 0 ? FieldType::Integer : FieldType::Float, 0, column.type.size,
                column.type.scale.value_or(0)};
    case Type::Text:
        return {column.name, column.type.large ? FieldType::Memo : FieldType::String, column.type.size};
    case Type::Date:
        return {column.name, FieldType::DateTime};
    case Type::Blob:
        return {column.name, FieldType::Blob};
    default:
        return {column.name};
    }
}

// The bind keeps its leading colon, which is cut off here: ":ID" matches a binding named "id". The
// text must not be empty.
bool Names(const Binding& binding, const QString& bind)
{
    return QStringView(bind).sliced(1).compare(binding.name, Qt::CaseInsensitive) == 0;
}

} // namespace

class EmbeddedSession::Prepared final : public Statement {
public:
    Prepared(std::weak_ptr<EmbeddedSession*> session, std::shared_ptr<Parsed> parsed)
        : session(std::move(session)), parsed(std::move(parsed))
    {}

    ResultSet Query(std::span<const Binding> bindings) override { return Owner().Query(*parsed, bindings); }
    qint64 Execute(std::span<Binding> bindings) override { return Owner().Execute(*parsed, bindings); }

private:
    // The session owns the pointer that this weak one watches, so a statement that outlives its
    // session raises here and does not follow a dangling pointer. The lock ends on return; it does
    // not keep the session alive during the call.
    EmbeddedSession& Owner() const
    {
        const auto owner = session.lock();
        if (!owner)
            Fail(1012, "not logged on");
        return **owner;
    }

    std::weak_ptr<EmbeddedSession*> session;
    std::shared_ptr<Parsed> parsed;
};

// The interpreter keeps a reference into the store, so store must stay declared before it in the
// class. The parameter has been moved from by then, which is why *store is passed.
EmbeddedSession::EmbeddedSession(std::shared_ptr<Store> shared, const User& user)
    : user(user), store(std::move(shared)), interpreter(*store, user)
{
    interpreter.catalog.CreateTemporaryTables();
}

std::unique_ptr<Session> EmbeddedSession::OpenAnother()
{
    return std::make_unique<EmbeddedSession>(store, user);
}

std::unique_ptr<Session> EmbeddedSession::OpenAs(const QString& name, const QString& password)
{
    return std::make_unique<EmbeddedSession>(store, Accounts(*store).Authenticate(name, password));
}

std::shared_ptr<EmbeddedSession::Parsed> EmbeddedSession::Parse(const QString& sql)
{
    if (auto known = parsedTexts.value(sql))
        return known;
    Parser parser(sql);
    // Braces evaluate their items from left to right, so Binds is read after Statement has parsed
    // the text and met the bind names.
    auto parsed = std::make_shared<Parsed>(Parsed{parser.Statement(), parser.Binds()});
    if (const auto* select = std::get_if<SelectInto>(&parsed->command.what); select && !select->into.empty())
        Fail(905, "missing keyword: SELECT INTO belongs in a block");
    if (std::holds_alternative<Define>(parsed->command.what))
        parsed->binds.clear(); // the :NEW and :OLD of a trigger
    // At the limit the whole cache is dropped. Statements already prepared keep their parse
    // through their own shared pointer.
    if (parsedTexts.size() == MostTexts)
        parsedTexts.clear();
    // The text of an Authorize command can contain a password, so it is not kept as a key.
    if (!std::holds_alternative<Authorize>(parsed->command.what))
        parsedTexts[sql] = parsed;
    return parsed;
}

std::unique_ptr<Statement> EmbeddedSession::Prepare(const QString& sql)
{
    return std::make_unique<Prepared>(alive, Parse(sql));
}

// A failed statement undoes only itself, and outside a transaction it commits by itself.
template <typename Action>
auto EmbeddedSession::AsStatement(Action action)
{
    // The unit is taken once at the start, so that finish acts on the one that ran the action even
    // though interpreter.work can be switched for an autonomous block.
    UnitOfWork& work = *interpreter.work;
    const auto finish = [&] {
        store->pipedRows.clear();
        if (!work.begun)
            work.Commit();
    };
    try {
        auto result = work.Atomically(action);
        finish();
        return result;
    } catch (...) {
        finish();
        throw;
    }
}

// Every bind in the text needs a binding, while bindings that the text does not mention are
// ignored. The variable takes its type from the binding.
Scope EmbeddedSession::Bind(const Parsed& parsed, std::span<const Binding> bindings) const
{
    Scope scope{.schema = user.name};
    for (const QString& bind : parsed.binds) {
        const auto binding = std::ranges::find_if(bindings, [&](const Binding& given) { return Names(given, bind); });
        if (binding == bindings.end())
            Fail(1008, "not all variables bound: " + bind);
        scope.variables.push_back({bind, {TypeOf(binding->type)}, Normalized(binding->value)});
    }
    return scope;
}

ResultSet EmbeddedSession::Query(const Parsed& parsed, std::span<const Binding> bindings)
{
    const auto* select = std::get_if<SelectInto>(&parsed.command.what);
    if (!select)
        Fail(24333, "the statement is not a query");
    Scope scope = Bind(parsed, bindings);
    auto [plan, rows] = AsStatement([&] { return interpreter.Select(select->query, scope); });

    ResultSet result{{}, std::move(rows.cells)};
    result.columns.reserve(plan->columns.size());
    for (const Column& column : plan->columns)
        result.columns.push_back(Describe(column));
    return result;
}

qint64 EmbeddedSession::Execute(Parsed& parsed, std::span<Binding> bindings)
{
    Scope scope = Bind(parsed, bindings);
    const qint64 count = AsStatement([&] {
        // A block with a wrong name in any branch does not start.
        if (std::holds_alternative<Block>(parsed.command.what) && parsed.checked != store->generation) {
            interpreter.Check(parsed.command, scope);
            // Set only after Check returns, so a block that failed is checked again next time. The
            // parse is shared by equal texts: checked at generation 3, it runs without a new check
            // until the store reaches 4.
            parsed.checked = store->generation;
        }
        return interpreter.Execute(parsed.command, scope);
    });
    // Assigned variables go back to the bindings of the same name. An exception skips this, so a
    // failed statement leaves the caller's bindings as they were.
    for (const Variable& variable : scope.variables)
        for (Binding& binding : bindings)
            if (variable.assigned && Names(binding, variable.name))
                binding.value = variable.value;
    return count;
}

void EmbeddedSession::Execute(const Command& command, const QString& schema)
{
    Scope scope{.schema = schema};
    AsStatement([&] { return interpreter.Execute(command, scope); });
}

void EmbeddedSession::Check(const QString& sql)
{
    const auto parsed = Parse(sql);
    Scope scope{.schema = user.name};
    // There are no values yet, so the binds are declared by name alone, which keeps them from
    // counting as undeclared.
    for (const QString& bind : parsed->binds)
        scope.variables.push_back({bind});
    interpreter.Check(parsed->command, scope);
}

QStringList EmbeddedSession::CheckStoredCode()
{
    using enum ObjectKind;
    QStringList problems;
    for (const Name& name : interpreter.catalog.All({Table, View, Package, Routine, Type, Trigger})) {
        // Each object has its own try, so one that fails does not hide the rest. Checking an
        // object stops at its first error, so it adds at most one entry.
        try {
            interpreter.CheckStored(name);
        } catch (const EDatabaseError& error) {
            problems << name.join('.') + ": " + error.Message();
        }
    }
    return problems;
}

} // namespace db
