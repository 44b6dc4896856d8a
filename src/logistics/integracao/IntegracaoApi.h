// The registry of outside REST APIs, their resources and the log of every exchange, and the connection through which
// the webhook pushes reach their API.
#pragma once

#include "frame/Frame.h"
#include "platform/net/Json.h"

/// The kinds of exchange, by the first letter of their code: "I", "U", "G", "D" and, for anything else, patch.
enum class TOperacaoIntegracao { Inclusao, Alteracao, Consulta, Exclusao, Patch };

TOperacaoIntegracao RetornaTipoOperacao(const QString& operacao);
/// POST, PUT, GET, DELETE and PATCH.
QString VerboHttp(TOperacaoIntegracao operacao);
/// "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH".
QString IdentificadorOperacao(TOperacaoIntegracao operacao);
/// An API's address, to which a "/" and the service path are added.
QString EnderecoBase(QString url);
/// {"errorCode":"404","status":"Erro","message":...}
QString RetornaJsonErro(const QString& mensagem);

/// What an HTTP status code makes of a log row and of its resource.
struct SituacaoIntegracao {
    QString situacao;
    QString ultimaMensagem;
    int resolve = 1;
};
SituacaoIntegracao SituacaoDoStatus(int status);

/// The status code logged for a failure that brought no answer: a refused connection is 10061.
int StatusDaFalha(const Exception& falha);

/// The webhook connection: a database session of its own, in which the exchanges are logged.
class TConexao {
public:
    /// Opens the session with the shared connection's login.
    TConexao();

    /// An API whose name contains `ANomeApi`, and that has an address, has that resource.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    /// The resource's service path; its name when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    /// "delete", "insert" or "update".
    static QString RetornaOperacao(const QString& AOperacao);
    static Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);

    /// Sends the object to the service path of the API of that name, and logs the exchange. `AJsonRetorno` "N" asks
    /// for "OK", else the API's message is raised; any other value asks for the reply. An error status is no failure:
    /// its body is returned.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const Json& AJson, int& AStatusCode, const QString& AMetodoLog,
                        const QString& AJsonRetorno);

    TDatabase Conexao;

private:
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    void GravaLog(const QString& servico, TOperacaoIntegracao operacao, int status, const QString& chave,
                  const QString& envio, const QString& retorno, const QString& prefixo, const QString& api,
                  const QString& mensagem);
};
