// The risk manager's operations: before a trip is inserted, the provider must know its vehicle, driver, assistant and
// carrier; each is looked up and registered when it is not known. Every request names the application and goes with
// the basic authentication that the console set.
#include "logistics/integracao/MonitoramentoViagens.h"

#include "logistics/integracao/MonitoramentoTrafegus.sql.h"
#include "logistics/integracao/MonitoramentoViagens.sql.h"
#include "platform/core/IniFile.h"

using sql = MonitoramentoTrafegus_sql;

namespace {

// A load list is identified by company and number together. Both are read from the console at the
// moment of the call, so they must be set before any query here is made.
NamedValues DoRomaneio(const TMonitoramentoViagens& console)
{
    return {{"CODIGO_EMPRESA", console.vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}};
}

// Works on a copy, so one base list can serve several queries: CorpoViagemTrafegus adds EXTERIOR
// to the same list with 0 and then with 1. The value is appended; a name already in the list would
// not be replaced.
NamedValues Com(NamedValues valores, const QString& nome, const Variant& valor)
{
    valores.push_back({nome, valor});
    return valores;
}

/// The load list's first row, with its vehicle and driver.
TOpenQuery Romaneio(const TMonitoramentoViagens& console)
{
    // The query runs again at each call, so a later step sees what an earlier one has saved.
    return CriaQuery(MonitoramentoViagens_sql::Q_Romaneio, DoRomaneio(console));
}

// Its POSSUI_ENTREGADOR column decides in EnviaViagemTrafegus whether the assistant's steps run at
// all.
TOpenQuery Ajudante(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_BuscaAjudanteRomaneio, DoRomaneio(console));
}

// The same query that feeds the head of the trip's body; the carrier's steps take the document and
// the name from it.
TOpenQuery Viagem(const TMonitoramentoViagens& console)
{
    return CriaQuery(sql::Q_InserirViagemTrafegus, DoRomaneio(console));
}

// Turns a query and a column into a callback, so that the constant steps below can name a value
// that exists only once a console has its load list.
std::function<QString(TMonitoramentoViagens&)> Campo(TOpenQuery (*consulta)(const TMonitoramentoViagens&),
                                                     const QString& coluna)
{
    // Keeps copies of the function pointer and the column, as the callback outlives this call.
    // Each use runs the query anew and reads its first row.
    return [consulta, coluna](TMonitoramentoViagens& console) { return consulta(console)[coluna].AsString(); };
}

/// A label of the log followed by the load list's number.
std::function<QString(TMonitoramentoViagens&)> RotuloRomaneio(const QString& rotulo)
{
    return [rotulo](TMonitoramentoViagens& console) { return rotulo + console.Chave(); };
}

std::function<QString(TMonitoramentoViagens&)> RotuloPlaca(const QString& rotulo)
{
    // Labels the vehicle's log by plate, where the other steps use the load list's number.
    return [rotulo](TMonitoramentoViagens& console) { return rotulo + Romaneio(console)["PLACA_VEICULO"].AsString(); };
}

/// A text member, or null.
Json Texto(const TField& campo)
{
    // Keeps an unknown value apart from an empty one: a null column is sent as null, not as "".
    return campo.IsNull() ? Json() : Json(campo.AsString());
}

/// One record wrapped under its entity's name, as a registration sends it.
QString Registro(const QString& entidade, const std::vector<Json::Member>& membros)
{
    // For the entity "veiculo" the result has the form {"veiculo":[{"placa":...}]}: one record,
    // but always inside an array.
    return Json::Object({{entidade, Json::Array({Json::Object(membros)})}}).Text();
}

// Must be given the same member name as the step's PeloCodigo, or a reply judged a success would
// be saved without its code.
QString CodigoDe(const Json& resposta, const QString& membro)
{
    return getCodigoJson(resposta.Text(), membro);
}

/// The reply is judged by its code member: found, else `senao`. A lookup takes only an object, or nothing at all.
std::function<Desfecho(const HttpResponse&, const Json&)> PeloCodigo(const QString& membro, Desfecho senao,
                                                                     bool exigeObjeto = false)
{
    return [membro, senao, exigeObjeto](const HttpResponse& resposta, const Json& objeto) {
        // Comes before the search for the code: a reply of another shape, such as a list, would
        // otherwise pass for "not found" and start a registration.
        if (exigeObjeto)
            ExigeObjetoOuNada(resposta, objeto);
        // Only the code counts here, not the HTTP status. The lookups pass Aviso for a missing
        // code, which leads to the registration; the registrations pass Negado, which is a
        // refusal.
        return getCodigoJson(resposta.Text(), membro).isEmpty() ? senao : Desfecho::Sucesso;
    };
}

// Only 201 counts as done; even a 200 is taken as a refusal. The trip's status changes are judged
// by this.
Desfecho PeloStatus201(const HttpResponse& resposta, const Json&)
{
    return resposta.status == 201 ? Desfecho::Sucesso : Desfecho::Negado;
}

/// The value of the reply's "error", found anywhere in it.
QString ErroDe(const QString& retorno)
{
    return getCamposJsonString(retorno, "error");
}

/// The reply's error list, "error", as JSON text; empty when it has none.
QString ListaErros(const QString& retorno)
{
    // Only a list is accepted: {"error":["x"]} gives the list's text, while {"error":"x"} gives an
    // empty text.
    try {
        const Json objeto = Json::Parse(retorno);
        // The type is tested first, as a reply can be valid JSON without being an object.
        if (objeto.IsObject() && objeto.Has("error") && objeto["error"].IsArray())
            return objeto["error"].Text();
    } catch (const EConvertError&) {
        // A reply that is not JSON carries no list of errors: the caller still reports the failure in its own words.
    }
    return {};
}

/// The trip's refusal: its "mensagem", else its "error", as JSON text.
QString ErrosViagem(const QString& retorno)
{
    // Unlike ListaErros, takes the member whatever its type. With both present "mensagem" wins,
    // because the loop returns at the first one it finds.
    try {
        const Json objeto = Json::Parse(retorno);
        if (objeto.IsObject())
            for (const char* membro : {"mensagem", "error"})
                if (objeto.Has(membro))
                    return objeto[membro].Text();
    } catch (const EConvertError&) {
        // A reply that is not JSON carries no list of errors: the caller still reports the failure in its own words.
    }
    return {};
}

// Builds the text of a failure around the reply. With `detalhe` only the extracted part is shown:
// "Falha! " with ErroDe and {"error":"x"} gives "Falha! x". Without it the whole reply is shown,
// so Antes("") passes the reply on unchanged.
std::function<QString(const QString&)> Antes(const QString& texto, QString (*detalhe)(const QString&) = nullptr,
                                             const QString& depois = {})
{
    return [texto, detalhe, depois](const QString& retorno) {
        return texto + (detalhe ? detalhe(retorno) : retorno) + depois;
    };
}

// Ignores the reply and gives a fixed line, in the form that a step's aviso expects.
std::function<std::pair<QString, Color>(const HttpResponse&)> Linha(const QString& texto, Color cor)
{
    return [texto, cor](const HttpResponse&) { return std::pair{texto, cor}; };
}

// Serves as enviadoFalha for lookups, whose GET has no body worth recording: a failure is then
// noted with an empty text as the content sent.
QString Vazio(const QString&, const QString&)
{
    return {};
}

// The counterpart of Vazio for steps that are recorded with an empty JSON object instead of an
// empty text.
QString ObjetoVazio(const QString&, const QString&)
{
    return Json::Object().Text();
}

// Saves the provider's code for a person on the entity found through `consulta`. Driver and
// assistant share it and differ in query and column, and the reply's member differs between lookup
// and registration, so all three are parameters.
std::function<void(TMonitoramentoViagens&, const Json&)>
GravaPessoa(const QString& membro, TOpenQuery (*consulta)(const TMonitoramentoViagens&), const QString& entidade)
{
    // Captures by value, since the references passed in are gone by the time a step calls this.
    return [=](TMonitoramentoViagens& console, const Json& resposta) {
        ExecSQL(sql::GravaPessoa,
                {{"CODIGO", CodigoDe(resposta, membro)}, {"ID_ENTIDADE", consulta(console)[entidade]}});
    };
}

// The vehicle has its own statement, because it is saved by its equipment code and not as an
// entity. The code comes from the load list, so the vehicle must still be the one that was looked
// up.
std::function<void(TMonitoramentoViagens&, const Json&)> GravaVeiculo(const QString& membro)
{
    return [membro](TMonitoramentoViagens& console, const Json& resposta) {
        ExecSQL(sql::GravaVeiculo,
                {{"CODIGO", CodigoDe(resposta, membro)}, {"CODIGO_EQUIPAMENTO", Romaneio(console)["CODIGO_VEICULO"]}});
    };
}

// Serves both registration and update: with `embrulha` the record goes inside the entity's array,
// as the POST sends it; without it the members stand alone, as the PUT sends them.
QString CorpoVeiculo(TMonitoramentoViagens& console, bool embrulha)
{
    // Held in a variable so that all members come from one run of the query.
    const auto romaneio = Romaneio(console);
    const std::vector<Json::Member> membros{{"placa", romaneio["PLACA_VEICULO"].AsString()},
                                            {"tipo_veiculo", Texto(romaneio["TIPO_RODADO"])}};
    return embrulha ? Registro("veiculo", membros) : Json::Object(membros).Text();
}

QString CorpoMotorista(TMonitoramentoViagens& console, bool embrulha)
{
    const auto romaneio = Romaneio(console);
    const std::vector<Json::Member> membros{{"cpf_motorista", romaneio["CPF_CNPJ_MOTORISTA"].AsString()},
                                            {"nome", romaneio["NOME"].AsString()}};
    return embrulha ? Registro("motorista", membros) : Json::Object(membros).Text();
}

// Reads the assistant's query instead of the load list's, so it makes sense only when the load
// list has an assistant.
QString CorpoAjudante(TMonitoramentoViagens& console, bool embrulha)
{
    const auto ajudante = Ajudante(console);
    const std::vector<Json::Member> membros{{"cpf_ajudante", ajudante["CPF_CNPJ_ENTREGADOR"].AsString()},
                                            {"nome", ajudante["ENTREGADOR_NOME"].AsString()}};
    return embrulha ? Registro("ajudante", membros) : Json::Object(membros).Text();
}

// The lookups: found, the provider's code is kept; not found, the record is registered.

const PassoRest BuscaVeiculo{
    .progresso = "Buscando veículo",
    .rotulo = "BuscarVeiculo",
    .verbo = "GET",
    .valorMarcador = Campo(Romaneio, "PLACA_VEICULO"),
    .julga = PeloCodigo("codigo", Desfecho::Aviso, true),
    .grava = GravaVeiculo("codigo"),
    .textoSucesso = "Veículo encontrado, iniciando atualização do veículo",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha("Veículo não encontrado, iniciando inclusão do veículo", CorLog::Progresso),
    .textoFalha = Antes("Atenção! Falha na Busca de Veículo - "),
    .aoFalhar = AoFalhar::Repassa,
    .rotuloLog = RotuloPlaca("BuscarVeiculo Placa: "),
    .tipoLog = TOperacaoIntegracao::Consulta,
    .enviadoFalha = Vazio,
    .validaStatus = true,
    .seguinte = [](TMonitoramentoViagens& c, qint64 api) { return c.EnviarVeiculoTrafegus(api, "EnviarVeiculo"); },
    .mensagemRetorno = true,
};

// The `|| true` drops the result of the registration, so the lookup counts as done either way. A
// refused driver still stops the trip, but through vErro, which EnviaViagemTrafegus tests after
// each step. BuscaVeiculo instead passes the registration's result on.
const PassoRest BuscaMotorista{
    .progresso = "Buscando motorista",
    .rotulo = "BuscarMotorista",
    .verbo = "GET",
    .valorMarcador = Campo(Romaneio, "CPF_CNPJ_MOTORISTA"),
    .julga = PeloCodigo("codigo", Desfecho::Aviso, true),
    .grava = GravaPessoa("codigo", Romaneio, "ID_ENTIDADE_MOTORISTA"),
    .textoSucesso = "Motorista encontrado, iniciando atualização do motorista",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha("Motorista não encontrado, iniciando inclusão do motorista", CorLog::Progresso),
    .textoFalha = Antes("Atenção! Falha na Busca de Motorista - "),
    .aoFalhar = AoFalhar::Repassa,
    .rotuloLog = RotuloRomaneio("BuscarMotorista Romaneio: "),
    .chaveLog = Campo(Romaneio, "ID_ENTIDADE_MOTORISTA"),
    .tipoLog = TOperacaoIntegracao::Consulta,
    .enviadoFalha = Vazio,
    .validaStatus = true,
    .seguinte = [](TMonitoramentoViagens& c, qint64 api) { return c.EnviarMotorista(api, "EnviarMotorista") || true; },
    .mensagemRetorno = true,
};

// Here `|| true` works together with marcaErro = false in EnvioAjudante: a refused assistant
// neither returns false nor marks an error, so the trip goes on without that registration.
// Changing just one of the two would make the assistant's refusal stop the chain.
const PassoRest BuscaAjudante{
    .progresso = "Buscando Ajudante",
    .rotulo = "BuscarAjudante",
    .verbo = "GET",
    .valorMarcador = Campo(Ajudante, "CPF_CNPJ_ENTREGADOR"),
    .julga = PeloCodigo("codigo", Desfecho::Aviso, true),
    .grava = GravaPessoa("codigo", Ajudante, "ID_ENTIDADE_ENTREGADOR"),
    .textoSucesso = "Ajudante encontrado, iniciando atualização do ajudante",
    .corSucesso = CorLog::Progresso,
    .aviso = Linha("Ajudante não encontrado, iniciando inclusão do ajudante", CorLog::Sucesso),
    .textoFalha = Antes("Atenção! Falha na Busca do Ajudante - "),
    .aoFalhar = AoFalhar::Repassa,
    .rotuloLog = RotuloRomaneio("BuscarAjudante Romaneio:"),
    .chaveLog = Campo(Ajudante, "ID_ENTIDADE_ENTREGADOR"),
    .tipoLog = TOperacaoIntegracao::Consulta,
    .enviadoFalha = ObjetoVazio,
    .validaStatus = true,
    .registraResposta = true,
    .seguinte = [](TMonitoramentoViagens& c, qint64 api) { return c.EnviarAjudante(api, "EnviarAjudante") || true; },
};

// Has no grava: the carrier's code is not saved, it only shows that the provider knows the
// document. It also does not insist on an object, so a reply of any shape without a code leads to
// the registration.
const PassoRest BuscaTransportador{
    .progresso = "Buscando Transportador",
    .rotulo = "BuscarTransportador",
    .verbo = "GET",
    .valorMarcador = Campo(Viagem, "DOCUMENTO_TRANSPORTADOR"),
    .julga = PeloCodigo("codigo", Desfecho::Aviso),
    .textoSucesso = "Transportador encontrado",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha("Transportador não encontrado, iniciando inclusão do transportador", CorLog::Sucesso),
    .textoFalha = Antes("Atenção! Falha na Busca do Transportador - "),
    .aoFalhar = AoFalhar::Repassa,
    .rotuloLog = RotuloRomaneio("BuscarTransportador Romaneio: "),
    .chaveLog = Campo(Viagem, "DOCUMENTO_TRANSPORTADOR"),
    .tipoLog = TOperacaoIntegracao::Consulta,
    .enviadoFalha = ObjetoVazio,
    .validaStatus = true,
    .seguinte = [](TMonitoramentoViagens& c,
                   qint64 api) { return c.EnviarTransportador(api, "EnviarTransportador") || true; },
    .mensagemRetorno = true,
};

// The registrations: a refusal is shown and logged, and ends the chain unless it is the assistant's.

const PassoRest EnvioTransportador{
    .progresso = "Enviando Transportador",
    .rotulo = "EnviarTransportador",
    .verbo = "POST",
    .corpo =
        [](TMonitoramentoViagens& console) {
            // Company and trade names both come from RAZAO_SOCIAL, and tipo_pessoa is fixed, so
            // each carrier is registered as the same type.
            const auto viagem = Viagem(console);
            return Registro("transportador", {{"documento_transportador", viagem["DOCUMENTO_TRANSPORTADOR"].AsString()},
                                              {"tipo_pessoa", "pjur"},
                                              {"nome", viagem["RAZAO_SOCIAL"].AsString()},
                                              {"razao_social", viagem["RAZAO_SOCIAL"].AsString()}});
        },
    .julga = PeloCodigo("codigo_transportador", Desfecho::Negado),
    .textoSucesso = "Transportador enviado com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no Envio do Transportador - ", ErroDe),
    .registraCorpo = true,
    .rotuloLog = RotuloRomaneio("EnviarTransportador Romaneio: "),
    .chaveLog = Campo(Viagem, "DOCUMENTO_TRANSPORTADOR"),
    .negativa = {.texto = Antes("Falha! ", ErroDe)},
    .mensagemRetorno = true,
};

// The registration answers with "codigo_veiculo" where the lookup has "codigo"; judge and grava
// must both use that name. A failure is recorded under the lookup's resource, BuscarVeiculo, and a
// refusal is keyed by the load list although the log's label carries the plate.
const PassoRest EnvioVeiculo{
    .progresso = "Enviando veículo",
    .rotulo = "EnviarVeiculo",
    .verbo = "POST",
    .corpo = [](TMonitoramentoViagens& console) { return CorpoVeiculo(console, true); },
    .julga = PeloCodigo("codigo_veiculo", Desfecho::Negado),
    .grava = GravaVeiculo("codigo_veiculo"),
    .textoSucesso = "Veículo enviado com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no Envio de Veículo - ", ListaErros),
    .registraCorpo = true,
    .rotuloLog = RotuloPlaca("EnviarVeiculo Placa: "),
    .recursoFalha = "BuscarVeiculo",
    .negativa = {.texto = Antes("Falha! ", ListaErros), .chave = RotuloRomaneio("Romaneio: ")},
    .mensagemRetorno = true,
};

// Saves the code on the same entity as BuscaMotorista, but from the member "codigo_motorista". It
// leaves marcaErro at its default, and so differs from the assistant's registration.
const PassoRest EnvioMotorista{
    .progresso = "Enviando Motorista",
    .rotulo = "EnviarMotorista",
    .verbo = "POST",
    .corpo = [](TMonitoramentoViagens& console) { return CorpoMotorista(console, true); },
    .julga = PeloCodigo("codigo_motorista", Desfecho::Negado),
    .grava = GravaPessoa("codigo_motorista", Romaneio, "ID_ENTIDADE_MOTORISTA"),
    .textoSucesso = "Motorista enviado com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no Envio do Motorista - ", ListaErros),
    .registraCorpo = true,
    .rotuloLog = RotuloRomaneio("EnviarMotorista Romaneio: "),
    .chaveLog = Campo(Romaneio, "ID_ENTIDADE_MOTORISTA"),
    .negativa = {.texto = Antes("Falha! ", ListaErros)},
    .mensagemRetorno = true,
};

// The assistant's code comes back as "codigo_embarcador", not under a name of its own. marcaErro =
// false lets the trip continue after a refusal, which is still shown.
const PassoRest EnvioAjudante{
    .progresso = "Enviando ajudante",
    .rotulo = "EnviarAjudante",
    .verbo = "POST",
    .corpo = [](TMonitoramentoViagens& console) { return CorpoAjudante(console, true); },
    .julga = PeloCodigo("codigo_embarcador", Desfecho::Negado),
    .grava = GravaPessoa("codigo_embarcador", Ajudante, "ID_ENTIDADE_ENTREGADOR"),
    .textoSucesso = "Ajudante enviado com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no Envio do Ajudante - ", ErroDe),
    .registraCorpo = true,
    .rotuloLog = RotuloRomaneio("EnviarAjudante Romaneio: "),
    .chaveLog = Campo(Ajudante, "ID_ENTIDADE_ENTREGADOR"),
    .registraResposta = true,
    .negativa = {.texto = Antes("Falha! ", ErroDe), .marcaErro = false},
};

// The last step that creates something at the provider. It needs the vehicle, driver and carrier
// to be known there already, and its grava stores the trip's code, which the status changes need
// for their address.
const PassoRest InsercaoViagem{
    .progresso = "Enviando Viagem",
    .rotulo = "InserirViagem",
    .verbo = "POST",
    .corpo = [](TMonitoramentoViagens& console) { return console.CorpoViagemTrafegus(); },
    .julga =
        [](const HttpResponse& resposta, const Json& objeto) {
            // Raised as a failure rather than judged a refusal: without an object there is neither
            // a code nor a message to read from the reply.
            if (!objeto.IsObject())
                Raise("Resposta não é um objeto JSON: " + resposta.Text());
            return getCodigoJson(resposta.Text(), "cod_viagem").isEmpty() ? Desfecho::Negado : Desfecho::Sucesso;
        },
    .grava =
        [](TMonitoramentoViagens& console, const Json& resposta) {
            // The code is tied to the load list's number alone, unlike the queries, which also
            // take the company.
            ExecSQL(sql::GravaViagem, {{"CODIGO", CodigoDe(resposta, "cod_viagem")},
                                       {"SEQUENCIAL_ROMANEIO", console.vSequencialRomaneio}});
            // Set only after the code is stored; if the statement raises, the trip does not count
            // as sent.
            console.vViagemFaturada = true;
        },
    .textoSucesso = "Viagem enviado com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no Envio de Viagem - ", ErrosViagem),
    .registraCorpo = true,
    .aoFalhar = AoFalhar::Repassa,
    .rotuloLog = RotuloRomaneio("InserirViagem Romaneio: "),
    .recursoFalha = "enviarViagem",
    // A reply without the trip's code and without words of its own is told as what it lacks.
    .negativa = {.texto =
                     [](const QString& retorno) {
                         // {"mensagem":"x"} shows just that message. A reply such as {"id":5} has
                         // no words to show, so the line names the missing cod_viagem and appends
                         // the whole reply.
                         const QString erros = ErrosViagem(retorno);
                         return erros.isEmpty()
                                    ? "Atenção! Falha no Envio de Viagem - a resposta não traz o código da viagem "
                                      "(cod_viagem): " +
                                          retorno
                                    : erros;
                     }},
    .mensagemRetorno = true,
};

// The trip's status changes go to its address, as the provider's code.

QString CorpoStatus(int status)
{
    // Sent as the provider has always received it, leading blank included.
    return QString(R"( {"status_viagem": {"id_novo_status": %1}})").arg(status);
}

// Two numberings meet here: the provider is sent status 1, while the load list is set to "2". The
// local status changes only in grava, after the provider has answered 201. A refusal shows the
// reply as it came and marks no error.
const PassoRest Efetivacao{
    .progresso = "Efetivando Viagem",
    .rotulo = "AtualizarViagem",
    .verbo = "PUT",
    .marcador = ":id_viagem",
    .valorMarcador = Campo(Romaneio, "ID_VIAGEM_TRAFEGUS"),
    .corpo = [](TMonitoramentoViagens&) { return CorpoStatus(1); },
    .julga = PeloStatus201,
    .grava = [](TMonitoramentoViagens& console, const Json&) { console.AtualizaStatus("2"); },
    .rotuloSucesso = "Efetivando viagem",
    .identificadorPendente = "Efetivando viagem Pendente",
    .textoSucesso = "Viagem Efetivada com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha na efetivação da viagem - "),
    .recursoFalha = "efetivarviagem",
    .enviado = ObjetoVazio,
    .enviadoFalha = ObjetoVazio,
    .negativa = {.texto = Antes(""), .registro = Negativa::Registro::Resposta, .marcaErro = false},
    .mensagemRetorno = true,
};

// The same two numberings as in Efetivacao: 2 goes to the provider and "3" to the load list. It
// differs in how it fails: aoFalhar is Falso, and a refusal keeps no record, as its registro is
// Nenhum.
const PassoRest Cancelamento{
    .progresso = "CancelarViagem",
    .rotulo = "CancelarViagem",
    .verbo = "PUT",
    .marcador = ":id_viagem",
    .valorMarcador = Campo(Romaneio, "ID_VIAGEM_TRAFEGUS"),
    .corpo = [](TMonitoramentoViagens&) { return CorpoStatus(2); },
    .julga = PeloStatus201,
    .grava = [](TMonitoramentoViagens& console, const Json&) { console.AtualizaStatus("3"); },
    .rotuloSucesso = "Cancelamento viagem",
    .identificadorPendente = "Cancelamento viagem Pendente",
    .textoSucesso = "Viagem Cancelada com sucesso!",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Antes("Atenção! Falha no cancelamento da viagem - ", nullptr, ", verique no console de integração"),
    .aoFalhar = AoFalhar::Falso,
    .enviado = ObjetoVazio,
    .enviadoFalha = ObjetoVazio,
    .negativa = {.texto = Antes(""), .registro = Negativa::Registro::Nenhum, .marcaErro = false},
};

// Updates of a record the provider already knows, to the resource's address followed by the record's key.

PassoRest Atualizacao(const QString& progresso, const QString& rotulo, const QString& falha,
                      std::function<QString(TMonitoramentoViagens&)> chave,
                      std::function<QString(TMonitoramentoViagens&)> corpo,
                      std::function<void(TMonitoramentoViagens&, const Json&)> grava)
{
    // Here only status 200 is a success, not 201 as for the trip. Anything else is Recusado and
    // not Negado, so no negativa text is set. The callbacks are taken by value and moved into the
    // step, which then owns them.
    return {
        .progresso = progresso,
        .rotulo = rotulo,
        .verbo = "PUT",
        .valorMarcador = std::move(chave),
        .corpo = std::move(corpo),
        .julga = [](const HttpResponse& r,
                    const Json&) { return r.status == 200 ? Desfecho::Sucesso : Desfecho::Recusado; },
        .grava = std::move(grava),
        .textoFalha = Antes(falha),
        .registraCorpo = true,
        .rotuloLog = RotuloRomaneio(rotulo + " Romaneio: "),
        .tipoLog = TOperacaoIntegracao::Alteracao,
    };
}

// Addressed by the code the provider gave the driver, so that code must have been saved by a
// lookup or a registration before. The other two updates use keys known from the start.
const PassoRest AtualizacaoMotorista = Atualizacao(
    "Atualizando motorista", "AtualizarMotorista", "Atenção! Falha na Atualização do Motorista - ",
    Campo(Romaneio, "ID_MOTORISTA_TRAFEGUS"), [](TMonitoramentoViagens& c) { return CorpoMotorista(c, false); },
    GravaPessoa("codigo", Romaneio, "ID_ENTIDADE_MOTORISTA"));

// Addressed by the assistant's CPF, not by a provider code. The reply's code is read from
// "codigo_embarcador", as in EnvioAjudante.
const PassoRest AtualizacaoAjudante = Atualizacao(
    "Atualizando judante", "AtualizarAjudante", "Atenção! Falha na Atualização do Ajudante - ",
    Campo(Ajudante, "CPF_CNPJ_ENTREGADOR"), [](TMonitoramentoViagens& c) { return CorpoAjudante(c, false); },
    GravaPessoa("codigo_embarcador", Ajudante, "ID_ENTIDADE_ENTREGADOR"));

// Addressed by the plate, and sent with the flat body. The reply's code is read from "codigo", as
// in the lookup, not from "codigo_veiculo".
const PassoRest AtualizacaoVeiculo = Atualizacao(
    "Atualizando veículo", "AtualizarVeiculo", "Atenção! Falha na Atualização do Veículo - ",
    Campo(Romaneio, "PLACA_VEICULO"), [](TMonitoramentoViagens& c) { return CorpoVeiculo(c, false); },
    GravaVeiculo("codigo"));

/// A local date and time as ISO 8601 with milliseconds and the local offset.
QString DataHoraIso(TDateTime momento)
{
    // The sign is written on its own and the parts use absolute values, because both quotient and
    // remainder of a negative offset would carry a minus. An offset of -210 gives 210 / 60 = 3 and
    // 210 % 60 = 30, so "-03:30"; 0 gives "+00:00".
    const int offset = UtcOffsetMinutes();
    return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss.zzz", momento) + (offset < 0 ? "-" : "+") +
           QString("%1:%2").arg(std::abs(offset) / 60, 2, 10, QChar('0')).arg(std::abs(offset) % 60, 2, 10, QChar('0'));
}

/// The eleven members of a place of the trip.
Json Local(const TDataSet& linha, const QString& logradouro, const QString& cidade, const QString& estado,
           const QString& latitude, const QString& longitude)
{
    // The queries for origin and stops name some columns differently, so those come as parameters.
    // NOME_FANTASIA, CEP, NUMERO and BAIRRO are read by fixed name, so a query used here must
    // return them. Complement and country are sent empty rather than left out.
    return Json::Object({{"vloc_descricao", linha["NOME_FANTASIA"].AsString()},
                         {"logradouro", linha[logradouro].AsString()},
                         {"complemento", ""},
                         {"cep", linha["CEP"].AsString()},
                         {"numero", linha["NUMERO"].AsString()},
                         {"bairro", linha["BAIRRO"].AsString()},
                         {"cida_descricao_ibge", linha[cidade].AsString()},
                         {"sigla_estado", linha[estado].AsString()},
                         {"pais", ""},
                         {"refe_latitude", linha[latitude].AsString()},
                         {"refe_longitude", linha[longitude].AsString()}});
}

/// A stop; the destination names its street alone.
Json Parada(const TDataSet& linha, const QString& logradouro = "ENDERECO")
{
    // The column names here are those of Q_LocalEntregaTrafegus; the origin has others and calls
    // Local directly.
    return Local(linha, logradouro, "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE");
}

} // namespace

QString TMonitoramentoViagens::AplicacaoTrafegus()
{
    return Setting("Trafegus", "Aplicacao", "777");
}

// Builds the whole trip from the load list: head, vehicles, drivers, origin, then the stops with
// their transport documents and invoices, and last the destination. Without a row from the main
// query the loop does not run, and the trip would be an empty object inside the array.
QString TMonitoramentoViagens::CorpoViagemTrafegus()
{
    const NamedValues romaneio = DoRomaneio(*this);
    Json viagem = Json::Object();
    for (TDataSet& linha : CriaQuery(sql::Q_InserirViagemTrafegus, romaneio)) {
        viagem.Set("viag_codigo_externo", linha["VIAG_CODIGO_EXTERNO"].AsString());
        viagem.Set("viag_ttra_codigo", linha["VIAG_TTRA_CODIGO"].AsString());
        viagem.Set("viag_pgpg_codigo", linha["VIAG_PGPG_CODIGO"].AsString());
        viagem.Set("documento_transportador", linha["DOCUMENTO_TRANSPORTADOR"].AsString());
        // FormatFloat writes the decimal separator of the locale, while the provider gets a point:
        // 1234.5 may come out as "1234,50" and is sent as "1234.50". The format has no thousands
        // separator, so no other comma can be caught by the replacement.
        viagem.Set("viag_valor_carga", FormatFloat("0.00", linha["VIAG_VALOR_CARGA"].AsFloat()).replace(",", "."));

        Json veiculos = Json::Array();
        for (TDataSet& veiculo : CriaQuery(sql::Q_VeiculoTrafegus, romaneio))
            veiculos.Add(Json::Object({{"placa", veiculo["PLACA"].AsString()}}));
        viagem.Set("veiculos", veiculos);
        Json motoristas = Json::Array();
        for (TDataSet& motorista : CriaQuery(sql::Q_MotoristaTrafegus, romaneio))
            motoristas.Add(Json::Object({{"cpf_moto", motorista["CPF_MOTO"].AsString()}}));
        viagem.Set("motoristas", motoristas);

        // The unit is a day, so 600 seconds of 86400 are ten minutes from now. The decimal point
        // in 600.0 is needed, as an integer division would give 0.
        viagem.Set("viag_previsao_inicio", DataHoraIso(Now() + 600.0 / 86400));
        // One day from now, whatever the length of the route.
        viagem.Set("viag_previsao_fim", DataHoraIso(Now() + 1.0));
        viagem.Set("coordenadas", Romaneio(*this)["POLYLINE_ROTEIRIZADOR"].AsString());
        // Takes the first row of the query, under the origin's own column names for city, state
        // and coordinates.
        viagem.Set("origem", Local(CriaQuery(sql::Q_OrigemEmpresaTrafegus, romaneio), "ENDERECO", "CIDADE", "UF",
                                   "REFE_LATITUDE", "REFE_LONGITUDE"));

        Json locais = Json::Array();
        // The same query gives the stops with EXTERIOR 0 and, further down, the destination with
        // EXTERIOR 1, so a change to it affects both.
        for (TDataSet& parada : CriaQuery(sql::Q_LocalEntregaTrafegus, Com(romaneio, "EXTERIOR", 0))) {
            Json local = Parada(parada);
            Json conhecimentos = Json::Array();
            // The documents are chosen by the stop's client within this load list, and then the
            // invoices by document, so this makes one query per stop and one more per document.
            for (TDataSet& cte :
                 CriaQuery(sql::Q_ConhecimentosTrafegus, {{"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
                                                          {"CODIGO_CLIENTE", parada["CODIGO_CLIENTE"]}})) {
                // Goes into the document even when it stays empty, unlike the documents of a stop.
                Json notas = Json::Array();
                for (TDataSet& nota :
                     CriaQuery(sql::Q_NFeConhecimentosTrafegus,
                               {{"ID_CTE", cte["ID_CTE"]}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}}))
                    notas.Add(Json::Object({{"vnfi_numero", nota["VNFI_NUMERO"].AsString()},
                                            {"vnfi_pedido", nota["VNFI_PEDIDO"].AsString()},
                                            {"vnfi_valor", nota["VNFI_VALOR"].AsString()}}));
                conhecimentos.Add(Json::Object({{"vlco_numero", cte["NUMERO_DOCUMENTO"].AsString()},
                                                {"vlco_valor", cte["VALOR_PRESTACAO_SERVICO_TOTAL"].AsString()},
                                                {"notas_fiscais", notas}}));
            }
            // A stop without documents is sent without the member, not with an empty list.
            if (conhecimentos.Count() > 0)
                local.Set("conhecimentos", conhecimentos);
            locais.Add(local);
        }
        viagem.Set("locais", locais);
        // The destination is the first stop by loading order, wherever it lies.
        viagem.Set("destino",
                   Parada(CriaQuery(sql::Q_LocalEntregaTrafegus, Com(romaneio, "EXTERIOR", 1)), "LOGRADOURO"));
    }
    // The trip is sent as a list of one, the same shape that Registro gives the registrations.
    return Json::Object({{"viagem", Json::Array({viagem})}}).Text(2);
}

bool TMonitoramentoViagens::BuscarVeiculoTrafegus(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(BuscaVeiculo, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::BuscarMotorista(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(BuscaMotorista, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::BuscarAjudante(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(BuscaAjudante, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::BuscarTransportador(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(BuscaTransportador, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::EnviarTransportador(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnvioTransportador, AIdAPI, ARecurso);
}

// Reached through the seguinte of BuscaVeiculo, which returns this result as its own; a false here
// therefore stops EnviaViagemTrafegus directly.
bool TMonitoramentoViagens::EnviarVeiculoTrafegus(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnvioVeiculo, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::EnviarMotorista(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnvioMotorista, AIdAPI, ARecurso);
}

// BuscaAjudante calls this and ignores what it returns, so false has no effect on the trip there.
bool TMonitoramentoViagens::EnviarAjudante(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnvioAjudante, AIdAPI, ARecurso);
}

// Does not check by itself that the provider knows the records; that is ensured by the order of
// the calls in EnviaViagemTrafegus.
bool TMonitoramentoViagens::InserirViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(InsercaoViagem, AIdAPI, ARecurso);
}

// Needs the trip's code on the load list, so it can only follow an InserirViagem that succeeded.
bool TMonitoramentoViagens::AtualizarViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(Efetivacao, AIdAPI, ARecurso);
}

// Needs the stored trip code as well, since the address is built from ID_VIAGEM_TRAFEGUS.
bool TMonitoramentoViagens::CancelarViagem(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(Cancelamento, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::AtualizarMotorista(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(AtualizacaoMotorista, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::AtualizarAjudante(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(AtualizacaoAjudante, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::AtualizarVeiculo(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(AtualizacaoVeiculo, AIdAPI, ARecurso);
}

// Runs the whole chain for one load list and stops at the first step that fails. vErro is not
// cleared here, so the caller has to start with it unset.
bool TMonitoramentoViagens::EnviaViagemTrafegus(qint64 AIdAPI)
{
    // Every step reads the load list through its vehicle: without one in the fleet they would register empty records
    // and post an empty trip, each answered as a success.
    if (Romaneio(*this).IsEmpty()) {
        Mostra("Atenção! O veículo do romaneio não está cadastrado na frota.", CorLog::Falha);
        return false;
    }
    // Both signals are needed: some lookups return true even when the registration they started
    // was refused, and then only vErro tells.
    const auto segue = [this](bool resultado) { return resultado && !vErro; };
    // The order comes from the short-circuit of &&: the trip is inserted only when all records
    // before it went through, and made effective only after it was inserted. The assistant is
    // skipped unless POSSUI_ENTREGADOR is 1. The last step's result is returned as it is, without
    // a look at vErro.
    return segue(BuscarVeiculoTrafegus(AIdAPI, "BuscarVeiculo")) && segue(BuscarMotorista(AIdAPI, "BuscarMotorista")) &&
           (Ajudante(*this)["POSSUI_ENTREGADOR"].AsInteger() != 1 || segue(BuscarAjudante(AIdAPI, "BuscarAjudante"))) &&
           segue(BuscarTransportador(AIdAPI, "BuscarTransportador")) && segue(InserirViagem(AIdAPI, "InserirViagem")) &&
           AtualizarViagem(AIdAPI, "AtualizarViagem");
}
