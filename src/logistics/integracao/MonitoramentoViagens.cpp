/*
 * Sends, resolves and cancels monitored trips with one of several providers, chosen by a layout
 * letter, over HTTP calls whose outcome goes to the screen and the integration log. OperacaoEnvia,
 * OperacaoResolve and OperacaoCancela clear vErro, validate the parameters, authenticate, then run
 * the provider's calls. Autenticacao prepares restClient, which Requisita copies for each request,
 * and ExecutaPasso runs one call described by a PassoRest. CarregaParametros has to run before
 * Autenticacao, because the latter picks the scheme from the layout field and not from an
 * argument. Failures travel as a false result, as vErro, or as an abort that ends the command.
 */
#include "logistics/integracao/MonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/Integracao.sql.h"
#include "logistics/integracao/MonitoramentoViagens.sql.h"

using sql = MonitoramentoViagens_sql;

namespace {

// Here mm is the month and nn the minutes. Pointers are written in this format and parsed back by
// Autenticacao, so changing it affects how the token's age is read.
const QString FormatoData = "dd/mm/yyyy hh:nn:ss";
// SolicitaToken logs with this label and gravarLogIntegracao compares against it to leave the
// pointer alone, so both must use the same constant.
const QString RotuloTokenFalha = "Atualização Token Falha";
/// A token stays valid this long after the last logged call of its resource.
constexpr double ValidadeTokenDias = 120.0 / (24 * 60);

// Shorter texts come back whole; longer ones lose everything after the 2000th character.
QString Primeiros2000(const QString& texto)
{
    return texto.left(2000);
}

/// A reply of 500 or above, or none at all, is a failure of the call; 4xx replies come back as answers.
HttpResponse Envia(const HttpClient& cliente, const QString& verbo, const QString& url, const QByteArray& corpo)
{
    // A 404 is returned to the caller for judgement, while a 503 leaves as EHttpError with the
    // response inside, from which the callers' handlers take the status and text.
    HttpResponse resposta = cliente.Send(verbo, url, corpo);
    if (resposta.status >= 500)
        throw EHttpError(resposta);
    return resposta;
}

} // namespace

// The first matching range wins, and 999 is not an HTTP status but the value this class uses for
// its own failures. Statuses outside the ranges, such as 0, 415 or 512, get the last text.
QString SituacaoChamada(int status)
{
    if (status >= 200 && status <= 299)
        return "Integração Concluida";
    if (status >= 300 && status <= 414)
        return "Integração Pendente (Cliente)";
    if (status >= 500 && status <= 511)
        return "Integração Pendente (Servidor)";
    if (status == 999)
        return "Integração Pendente (Falha)";
    return "ERRO DESCONHECIDO";
}

// Covers the 4xx range alone: 5xx replies have already become exceptions in Envia. The specific
// codes must come before the general range, or 401 would get the generic message.
void validarStatusHTTP(int status)
{
    if (status == 400 || status == 404)
        Raise("Falha de Comunicação, verifique a URL no Cadastro de API");
    if (status == 401)
        Raise("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    if (status == 403)
        Raise("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (status >= 400 && status <= 499)
        Raise("Falha de Comunicação");
}

// Used to keep tokens and keys out of logs and messages: {"token":"abc"} becomes {"token":""}.
// Just the top level of the object is looked at. Text that does not parse, or is not an object, is
// returned unchanged, so replies of that kind stay readable.
QString SemValorDoMembro(const QString& texto, const QString& membro)
{
    Json objeto;
    try {
        objeto = Json::Parse(texto);
    } catch (const EConvertError&) {
        return texto;
    }
    if (!objeto.IsObject())
        return texto;
    if (objeto.Has(membro))
        objeto.Set(membro, "");
    return objeto.Text();
}

QString TMonitoramentoViagens::Chave() const
{
    // The number is held as a floating value; the cast keeps the key in plain digits, without a
    // fraction or an exponent.
    return QString::number(static_cast<qint64>(vSequencialRomaneio));
}

// The text is kept in progresso whether or not a display callback is installed.
void TMonitoramentoViagens::Mostra(const QString& texto, Color cor) const
{
    progresso << texto;
    if (exibirLog)
        exibirLog(texto, cor);
}

// Records and shows a failure but neither throws nor writes to the log. The caller decides whether
// to go on checking, return false or abort. A second call overwrites the fields of the first,
// while both messages stay in progresso.
void TMonitoramentoViagens::Falha(const QString& rotulo, const QString& identificador, const QString& mensagem)
{
    vStatusCode = 999;
    vRecurso = rotulo;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    Mostra(mensagem, CorLog::Falha);
    vErro = true;
}

// Without a known layout letter, vIdApi stays 0 and the caption suffix stays empty.
void TMonitoramentoViagens::CarregaParametros()
{
    const auto parametros = CriaQuery(sql::Q_Parametros, {{"CODIGO_EMPRESA", vCodigoEmpresa}});
    layout = parametros["LAYOUT_INTEGRACAO"].AsString();
    const std::pair<const char*, const char*> provedores[] = {
        {"P", "PathFind"}, {"T", "Trafegus"}, {"X", "Ravex"}, {"A", "ApisulLog"}};
    // Parallel to provedores: the same index must mean the same provider in both arrays. Layout
    // "X" matches at index 2, so vIdApi comes from ID_API_RAVEX. A new provider needs an entry in
    // each array and a larger loop limit.
    const char* colunas[] = {"ID_API_CARGA_PATHFIND", "ID_API_CARGA_TRAFEGUS", "ID_API_RAVEX", "ID_API_APISUL"};
    vIdApi = 0;
    sufixoCaption.clear();
    for (int i = 0; i < 4; ++i)
        if (layout == provedores[i].first) {
            vIdApi = parametros[colunas[i]].AsInteger();
            sufixoCaption = QString(" - ") + provedores[i].second;
        }
}

// Checks run on after a failure, so the user sees several problems at once; the failure fields
// then describe the last one. The button in actionButton decides which status values are refused.
bool TMonitoramentoViagens::ValidaParametrizacao(qint64 AIdAPI, const QString& AIntegracao)
{
    Q_UNUSED(AIdAPI);
    const NamedValues romaneio{{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}};
    const auto parametros = CriaQuery(sql::Q_Parametros, {{"CODIGO_EMPRESA", vCodigoEmpresa}});
    const QString status = CriaQuery(sql::Q_ValidaStatusRomaneio, romaneio)["STATUS_MONITORAMENTO"].AsString();
    bool resultado = true;
    // Falha alone would not change this method's result, so each refusal has to go through this
    // wrapper.
    const auto falha = [&](const QString& rotulo, const QString& identificador, const QString& mensagem) {
        Falha(rotulo, identificador, mensagem);
        resultado = false;
    };
    const auto semApi = [&] {
        falha("Parametrização", "API não encontrada",
              "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
              "Parâmetros Comerciais, aba Sistema Monitoramento");
    };
    const bool envia = actionButton == "Envia", resolve = actionButton == "Resolve",
               cancela = actionButton == "Cancela";
    const bool pathfind = AIntegracao == "P";

    if (pathfind) {
        bool numero = false;
        // Cancelling needs status 3 for layout "P". An empty or non-numeric status converts to 0
        // and is therefore refused too.
        if (parametros["ID_API_CARGA_PATHFIND"].IsNull())
            semApi();
        else if (cancela && (status.toInt(&numero) != 3 || !numero))
            falha("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!");
    }
    if (AIntegracao == "T") {
        // A missing API hides the message about the missing default code, but the status checks
        // below still run in both cases.
        if (parametros["ID_API_CARGA_TRAFEGUS"].IsNull())
            semApi();
        else if (parametros["CODIGO_PGR_PADRAO"].IsNull())
            falha("Parametrização", "Código PGR Padrão não encontrada",
                  "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                  "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
        if (status == "1" && envia)
            falha("Validação Romaneio Trafegus", Chave(), "Atenção Viagem Agendada, utilize a opção resolve!");
        if (status == "3" && cancela)
            falha("Validação Romaneio Trafegus", Chave(), "Atenção, Viagem Cancelada");
    }
    if (AIntegracao == "X" && parametros["ID_API_RAVEX"].IsNull())
        semApi();
    // Layout "X" has no status rules. For the others the same number means different things: 3 is
    // a released trip for "P", which may then be cancelled, but a cancelled trip for "T", where
    // cancelling again is refused above.
    if (AIntegracao != "X") {
        const QString rotulo = pathfind ? "Validação Romaneio Pathfind" : "Validação Romaneio Trafegus";
        if (status == "0" && resolve)
            falha(rotulo, Chave(), "Atenção, viagem não enviada, utilize o botão Envia");
        if (status == "3" && (envia || resolve))
            falha(rotulo, Chave(), pathfind ? "Viagem Liberada" : "Atenção Viagem Cancelada");
        if (status == "2" && envia)
            falha(rotulo, Chave(),
                  pathfind ? "Viagem em Liberação, utilize a opção Resolve" : "Atenção Viagem Enviada!");
    }
    if (pathfind) {
        // The two queries have opposite senses: this one returns the orders that lack an id, so a
        // row is a failure, while the next one fails when it returns no row. The message names the
        // order of the row read here.
        const auto semRota = CriaQuery(sql::Q_ValidaRotaIdRomaneio, romaneio);
        if (!semRota.IsEmpty())
            falha("Validação Romaneio", "Pedido sem id de monitoramento",
                  "Atenção, pedido " + semRota["SEQUENCIAL_PEDIDO"].AsString() +
                      " não possui id de monitoramento informado ");
        // Any earlier refusal, including those on status or API, ends the validation before the
        // last query.
        if (!resultado)
            return false;
        if (CriaQuery(sql::Q_ValidaRotaMonitoramentoPOI, romaneio).IsEmpty())
            falha("Validação Romaneio", "Pedido sem poi de monitoramento",
                  "Atenção, pedido  não possui poi de monitoramento informado ");
    }
    return resultado;
}

// Leaves restClient ready for the calls that follow. Layout "T" gets basic authentication, "P" and
// "X" a bearer token, and any other layout a plain client with a timeout.
bool TMonitoramentoViagens::Autenticacao(qint64 AIdAPI, const QString& ARecurso)
{
    Mostra("Executando Autenticação", CorLog::Progresso);
    const auto recurso = Recurso(AIdAPI, ARecurso);
    bool resultado = true;
    if (recurso["USUARIO"].IsNull() || recurso["SENHA"].IsNull()) {
        Falha("Authenticate", "Autenticação Pendente",
              "Atenção, recurso login não parametrizado no Console de Integração");
        resultado = false;
    }
    // The registered name must be in upper case to match: for "Authenticate" the row has to hold
    // "AUTHENTICATE".
    if (recurso["NOME_RECURSO"].AsString() != ARecurso.toUpper()) {
        Falha("Authenticate", "Recurso Pendente",
              "Atenção, recurso " + ARecurso + " não parametrizado na API " + QString::number(AIdAPI) +
                  ", verifique no console de Integração.");
        resultado = false;
    }
    // Waits for both checks so that both messages are shown, then ends the command. A vErro left
    // over from an earlier command would abort here too, which is why the operations clear it
    // first.
    if (vErro)
        Abort();

    // A new client drops the headers and credentials of an earlier authentication.
    restClient = HttpClient();
    restClient.TimeoutMilliseconds = 30'000;
    if (layout == "T") {
        restClient.SetBasicAuthentication(recurso["USUARIO"].AsString(), recurso["SENHA"].AsString());
        restClient.Headers.Set("X-App-Trafegus", AplicacaoTrafegus());
        return resultado;
    }
    if (layout != "P" && layout != "X")
        return resultado;

    const auto token = CriaQuery(sql::Q_ValidaToken, {{"NOME_RECURSO", ARecurso}, {"ID_INTEGRACAO_API", AIdAPI}});
    // A token whose resource was never called has no known age: it is asked for again.
    const auto ponteiro = TryStrToDateTime(token["PONTEIRO"].AsString());
    // The pointer is tested before it is dereferenced. Times are in days: a pointer 90 minutes old
    // gives 0.0625, below the limit of about 0.0833, and the stored token is reused; one 121
    // minutes old gives about 0.0840 and a new token is requested.
    if (!token["TOKEN"].IsNull() && ponteiro && Now() - *ponteiro <= ValidadeTokenDias)
        accessToken = token["TOKEN"].AsString();
    else if (!SolicitaToken(recurso, ARecurso))
        resultado = false;

    // Set in a single place for both the stored and the new token, since later requests copy this
    // client.
    if (resultado) {
        restClient = HttpClient();
        restClient.TimeoutMilliseconds = 30'000;
        restClient.SetBearerToken(accessToken);
    }
    return resultado;
}

// Asks for a token and, on success, stores it in the database and in accessToken. Any failure is
// shown, logged with 999 and returned as false with vErro set; accessToken is then replaced only
// if the failure came after the database write.
bool TMonitoramentoViagens::SolicitaToken(const TOpenQuery& recurso, const QString& ARecurso)
{
    const bool ravex = layout == "X";
    const QString membro = ravex ? "access_token" : "token";
    QByteArray corpo;
    // The credentials never reach the log: Ravex sends them as form fields, Pathfind's key is emptied.
    QString enviado;
    // Working on a copy keeps the Content-Type of the token request out of restClient.
    HttpClient cliente = restClient;
    if (ravex) {
        corpo = UrlEncodeForm({{"password", recurso["SENHA"].AsString()},
                               {"username", recurso["USUARIO"].AsString()},
                               {"grant_type", "password"}})
                    .toUtf8();
        cliente.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
        enviado = Json::Object().Text();
    } else {
        const Json pedido = Json::Object({{"operationCode", recurso["OPERADOR"].AsString()},
                                          {"userCode", recurso["USUARIO"].AsString()},
                                          {"uuid", recurso["SENHA"].AsString()}});
        corpo = pedido.Text().toUtf8();
        cliente.Headers.Set("Content-Type", "application/json");
        enviado = SemValorDoMembro(pedido.Text(), "uuid");
    }

    // Stays 0 when no reply arrives, and is reported as such in vStatusCode.
    int status = 0;
    QString retorno;
    try {
        const HttpResponse resposta = Envia(cliente, "POST", recurso["RECURSO"].AsString(), corpo);
        status = resposta.status;
        retorno = resposta.Text();
        const Json objeto = Json::Parse(retorno);
        // The status is not tested here. What counts is an object whose member holds a non-empty
        // text, so a 4xx reply without a token ends in the failure path.
        if (!objeto.IsObject())
            Raise("Resposta sem token");
        const QString novo = objeto.Require(membro).AsString();
        if (novo.isEmpty())
            Raise("Resposta sem token");
        // The token is stored before the success log is written, because that log stamps the
        // resource's pointer and so starts the token's validity period.
        ExecSQL(sql::AtualizaToken, {{"TOKEN", novo}, {"ID_INTEGRACAO_API", recurso["ID_INTEGRACAO_API"]}});
        accessToken = novo;
        gravarLogIntegracao(ARecurso, TOperacaoIntegracao::Inclusao, "Atualização Token",
                            SemValorDoMembro(retorno, membro), enviado, Chave(), status, vIdApi);
        return true;
    } catch (const EHttpError& falha) {
        status = falha.response.status;
        retorno = falha.response.Text();
    } catch (const Exception& falha) {
        // A reply already received tells more than the exception's message, which is used only
        // when there is no text.
        if (retorno.isEmpty())
            retorno = falha.Message();
    }
    // The reply may hold a token even when the request failed: it is shown and logged without it.
    const QString seguro = SemValorDoMembro(retorno, membro);
    // The field keeps the real status of the reply, while the log line below gets 999 and is
    // recorded as pending.
    vStatusCode = status;
    vRecurso = "Authenticate";
    vJsonEnvio = enviado;
    vIdentificador = "Validação Token Pendente";
    Mostra("Erro ao executar " + seguro, CorLog::Falha);
    vErro = true;
    gravarLogIntegracao(ARecurso, TOperacaoIntegracao::Inclusao, RotuloTokenFalha, seguro, enviado, Chave(), 999,
                        vIdApi);
    return false;
}

// Writes one log line and then moves the resource's pointer to now, with two exceptions tested at
// the end. Callers pass texts already cleared of tokens and keys where they have any.
void TMonitoramentoViagens::gravarLogIntegracao(const QString& recurso, TOperacaoIntegracao tipo, const QString& rotulo,
                                                const QString& retorno, const QString& envio, const QString& chave,
                                                int status, qint64 idApi)
{
    const auto linha =
        CriaQuery(sql::Q_ParametrosIntegracao, {{"NOME_RECURSO", recurso}, {"ID_INTEGRACAO_API", idApi}});
    if (linha.IsEmpty())
        return;
    const QString palavra = IdentificadorOperacao(tipo);
    // Decides RESOLVE_INTEGRACAO below: a 200 stores 0, while a 404 or the internal 999 stores 1.
    const bool concluida = status >= 200 && status <= 299;
    // Both time values have whole seconds, since the timestamp passes through the text format. For
    // layout "T" the message column takes vMsgRetorno, so a step must set it before logging.
    ExecSQL(Integracao_sql::InsereLog, {{"ID_INTEGRACAO_LOG", Sequence("talvo_mat.sq_integracao_log")},
                                        {"ID_INTEGRACAO_RECURSO", linha["ID_INTEGRACAO_RECURSO"]},
                                        {"TIMESTAMP_LOG", StrToDateTime(FormatDateTime(FormatoData, Now()))},
                                        {"IDENTIFICADOR", rotulo.isEmpty() ? palavra : rotulo + " " + palavra},
                                        {"CHAVE", chave},
                                        {"SITUACAO", SituacaoChamada(status)},
                                        {"JSON_ENVIO", envio},
                                        {"JSON_RETORNO", Primeiros2000(retorno)},
                                        {"MENSAGEM_RETORNO", layout == "T" ? vMsgRetorno : Primeiros2000(retorno)},
                                        {"RESOLVE_INTEGRACAO", concluida ? 0 : 1}});
    // A failed token request leaves the resource's pointer as it was: stamping it would let the stored token, which
    // the request failed to replace, pass for a fresh one for another two hours.
    if (recurso != "obterRotas" && rotulo != RotuloTokenFalha)
        ExecSQL(sql::AtualizaPonteiro, {{"ID_INTEGRACAO_RECURSO", linha["ID_INTEGRACAO_RECURSO"]},
                                        {"PONTEIRO_INTEGRACAO", FormatDateTime(FormatoData, Now())}});
}

// Returned as a floating value, which is exact for whole numbers up to 2^53. A failure to get the
// next number is raised again with the trimmed sequence name in the message.
double TMonitoramentoViagens::Sequence(const QString& ANome_Sequence)
{
    try {
        return static_cast<double>(ProximoSequencial(ANome_Sequence.trimmed()));
    } catch (const Exception&) {
        Raise("Sequence " + ANome_Sequence.trimmed() + " não existe!");
    }
}

TOpenQuery TMonitoramentoViagens::Recurso(qint64 AIdAPI, const QString& ARecurso)
{
    // The log finds the resource in any letter case, and writes nothing for one that is not registered.
    ultimoRecurso = ARecurso;
    return CriaQuery(sql::Q_ParametrosIntegracao, {{"NOME_RECURSO", ARecurso}, {"ID_INTEGRACAO_API", AIdAPI}});
}

// Queried afresh at each call; no copy is kept, so the moment of the call matters to the
// operations that branch on it.
QString TMonitoramentoViagens::StatusRomaneio() const
{
    return CriaQuery(sql::Q_ValidaStatusRomaneio,
                     {{"CODIGO_EMPRESA", vCodigoEmpresa},
                      {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}})["STATUS_MONITORAMENTO"]
        .AsString();
}

void TMonitoramentoViagens::AtualizaStatus(const QString& status)
{
    ExecSQL(sql::AtualizaStatusMonitoramento,
            {{"STATUS_MONITORAMENTO", status}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
}

// Without sinaliza the first refusal aborts the command. With it the result is false, and ambas
// then decides whether the name is still checked after missing credentials, so that both messages
// appear.
bool TMonitoramentoViagens::VerificaRecurso(const TOpenQuery& recurso, qint64 AIdAPI, const QString& ARecurso,
                                            const QString& rotulo, bool sinaliza, bool ambas)
{
    bool valido = true;
    const auto recusa = [&](const QString& identificador, const QString& mensagem) {
        Falha(rotulo, identificador, mensagem);
        if (!sinaliza)
            Abort();
        valido = false;
    };
    if (recurso["USUARIO"].IsNull() || recurso["SENHA"].IsNull()) {
        recusa("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
        if (!ambas)
            return false;
    }
    if (recurso["NOME_RECURSO"].AsString() != ARecurso.toUpper())
        recusa("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " +
                                       QString::number(AIdAPI) + ", verifique no console de Integração.");
    return valido;
}

// The copy keeps these headers out of restClient. The status is cleared first and set only after
// Envia returns, so it stays 0 when the call throws; ExecutaPasso then takes it from the
// exception.
HttpResponse TMonitoramentoViagens::Requisita(const QString& verbo, const QString& url, const QString& corpo)
{
    HttpClient cliente = restClient;
    cliente.TimeoutMilliseconds = 30'000;
    cliente.Headers.Set("Content-Type", "application/json");
    cliente.Headers.Set("Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,");
    statusUltimaResposta = 0;
    // A GET carries no body.
    HttpResponse resposta = Envia(cliente, verbo, url, verbo == "GET" ? QByteArray() : corpo.toUtf8());
    statusUltimaResposta = resposta.status;
    return resposta;
}

// Runs a call in a fixed order: check the resource, build address and body, send, let the step's
// julga classify the reply, then save, log and show. Success, warning and denial return from
// inside the try block; a refusal or an exception falls through to the common failure handling at
// the end.
bool TMonitoramentoViagens::ExecutaPasso(const PassoRest& passo, qint64 AIdAPI, const QString& ARecurso)
{
    if (!passo.progresso.isEmpty() && !passo.progressoAposVerificacao)
        Mostra(passo.progresso, CorLog::Progresso);
    const auto recurso = Recurso(AIdAPI, ARecurso);
    if (!VerificaRecurso(recurso, AIdAPI, ARecurso, passo.rotulo, passo.recursoSinaliza, passo.verificaTudo))
        return false;
    if (!passo.progresso.isEmpty() && passo.progressoAposVerificacao)
        Mostra(passo.progresso, CorLog::Progresso);

    // The step either builds the whole address or supplies a value for the registered one. With
    // marker "{id}" and value 123, "trip/{id}/end" becomes "trip/123/end"; without a marker the
    // value is appended. Encoding keeps a slash or space in the value from altering the path.
    QString url = recurso["RECURSO"].AsString();
    if (passo.endereco)
        url = passo.endereco(*this, url);
    else if (passo.valorMarcador) {
        const QString valor = UrlEncode(passo.valorMarcador(*this));
        if (passo.marcador.isEmpty())
            url += valor;
        else
            url.replace(passo.marcador, valor);
    }
    const QString corpo = passo.corpo ? passo.corpo(*this) : Json::Object().Text();
    // What the log records as sent: the step's own version first, then the body, else the address.
    const QString enviado = passo.enviado ? passo.enviado(corpo, url) : passo.registraCorpo ? corpo : url;
    // Label and key are worked out before the request, so they reflect the state before grava
    // changes anything.
    const QString rotulo = passo.rotuloLog ? passo.rotuloLog(*this) : QString();
    const QString chave = passo.chaveLog ? passo.chaveLog(*this) : Chave();
    // For the label, one taken from the reply beats rotuloSucesso, which beats rotuloLog. For the
    // key, the reply beats outraChave, which beats the default. Reply-based values apply only
    // where the parsed object is passed, which is the success path.
    const auto registra = [&](const QString& retorno, int status, const Json* objeto = nullptr,
                              const QString& outraChave = {}) {
        QString rotuloLog = passo.rotuloSucesso.isEmpty() ? rotulo : passo.rotuloSucesso;
        QString chaveLog = outraChave.isEmpty() ? chave : outraChave;
        if (objeto && passo.rotuloDaResposta)
            rotuloLog = passo.rotuloDaResposta(*objeto);
        if (objeto && passo.chaveDaResposta)
            chaveLog = passo.chaveDaResposta(*objeto);
        gravarLogIntegracao(ARecurso, passo.tipoLog, rotuloLog, retorno, enviado, chaveLog, status, AIdAPI);
    };
    const auto mensagem = [&](const char* texto) {
        if (passo.mensagemRetorno)
            vMsgRetorno = texto;
    };
    mensagem("");

    statusUltimaResposta = 0;
    QString retorno;
    // Kept so that the original exception can be rethrown after the failure has been recorded and
    // shown.
    std::exception_ptr erro;
    bool emSeguinte = false;
    try {
        const HttpResponse resposta = Requisita(passo.verbo, url, corpo);
        retorno = resposta.Text();
        // Comes before the logging below, so a 4xx reply refused here is not logged by
        // registraResposta.
        if (passo.validaStatus)
            validarStatusHTTP(resposta.status);
        if (passo.registraResposta)
            registra(retorno, resposta.status);
        Json objeto;
        // A reply that is not JSON is not an error yet: objeto stays as constructed and julga
        // decides what it means.
        try {
            objeto = Json::Parse(retorno);
        } catch (const EConvertError&) {
        }
        switch (passo.julga(resposta, objeto)) {
        case Desfecho::Sucesso:
            vStatusCode = resposta.status;
            // Saving precedes the success text, so an error while saving is reported as a failure
            // and never after a success message.
            if (passo.grava)
                passo.grava(*this, objeto);
            if (!passo.textoSucesso.isEmpty())
                Mostra(passo.textoSucesso, passo.corSucesso);
            // Must precede registra, because the log line for layout "T" reads vMsgRetorno.
            mensagem("Sucesso");
            if (!passo.registraResposta)
                registra(retorno, resposta.status, &objeto);
            return true;
        case Desfecho::Aviso: {
            const auto [texto, cor] = passo.aviso(resposta);
            if (!texto.isEmpty())
                Mostra(texto, cor);
            // A warning writes no log line of its own. Without a following step it counts as done;
            // otherwise the following step's result becomes this one's.
            if (!passo.seguinte)
                return true;
            emSeguinte = true;
            return passo.seguinte(*this, AIdAPI);
        }
        // A denial is an expected answer: it skips the failure fields below and returns the result
        // configured in the step, which may be true even when marcaErro sets vErro.
        case Desfecho::Negado:
            if (passo.negativa.texto)
                Mostra(passo.negativa.texto(retorno), CorLog::Falha);
            if (passo.negativa.marcaErro)
                vErro = true;
            mensagem("Falha");
            // Registro::Falha logs 999 in place of the real status, so even a denial that came
            // with a 200 is recorded as pending.
            if (passo.negativa.registro != Negativa::Registro::Nenhum)
                registra(retorno, passo.negativa.registro == Negativa::Registro::Falha ? 999 : resposta.status, nullptr,
                         passo.negativa.chave ? passo.negativa.chave(*this) : QString());
            return passo.negativa.resposta;
        // Leaves the try block with no exception, so erro is empty when the failure handling below
        // begins.
        case Desfecho::Recusado:
            break;
        }
    } catch (const EHttpError& falha) {
        // Requisita threw before it could store the status, which is therefore taken from the
        // exception.
        statusUltimaResposta = falha.response.status;
        retorno = falha.response.Text();
        erro = std::current_exception();
    } catch (const EAbort&) {
        // A registration that a lookup ran has shown its failure and ended the command; the lookup still records
        // and shows its own before the command ends.
        if (!emSeguinte)
            throw;
        erro = std::current_exception();
    } catch (const Exception& falha) {
        if (retorno.isEmpty())
            retorno = falha.Message();
        erro = std::current_exception();
    }
    // Common failure handling. The fields are filled before the text is shown and before any exit,
    // so they describe the failure even when the command is aborted.
    vStatusCode = statusUltimaResposta;
    vRecurso = passo.recursoFalha.isEmpty() ? passo.rotulo : passo.recursoFalha;
    vJsonEnvio = passo.enviadoFalha    ? passo.enviadoFalha(corpo, url)
                 : passo.registraCorpo ? corpo
                                       : "Apenas url: " + url;
    vIdentificador = passo.identificadorPendente.isEmpty() ? rotulo : passo.identificadorPendente;
    mensagem("Falha");
    if (passo.textoFalha)
        Mostra(passo.textoFalha(retorno), CorLog::Falha);
    if (passo.falhaMarcaErro)
        vErro = true;
    // Repassa rethrows the original exception. After a plain refusal there is none, so the command
    // is aborted instead; Falso is the setting that returns to the caller.
    if (passo.aoFalhar == AoFalhar::Repassa && erro)
        std::rethrow_exception(erro);
    if (passo.aoFalhar != AoFalhar::Falso)
        Abort();
    return false;
}

namespace {

/// The member's value as it is read here (letters outside ASCII as "?"), and as the reply sent it.
std::pair<QString, QString> CampoJson(const QString& json, const QString& value)
{
    // Letters outside ASCII are read as "?", as the provider's texts have always been read here.
    QByteArray ascii = json.toLatin1();
    // One byte stands for each UTF-16 unit, so the positions match and "São" becomes "S?o". The
    // loop is needed because letters such as "ã" exist in Latin-1 and would survive the
    // conversion.
    for (qsizetype i = 0; i < json.size(); ++i)
        if (json[i].unicode() > 127)
            ascii[i] = '?';
    Json objeto, original;
    try {
        objeto = Json::Parse(QString::fromLatin1(ascii));
        // Only strings hold letters outside ASCII, so the reply as sent has the same members in the same places.
        original = Json::Parse(json);
    } catch (const EConvertError&) {
        // The lookup's rule: a text that does not parse is no object and gives the empty result, as a reply of another
        // kind does. Nothing is lost to the user: each caller reads the empty result as the field missing and tells
        // its own failure (a refused code, a reply that is not a success, a route without its vehicle).
        return {};
    }
    if (!objeto.IsObject())
        return {};
    QString comoEnviado;
    bool interrompe = false;
    // Searches depth first, in the reply's order, and stops at the first non-empty match. Both
    // trees are walked by the same index, so the two readings come from the same member. It is a
    // std::function because it calls itself.
    const std::function<QString(const Json&, const Json&)> buscarCampoJson = [&](const Json& no,
                                                                                 const Json& enviado) -> QString {
        for (int i = 0; i < no.Count() && !interrompe; ++i) {
            const Json& membro = no.Items()[i];
            QString achado;
            if (membro.IsObject())
                achado = buscarCampoJson(membro, enviado.Items()[i]);
            else if (membro.IsArray()) {
                // An empty array, or one whose first element is not an object, ends the whole
                // search. Looking for "id", {"a":[],"id":"7"} gives nothing, while
                // {"id":"7","a":[]} gives "7" because the match comes first.
                if (membro.Count() == 0 || !membro[0].IsObject()) {
                    interrompe = true;
                    return {};
                }
                // Of an array of objects only the first element is searched:
                // [{"id":"1"},{"id":"2"}] can give "1" but not "2".
                achado = buscarCampoJson(membro[0], enviado.Items()[i][0]);
            } else if (no.Names()[i].trimmed().compare(value, Qt::CaseInsensitive) == 0 &&
                       !IsBlank(enviado.Items()[i].AsString())) {
                // A value that shows nothing as sent (blanks or invisible characters, which would read as "?") is
                // none: a code or an id of the provider's is never blank.
                achado = membro.Value().IsNull() ? QString() : membro.AsString();
                comoEnviado = enviado.Items()[i].Value().IsNull() ? QString() : enviado.Items()[i].AsString();
            }
            // An empty or null match does not end the search; a later member of the same name can
            // still supply the value.
            if (!achado.isEmpty())
                return achado;
        }
        return {};
    };
    const QString achado = buscarCampoJson(objeto, original);
    // Tells a search that was cut short from one that ended normally; both texts are then empty.
    if (interrompe)
        return {};
    return {achado, comoEnviado};
}

} // namespace

// Gives the value with "?" for letters outside ASCII, and an empty text when the member is not
// found.
QString getCamposJsonString(const QString& json, const QString& value)
{
    return CampoJson(json, value).first;
}

QString getCodigoJson(const QString& json, const QString& membro)
{
    // Judged as sent: read here, an invisible character would be a "?" that shows.
    const auto [codigo, comoEnviado] = CampoJson(json, membro);
    // The check uses the text as sent, but the value returned is the one read with "?" and
    // trimmed. An empty result means there is no usable code.
    return IsCode(comoEnviado) ? codigo.trimmed() : QString();
}

void ExigeObjetoOuNada(const HttpResponse& resposta, const Json& objeto)
{
    // Null passes, as does an object; an array, number or bare text raises with the reply's text
    // in the message.
    if (!objeto.IsNull() && !objeto.IsObject())
        Raise("Resposta não é um objeto JSON: " + resposta.Text());
}

namespace {

// The three order checks below share these parameter names, so their queries must all use them.
NamedValues PedidoEmpresa(qint64 empresa, double pedido)
{
    return {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}};
}

} // namespace

// Like the two checks after it, returns true when the order must be refused, with the message
// already shown. None of them sets vErro or throws, so the caller has to act on the result. Here
// the refusal comes from finding no row; in the other two it comes from finding one.
bool pedidoForaDaEmpresa(TMonitoramentoViagens& console, qint64 empresa, double pedido)
{
    if (Existe(sql::PedidoDaEmpresa, PedidoEmpresa(empresa, pedido)))
        return false;
    console.Mostra("Pedido não é da empresa corrente", CorLog::Falha);
    return true;
}

bool pedidoJaVinculado(TMonitoramentoViagens& console, qint64 empresa, double pedido)
{
    if (!Existe(sql::PedidoVinculado, PedidoEmpresa(empresa, pedido)))
        return false;
    console.Mostra("Pedido já está vinculado a um romaneio", CorLog::Falha);
    return true;
}

bool pedidoCancelado(TMonitoramentoViagens& console, qint64 empresa, double pedido, double romaneio)
{
    if (!Existe(sql::PedidoCancelado, PedidoEmpresa(empresa, pedido)))
        return false;
    console.Mostra("O Pedido " + FloatToStr(pedido) + " está cancelado e não será vinculado ao Romaneio " +
                       FloatToStr(romaneio),
                   CorLog::Falha);
    return true;
}

void TMonitoramentoViagens::OperacaoEnvia(qint64 AIdAPI, const QString& AIntegracao)
{
    vViagemFaturada = false;
    vErro = false;
    // Layout "A" skips this validation and authenticates with its own resource name.
    if (AIntegracao != "A" && !ValidaParametrizacao(AIdAPI, AIntegracao))
        return;
    if (!Autenticacao(AIdAPI, AIntegracao == "A" ? "SMP" : "Authenticate") || vErro)
        return;
    if (AIntegracao == "P") {
        Mostra("Integração Monitoramento de Viagens..", CorLog::Progresso);
        // Both conditions are needed, since a step run by ExecutaPasso can return true and still
        // have set vErro. The release follows only a confirmed loading.
        if (ConfirmarCarregamento(AIdAPI, "confirmarCarregamento") && !vErro)
            LiberarViagem(AIdAPI, "consultarliberacaoViagem");
    } else if (AIntegracao == "T")
        EnviaViagemTrafegus(AIdAPI);
    else if (AIntegracao == "A")
        ApisulEnvia();
    else if (AIntegracao == "X")
        EnviaViagemRavex(AIdAPI);
}

void TMonitoramentoViagens::OperacaoResolve(qint64 AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    // The status is the one that the validation reads: a release asked for now is queried by the next Resolve.
    const QString status = StatusRomaneio();
    if (AIntegracao != "A" && !ValidaParametrizacao(AIdAPI, AIntegracao))
        return;
    if (!Autenticacao(AIdAPI, AIntegracao == "A" ? "SMP" : "Authenticate"))
        return;
    // For "P", status 1 asks for the release and status 2 queries one already asked for. Layout
    // "T" acts on status 1 alone, and "X" has no action here after authentication.
    if (AIntegracao == "P") {
        if (status == "1")
            LiberarViagem(AIdAPI, "liberarViagem");
        else if (status == "2")
            ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
    } else if (AIntegracao == "T") {
        if (status == "1")
            AtualizarViagem(AIdAPI, "AtualizarViagem");
    } else if (AIntegracao == "A")
        ApisulBusca();
}

void TMonitoramentoViagens::OperacaoCancela(qint64 AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (AIntegracao != "A" && !ValidaParametrizacao(AIdAPI, AIntegracao))
        return;
    if (!Autenticacao(AIdAPI, AIntegracao == "A" ? "SMP" : "Authenticate"))
        return;
    // No status test is needed for "P", because the validation above has already required status
    // 3.
    if (AIntegracao == "P")
        ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
    else if (AIntegracao == "T") {
        // For "T" a trip in any status other than 1 or 2 is left alone without a message from
        // here; the validation has already refused status 3 when the Cancela button was used.
        const QString status = StatusRomaneio();
        if (status == "1" || status == "2")
            CancelarViagem(AIdAPI, "cancelarViagem");
    } else if (AIntegracao == "A")
        ApisulCancela();
    else if (AIntegracao == "X")
        cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
}
