// Runs the commands of one session. Queries go to SQLite; everything else happens here. Its bodies are in one file for
// each topic.
#pragma once

#include "host/database/engine/Accounts.h"
#include "host/database/engine/Scope.h"
#include "host/database/engine/Table.h"
#include "host/database/query/Plan.h"
#include "platform/data/Session.h"

#include <unordered_map>

namespace db {

class Interpreter {
public:
    struct Selection {
        std::shared_ptr<const Plan> plan;
        Rows rows;
    };

    Interpreter(Store& store, User user)
        : catalog(store), work(&ownWork), store(store), user(std::move(user)), ownWork(store)
    {}

    /// Returns the number of rows changed.
    qint64 Execute(const Command& command, Scope& scope);
    Selection Select(const QueryPtr& query, Scope& scope);

    /// These raise for a name that means nothing or a call that does not fit, without running anything.
    void Check(const Command& command, Scope& scope);
    void CheckStored(const Name& name);

    Catalog catalog;
    UnitOfWork* work; ///< another one while an autonomous block runs

private:
    class QueryEnvironment;

    /// Where a name is declared, and the fields that follow it.
    struct Place {
        Scope* scope = nullptr;
        QString name;
        Name fields;
    };

    /// A stored package, routine or type in use. A package's variables last as long as the session.
    struct Unit {
        Scope scope;
        std::vector<ObjectPtr> versions; ///< a replaced one may still be running
    };

    struct Target {
        Scope* home;
        std::shared_ptr<const Routine> routine;
        std::vector<int> arguments; ///< for each parameter, its place in the call, or -1
    };

    struct Activation {
        std::optional<Variant> result;
        std::optional<Variable> row; ///< what a table function pipes
        QStringList piped;
    };

    /// How a command ended: normally, or by a jump.
    using Flow = const Jump*;

    /// A changed row. One side is empty for an insertion or a deletion.
    struct RowChange {
        Values before, after;
    };

    /// A statement that is changing one table.
    struct Changing {
        std::shared_ptr<const Table> table;
        Action action;
        Table::Positions columns;
        std::vector<RowChange> done;
    };

    // Interpreter_names.cpp
    Place Locate(const Name& name, Scope& scope);
    Place LocateStored(const Name& name, const QString& schema);
    Scope& UnitOf(const ObjectPtr& object);
    Variable* FindVariable(const Name& name, Scope& scope);
    Variable& TargetOf(const Expr& expr, Scope& scope);
    std::optional<Variant> SessionValue(const Name& name) const;
    Variable Shape(const TypeName& type, Scope& scope);
    Variable NamedShape(const Name& name, Scope& scope, bool element);
    Variable RowShape(const Name& name, Scope& scope);
    Variable ParameterShape(const Declaration& parameter, Scope& scope);
    void Declare(Scope& scope, bool initialize);
    [[noreturn]] static void Undeclared(const Name& name);

    // Interpreter_expression.cpp
    Variant Evaluate(const Expr& expr, Scope& scope);
    Values EvaluateAll(const Exprs& exprs, Scope& scope);
    Variable Operand(const Expr& expr, Scope& scope);
    bool Holds(const ExprPtr& condition, Scope& scope);
    Variant Logical(const Expr& expr, Scope& scope);
    Variant Membership(const Expr& expr, Scope& scope);
    Variant Named(const Expr& expr, Scope& scope);
    std::optional<Variant> BlockValue(const Expr& expr, Scope& scope);
    Variant Attribute(const Expr& expr, Scope& scope);

    // Interpreter_call.cpp
    static std::optional<std::vector<int>> Match(const std::vector<Declaration>& parameters, const Expr& call);
    Target FindTarget(const Expr& call, const Place& place, bool function);
    Variant Call(const Expr& call, Scope& scope, bool function);
    Variant Enter(const Target& target, std::vector<Variable>& arguments);
    void Pass(const std::vector<Declaration>& parameters, const std::vector<int>& order,
              const std::vector<Variable>& arguments, Scope& scope);
    void RunStored(const Block& block, Scope& scope, const QString& title);
    Callee CalleeOf(const Target& target);
    ObjectPtr SequenceOf(const Name& name, const QString& schema);
    Variant SequenceValue(const Object& sequence, bool next);

    // Interpreter_command.cpp
    Flow Run(const Commands& commands, Scope& scope);
    Flow Run(const Control& command, Scope& scope);
    Flow Run(const Block& block, Scope& scope);
    Flow Run(const Assign& command, Scope& scope);
    Flow Run(const Invoke& command, Scope& scope);
    Flow Run(const If& command, Scope& scope);
    Flow Run(const Loop& loop, Scope& scope);
    Flow Run(const Jump& jump, Scope& scope);
    Flow Run(const RaiseException& command, Scope& scope);
    Flow Run(const PipeRow& command, Scope& scope);
    Flow Run(const ExecuteImmediate& command, Scope& scope);
    Flow RunBody(const Block& block, Scope& scope);
    Flow RunHandled(const Block& block, Scope& scope);
    std::function<bool()> Iteration(const Loop& loop, Scope& inner);
    EDatabaseError ExceptionNamed(const Name& name, Scope& scope);
    const Exprs* ConstructorArguments(const Expr& expr, Scope& scope);

    // Interpreter_query.cpp
    void ForgetStale();
    std::shared_ptr<Plan> NewPlan(const Query& query, Scope& scope);
    std::optional<Values> ParametersFor(const Plan& plan, Scope& scope);
    Flow Run(const SelectInto& command, Scope& scope);
    Flow Run(const UseCursor& command, Scope& scope);
    void Receive(const Exprs& into, Arguments row, Scope& scope);
    void ReceiveOnlyRow(const Exprs& into, const Rows& rows, Scope& scope);
    Place CursorPlace(const Name& name, Scope& scope);
    OpenCursor Open(const Expr& cursor, Scope& scope);
    std::vector<Column> CursorColumns(const Place& cursor);

    // Interpreter_change.cpp
    std::shared_ptr<const Table> TableOf(const ObjectPtr& object);
    Changing BeginChange(const Change& change, Scope& scope);
    static void CheckWidth(const Changing& changing, size_t width);
    Flow Run(const Modify& command, Scope& scope);
    void Apply(Changing& changing, const Rows& rows);
    void ChangeRow(Changing& changing, qint64 rowId, Arguments values);
    Values Defaults(const Changing& changing);
    static Scope RowScope(const Table& table, const Values& row, Scope* parent, const QString& schema);
    void CheckConditions(const Table& table, const Values& row);
    void CheckKeys(const Table& table, const RowChange& change);
    void ReleaseChildren(const Table& table, const Table::Key& key, const RowChange& change);
    void Fire(const Changing& changing, bool before, RowChange* row);
    static Scope TriggerScope(const Object& trigger, const Changing& changing, const RowChange* row);

    // Interpreter_definition.cpp
    Flow Run(const Define& command, Scope& scope);
    Flow Run(const Authorize& command, Scope& scope);
    void Create(const Define& command, Scope& scope);
    void CreateFromQuery(Define command, const QueryPtr& query, Scope& scope);
    Name Existing(const Define& command, const QString& schema);

    // Interpreter_check.cpp
    class Checker;

    Store& store;
    User user;
    UnitOfWork ownWork;

    struct Plans {
        QueryPtr query;
        std::vector<std::shared_ptr<Plan>> variants;
    };
    std::unordered_map<const Query*, Plans> plans;
    std::map<QString, std::shared_ptr<const Table>> tables;
    int generation = 0;

    std::map<QString, Unit> units;
    std::map<QString, qint64> sequenceValues;
    Activation* activation = nullptr;
    const EDatabaseError* handling = nullptr;
    qint64 rowCount = 0;
    int line = 0, depth = 0;
};

} // namespace db
