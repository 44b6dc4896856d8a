/*
 * Ties one login to the default database and to both libraries, and runs Varnok's prints for a set
 * of keys. The constructor attaches the session first, because the hand-over rows that Connect
 * writes for DBSync go through it. Only a host whose company was found becomes the current one.
 */
#include "host/shell/Host.h"

#include "host/shell/Host.sql.h"
#include "platform/data/Query.h"
#include "platform/ui/FormVar.h"

using sql = Host_sql;

namespace {

Host* current = nullptr;

} // namespace

// If the body raises, ~Host does not run but the members are still destroyed, in reverse order:
// the libraries leave first, then `disconnect` closes the database, and the session goes after
// that.
Host::Host(std::unique_ptr<Session> newSession, const HostLogin& login)
    : session(std::move(newSession)), login(login), disconnect([] {
          DefaultDatabase().Close();
          current = nullptr;
      })
{
    DefaultDatabase().Attach(*session);
    Connect(Varnok);
    Connect(Felmar);

    const Variant name = SelectValue(sql::CompanyName, {{"EMPRESA", login.company}});
    if (name.IsNull())
        Raise(QString("A empresa %1 não existe, ou o usuário não tem acesso a ela.").arg(login.company));
    companyName = name.AsString();
    current = this;
}

Host::~Host() noexcept
{
    FreeForms(ThisLibrary());
}

Host& Host::Current()
{
    if (!current)
        Raise("Nenhum usuário está conectado.");
    return *current;
}

void Host::Connect(const Plugin& library)
{
    const NamedValues parameters{{"SERVER NAME", login.server},
                                 {"USER NAME", login.user},
                                 {"DEFAULT COMPANY", login.company},
                                 {"LANGUAGE", login.language}};
    // Numbers the rows from 1 in the order in which the loop meets them.
    int order = 0;
    for (const auto& [name, value] : parameters)
        ExecSQL(sql::HandOver,
                {{"NAME", EntryPoint::HandOverPrefix + name}, {"C_VALUE", value.AsString()}, {"N_VALUE", ++order}});
    library.Entry<EntryPoint::DBSync>("DBSync")(nullptr, session.get(), nullptr);
}

void ImprimeChaves(const QString& impressao, const std::vector<Variant>& chaves, TComponent& dono, TRDprint& rd)
{
    // Clears the keys on an exception too. The delete that follows is for rows already there,
    // which would be printed along with these.
    const Finally limpa([] { ExecSQL("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0"); });
    ExecSQL("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0");
    for (const Variant& chave : chaves)
        ExecSQL("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)", {{"NUMERO", chave}});
    try {
        Host::Current().Varnok.Call(impressao, dono, rd);
    } catch (const EAbort&) {
    }
}
