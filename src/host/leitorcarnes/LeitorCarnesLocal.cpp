/*
 * Answers posts to one path under Basic authentication, taking its replies from the queue
 * `Respostas`, and gives back the bodies posted with the right login. It can also run two
 * statements on a database file, the first bound to its own address and login.
 */
#include "host/leitorcarnes/LeitorCarnesLocal.h"

#include "host/database/EmbeddedDatabase.h"
#include "host/leitorcarnes/LeitorCarnesLocal.sql.h"

LeitorCarnesLocal::LeitorCarnesLocal(const QString& usuario, const QString& senha) : usuario(usuario), senha(senha)
{
    // The handler reads the login and the queue through `this`, so the object must stay in place
    // while the peer can call it.
    peer.On("POST", "/LeitorCarnesWS", [this](const PeerRequest& pedido) {
        const QString esperado =
            "Basic " + QString::fromLatin1((this->usuario + ":" + this->senha).toUtf8().toBase64());
        if (pedido.headers.Value("Authorization") != esperado)
            return PeerReply{"Usuário ou senha inválidos", 401, "text/plain"};
        // A refused request has returned by now and uses up no queued reply. With "A" and "B"
        // queued, three accepted posts get "A", "B" and "OK".
        const QString resposta = Respostas.isEmpty() ? "OK" : Respostas.takeFirst();
        return PeerReply{resposta.toUtf8(), 200, "text/plain"};
    });
}

QString LeitorCarnesLocal::Url() const
{
    return peer.Url("/LeitorCarnesWS");
}

QStringList LeitorCarnesLocal::Recebidas() const
{
    QStringList recebidas;
    const QString esperado = "Basic " + QString::fromLatin1((usuario + ":" + senha).toUtf8().toBase64());
    // Applies the handler's own test again, because the peer's list is not filtered by login.
    for (const PeerRequest& pedido : peer.Requests())
        if (pedido.headers.Value("Authorization") == esperado)
            recebidas << pedido.Text();
    return recebidas;
}

void LeitorCarnesLocal::ApontaEmpresaExemplo(const QString& arquivo) const
{
    const auto session = EmbeddedDatabase::OpenTrusted(arquivo, "SYS");
    std::vector<Binding> valores{{"URL", Url()}, {"USUARIO", usuario}, {"SENHA", senha}};
    session->Prepare(LeitorCarnesLocal_sql::Rastreabilidade)->Execute(valores);
    std::vector<Binding> nenhum;
    session->Prepare(LeitorCarnesLocal_sql::ClientesRastreados)->Execute(nenhum);
}
