/*
 * Sends JSON to a registered integration API with basic authentication, checks that the reply has
 * the expected form and logs the exchange. `RequestJson` reads the API's address and login, sends
 * with the verb of the operation's letter, and passes the outcome to `GravaLog`, which turns the
 * status into a situation and stores it under the service's resource. The free functions are the
 * shared translations between letters, verbs, statuses and texts. The requests and the log use the
 * session that the constructor opens.
 */
#include "logistics/integracao/IntegracaoApi.h"

#include "frame/U_DataModule_Library.h"
#include "logistics/integracao/Integracao.sql.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

using sql = Integracao_sql;

namespace {

const QString JsonForaDoPadrao = "Atenção Json fora do padrão esperado pelo Brantova ERP! Campos esperados: status e "
                                 "message, por favor verifique!";

} // namespace

// Takes off one slash, as the caller puts its own before the service; "base//" would still keep
// one.
QString EnderecoBase(QString url)
{
    if (url.endsWith('/'))
        url.chop(1);
    return url;
}

QString VerboHttp(TOperacaoIntegracao operacao)
{
    switch (operacao) {
    case TOperacaoIntegracao::Inclusao:
        return "POST";
    case TOperacaoIntegracao::Alteracao:
        return "PUT";
    case TOperacaoIntegracao::Consulta:
        return "GET";
    case TOperacaoIntegracao::Exclusao:
        return "DELETE";
    case TOperacaoIntegracao::Patch:
        return "PATCH";
    }
    return "PATCH";
}

// Judges the first letter alone, in either case: "insert" and "I" are both an inclusion. An empty
// text or another letter is a patch, not an error.
TOperacaoIntegracao RetornaTipoOperacao(const QString& operacao)
{
    const QChar letra = operacao.isEmpty() ? QChar() : operacao[0].toUpper();
    if (letra == 'I')
        return TOperacaoIntegracao::Inclusao;
    if (letra == 'U')
        return TOperacaoIntegracao::Alteracao;
    if (letra == 'G')
        return TOperacaoIntegracao::Consulta;
    if (letra == 'D')
        return TOperacaoIntegracao::Exclusao;
    return TOperacaoIntegracao::Patch;
}

QString IdentificadorOperacao(TOperacaoIntegracao operacao)
{
    switch (operacao) {
    case TOperacaoIntegracao::Inclusao:
        return "INCLUSÃO";
    case TOperacaoIntegracao::Alteracao:
        return "ALTERAÇÃO";
    case TOperacaoIntegracao::Consulta:
        return "CONSULTA";
    case TOperacaoIntegracao::Exclusao:
        return "EXCLUSÃO";
    case TOperacaoIntegracao::Patch:
        return "PATCH";
    }
    return "PATCH";
}

// The code is "404" whatever the cause, even for a refused permission; the message is what tells
// the cases apart.
QString RetornaJsonErro(const QString& mensagem)
{
    return Json::Object({{"errorCode", "404"}, {"status", "Erro"}, {"message", mensagem}}).Text();
}

// The last member is 0 for an exchange that is settled and 1 for one that stays pending. The
// ranges leave gaps: 422, for instance, falls to the unknown error, still pending.
SituacaoIntegracao SituacaoDoStatus(int status)
{
    if (status >= 200 && status <= 299)
        return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414)
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511)
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == 10061)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

int StatusDaFalha(const Exception& falha)
{
    const auto* rede = dynamic_cast<const ENetworkError*>(&falha);
    // In a message such as "Socket Error # 10061" the text before the number has 15 characters, so
    // `mid(15, 5)` takes the number. It is the Windows code for a refused connection, not an HTTP
    // status, and `SituacaoDoStatus` has a case for it. Other failures count as 404.
    if ((rede && rede->cause == ENetworkError::Cause::Unreachable) || falha.Message().trimmed().mid(15, 5) == "10061")
        return 10061;
    return 404;
}

TConexao::TConexao()
{
    AbreSegundaConexao(Conexao);
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return ExisteIntegracaoApi(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    // The first row wins; an unregistered resource is taken to be its own path.
    // `RetornaNomeRecurso` goes the other way with the same fallback.
    const auto servicos = SelectColumn(sql::NomeServico, {{"API", ANomeApi}, {"RECURSO", ANomeRecurso}});
    return servicos.empty() ? ANomeRecurso : servicos.front().AsString();
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico)
{
    const auto recursos = SelectColumn(sql::NomeRecurso, {{"API", ANomeApi}, {"SERVICO", AServico}});
    return recursos.empty() ? AServico : recursos.front().AsString();
}

QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    // "G", an empty text and unknown letters all give "update".
    const QString letra = AOperacao.left(1).toUpper();
    return letra == "D" ? "delete" : letra == "I" ? "insert" : "update";
}

Json TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao)
{
    // The id is parsed so that "15" goes in as a number and not as quoted text; a blank one
    // becomes 0. It must therefore be readable as JSON.
    return Json::Object({{"documento", ADocumento},
                         {"operacao", AOperacao},
                         {"id_integracao", Json::Parse(IsBlank(Aid_integracao) ? "0" : Aid_integracao)}});
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const Json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const QString envio = AJson.Text();
    const TOperacaoIntegracao tipo = RetornaTipoOperacao(AOperacao);
    // The verb sent and the kind logged come from separate letters, so an exchange may be logged
    // as another operation than its verb.
    const TOperacaoIntegracao tipoLog = RetornaTipoOperacao(AMetodoLog);
    auto log = [&](int status, const QString& retorno, const QString& mensagem) {
        GravaLog(AServico, tipoLog, status, Aid_integracao, envio, retorno, {}, ANomeApi, mensagem);
    };

    // Keeps a reply that fails the format check, so that the handler logs what the API really said
    // instead of an error object.
    QString lembrado;
    try {
        const auto api = CriaQuery(sql::DadosApiPorNome, {{"NOME_API", ANomeApi}}, Conexao);
        // This answer is returned, not raised, and leaves neither a log nor a status behind.
        if (api.IsEmpty() || api["URL"].IsNull())
            return RetornaJsonErro("URL API não informado.");

        HttpClient http;
        http.Headers.Set("Content-Type", "application/json");
        http.Headers.Set("Content-Encoding", "UTF-8");
        http.Headers.Set("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        http.Headers.Set("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        http.SetBasicAuthentication(api["USUARIO"].AsString(), api["SENHA"].AsString());
        const HttpResponse resposta =
            http.Send(VerboHttp(tipo), EnderecoBase(api["URL"].AsString()) + "/" + AServico, envio.toUtf8());
        // Set once a reply has arrived; when the sending itself fails, the caller's value stays as
        // it was.
        AStatusCode = resposta.status;
        QString retorno = resposta.Text();

        // An error status is the API's answer, not a failure of the exchange.
        if (resposta.status >= 400) {
            const QString resultado = resposta.status == 403 && retorno.trimmed().isEmpty()
                                          ? RetornaJsonErro("403 : Permissão negada")
                                          : retorno;
            log(resposta.status, resultado, resultado);
            return resultado;
        }

        // The 10 is the length of "mensagem" with its two quotes. The first occurrence alone is
        // renamed, before the check below looks for "message".
        const int mensagem = retorno.indexOf("\"mensagem\"");
        if (mensagem >= 0)
            retorno.replace(mensagem, 10, "\"message\"");
        // A search in the text, not in the members: the words may stand at any depth. That is why
        // `Has` is asked again further down.
        if (!retorno.contains("status") || !retorno.contains("message")) {
            lembrado = retorno;
            Raise(JsonForaDoPadrao);
        }
        // A raise after this point goes through the handler and is logged a second time, with the
        // status of `StatusDaFalha`.
        log(AStatusCode, retorno, {});
        // With "N" the caller gets "OK" or an exception carrying the API's message; otherwise it
        // gets the reply's text and judges it itself.
        if (AJsonRetorno != "N")
            return retorno;
        const Json objeto = Json::Parse(retorno);
        if (!objeto.IsObject())
            Raise(JsonForaDoPadrao);
        if (!objeto.Has("status"))
            return retorno;
        if (objeto["status"].AsString() != "OK") {
            if (!objeto.Has("message"))
                Raise(JsonForaDoPadrao);
            Raise(objeto["message"].AsString());
        }
        return "OK";
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& falha) {
        const QString resultado = !lembrado.isEmpty() ? lembrado : RetornaJsonErro(falha.Message());
        // Logged before raising again. If the log itself raises, that exception takes the place of
        // this one.
        log(StatusDaFalha(falha), resultado, !lembrado.isEmpty() ? falha.Message() : resultado);
        Raise(falha.Message());
    }
}

void TConexao::GravaLog(const QString& servico, TOperacaoIntegracao operacao, int status, const QString& chave,
                        const QString& envio, const QString& retorno, const QString& prefixo, const QString& api,
                        const QString& mensagem)
{
    const QString identificador =
        prefixo.isEmpty() ? IdentificadorOperacao(operacao) : prefixo + " " + IdentificadorOperacao(operacao);
    const SituacaoIntegracao situacao = SituacaoDoStatus(status);

    const auto recurso = CriaQuery(sql::RecursoDoServico,
                                   {{"NOME_RECURSO", RetornaNomeRecurso(api, servico)}, {"SERVICO", servico}}, Conexao);
    // A service with no registered resource is not logged, and the caller is not told.
    if (recurso.IsEmpty())
        return;
    qint64 id = 0;
    try {
        // The number is taken before the transaction opens, so a failure here has nothing to undo.
        id = SelectValue(sql::ProximoLog, {}, Conexao).AsInteger();
    } catch (const EDatabaseError&) {
        Raise("Sequence talvo_mat.sq_integracao_log não existe!");
    }

    // Closing the pending rows and inserting the new one stand or fall together. The closing must
    // come first, or a new row that is itself pending could be closed by it.
    EmTransacao(
        [&] {
            const NamedValues linha{{"ID_INTEGRACAO_LOG", id},
                                    {"ID_INTEGRACAO_RECURSO", recurso["ID_INTEGRACAO_RECURSO"]},
                                    {"IDENTIFICADOR", identificador},
                                    {"CHAVE", chave}};
            // A later exchange of the same key closes those that were still pending.
            const qint64 resolvidas = ExecSQL(sql::ResolvePendentes, linha, Conexao);
            // Copied, so that the insert carries the same resource, operation and key by which the
            // earlier rows were closed.
            NamedValues nova = linha;
            nova.insert(nova.end(), {{"TIMESTAMP_LOG", Now()},
                                     {"SITUACAO", situacao.situacao},
                                     {"JSON_ENVIO", envio},
                                     {"JSON_RETORNO", retorno},
                                     {"MENSAGEM_RETORNO", mensagem.isEmpty() ? retorno : mensagem},
                                     {"RESOLVE_INTEGRACAO", situacao.resolve}});
            ExecSQL(sql::InsereLog, nova, Conexao);
            // The resource's pointer and last message move when this exchange closed no pending
            // row; one that settles earlier failures leaves them alone.
            if (resolvidas == 0)
                ExecSQL(sql::AtualizaRecurso,
                        {{"ID_INTEGRACAO_RECURSO", recurso["ID_INTEGRACAO_RECURSO"]},
                         {"PONTEIRO_INTEGRACAO", FormatDateTime("dd/mm/yyyy hh:nn:ss", Now())},
                         {"ULTIMA_MENSAGEM", situacao.ultimaMensagem}},
                        Conexao);
        },
        Conexao);
}
