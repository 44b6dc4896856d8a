// The route service's planner: the company's orders come back grouped in routes, each with its vehicle and loading
// order, and each route becomes a released load list with its orders. The import asks for one day from the end of the
// last complete import; a planning can also be cancelled at the service, which changes nothing here.
#include "logistics/integracao/PassosRavex.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/MonitoramentoRoteirizador.sql.h"
#include "logistics/integracao/MonitoramentoViagens.sql.h"
#include "platform/core/Text.h"

#include <cmath>
#include <optional>

using sql = MonitoramentoRoteirizador_sql;
using namespace ravex;

namespace {

// In this format nn stands for the minutes, since mm is already taken by the month. The pointer
// must be text that a later TryStrToDateTime can read, or the next window falls back to the start
// of today.
const QString FormatoPonteiro = "dd/mm/yyyy hh:nn:ss";

// The check is needed because a failure in obterItensRota passes through two handlers of
// ImportaRoteirizacao: the inner one rolls back first, and the outer one then has nothing left to
// undo.
void Desfaz()
{
    if (DefaultDatabase().InTransaction())
        DefaultDatabase().Rollback();
}

// Can be called without knowing whether work is still pending: VinculaPedidosRota commits after
// each linked order, so a later call may find no transaction open.
void Confirma()
{
    if (DefaultDatabase().InTransaction())
        DefaultDatabase().Commit();
}

/// The route's distance in metres: a number, or the text of one, that is not negative; none otherwise.
std::optional<double> MetrosDaRota(const Json& distancia)
{
    const Variant& valor = distancia.Value();
    bool lido = valor.Type() == Variant::Kind::Integer || valor.Type() == Variant::Kind::Float;
    double metros = lido ? valor.AsFloat() : 0;
    // The text is trimmed and read with a decimal point whatever the locale: " 12500.5 " gives
    // 12500.5, while "12500,5" leaves lido false.
    if (valor.Type() == Variant::Kind::String)
        metros = TrimSpaces(valor.AsString()).toDouble(&lido);
    if (!lido || !std::isfinite(metros) || metros < 0)
        return std::nullopt;
    return metros;
}

// Completes a step with what both cancellations share. It works on its own copy, and the members
// set here replace any that the caller filled in.
PassoRest CancelamentoRoteirizacao(PassoRest passo)
{
    passo.verbo = "PUT";
    passo.marcador = ":roteiro_integracao_ravex";
    // A callback, not a value, because the steps are constants built before there is a console to
    // read the number from.
    passo.valorMarcador = [](TMonitoramentoViagens& c) { return FloatToStr(c.vidRetornoRoteirizador); };
    passo.identificadorPendente = "Cancelamento da Roteirização Pendente";
    // The planning's log is keyed by the vehicle of the load vehicle send, when there was one.
    passo.chaveLog = [](TMonitoramentoViagens& c) { return c.veiculoCarga; };
    passo.rotuloDaResposta = [](const Json& resposta) { return Membro(resposta); };
    return Abortivo(std::move(passo));
}

// Its grava starts the second step, cancelarPedido, and drops that step's result. The callback
// gets only the console and the reply, so the API's number has to come from vIdApi.
const PassoRest CancelaRota = CancelamentoRoteirizacao({
    .progresso = "Cancelando Rota...",
    .rotulo = "cancelarRota",
    .grava = [](TMonitoramentoViagens& c, const Json&) { c.cancelarPedido(c.vIdApi, "cancelarPedido"); },
    .textoFalha = Moldura("Atenção! Falha no Cancelamento da Roteirização - ", ", verifique no console de integração"),
});

// Ends the chain started by CancelaRota, as it has no grava of its own. The success line stands
// here and not in CancelaRota, which sets none.
const PassoRest CancelaPedido = CancelamentoRoteirizacao({
    .progresso = "Cancelando Pedidos...",
    .rotulo = "cancelarPedido",
    .textoSucesso = "Roteirização Cancelada com sucesso...",
    .corSucesso = CorLog::Sucesso,
});

} // namespace

// The order of the conditions matters: parameters first, then authentication, and only then the
// request. vErro is cleared at the start and read last, so an error marked by either call stops
// the import even if that call returned true. The text returned is empty whatever the outcome.
QString TMonitoramentoViagens::OperacaoRoteirizadorRetorno(qint64 AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (ValidaParametrizacao(AIdAPI, AIntegracao) && Autenticacao(AIdAPI, "Authenticate") && !vErro)
        obterRotas(AIdAPI, "obterRotas");
    return {};
}

// Calls cancelarRota alone, since the step it runs goes on to the orders by itself.
QString TMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(qint64 AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (ValidaParametrizacao(AIdAPI, AIntegracao) && Autenticacao(AIdAPI, "Authenticate") && !vErro)
        cancelarRota(AIdAPI, "cancelarRota");
    return {};
}

QString TMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(qint64, const QString&)
{
    // The orders of a planning are cancelled with the planning itself.
    return {};
}

bool TMonitoramentoViagens::cancelarRota(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(CancelaRota, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::cancelarPedido(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(CancelaPedido, AIdAPI, ARecurso);
}

// Returns the code of the first vehicle found for the plate. For an unknown plate it does not
// return at all: it records the inconsistency, commits and aborts, which ends the whole import, so
// the routes after this one are not looked at and the window's pointer stays.
double TMonitoramentoViagens::obterVeiculoPorPlaca(const QString& placa, double empresa, double romaneio)
{
    const auto veiculo = SelectColumn(sql::VeiculoPorPlaca, {{"PLACA", placa}});
    if (!veiculo.empty())
        return veiculo.front().AsFloat();
    // The load list's number has been drawn from the sequence by now, but its row is not yet
    // written: obterRotas inserts it only after this method returns.
    ExecSQL(sql::InsereInconsistencia, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                        {"DESCRICAO", "Veículo não cadastrado."},
                                        {"CODIGO_EMPRESA", empresa},
                                        {"PLACA", placa}});
    // The inconsistency stays, and with it what the import wrote before.
    Confirma();
    Mostra("Atenção! Veículo não cadastrado, verifique no console de integração", CorLog::Falha);
    Abort();
}

// Imports the routes of one window. For each route it draws a load list number, finds the vehicle,
// writes the return and the load list, then has obterItensRota fetch and link the orders. The
// pointer moves only after the loop has run to its end without a refused route.
bool TMonitoramentoViagens::obterRotas(qint64 AIdAPI, const QString& ARecurso)
{
    Mostra("Localizando Rotas", CorLog::Progresso);
    const auto recurso = Recurso(AIdAPI, ARecurso);
    VerificaRecurso(recurso, AIdAPI, ARecurso, "obterRotas", false);

    // A resource never imported asks from the start of today.
    const TDateTime inicio = TryStrToDateTime(recurso["DATAINICIAL"].AsString()).value_or(Today());
    // Adding 1 to a TDateTime adds one day. If the window starts three days ago at 08:00, the
    // pointer moves to two days ago at 08:00, so a backlog is worked off one day per import. If it
    // starts today at 00:00 and it is 15:00 now, the pointer stops at 15:00, and the rest of today
    // is still asked for later.
    const TDateTime fim = inicio + 1;
    // The parameters are appended as they are, so the configured address must already end in the
    // character that lets a parameter follow.
    const QString url = recurso["RECURSO"].AsString() + "pDataInicial=" + Data(inicio) + "&pDataFinal=" + Data(fim);
    const QString corpo = Json::Object().Text();
    return ImportaRoteirizacao(
        url, "Atualização de Rotas Pendente",
        [](const QString&) { return QString("Atenção! Falha na Atualização de Rotas"); },
        [&](const HttpResponse& resposta, const QString& retorno) {
            const Json objeto = Json::Parse(retorno);
            const Json& rotas = objeto["data"];
            // An empty window is not a failure: the loop below does nothing, and the log and the
            // pointer are still written, so the next import moves on.
            if (rotas.Count() == 0)
                Mostra("Nenhuma Roteirização Disponível...", CorLog::Aviso);
            else
                Mostra("Rotas Localizadas", CorLog::Progresso);
            // Stays true once any route is refused, even if the routes after it are imported.
            bool recusada = false;
            for (const Json& rota : rotas.Items()) {
                Mostra("Iniciando Roteirização", CorLog::Progresso);
                // A route is a load list only under an id that shows, as the service names it once for all; the
                // blanks around it are none of it.
                const QString id = rota["id"].Code();
                const Json& distancia = rota["distanciaAjustadaemMetros"];
                const std::optional<double> metros = MetrosDaRota(distancia);
                // Both tests come before a number is drawn or a row is written, so a refused route
                // leaves nothing behind in the tables.
                if (id.isEmpty() || !metros) {
                    Mostra("Atenção! Rota recusada: " +
                               (id.isEmpty() ? "o retorno não traz a identificação da rota (" + rota["id"].Text() + ")"
                                             : "a distância da rota " + id + " não é um número de metros (" +
                                                   distancia.Text() + ")") +
                               ". Nenhum romaneio foi criado para ela; importe novamente.",
                           CorLog::Falha);
                    recusada = true;
                    continue;
                }
                // A route imported before an import that stopped is not made again.
                if (Existe(sql::RotaImportada, {{"ID_ROTA", id}, {"CODIGO_EMPRESA", vCodigoEmpresa}}))
                    continue;
                // Drawn before the vehicle is looked up, because an unknown plate is recorded
                // under this number. It is kept in a member since VinculaPedidosRota links the
                // orders to it.
                vSequencialRomaneio = Sequence("TALVO_VEN.SQ_ROMANEIO");
                const QString placa = getCamposJsonString(rota["veiculo"].Text(), "Placa");
                // From metres to kilometres: 12500 becomes 12.5.
                const double km = *metros / 1000;
                const double veiculo = obterVeiculoPorPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
                // Must be set before obterItensRota is called, which builds its address from this
                // member and not from a parameter.
                vIdRota = id;
                const double retornoRoteirizador = Sequence("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR");
                ExecSQL(sql::InsereRetorno,
                        {{"ID_RETORNO_ROTEIRIZADOR", retornoRoteirizador}, {"CODIGO_EMPRESA", vCodigoEmpresa}});
                ExecSQL(sql::InsereRomaneio, {{"ID_INTEGRACAO_RAVEX", id},
                                              {"ID_RETORNO_ROTEIRIZADOR", retornoRoteirizador},
                                              {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
                                              {"CODIGO_EMPRESA", vCodigoEmpresa},
                                              {"CODIGO_MODALIDADE_FRETE", vFretePadrao.isEmpty() ? "0" : vFretePadrao},
                                              {"KM", km},
                                              {"CODIGO_VEICULO", veiculo}});
                // False means that at least one order belongs outside the company or was already
                // linked. The import then ends at this route, without trying the next ones.
                if (!obterItensRota(AIdAPI, "obterItensRota", placa, retornoRoteirizador)) {
                    // The window stays, so that the next import asks for it again.
                    Confirma();
                    return false;
                }
                Mostra("Roteirização id: " + vIdRota + " concluída...", CorLog::Sucesso);
            }
            vStatusCode = resposta.status;
            gravarLogIntegracao(ARecurso, TOperacaoIntegracao::Inclusao,
                                "Roteirização id: " + vIdRota + " concluída...", retorno, corpo, Membro(objeto, "id"),
                                resposta.status, AIdAPI);
            // The next window starts where this one ended, but never past now; a refused route keeps it, so that
            // the next import asks for that route again.
            if (!recusada)
                ExecSQL(MonitoramentoViagens_sql::AtualizaPonteiro,
                        {{"ID_INTEGRACAO_RECURSO", recurso["ID_INTEGRACAO_RECURSO"]},
                         {"PONTEIRO_INTEGRACAO", FormatDateTime(FormatoPonteiro, std::min(fim, Now()))}});
            Confirma();
            return true;
        });
}

// Fetches the orders of the route in vIdRota and returns what VinculaPedidosRota makes of them. A
// failed request does not come back as false but as an abort, which also ends obterRotas.
bool TMonitoramentoViagens::obterItensRota(qint64 AIdAPI, const QString& ARecurso, const QString& APlaca,
                                           double idRetornoRoterizador)
{
    Mostra("Localizando Ítens Rotas...", CorLog::Progresso);
    const auto recurso = Recurso(AIdAPI, ARecurso);
    VerificaRecurso(recurso, AIdAPI, ARecurso, "obterItensRotas", false);
    // The id is the service's text, so it is encoded to keep a character with a meaning in
    // addresses from changing the path.
    const QString url = recurso["RECURSO"].AsString().replace(":id_rota", UrlEncode(vIdRota));
    const QString corpo = Json::Object().Text();
    return ImportaRoteirizacao(
        url, "Atualização de Ítens Rotas Pendente",
        [](const QString& retorno) {
            return "Atenção! Falha na Atualização de Ítens Rotas - " + retorno + ", verifique no console de integração";
        },
        [&](const HttpResponse&, const QString& retorno) {
            return VinculaPedidosRota(Json::Parse(retorno), APlaca, idRetornoRoterizador, AIdAPI, ARecurso, retorno,
                                      corpo);
        });
}

// The frame of both imports: it opens the transaction, sends the GET and hands a successful reply
// to trata, whose result it returns. Committing is left to trata. Any exception, from the request
// or from trata, ends in the handler, which fills the members that describe the failure, shows the
// line, rolls back and aborts.
bool TMonitoramentoViagens::ImportaRoteirizacao(const QString& url, const QString& identificador,
                                                const std::function<QString(const QString&)>& linhaFalha,
                                                const std::function<bool(const HttpResponse&, const QString&)>& trata)
{
    const QString corpo = Json::Object().Text();
    DefaultDatabase().StartTransaction();
    // Declared outside the try so that the handler can tell whether a reply had arrived.
    QString retorno;
    try {
        const HttpResponse resposta = Requisita("GET", url, corpo);
        retorno = resposta.Text();
        // A refused request jumps to the handler below, so it is reported in the same way as a
        // failed connection.
        if (!Sucesso(resposta))
            Abort();
        return trata(resposta, retorno);
    } catch (const Exception& falha) {
        // The service's own words come first; the exception's message is used only when no reply
        // text was received.
        if (retorno.isEmpty())
            retorno = falha.Message();
        vStatusCode = statusUltimaResposta;
        vRecurso = "obterRotas";
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        Mostra(linhaFalha(retorno), CorLog::Falha);
        Desfaz();
        // Raises again, so no value is returned after a failure. For the orders of a route, the
        // handler of the surrounding obterRotas call runs next and sets its own identifier and
        // line over these.
        Abort();
    }
}

// Goes through all the orders even after a rejected one, and logs each of them. An order outside
// the company or already linked makes the result false; a cancelled one is only left out and does
// not spoil it. A route without orders gives true.
bool TMonitoramentoViagens::VinculaPedidosRota(const Json& itens, const QString& APlaca, double idRetornoRoterizador,
                                               qint64 AIdAPI, const QString& ARecurso, const QString& retorno,
                                               const QString& enviado)
{
    const QString chave = Membro(itens, "id");
    const auto registra = [&](const QString& rotulo) {
        gravarLogIntegracao(ARecurso, TOperacaoIntegracao::Inclusao, rotulo, retorno, enviado, chave,
                            statusUltimaResposta, AIdAPI);
    };
    bool resultado = true;
    // Lives outside the loop to carry over from order to order: loading orders 3, null, 5 are
    // written as 3, 3, 5. Orders before the first given value get 0.
    double ordem = 0;
    for (const Json& item : itens["data"].Items()) {
        const Json& pedido = item["pedido"];
        const double numero = pedido["numero"].AsString().toDouble();
        // An order without a loading order keeps that of the order before it.
        if (pedido.Has("ordemCarregamento") && !pedido["ordemCarregamento"].IsNull())
            ordem = pedido["ordemCarregamento"].AsString().toDouble();
        if (pedidoForaDaEmpresa(*this, vCodigoEmpresa, numero) || pedidoJaVinculado(*this, vCodigoEmpresa, numero)) {
            resultado = false;
            registra("Atualização de Ítens Rotas Pendente");
        } else if (pedidoCancelado(*this, vCodigoEmpresa, numero, vSequencialRomaneio))
            registra("O Pedido " + FloatToStr(numero) + " está cancelado e não será vinculado ao Romaneio " +
                     FloatToStr(vSequencialRomaneio));
        else {
            ExecSQL(sql::InsereRetornoPedido, {{"ID_RETORNO_ROTEIRIZADOR", idRetornoRoterizador},
                                               {"CODIGO_EMPRESA", vCodigoEmpresa},
                                               {"PLACA", APlaca},
                                               {"ORDEM_CARREGAMENTO", ordem},
                                               {"SEQUENCIAL_PEDIDO", numero}});
            ExecSQL(sql::VinculaPedido, {{"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
                                         {"SEQUENCIAL_PEDIDO", numero},
                                         {"CODIGO_EMPRESA", vCodigoEmpresa}});
            registra("Atualização de Ítens Rotas Concluído");
            // Commits order by order and not once per route, so the rejection of a later order
            // does not take back the ones already linked.
            Confirma();
        }
    }
    return resultado;
}
