// The route planner's operations: the route of a load list is planned at the provider beforehand, and each order
// carries its route id and point of interest.
#include "logistics/integracao/MonitoramentoViagens.h"

#include "logistics/integracao/MonitoramentoViagens.sql.h"

using sql = MonitoramentoViagens_sql;

namespace {

/// The route id of the load list's first order.
QString RotaDoRomaneio(TMonitoramentoViagens& console)
{
    // The id is taken from the first row alone, so the orders of a load list are expected to share
    // one route.
    return CriaQuery(sql::Q_Romaneio, {{"CODIGO_EMPRESA", console.vCodigoEmpresa},
                                       {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}})["ROTA_MONITORAMENTO_ID"]
        .AsString();
}

/// One route with the points of every order that has one.
QString CorpoCarregamento(TMonitoramentoViagens& console)
{
    // Not const, because the loop below moves the cursor and First moves it back.
    auto pontos = CriaQuery(sql::Q_ValidaRotaMonitoramentoPOI, {{"CODIGO_EMPRESA", console.vCodigoEmpresa},
                                                                {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}});
    Json pois = Json::Array();
    for (TDataSet& ponto : pontos)
        pois.Add(ponto["ROTA_MONITORAMENTO_POI"].AsString());
    // The loop has left the query past its last row; without going back, the route id below would
    // not be read from a row.
    pontos.First();
    // Ids go as text. Route 7 with the points 12 and 15 gives
    // [{"idRoute":"7","pois":["12","15"]}], a list of one route.
    const Json rota = Json::Object({{"idRoute", pontos["ROTA_MONITORAMENTO_ID"].AsString()}, {"pois", pois}});
    return "[" + rota.Text() + "]";
}

// The code must match exactly: where 200 is expected, a 202 counts as refused, although both are
// success codes in HTTP.
Desfecho PeloStatus(const HttpResponse& resposta, int esperado)
{
    return resposta.status == esperado ? Desfecho::Sucesso : Desfecho::Recusado;
}

/// The reply's "status" decides; a reply without it is a failure.
Desfecho PelaSituacao(const Json& resposta, const QString& esperada)
{
    // Tested before the member is read, so that a body of another shape is reported as a failure
    // and not taken for a state still pending.
    if (!resposta.IsObject() || !resposta.Has("status"))
        Raise("Resposta sem status");
    // A state other than the expected one is a warning, not a refusal, which is why the steps
    // judged this way also fill in `aviso`.
    return resposta["status"].AsString() == esperada ? Desfecho::Sucesso : Desfecho::Aviso;
}

// Makes the `grava` of a step, which sets the load list's status and ignores the reply. The status
// is captured by value, because the step constants live on long after this call.
std::function<void(TMonitoramentoViagens&, const Json&)> PassaA(const QString& status)
{
    return [status](TMonitoramentoViagens& console, const Json&) { console.AtualizaStatus(status); };
}

// Makes the failure text of a step by putting the reply between two fixed parts: "Falha - " and ",
// verifique" around "timeout" give "Falha - timeout, verifique".
std::function<QString(const QString&)> Falha(const QString& antes, const QString& depois = {})
{
    return [antes, depois](const QString& retorno) { return antes + retorno + depois; };
}

// First step of the trip, leading to status 1; the release leads to 2, its confirmation to 3, and
// the reversal back to 0. Designated initializers must follow the order of the fields in
// PassoRest, so a new entry has to go in its proper place.
const PassoRest Carregamento{
    .progresso = "Enviando Carregamento dos Pedidos",
    .rotulo = "confirmarCarregamento",
    .verbo = "POST",
    .corpo = CorpoCarregamento,
    .julga = [](const HttpResponse& r, const Json&) { return PeloStatus(r, 200); },
    .grava = PassaA("1"),
    .rotuloSucesso = "Confirmação de Careregamento Concluído",
    .identificadorPendente = "Confirmação de Careregamento Pendente",
    .textoSucesso = "Carregamento de Pedidos confirmado",
    .corSucesso = CorLog::Sucesso,
    .textoFalha =
        Falha("Atenção! Falha na Confirmação do Carregamento de Pedidos - ", ", verique no console de integração"),
    .registraCorpo = true,
};

// The 202 says that the request was accepted, not that the trip is released. Status 2 and the
// warning colour stand for that halfway state, which ConsultaLiberacao settles.
const PassoRest Liberacao{
    .progresso = "Enviando Liberação de Viagem",
    .rotulo = "liberarViagem",
    .verbo = "POST",
    .marcador = ":idRoute",
    .valorMarcador = RotaDoRomaneio,
    .julga = [](const HttpResponse& r, const Json&) { return PeloStatus(r, 202); },
    .grava = PassaA("2"),
    .rotuloSucesso = "Liberação de Viagem Concluído",
    .identificadorPendente = "Liberação de Viagem Pendente",
    .textoSucesso = "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
                    "sistema de monitoramento",
    .corSucesso = CorLog::Aviso,
    .textoFalha = Falha("Atenção! Falha na Liberação da Viagem - "),
};

// Judged by the body alone: "DONE" leads to status 3, and another state gives the warning below
// and can be asked about again. The route id fills :idRoute in the address.
const PassoRest ConsultaLiberacao{
    .progresso = "Consultando Liberação de Viagem",
    .rotulo = "ConsultarLiberacaoViagem",
    .verbo = "GET",
    .marcador = ":idRoute",
    .valorMarcador = RotaDoRomaneio,
    .julga = [](const HttpResponse&, const Json& r) { return PelaSituacao(r, "DONE"); },
    .grava = PassaA("3"),
    .rotuloSucesso = "Processo de Liberação de Viagem Concluído",
    .identificadorPendente = "Processo de Liberação de Viagem Pendente",
    .textoSucesso = "Processo de Liberação de Viagem Concluído",
    .corSucesso = CorLog::Sucesso,
    .aviso =
        [](const HttpResponse&) {
            return std::pair{QString("Processo de Liberação Viagem pendente no Pathfind"), CorLog::Aviso};
        },
    .textoFalha = Falha("Atenção! Falha na Liberação da Viagem - "),
};

// Judged by the body like the query, but here a state other than "REVERTED" is shown in the
// failure colour. Of the four steps this is the one that sets `aoFalhar`.
const PassoRest Reversao{
    .progresso = "Cancelando Liberação de Viagem",
    .rotulo = "ReverterLiberacaoViagem",
    .verbo = "POST",
    .marcador = ":idRoute",
    .valorMarcador = RotaDoRomaneio,
    .julga = [](const HttpResponse&, const Json& r) { return PelaSituacao(r, "REVERTED"); },
    .grava = PassaA("0"),
    .rotuloSucesso = "Processo de Cancelamento da Liberação de Viagem Concluído",
    .identificadorPendente = "Processo de Cancelamento da Liberação de Viagem Pendente",
    .textoSucesso = "Liberação de Viagem Cancelada",
    .corSucesso = CorLog::Sucesso,
    .aviso =
        [](const HttpResponse& r) {
            // The code and the whole body are shown, as in "statuscode: 409 error: " followed by
            // the reply, since the state alone would not tell why the reversal did not happen.
            return std::pair{"statuscode: " + QString::number(r.status) + " error: " + r.Text(), CorLog::Falha};
        },
    .textoFalha = Falha("Atenção! Falha no Cancelamento da Liberação da Viagem - "),
    .aoFalhar = AoFalhar::Falso,
};

} // namespace

// The four public methods differ in the step they hand to ExecutaPasso and in nothing else; a
// change to a request, its judgement or its texts belongs in the step constants above.
bool TMonitoramentoViagens::ConfirmarCarregamento(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(Carregamento, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::LiberarViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(Liberacao, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::ConsultarLiberacaoViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(ConsultaLiberacao, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::ReverterLiberacaoViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(Reversao, AIdAPI, ARecurso);
}
