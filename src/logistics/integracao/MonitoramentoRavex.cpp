// The route service's invoiced trip: the load list, one delivery per order, each with the id that the service gives
// it. A record whose id is stored is not sent again; the cancellation clears the trip's ids so that the next send makes
// it anew.
#include "logistics/integracao/PassosRavex.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/MonitoramentoRavex.sql.h"

using sql = MonitoramentoRavex_sql;
using namespace ravex;

namespace {

// Sends an invoiced trip to the route service from the top down: the trip, its deliveries, its
// invoices and their items. Each level needs the id stored by the one above, because that id is
// part of its address. EnviaViagemRavex drives the walk and puts the record at hand in
// vSequencialPedido, vSequencialNota or vSequencialItemNota; the callbacks of the step constants
// read these fields to find their row, so they must be set before a step runs. The steps describe
// the request, how its reply is judged and which id is stored, and ExecutaPasso runs them. A
// refusal can also show in vErro, which is tested between the levels.
NamedValues DoRomaneio(const TMonitoramentoViagens& console)
{
    return {{"CODIGO_EMPRESA", console.vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}};
}

// Runs the statement anew at each call, as do the three readers below. That is how a step sees an
// id that the step before it has just stored; keeping one result for the whole send would leave
// the addresses without ids.
TOpenQuery ViagemFaturada(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_ViagemFaturada, DoRomaneio(console));
}

TOpenQuery Entregas(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_Entregas, DoRomaneio(console));
}

TOpenQuery NotasFiscais(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_NotasFiscais, DoRomaneio(console));
}

// Reads the items of the invoice in vSequencialNota, so that field must be set first, also by code
// that just wants to list them.
TOpenQuery ItensNotasFiscais(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_ItensNotasFiscais, {{"ID_NOTA_FISCAL", console.vSequencialNota},
                                                {"CODIGO_EMPRESA", console.vCodigoEmpresa},
                                                {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}});
}

/// What `leitura` makes of the first row of `consulta` whose `coluna` is `valor`.
template <class Leitura>
auto NaLinha(TOpenQuery consulta, const char* coluna, double valor, Leitura leitura)
{
    // With the ids 11, 12 and 13 and the value 12 the cursor stops at the second row. Without a
    // match it ends past the last row and `leitura` is still called, so the value must come from a
    // row of the same statement.
    while (!consulta.Eof() && consulta[coluna].AsFloat() != valor)
        consulta.Next();
    return leitura(consulta);
}

/// What `leitura` makes of the current delivery row, that of the order being handled.
template <class Leitura>
auto NaEntrega(const TMonitoramentoViagens& console, Leitura leitura)
{
    return NaLinha(Entregas(console), "SEQUENCIAL_PEDIDO", console.vSequencialPedido, leitura);
}

// Same search as NaEntrega, for the invoice in vSequencialNota.
template <class Leitura>
auto NaNota(const TMonitoramentoViagens& console, Leitura leitura)
{
    return NaLinha(NotasFiscais(console), "ID_NOTA_FISCAL", console.vSequencialNota, leitura);
}

/// The address of an NF-e's requests: its trip, its own delivery and, for its items, the NF-e's id.
QString EnderecoNota(TMonitoramentoViagens& console, QString url)
{
    // The search is used here for its effect on `url`, captured by reference; the 0 merely gives
    // the lambda a result to return. `url` itself is a copy, so the configured address keeps its
    // placeholders for the next request.
    NaNota(console, [&](const TDataSet& nota) {
        // The delivery's placeholder is filled from the column NUMEROPEDIDO. While the invoice
        // itself is being sent its own id is still null; that third placeholder matters to the
        // items, which are sent once the id is stored.
        url.replace(":id_viagem_monitoramento", UrlEncode(nota["ID_VIAGEM_MONITORAMENTO"].AsString()))
            .replace(":id_entrega_monitoramento", UrlEncode(nota["NUMEROPEDIDO"].AsString()))
            .replace(":id_integracao_monitoramento_nota", UrlEncode(nota["ID_MONITORAMENTO_NOTA"].AsString()));
        return 0;
    });
    return url;
}

// Hands the service's reply on unchanged, for the steps that show a refusal in the service's own
// words.
QString Proprio(const QString& retorno)
{
    return retorno;
}

// The identifier serves twice: as the value put in the address when the trip is looked up, and as
// the log key of both lookups.
QString ChaveViagem(TMonitoramentoViagens& console)
{
    return ViagemFaturada(console)["IDENTIFICADOR"].AsString();
}

// An empty log key, for sending and cancelling the trip.
QString Nenhuma(TMonitoramentoViagens&)
{
    return {};
}

QString CorpoViagem(TMonitoramentoViagens& console)
{
    const auto viagem = ViagemFaturada(console);
    // Read once, so that the estimated start and end come from the same instant. A TDateTime
    // counts in days, so `agora + 1` is the same time on the next day: a trip sent at 14:30 is
    // estimated to end at 14:30 tomorrow.
    const TDateTime agora = DataHoraServidor();
    // Columns read through this go out as JSON text, ids and counts included; weights and amounts
    // go through Ponto instead.
    const auto coluna = [&](const char* nome) { return Json(viagem[nome].AsString()); };
    return Json::Object({{"identificador", coluna("IDENTIFICADOR")},
                         {"estimativaInicio", Data(agora)},
                         {"estimativaFim", Data(agora + 1)},
                         {"temperaturaMinima", coluna("TEMPERATURAMINIMA")},
                         {"temperaturaMaxima", coluna("TEMPERATURAMAXIMA")},
                         {"produto", QString()},
                         {"observacoes", QString()},
                         {"tipo", coluna("TIPO")},
                         {"pesoBrutoTotal", Ponto(viagem["PESOBRUTOTOTAL"])},
                         {"pesoLiquidoTotal", Ponto(viagem["PESOLIQUIDOTOTAL"])},
                         {"valor", Ponto(viagem["VALOR"])},
                         {"numeroOrdemCarregamento", QString()},
                         {"kmEstimado", coluna("KMESTIMADO")},
                         {"quantidadeCaixas", coluna("QUANTIDADECAIXAS")},
                         {"possuiOrdemEspecial", false},
                         {"divisaoEmpresarial", coluna("DIVISAOEMPRESARIAL")},
                         {"computarIndicador", true},
                         {"origemId", coluna("ORIGEMID")},
                         {"destinoId", coluna("DESTINOID")},
                         {"tabelaFreteId", coluna("TABELAFRETEID")},
                         {"motoristaId", coluna("MOTORISTAID")},
                         {"embarcadorId", coluna("ID_EMBARCADOR_RAVEX")},
                         {"unidadeId", coluna("UNIDADEID")},
                         {"cooperativaId", coluna("COOPERATIVAID")},
                         {"transportadoraId", coluna("TRANSPORTADORAID")},
                         {"veiculoId", coluna("VEICULOID")},
                         {"viagemPlanejadaId", coluna("VIAGEMPLANEJADAID")},
                         {"projetoId", coluna("PROJETOID")}})
        .Text();
}

// Takes a row and not the console, so that it can be passed straight to NaEntrega, which finds the
// row of the order at hand. CorpoNota and CorpoItemNota have the same shape for the same reason.
QString CorpoEntrega(const TDataSet& entrega)
{
    const auto coluna = [&](const char* nome) { return Json(entrega[nome].AsString()); };
    return Json::Object({{"sequencia", coluna("SEQUENCIA")},
                         {"quantidadeEstimadaNotasFiscais", coluna("QUANTIDADEESTIMADANOTASFISCAIS")},
                         {"latitude", coluna("LATITUDE")},
                         {"longitude", coluna("LONGITUDE")},
                         {"dataEstimadaInicioEntrega", Json()},
                         {"dataEstimadaFimEntrega", Json()},
                         {"pesoBruto", Ponto(entrega["PESO_BRUTO"])},
                         {"pesoLiquido", Ponto(entrega["PESO_LIQUIDO"])},
                         {"cubagem", 0},
                         {"tipoCliente", coluna("TIPOCLIENTE")},
                         {"cidade", coluna("CIDADE")},
                         {"bairro", coluna("BAIRRO")},
                         {"pontoReferenciaId", coluna("PONTOREFERENCIAID")},
                         {"agendamentoDataHora", Json()}})
        .Text();
}

// The body is put together in three stretches because the CT-e members in the middle are there for
// some invoices and not for others.
QString CorpoNota(const TDataSet& nota)
{
    const auto coluna = [&](const char* nome) { return Json(nota[nome].AsString()); };
    Json corpo = Json::Object({{"sequencia", coluna("SEQUENCIA")},
                               {"numero", coluna("NUMERO")},
                               {"serie", coluna("SERIE")},
                               {"tipoOperacao", coluna("TIPOOCORRENCIA")},
                               {"estimativaInicio", Json()},
                               {"estimativaFim", Json()},
                               {"pesoBruto", Ponto(nota["PESO_BRUTO"])},
                               {"pesoLiquido", Ponto(nota["PESO_LIQUIDO"])},
                               {"cubagem", 0},
                               {"valor", Ponto(nota["VALOR"])},
                               {"quantidadeCaixas", Ponto(nota["QUANTIDADECAIXAS"])},
                               {"observacoes", Json()},
                               {"numeroOrdem", Json()},
                               {"ordemEspecial", false}});
    // Without a CT-e number the three members are left out altogether, not sent empty, and the
    // CT-e date and value are not read from the row.
    if (!nota["NUMEROCTE"].IsNull()) {
        corpo.Set("numeroCte", coluna("NUMEROCTE"));
        corpo.Set("dataEmissaoCte", Data(nota["DATAEMISSAOCTE"].AsDateTime()));
        corpo.Set("valorCte", Ponto(nota["VALORCTE"]));
    }
    corpo.Set("remetenteId", coluna("REMETENDEID"));
    corpo.Set("quantidadeEstimadaItens", Ponto(nota["QUANTIDADEESTIMADAITENS"]));
    // These three go as a fixed 0 and not from the statement.
    for (const char* zero : {"gerenteId", "supervisorId", "vendedorId"})
        corpo.Set(zero, 0);
    corpo.Set("numeroPedido", coluna("NUMEROPEDIDO"));
    return corpo.Text();
}

// Used with NaLinha over the items of the current invoice, so it depends on both vSequencialNota
// and vSequencialItemNota.
QString CorpoItemNota(const TDataSet& item)
{
    const auto coluna = [&](const char* nome) { return Json(item[nome].AsString()); };
    return Json::Object({{"sequencia", coluna("SEQUENCIA")},
                         {"referenciaItem", coluna("REFERENCIAITEM")},
                         {"descricaoItem", coluna("DESCRICAOITEM")},
                         {"unidade", coluna("UNIDADE")},
                         {"valorUnitario", Ponto(item["VALORUNITARIO"])},
                         {"quantidade", Ponto(item["QUANTIDADE"])},
                         {"pesoBruto", Ponto(item["PESOBRUTO"])},
                         {"pesoLiquido", Ponto(item["PESOLIQUIDO"])},
                         {"prioridade", coluna("PRIORIDADE")},
                         {"validoAte", Json()},
                         {"dataFabricacao", Json()},
                         {"produtoId", coluna("PRODUTOID")}})
        .Text();
}

/// A trip step whose resource checks and failures flag the error and answer false, ending the send.
PassoRest Sinalizador(PassoRest passo)
{
    // Set here for the four trip and delivery steps, where going on without the result would leave
    // the next level without its parent's id. The invoice, item and cancellation steps go through
    // Passo directly and do not set these two flags.
    passo.recursoSinaliza = true;
    passo.falhaMarcaErro = true;
    return Passo(std::move(passo));
}

// Not finding the trip is a warning, since that is the normal state before a first send. The step
// has no `grava`, so a trip found at the service does not store its id here; whether to send is
// decided by EnviaViagemRavex from the stored id.
const PassoRest LocalizaViagem = Sinalizador({
    .progresso = "Localizando Viagem Faturada",
    .rotulo = "localizarViagemFaturadaIdentificador",
    .verbo = "GET",
    .valorMarcador = ChaveViagem,
    .julga = SeSucesso(Desfecho::Aviso),
    .rotuloSucesso = "Localiza Viagem Faturada",
    .identificadorPendente = "Localiza Viagem Faturada Pendente",
    .textoSucesso = "Viagem Faturada encontrada",
    .corSucesso = CorLog::Sucesso,
    .aviso =
        [](const HttpResponse&) {
            return std::pair{QString("Viagem Faturada não encontrada"), CorLog::Aviso};
        },
    .textoFalha = Moldura("Atenção! Falha no Localiza Viagem Faturada - ", ", verifique no console de integração"),
    .chaveLog = ChaveViagem,
});

// Creates the trip. Its refusal shows the service's own reply, through Proprio.
const PassoRest EnviaViagem = Sinalizador({
    .progresso = "Enviando Viagem Faturada",
    .rotulo = "enviarViagemFaturada",
    .corpo = CorpoViagem,
    .julga = SeSucesso(Desfecho::Negado),
    .grava =
        [](TMonitoramentoViagens& console, const Json& resposta) {
            // The stored id goes into the address of the deliveries, so this must be written
            // before the first of them is handled. CancelaViagem uses the same statement with an
            // empty value to clear it.
            ExecSQL(sql::GravaViagemFaturada,
                    {{"ID", Membro(resposta)}, {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}});
        },
    .rotuloSucesso = "Confirmação de Envio de Viagem Faturada Concluído",
    .identificadorPendente = "Envio de Viagem Faturada Pendente",
    .textoSucesso = "Viagem Faturada enviada com sucesso",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio de Viagem Faturada - ", ", verique no console de integração"),
    .chaveLog = Nenhuma,
    .negativa = {.texto = Proprio, .registro = Negativa::Registro::Nenhum},
});

// Like the trip's lookup it stores nothing and treats a missing delivery as a warning, so the
// delivery is then sent or skipped by its stored id alone.
const PassoRest LocalizaEntrega = Sinalizador({
    .rotulo = "localizarEntrega",
    .verbo = "GET",
    .julga = SeSucesso(Desfecho::Aviso),
    .rotuloSucesso = "Localiza Entrega",
    .identificadorPendente = "Localiza Entrega Pendente",
    .textoSucesso = "Entrega encontrada",
    .corSucesso = CorLog::Sucesso,
    .aviso =
        [](const HttpResponse&) {
            return std::pair{QString("Entrega não encontrada"), CorLog::Aviso};
        },
    .textoFalha = Moldura("Atenção! Falha no Localiza Entrega - ", ", verifique no console de integração"),
    .chaveLog = ChaveViagem,
    // The trip's placeholder and the customer's.
    .endereco =
        [](TMonitoramentoViagens& console, QString url) {
            // The lookup goes by the customer's reference point, not by the order: the row is
            // found through vSequencialPedido and its PONTOREFERENCIAID is what goes into the
            // address.
            const QString ponto =
                NaEntrega(console, [](const TDataSet& entrega) { return entrega["PONTOREFERENCIAID"].AsString(); });
            // The trip is read again here, so that an id stored moments before by EnviaViagem is
            // found.
            return url
                .replace(":id_viagem_monitoramento", UrlEncode(ViagemFaturada(console)["ID_MONITORAMENTO"].AsString()))
                .replace(":id_integracao_ravex_pedido", UrlEncode(ponto));
        },
});

// Posts the delivery of the order in vSequencialPedido under the trip's id. That field also serves
// as the log key and as the key under which the new id is stored, so it must not change while the
// step runs.
const PassoRest EnviaEntrega = Sinalizador({
    .rotulo = "enviarEntrega",
    .marcador = ":id_viagem_monitoramento",
    .valorMarcador = [](TMonitoramentoViagens& c) { return ViagemFaturada(c)["ID_MONITORAMENTO"].AsString(); },
    .corpo = [](TMonitoramentoViagens& c) { return NaEntrega(c, CorpoEntrega); },
    .julga = SeSucesso(Desfecho::Negado),
    .grava =
        [](TMonitoramentoViagens& console, const Json& resposta) {
            ExecSQL(sql::GravaEntrega, {{"ID", Membro(resposta)}, {"SEQUENCIAL_PEDIDO", console.vSequencialPedido}});
        },
    .rotuloSucesso = "Confirmação de Envio de Entrega Concluído",
    .identificadorPendente = "Envio de Entrega Pendente",
    .textoSucesso = "Entrega enviada com sucesso",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio de Entrega - ", ", verique no console de integração"),
    .chaveLog = [](TMonitoramentoViagens& c) { return FloatToStr(c.vSequencialPedido); },
    .negativa = {.texto = Proprio, .registro = Negativa::Registro::Nenhum},
});

// An NF-e whose reply gives no id is not stored: it would be sent again by every send.
const PassoRest EnviaNota = Passo({
    .rotulo = "enviarNotasFiscais",
    .corpo = [](TMonitoramentoViagens& c) { return NaNota(c, CorpoNota); },
    .julga =
        [](const HttpResponse& resposta, const Json& objeto) {
            // A 200 whose reply holds no id counts as refused. The walk in EnviaViagemRavex leans
            // on this: it reads the list again after each success, and a success without a stored
            // id would leave the same row pending and have it sent over and over.
            return Sucesso(resposta) && !Membro(objeto).isEmpty() ? Desfecho::Sucesso : Desfecho::Recusado;
        },
    .grava =
        [](TMonitoramentoViagens& console, const Json& resposta) {
            // Once stored, this id makes the walk pass over the invoice, and it completes the
            // address of the items.
            ExecSQL(sql::GravaNotaFiscal, {{"ID", Membro(resposta)}, {"ID_NOTA_FISCAL", console.vSequencialNota}});
        },
    .rotuloSucesso = "Confirmação de Envio de Nota Fiscal Concluído",
    .identificadorPendente = "Envio de Notas Fiscais Pendente",
    .textoSucesso = "Nota Fiscal enviada com sucesso",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio de Notas Fiscais - ", ", verique no console de integração"),
    .chaveLog = [](TMonitoramentoViagens& c) { return FloatToStr(c.vSequencialNota); },
    .endereco = EnderecoNota,
});

// Sends a single item, the one in vSequencialItemNota, to the address of its invoice. Unlike the
// refusals of the trip and the delivery, that of an item has `marcaErro` off.
const PassoRest EnviaItemNota = Passo({
    .rotulo = "enviarItensNotasFiscais",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // The search covers the items of vSequencialNota alone, so an item id that belongs to
            // another invoice would not be found.
            return NaLinha(ItensNotasFiscais(c), "ID_ITEM_NOTA", c.vSequencialItemNota, CorpoItemNota);
        },
    .julga = SeSucesso(Desfecho::Negado),
    .grava =
        [](TMonitoramentoViagens& console, const Json& resposta) {
            // An item with this id stored is passed over by the next EnviaItensNota, so a repeated
            // send picks up just the items left over.
            ExecSQL(sql::GravaItemNota, {{"ID", Membro(resposta)}, {"ID_ITEM_NOTA", console.vSequencialItemNota}});
        },
    .rotuloSucesso = "Envio Itens da Nota Fiscal Concluído",
    .identificadorPendente = "Envio de Itens da Nota Fiscal Pendente",
    .textoSucesso = "Itens da Nota Fiscal enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio de Itens da Nota Fiscal - ", ", verique no console de integração"),
    .chaveLog = [](TMonitoramentoViagens& c) { return FloatToStr(c.vSequencialItemNota); },
    .negativa = {.texto = Proprio, .registro = Negativa::Registro::Nenhum, .marcaErro = false},
    .endereco = EnderecoNota,
});

/// A refusal whose "success" is false shows the reply; any other is passed over. Neither changes anything.
const PassoRest CancelaViagem = Passo({
    .progresso = "Cancelando Viagem Faturada",
    .rotulo = "cancelarViagemFaturada",
    .verbo = "PUT",
    .marcador = ":id_viagem_monitoramento",
    .valorMarcador = [](TMonitoramentoViagens& c) { return ViagemFaturada(c)["ID_MONITORAMENTO"].AsString(); },
    .corpo =
        [](TMonitoramentoViagens&) {
            return Json::Object({{"motivoId", 20020}}).Text();
        },
    .julga =
        [](const HttpResponse& resposta, const Json&) {
            // A success status is enough here, and the body is not looked at.
            if (Sucesso(resposta))
                return Desfecho::Sucesso;
            // The member is compared as text. A 400 whose body says "success": false is Negado and
            // shows the reply; a 500 without that member is Aviso.
            return getCamposJsonString(resposta.Text(), "success") == "false" ? Desfecho::Negado : Desfecho::Aviso;
        },
    .grava =
        [](TMonitoramentoViagens& console, const Json&) {
            // From here down the ids are cleared by the statements that stored them, with an empty
            // Variant as the ID. All four levels must be cleared: an id left on a delivery,
            // invoice or item would make the next send skip it, although it belonged to the
            // cancelled trip.
            ExecSQL(sql::GravaViagemFaturada,
                    {{"ID", Variant()}, {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}});
            for (TDataSet& entrega : Entregas(console))
                ExecSQL(sql::GravaEntrega, {{"ID", Variant()}, {"SEQUENCIAL_PEDIDO", entrega["SEQUENCIAL_PEDIDO"]}});
            for (TDataSet& nota : NotasFiscais(console)) {
                ExecSQL(sql::GravaNotaFiscal, {{"ID", Variant()}, {"ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"]}});
                // Must come before the inner loop, because ItensNotasFiscais takes the invoice
                // from this field. After the cancellation the field still holds the last invoice
                // walked.
                console.vSequencialNota = nota["ID_NOTA_FISCAL"].AsFloat();
                for (TDataSet& item : ItensNotasFiscais(console))
                    ExecSQL(sql::GravaItemNota, {{"ID", Variant()}, {"ID_ITEM_NOTA", item["ID_ITEM_NOTA"]}});
            }
        },
    .rotuloSucesso = "Cancelamento Viagem Faturada Concluído",
    .textoSucesso = "Viagem Faturada cancelada com sucesso",
    .corSucesso = CorLog::Sucesso,
    .aviso =
        [](const HttpResponse&) {
            return std::pair{QString(), CorLog::Aviso};
        },
    .textoFalha = Moldura("Atenção! Falha no Cancelamento da Viagem Faturada - ", ", verique no console de integração"),
    .chaveLog = Nenhuma,
    .negativa = {.texto = Proprio, .registro = Negativa::Registro::Nenhum, .marcaErro = false},
});

} // namespace

// The public steps are thin: the resource name finds the configured service, and the constant says
// what to do with it. Those for a delivery, an invoice or an item expect the matching vSequencial
// field to be set by the caller.
bool TMonitoramentoViagens::localizarViagemFaturadaIdentificador(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(LocalizaViagem, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarViagemFaturada(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaViagem, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::localizarEntrega(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(LocalizaEntrega, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarEntrega(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaEntrega, AIdAPI, ARecurso);
}

// The invoice goes first, because the address of its items holds the id that the service gives it;
// when it fails, no item is tried.
bool TMonitoramentoViagens::enviarNotasFiscais(qint64 AIdAPI, const QString& ARecurso)
{
    if (!ExecutaPasso(EnviaNota, AIdAPI, ARecurso))
        return false;
    Mostra("Enviando Itens da Nota Fiscal", CorLog::Progresso);
    // The outcome of the items does not change the answer, which is about the invoice alone.
    EnviaItensNota(AIdAPI);
    return true;
}

// Sends one item in spite of the plural name; EnviaItensNota is the method that goes through the
// list.
bool TMonitoramentoViagens::enviarItensNotasFiscais(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaItemNota, AIdAPI, ARecurso);
}

// Sends the pending items of the invoice in vSequencialNota. It ends at the first one whose step
// answers false, leaving the rest pending, and answers true when there is nothing to send.
bool TMonitoramentoViagens::EnviaItensNota(qint64 AIdAPI)
{
    for (TDataSet& item : ItensNotasFiscais(*this)) {
        const QString id = item["ID_ITEM_NOTA"].AsString();
        // A stored id means that the service already has the item; sending it again would repeat
        // it there.
        if (!item["ID_INTEGRACAO_MONITORAMENTO"].IsNull()) {
            Mostra("Item Nota Fiscal: " + id + " já está integrado com Ravex", CorLog::Aviso);
            continue;
        }
        // Set before the step, whose body, log key and stored id all go by this field.
        vSequencialItemNota = item["ID_ITEM_NOTA"].AsFloat();
        Mostra("Item Nota Fiscal: " + id, CorLog::Progresso);
        if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais"))
            return false;
    }
    return true;
}

// Cancels at the service and, on success, clears the ids of the trip and of all that hangs from
// it, so that EnviaViagemRavex can start over.
bool TMonitoramentoViagens::cancelarViagemFaturada(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(CancelaViagem, AIdAPI, ARecurso);
}

// The order of the levels is fixed: a delivery's address needs the trip's id, an invoice's needs
// the delivery's too, and an item's needs the invoice's. Running it again is the way to resume,
// since the records that have an id are told as integrated and skipped.
bool TMonitoramentoViagens::EnviaViagemRavex(qint64 AIdAPI)
{
    // A load list that the trip's statement leaves out (a transshipment, a cancelled one, one whose invoice came
    // back) has no trip: its deliveries would go to a trip of no id, and it would be told integrated.
    if (ViagemFaturada(*this).IsEmpty()) {
        Mostra("Romaneio " + FloatToStr(vSequencialRomaneio) +
                   " sem viagem faturada a integrar com Ravex (transbordo, cancelado ou com nota devolvida)",
               CorLog::Falha);
        return false;
    }
    if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador"))
        return false;
    // A trip without an id reads as "0" here, while deliveries, invoices and items without one are
    // null. A change to the trip's statement that gave null instead would make an unsent trip look
    // integrated.
    if (ViagemFaturada(*this)["ID_MONITORAMENTO"].AsString() == "0") {
        if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada"))
            return false;
    } else
        Mostra("Viagem já está integrado com Ravex", CorLog::Aviso);
    // The answer of a step does not tell everything: a refusal may mark vErro and still answer
    // true. Going on would send the deliveries under a trip that has no id.
    if (vErro)
        return false;

    for (TDataSet& entrega : Entregas(*this)) {
        // Both steps below find their row through this field, so it is set before the lookup as
        // well as before the send.
        vSequencialPedido = entrega["SEQUENCIAL_PEDIDO"].AsFloat();
        const QString pedido = FloatToStr(vSequencialPedido);
        Mostra("Localizando Entrega: " + pedido, CorLog::Progresso);
        // The lookup runs even for a delivery whose id is already stored; a false answer ends the
        // whole send.
        if (!localizarEntrega(AIdAPI, "localizarEntrega"))
            return false;
        Mostra("Enviando Entrega", CorLog::Progresso);
        // Tested ahead of vErro, so that deliveries integrated earlier are still reported as such
        // after another one was refused.
        if (!entrega["ID_ENTREGA_MONITORAMENTO"].IsNull()) {
            Mostra(vSequencialPedido == 0 ? QString("Entrega já está integrado com Ravex")
                                          : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                   CorLog::Aviso);
            continue;
        }
        // After a refused delivery the others are not sent, and the log must not call them integrated.
        if (vErro) {
            Mostra("Entrega do pedido: " + pedido + " não enviada: uma entrega anterior foi recusada", CorLog::Aviso);
            continue;
        }
        Mostra("Entrega do pedido: " + pedido, CorLog::Progresso);
        // The resource is asked for as "enviarEntregas", in the plural, while the step's label is
        // "enviarEntrega"; the two names are separate and must not be evened out without the
        // configured resource.
        if (!enviarEntrega(AIdAPI, "enviarEntregas"))
            return false;
    }
    // After a refused delivery no invoice is sent, since its address needs the id of its delivery.
    if (vErro)
        return false;

    // A sent NF-e has the trip's NF-e read again, and the walk resumes at the list's second row: the NF-e already
    // handled there are told as integrated and their pending items checked again. It ends when every NF-e has its
    // id, or at the first that fails.
    Mostra("Enviando Notas Fiscais", CorLog::Progresso);
    auto notas = NotasFiscais(*this);
    for (int linha = 0; linha < notas.RecordCount(); ++linha) {
        // `linha` counts from 0 and record numbers from 1. The count in the loop's condition is
        // asked for again at each turn, because the list may have been read anew.
        notas.SetRecNo(linha + 1);
        const QString documento =
            "Nota Fiscal Documento: " + notas["NUMERO"].AsString() + " Série: " + notas["SERIE"].AsString();
        // The invoice's step and the walk through its items both read this field, so it is set
        // whether the invoice is pending or already integrated.
        vSequencialNota = notas["ID_NOTA_FISCAL"].AsFloat();
        if (notas["ID_MONITORAMENTO_NOTA"].IsNull()) {
            Mostra(documento, CorLog::Progresso);
            if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais"))
                return false;
            // The rows in hand still show the invoice without its id; reading them again brings
            // the one just stored.
            notas.Reopen(DoRomaneio(*this));
            // The loop's increment makes this 1, that is, record 2. With three pending invoices in
            // a stable order, the records visited are 1 (sent), 2 (sent), 2 (items checked), 3
            // (sent), 2 and 3 (items checked), and then the loop ends.
            linha = 0;
            continue;
        }
        Mostra(documento + " já está integrado com Ravex", CorLog::Aviso);
        Mostra("Verificando Itens Pendentes de Nota Fiscal Integrada", CorLog::Progresso);
        // Catches up on items left over from an earlier send, whose invoice already has its id and
        // is therefore not sent again.
        if (!EnviaItensNota(AIdAPI))
            return false;
    }
    Mostra("Notas Fiscal Concluída", CorLog::Sucesso);
    return true;
}
