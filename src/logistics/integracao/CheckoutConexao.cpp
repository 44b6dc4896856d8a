/*
 * Calls a checkout API whose address and credentials are stored in the database, and logs the
 * exchange. RequestJson loads the settings, sends the JSON, sorts the reply into success or
 * failure and hands both texts to GravaLog. Its result is "OK" or an error JSON, while the reply's
 * body and status go out through reference parameters. Every statement runs on the object's own
 * FDConnection, which the constructor opens.
 */
#include "logistics/integracao/CheckoutConexao.h"

#include "frame/U_DataModule_Library.h"
#include "logistics/integracao/Integracao.sql.h"
#include "platform/net/Http.h"

using sql = Integracao_sql;

namespace {

QString AgoraIso()
{
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", Now());
}

} // namespace

TBrantovaCheckoutConn::TBrantovaCheckoutConn()
{
    // The library's data module must exist before this object is built; without it construction
    // raises and no connection is opened.
    if (!DataModule_Library)
        Raise("Não foi possível conectar ao banco de dados.");
    AbreSegundaConexao(FDConnection);
}

bool TBrantovaCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    return Existe(sql::RecursoHabilitadoApi, {{"ID_INTEGRACAO_API", AIdAPI}, {"RECURSO", ANomeRecurso}}, FDConnection);
}

QString TBrantovaCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    const auto servicos = SelectColumn(
        sql::NomeServicoApi, {{"ID_INTEGRACAO_API", StrToInt(AIdAPI)}, {"RECURSO", ANomeRecurso}}, FDConnection);
    // A resource with no row, or with a null name, is called by its own name, so only services
    // named differently need an entry.
    return servicos.empty() || servicos.front().IsNull() ? ANomeRecurso : servicos.front().AsString();
}

// Built from the inside out: the payment goes into the order and the order into the product, with
// $id running 3, 2, 1. The time is read once so that all three creation dates agree.
Json TBrantovaCheckoutConn::RetornaJsonExpirado()
{
    const QString agora = AgoraIso();
    const Json pagamento = Json::Object(
        {{"$id", "3"}, {"price", "0"}, {"numberOfPayments", "1"}, {"createdDate", agora}, {"status", "EXPIRED"}});
    const Json pedido =
        Json::Object({{"$id", "2"}, {"orderNumber", ""}, {"createdDate", agora}, {"payment", pagamento}});
    return Json::Object({{"$id", "1"}, {"productId", ""}, {"createdDate", agora}, {"orders", Json::Array({pedido})}});
}

QString TBrantovaCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao, const Json& AJson,
                                           const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                                           const QString& AMetodoLog, TAutenticacao AAutenticacao,
                                           bool AVerificaVigencia, bool ADataVigente)
{
    AJsonRetorno.clear();
    // Returns before any query, call or log row.
    if (AOperacao.isEmpty() || AMetodoLog.isEmpty())
        return RetornaJsonErro("Operação não informada.");
    // Two operations are kept apart: AOperacao chooses the HTTP verb, AMetodoLog the operation the
    // log records. They may differ for one call.
    const TOperacaoIntegracao tipo = RetornaTipoOperacao(AOperacao);
    const TOperacaoIntegracao tipoLog = RetornaTipoOperacao(AMetodoLog);
    const QString envio = AJson.Text();

    QString falha;
    try {
        const auto api = CriaQuery(sql::DadosApiPorId, {{"ID_INTEGRACAO_API", AIdAPI}}, FDConnection);
        if (api.IsEmpty() || api["URL"].IsNull()) {
            // No request is made here, so the 500 is set locally; falha then sends the case
            // through the same logging as a refused call.
            AStatusCode = 500;
            AJsonRetorno = RetornaJsonErro("URL API não informado.");
            falha = "URL API não informado.";
        } else {
            HttpClient http;
            if (AAutenticacao == TAutenticacao::BASIC)
                http.SetBasicAuthentication(api["USUARIO"].AsString(), api["SENHA"].AsString());
            else
                http.SetBearerToken(api["TOKEN"].AsString());
            http.Headers.Set("Content-Type", "application/json");
            const QString url = EnderecoBase(api["URL"].AsString());
            // With service "orders" and parameter "15" the path is "orders/15"; without a
            // parameter no trailing slash is added.
            const QString recurso = AParametro.isEmpty() ? AServico : AServico + "/" + AParametro;
            try {
                const HttpResponse resposta = http.Send(VerboHttp(tipo), url + "/" + recurso, envio.toUtf8());
                AJsonRetorno = resposta.Text();
                AStatusCode = resposta.status;
                if (resposta.status > 299) {
                    // A 404 with an empty body, when the caller asked for the validity check and
                    // the date is no longer valid, is answered with an expired order. falha stays
                    // empty, so the call returns "OK", though the status passed out and logged is
                    // still 404.
                    if (AVerificaVigencia && AJsonRetorno.isEmpty() && resposta.status == 404 && !ADataVigente)
                        AJsonRetorno = RetornaJsonExpirado().Text();
                    else
                        falha = "Erro ao executar " + AJsonRetorno;
                }
            } catch (const ENetworkError&) {
                falha = "Erro ao executar " + AJsonRetorno;
            }
        }
    } catch (const EAbort&) {
        // An abort passes straight to the caller, with no log row; other exceptions become the
        // failure text.
        throw;
    } catch (const Exception& erro) {
        falha = erro.Message();
    }

    // An empty falha is the sole mark of success, so a new failure path must fill it.
    if (falha.isEmpty()) {
        GravaLog(AIdAPI, ARecurso, tipoLog, AStatusCode, Aid_integracao, envio, AJsonRetorno);
        return "OK";
    }
    const QString resultado = RetornaJsonErro(falha);
    // The log gets the error JSON instead of the raw body, which for an HTTP error is already
    // quoted inside it.
    GravaLog(AIdAPI, ARecurso, tipoLog, AStatusCode, Aid_integracao, envio, resultado);
    return resultado;
}

void TBrantovaCheckoutConn::GravaLog(const QString& AIdAPI, const QString& recurso, TOperacaoIntegracao operacao,
                                     int status, const QString& chave, const QString& envio, const QString& retorno)
{
    try {
        const auto linha =
            CriaQuery(sql::RecursoDaApi, {{"NOME_RECURSO", recurso}, {"ID_INTEGRACAO_API", AIdAPI}}, FDConnection);
        // The log row and the resource update both need this row's id, so an exchange for an
        // unregistered resource leaves no trace.
        if (linha.IsEmpty())
            return;
        const SituacaoIntegracao situacao = SituacaoDoStatus(status);
        const qint64 id = SelectValue(sql::ProximoLog, {}, FDConnection).AsInteger();
        // The log row goes in before its texts, which carry its id; the resource's last message
        // and time are updated in the same transaction.
        EmTransacao(
            [&] {
                ExecSQL(sql::InsereLogCheckout,
                        {{"ID_INTEGRACAO_LOG", id},
                         {"ID_INTEGRACAO_RECURSO", linha["ID_INTEGRACAO_RECURSO"]},
                         {"TIMESTAMP_LOG", Now()},
                         {"IDENTIFICADOR", IdentificadorOperacao(operacao)},
                         {"CHAVE", chave},
                         {"SITUACAO", situacao.situacao},
                         {"RESOLVE_INTEGRACAO", situacao.resolve}},
                        FDConnection);
                ExecSQL(sql::TextosLog,
                        {{"ID_INTEGRACAO_LOG", id},
                         {"JSON_ENVIO", envio},
                         {"JSON_RETORNO", retorno},
                         {"MENSAGEM_RETORNO", retorno}},
                        FDConnection);
                ExecSQL(sql::AtualizaRecurso,
                        {{"ID_INTEGRACAO_RECURSO", linha["ID_INTEGRACAO_RECURSO"]},
                         {"PONTEIRO_INTEGRACAO", FormatDateTime("dd/mm/yyyy hh:nn:ss", Now())},
                         {"ULTIMA_MENSAGEM", situacao.ultimaMensagem}},
                        FDConnection);
            },
            FDConnection);
    } catch (const EAbort&) {
        // Unlike other failures, an abort is not swallowed here, so it also leaves RequestJson.
        throw;
    } catch (const Exception&) {
        // The exchange's outcome does not depend on its log.
    }
}
