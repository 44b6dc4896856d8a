// A session trace of the database, as a test sees it.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/Session.h"

#include <QStringList>

/// Passes every statement on to the session it wraps, and keeps its text, as a session trace of the database does.
/// The default database is attached to it for as long as it lives, and then to the wrapped session again.
class Rastro : public Session {
public:
    explicit Rastro(Session& sessao) : sessao(sessao) { DefaultDatabase().Attach(*this); }
    ~Rastro() override { DefaultDatabase().Attach(sessao); }
    Rastro(const Rastro&) = delete;
    Rastro& operator=(const Rastro&) = delete;

    std::unique_ptr<Statement> Prepare(const QString& sql) override
    {
        textos << sql;
        if (!falha.isEmpty() && sql.contains(falha, Qt::CaseInsensitive))
            throw EDatabaseError("ORA-00942: table or view does not exist", 942);
        return sessao.Prepare(sql);
    }
    void Begin() override { sessao.Begin(); }
    void Commit() override { sessao.Commit(); }
    void Rollback() override { sessao.Rollback(); }
    bool InTransaction() const override { return sessao.InTransaction(); }
    std::unique_ptr<Session> OpenAnother() override { return sessao.OpenAnother(); }
    std::unique_ptr<Session> OpenAs(const QString& user, const QString& password) override
    {
        return sessao.OpenAs(user, password);
    }

    /// The statements run, in their order.
    QStringList textos;
    /// A statement that holds this text fails, as one whose table the database lacks.
    QString falha;

private:
    Session& sessao;
};
