/*
 * Builds the addresses and HTTP clients for the boleto web service, sends the requests and turns
 * the replies into JSON, a protocol or a reason for failure. Base addresses, timeout and
 * identities come from the "BoletoWeb" settings. A client and an address go together into
 * EnviaBoletoWeb, and the text it returns goes on to LeResposta or ProtocoloDaResposta. An
 * unsuccessful HTTP status leaves as EHttpError, which MotivoDoErro puts into words.
 * DefineAmbiente has to run before a switchable address is asked for, because Producao is read at
 * that moment.
 */
#include "finance/collection/boletoweb/Servicos.h"

#include "finance/collection/boletoweb/BoletoWeb.sql.h"
#include "frame/Consultas.h"
#include "logistics/integracoes/FMXUtils.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Edits.h"

using sql = BoletoWeb_sql;

namespace {

// The paths joined to this value begin with a slash, so the configured address should end without
// one.
QString Endereco(const QString& chave)
{
    return Setting("BoletoWeb", chave);
}

// The three identity values travel as headers on each request of the client, so a client belongs
// to one cedente. A timeout setting that is missing or not a whole number leaves the default of
// HttpClient in force.
HttpClient NovoCliente(const QString& cnpjSoftwareHouse, const QString& token, const QString& cnpjCedente)
{
    HttpClient http;
    // The HTTP layer's own bound, unless the office sets another: each call holds the user's window while it waits.
    http.TimeoutMilliseconds =
        static_cast<int>(StrToIntDef(Setting("BoletoWeb", "TempoLimite"), HttpClient{}.TimeoutMilliseconds));
    http.Headers.Set("Content-Type", "application/json");
    http.Headers.Set("cnpj-sh", cnpjSoftwareHouse);
    http.Headers.Set("token-sh", token);
    http.Headers.Set("cnpj-cedente", cnpjCedente);
    return http;
}

} // namespace

// Only the exact text "1" selects production; an empty or different Producao falls to
// homologation. With "1", ConsultaBoleto gives the "Servico" setting followed by
// "/api/v1/boletos".
QString TServicosBoletoWeb::Switchable(Host host, const QString& path) const
{
    const bool producao = Producao == "1";
    if (host == Host::Servico)
        return Endereco(producao ? "Servico" : "ServicoHomologacao") + path;
    return Endereco(producao ? "Cobranca" : "CobrancaHomologacao") + path;
}

// clang-format off
QString TServicosBoletoWeb::ConsultaRemessaAlteracao() const { return Endereco("ServicoHomologacao") + "/api/v1/boletos/altera/lote/"; }
// The closing slash matters: an identifier is joined straight to the address, as
// LeituraRetorno::Consulta does with the token of a return.
QString TServicosBoletoWeb::ConsultaRemessaBaixa() const { return Endereco("ServicoHomologacao") + "/api/v1/boletos/baixa/lote/"; }
QString TServicosBoletoWeb::DescartaServicoBoleto() const { return Switchable(Host::Servico, "/api/v1/boletos/descarta/lote"); }
QString TServicosBoletoWeb::ConsultaBoleto() const { return Switchable(Host::Servico, "/api/v1/boletos"); }
// Fixed to homologation whatever Producao holds, unlike the addresses that go through Switchable.
QString TServicosBoletoWeb::GeraArquivoRemessa() const { return Endereco("ServicoHomologacao") + "/api/v1/remessas/lote"; }
QString TServicosBoletoWeb::GeraArquivoRemessaAlteracao() const { return Endereco("ServicoHomologacao") + "/api/v1/boletos/altera/lote"; }
QString TServicosBoletoWeb::GeraArquivoRemessaBaixa() const { return Endereco("ServicoHomologacao") + "/api/v1/boletos/baixa/lote"; }
QString TServicosBoletoWeb::IncluiContaCorrente() const { return Endereco("ServicoHomologacao") + "/api/v1/cedentes/contas"; }
QString TServicosBoletoWeb::IncluiConvenioConta() const { return Endereco("ServicoHomologacao") + "/api/v1/cedentes/contas/convenios"; }
QString TServicosBoletoWeb::IncluiServicoBoleto() const { return Switchable(Host::Servico, "/api/v1/boletos/lote"); }
QString TServicosBoletoWeb::ProtocoloPDF() const { return Switchable(Host::Cobranca, "/api/v1/boletos/impressao/lote/"); }
QString TServicosBoletoWeb::SolicitandoPDF() const { return Switchable(Host::Servico, "/api/v1/boletos/impressao/lote"); }
QString TServicosBoletoWeb::UploadArquivoRetornoRemessa() const { return Endereco("ServicoHomologacao") + "/api/v1/retornos"; }
QString TServicosBoletoWeb::AlteraContaCorrente() const { return Endereco("ServicoHomologacao") + "/api/v1/cedentes/contas/"; }
QString TServicosBoletoWeb::AlteraConvenioConta() const { return Endereco("CobrancaHomologacao") + "/api/v1/cedentes/contas/convenios/"; }
QString TServicosBoletoWeb::ConsultaArquivoRetornoRemessa() const { return Endereco("ServicoHomologacao") + "/api/v1/retornos/"; }
// clang-format on

HttpClient CriaHTTPHomologacao()
{
    return NovoCliente(Setting("BoletoWeb", "CnpjHomologacao"), Setting("BoletoWeb", "TokenHomologacao"),
                       Setting("BoletoWeb", "CnpjCedenteHomologacao"));
}

// The cedente is the data set's CNPJ. The setting stands in only when the field is absent; a field
// that exists is used even if blank.
HttpClient CriaHTTPBoletoWeb(const TDataSet& dados)
{
    const TField* cnpj = dados.FindField("CNPJ");
    return NovoCliente(Setting("BoletoWeb", "CnpjSoftwareHouse"), Setting("BoletoWeb", "TokenSoftwareHouse"),
                       cnpj ? cnpj->AsString() : Setting("BoletoWeb", "CnpjCedenteHomologacao"));
}

// A data set without the field counts as homologation. The field's text is kept as it comes, and
// Switchable judges it later.
void DefineAmbiente(const TDataSet& dados, TServicosBoletoWeb& servicos)
{
    const TField* homologada = dados.FindField("conta_homologada");
    servicos.Producao = homologada ? homologada->AsString() : "0";
}

// Escapes are decoded in both directions, so the text returned is already readable, while the
// third member keeps the body as it arrived. Callers that get a result can rely on a successful
// status.
RespostaBoletoWeb EnviaBoletoWeb(const HttpClient& http, const QString& verb, const QString& url, const QString& corpo)
{
    const HttpResponse resposta = http.Send(verb, url, TFMXUtils::ReplaceHexToString(corpo).toUtf8());
    if (!resposta.Ok())
        throw EHttpError(resposta);
    return {resposta.status, TFMXUtils::ReplaceHexToString(resposta.Text()), resposta.body};
}

QString CorpoDoErro(const EHttpError& erro)
{
    // The service's own words for its refusal: a page that holds a "\u" that is no escape (a Windows path) is shown as
    // it came, so that the reason is not lost behind the decoder's.
    const QString corpo = erro.response.Text();
    try {
        return TFMXUtils::ReplaceHexToString(corpo);
    } catch (const EConvertError&) {
        return corpo;
    }
}

// Gives a message even when the service sent nothing: a 502 with a blank body becomes "O BoletoWeb
// não informou o motivo (resposta 502 sem conteúdo)."
QString MotivoDoErro(const EHttpError& erro)
{
    const QString corpo = CorpoDoErro(erro);
    return IsBlank(corpo)
               ? QString("O BoletoWeb não informou o motivo (resposta %1 sem conteúdo).").arg(erro.response.status)
               : corpo;
}

Json LeResposta(const QString& resposta)
{
    try {
        return Json::Parse(resposta);
    } catch (const EConvertError& erro) {
        // The same exception type is thrown again, so handlers of EConvertError still catch it,
        // now with words the user can place.
        throw EConvertError("O BoletoWeb respondeu com um conteúdo que não pôde ser lido. " + erro.Message());
    }
}

QString ProtocoloDaResposta(const QString& resposta)
{
    const Json json = LeResposta(resposta);
    if (!json.Has("_dados"))
        Raise("Atenção boleto não processado! Objeto _dados não encontrado");
    // The protocol is what the file is asked for by, and what says that the request was taken.
    const Json& valor = json["_dados"]["protocolo"];
    // A structured value is no protocol and counts as missing, as does one made of blanks, so both
    // end in the error below, which quotes the whole reply.
    const QString protocolo = valor.IsArray() || valor.IsObject() ? QString() : TrimBlanks(valor.AsString());
    if (protocolo.isEmpty())
        Raise("Atenção boleto não processado! O BoletoWeb não informou o protocolo: " + resposta);
    return protocolo;
}

// A failed insert is dropped without a sign to the caller, so a missing log row does not prove
// that no request was made.
void GravaLogBoleto(const QString& envio, const QString& retorno, double titulo, const QString& resultado,
                    const QString& mensagem)
{
    try {
        ExecSQL(sql::GravaLog, {{"P_SEQUENCIAL_TITULO_RECEBER", titulo},
                                {"P_JSON", envio},
                                {"P_JSON_RETORNO", retorno},
                                {"P_RESULTADO", resultado},
                                {"P_MENSAGEM", mensagem}});
    } catch (const std::exception&) {
        // The history never stands in the way of the operation.
    }
}

void AdicionaMensagemLog(TLog& log, const QString& texto, Color cor)
{
    // The message is added before the focus is tried, so it is kept even when the control cannot
    // take focus.
    log.Add(texto, cor, cor != Color::Black);
    if (log.CanFocus())
        log.SetFocus();
}
