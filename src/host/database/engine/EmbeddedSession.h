// The Session that the embedded database hands out.
#pragma once

#include "host/database/engine/Interpreter.h"

namespace db {

class EmbeddedSession final : public Session {
public:
    EmbeddedSession(std::shared_ptr<Store> store, const User& user);

    std::unique_ptr<Statement> Prepare(const QString& sql) override;
    void Begin() override { interpreter.work->begun = true; }
    void Commit() override { interpreter.work->Commit(); }
    void Rollback() override { interpreter.work->Rollback(); }
    bool InTransaction() const override { return interpreter.work->begun; }
    std::unique_ptr<Session> OpenAnother() override;
    std::unique_ptr<Session> OpenAs(const QString& name, const QString& password) override;

    /// A command without bind variables, in which names without a schema are looked for first in `schema`.
    void Execute(const Command& command, const QString& schema);
    void Check(const QString& sql);
    QStringList CheckStoredCode();

    const User user;

private:
    class Prepared;

    struct Parsed {
        Command command;
        QStringList binds;
        int checked = -1; ///< the store's generation when a block was last checked
    };

    std::shared_ptr<Parsed> Parse(const QString& sql);
    Scope Bind(const Parsed& parsed, std::span<const Binding> bindings) const;
    ResultSet Query(const Parsed& parsed, std::span<const Binding> bindings);
    qint64 Execute(Parsed& parsed, std::span<Binding> bindings);
    template <typename Action>
    auto AsStatement(Action action);

    std::shared_ptr<Store> store;
    Interpreter interpreter;
    QHash<QString, std::shared_ptr<Parsed>> parsedTexts;
    std::shared_ptr<EmbeddedSession*> alive = std::make_shared<EmbeddedSession*>(this);
};

} // namespace db
