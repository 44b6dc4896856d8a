// The contracts of the monitoring-request service, members in wire order, each in the namespace of its path.
#include "services/apisul/Contratos.h"

namespace {

// A row gives a member's name and its type: a plain type, a contract by its full name, or "list
// of" followed by one. These references are text, so SMPPontoModeloIntegracao can be named here
// although its table comes later, but the compiler can't catch a misspelt one. The rows stand in
// byte order, where capitals sort before small letters, so a new member goes in at its sorted
// place and not at the end.
constexpr wire::ElementDef SMPModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"CNPJEmbarcador", "string"},
    {"CNPJTransportadora", "string"},
    {"DataInicioViagem", "dateTime"},
    {"DocumentoControle", "string"},
    {"IdEmitenteEmbarcador", "int"},
    {"IdEmitenteTransportadora", "int"},
    {"IdRota", "int"},
    {"IdSMP", "long"},
    {"IdTipoOperacao", "short"},
    {"Manifesto", "string"},
    {"Motoristas", "list of ApisulLog.Integracao.Modelo.MotoristaModeloIntegracao"},
    {"NomeRota", "string"},
    {"NomeSolicitante", "string"},
    {"NumeroSMP", "int"},
    {"Observacao", "string"},
    {"Pontos", "list of ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao"},
    {"Rastreadores", "list of ApisulLog.Integracao.Modelo.RastreadorModeloIntegracao"},
    {"Status", "string"},
    {"Veiculos", "list of ApisulLog.Integracao.Modelo.VeiculoModeloIntegracao"},
};

// Byte order shows here: "CNPJ" precedes "Cargas" because N sorts before a, and "IdTipoPontoSMP"
// precedes "Identificador" because T sorts before e. SMPPontoReprogramacaoModeloIntegracao has
// this contract as its base, so a change to these 23 members reaches it too.
constexpr wire::ElementDef SMPPontoModeloIntegracao[] = {
    {"Apelido", "string"},
    {"ApelidoRota", "string"},
    {"CEP", "string"},
    {"CNPJ", "string"},
    {"Cargas", "list of ApisulLog.Integracao.Modelo.SMPPontoCargaModeloIntegracao"},
    {"Cidade", "string"},
    {"CodigoIBGECidade", "int"},
    {"Coordenadas", "list of ApisulLog.Integracao.Modelo.Coordenada"},
    {"Documentos", "list of ApisulLog.Integracao.Modelo.SMPPontoDocumentoSMPModeloIntegracao"},
    {"Endereco", "string"},
    {"Estado", "string"},
    {"IdPontoGeografico", "int"},
    {"IdSMPPonto", "long"},
    {"IdTipoPontoSMP", "byte"},
    {"Identificador", "string"},
    {"JanelaFinal", "dateTime"},
    {"JanelaInicial", "dateTime"},
    {"NomeRota", "string"},
    {"Pais", "string"},
    {"PrevisaoChegada", "dateTime"},
    {"Raio", "int"},
    {"Telefone", "string"},
    {"TempoPermanencia", "int"},
};

// Several rows share a line, and the order runs across and then down: IdSMPPonto is the fourth
// member and IdTipoCarga the fifth.
constexpr wire::ElementDef SMPPontoCargaModeloIntegracao[] = {
    {"CNPJRemetente", "string"}, {"IdEmitente", "int"}, {"IdProjeto", "int"},    {"IdSMPPonto", "long"},
    {"IdTipoCarga", "int"},      {"Projeto", "string"}, {"TipoCarga", "string"}, {"ValorCarga", "decimal"},
};

// ListDocumentoSMP refers to this same contract, so a document can hold further documents. Naming
// types by text is what allows the loop; the table sets no limit on the depth.
constexpr wire::ElementDef SMPPontoDocumentoSMPModeloIntegracao[] = {
    {"Documento", "string"},
    {"IdTipoDocumentoSMP", "byte"},
    {"ListDocumentoSMP", "list of ApisulLog.Integracao.Modelo.SMPPontoDocumentoSMPModeloIntegracao"},
    {"Valor", "decimal"},
};

// Holds just what this contract adds to its base, SMPPontoModeloIntegracao. A reprogrammed point
// therefore has the base's 23 members and StatusPonto, 24 in all, and the inherited ones must not
// be listed again here.
constexpr wire::ElementDef SMPPontoReprogramacaoModeloIntegracao[] = {
    {"StatusPonto", "int"},
};

// Both kinds of point, SMPPontoModeloIntegracao and PreSMPPontoModeloIntegracao, refer to this
// contract, and both as a list, so a single position is sent as a list of one.
constexpr wire::ElementDef Coordenada[] = {
    {"Latitude", "double"},
    {"Longitude", "double"},
};

// The nine members read across the lines. PreSMPMotoristaModeloIntegracao is a separate contract
// with five of them, so a change here does not carry over to it.
constexpr wire::ElementDef MotoristaModeloIntegracao[] = {
    {"Ativo", "boolean"}, {"DataInclusao", "dateTime"},  {"IdMotorista", "int"},
    {"IdPais", "int"},    {"IdTipoDocumento", "short"},  {"IdTipoMotorista", "short"},
    {"Nome", "string"},   {"NumeroDocumento", "string"}, {"Sobrenome", "string"},
};

// A vehicle has its own Rastreadores, and SMPModeloIntegracao has a list of the same contract
// beside its Veiculos. The two lists are separate members: filling one does not fill the other.
constexpr wire::ElementDef VeiculoModeloIntegracao[] = {
    {"ANTT", "string"},
    {"Altura", "int"},
    {"AnoFabricacao", "short"},
    {"AnoModelo", "short"},
    {"Autonomo", "boolean"},
    {"Capacidade", "int"},
    {"Chassi", "string"},
    {"Emblemado", "boolean"},
    {"EmitenteCNPJ", "string"},
    {"Frota", "string"},
    {"IdCor", "short"},
    {"IdPerfil", "short"},
    {"IdTipoClassificacao", "short"},
    {"IdTipoCombustivel", "short"},
    {"IdTipoFaturamento", "byte"},
    {"IdVeiculo", "int"},
    {"Largura", "int"},
    {"Marca", "string"},
    {"Modelo", "string"},
    {"Observacao", "string"},
    {"Placa", "string"},
    {"Profundidade", "int"},
    {"Rastreadores", "list of ApisulLog.Integracao.Modelo.RastreadorModeloIntegracao"},
    {"Renavam", "string"},
    {"TipoVeiculo", "string"},
    {"VelocidadeMedia", "short"},
};

// Used in two places, by the request and by the vehicle. PreSMPRastreadorModeloIntegracao repeats
// these members without IdRastreador.
constexpr wire::ElementDef RastreadorModeloIntegracao[] = {
    {"EmitenteCNPJ", "string"}, {"EquipamentoMovel", "boolean"}, {"IdFabricante", "int"},
    {"IdRastreador", "int"},    {"IdTipoComunicacao", "byte"},   {"Numero", "string"},
};

// Names the request by AnoSMP and NumeroSMP, with no IdSMP. Its Pontos are of the reprogramming
// contract, which adds StatusPonto, and not the plain points that the other requests send.
constexpr wire::ElementDef ReprogramaSMPModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"NomeRota", "string"},
    {"NumeroSMP", "int"},
    {"Pontos", "list of ApisulLog.Integracao.Modelo.SMPPontoReprogramacaoModeloIntegracao"},
};

// Despite the prefix, its points and vehicles are the plain SMPPontoModeloIntegracao and
// VeiculoModeloIntegracao, not the PreSMP contracts further down. It has no list of drivers or
// trackers of its own; trackers can still travel inside a vehicle.
constexpr wire::ElementDef PreSMPCarregamentoModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"CNPJEmbarcador", "string"},
    {"CNPJTransportadora", "string"},
    {"DataInicioCarregamento", "dateTime"},
    {"DocumentoControle", "string"},
    {"IdTipoOperacao", "short"},
    {"NumeroSMP", "int"},
    {"Pontos", "list of ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao"},
    {"Veiculos", "list of ApisulLog.Integracao.Modelo.VeiculoModeloIntegracao"},
};

// A flat entry for the list reply: Placa and Frota are single texts where the full contract has a
// list of vehicles. There is no AnoSMP, so an entry alone can't fill a request that asks for year
// and number, such as CancelaSMPModeloIntegracao.
constexpr wire::ElementDef SMPResumidaModeloIntegracao[] = {
    {"CNPJTransportadora", "string"},
    {"DataInicioViagem", "dateTime"},
    {"DocumentoControle", "string"},
    {"Frota", "string"},
    {"NumeroSMP", "int"},
    {"Placa", "string"},
    {"Status", "string"},
};

// Carries texts where the request carries codes: TipoOperacao is a string here, against
// IdTipoOperacao, a short, in SMPModeloIntegracao. Drivers, points and vehicles are the same
// contracts as in the request, so a change to those also changes the travel plan.
constexpr wire::ElementDef SMPPlanoViagemModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"DescricaoRota", "string"},
    {"DocumentoControle", "string"},
    {"Embarcador", "string"},
    {"LocalizacaoDestino", "string"},
    {"LocalizacaoOrigem", "string"},
    {"Motoristas", "list of ApisulLog.Integracao.Modelo.MotoristaModeloIntegracao"},
    {"NumeroSMP", "int"},
    {"ObservacaoSMP", "string"},
    {"OrientacoesGerais", "string"},
    {"Pontos", "list of ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao"},
    {"PontosInteresse", "list of ApisulLog.Integracao.Modelo.SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {"PrevisaoChegada", "dateTime"},
    {"PrevisaoInicio", "dateTime"},
    {"TipoOperacao", "string"},
    {"Transportador", "string"},
    {"Veiculos", "list of ApisulLog.Integracao.Modelo.VeiculoModeloIntegracao"},
};

// Five texts and no coordinates or codes; these entries are a different contract from the points
// in Pontos of the same travel plan.
constexpr wire::ElementDef SMPPlanoViagemPontoInteresseModeloIntegracao[] = {
    {"Cidade", "string"}, {"Endereco", "string"}, {"Identificador", "string"}, {"Tipo", "string"}, {"UF", "string"},
};

// The member TipoCarga is a text inside the contract, while RetornoBuscaTipoCarga has a member of
// the same name that holds this whole contract.
constexpr wire::ElementDef TipoCargaModeloIntegracao[] = {
    {"IdTipoCarga", "int"},
    {"TipoCarga", "string"},
};

// The one search contract here that offers IdSMP beside the pair of year and number. The table
// marks no member as required, so it does not say which of the two ways a search must use.
constexpr wire::ElementDef BuscaSMPModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"IdSMP", "long"},
    {"NumeroSMP", "int"},
};

// Year and number travel together. The same pair, with the same types, names a request in
// FinalizaSMPModeloIntegracao and FiltroBuscaSMPPlanoViagem, so a change of type has to be made in
// each table.
constexpr wire::ElementDef CancelaSMPModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"NumeroSMP", "int"},
};

// Equal in shape to CancelaSMPModeloIntegracao but a contract with its own name; the two can't
// share a row in Contratos.
constexpr wire::ElementDef FinalizaSMPModeloIntegracao[] = {
    {"AnoSMP", "short"},
    {"NumeroSMP", "int"},
};

// Answered by RetornoBuscaTiposCarga, whose payload is a list; the singular contract below takes
// the same text and has a reply with one item.
constexpr wire::ElementDef BuscaTiposCargaModeloIntegracao[] = {
    {"TipoCarga", "string"},
};

constexpr wire::ElementDef BuscaTipoCargaModeloIntegracao[] = {
    {"TipoCarga", "string"},
};

// The member bears the name of the search and holds a list of filters, so one call can ask for
// several travel plans. The filters live under another namespace path,
// ApisulLog.Modelo.Filtro.SMPPlanoViagem, which is why their full name is needed.
constexpr wire::ElementDef BuscaSMPPlanoViagemModeloIntegracao[] = {
    {"BuscaSMPPlanoViagem", "list of ApisulLog.Modelo.Filtro.SMPPlanoViagem.FiltroBuscaSMPPlanoViagem"},
};

constexpr wire::ElementDef FiltroBuscaSMPPlanoViagem[] = {
    {"AnoSMP", "short"},
    {"NumeroSMP", "int"},
};

constexpr wire::ElementDef PreSMPModeloIntegracao[] = {
    {"CNPJEmbarcador", "string"},
    {"CNPJTransportadora", "string"},
    {"DataInicioViagem", "dateTime"},
    {"DocumentoControle", "string"},
    {"IdTipoOperacao", "short"},
    {"Motoristas", "list of ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPMotoristaModeloIntegracao"},
    {"NomeRota", "string"},
    {"Observacao", "string"},
    {"Pontos", "list of ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPPontoModeloIntegracao"},
    {"Rastreadores", "list of ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPRastreadorModeloIntegracao"},
    {"Veiculos", "list of ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPVeiculoModeloIntegracao"},
};

// The plain point without Documentos, IdPontoGeografico and IdSMPPonto, which leaves 20 members of
// 23. Coordenadas still refers to the shared contract in ApisulLog.Integracao.Modelo, so this
// table mixes two namespace paths.
constexpr wire::ElementDef PreSMPPontoModeloIntegracao[] = {
    {"Apelido", "string"},
    {"ApelidoRota", "string"},
    {"CEP", "string"},
    {"CNPJ", "string"},
    {"Cargas", "list of ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPPontoCargaModeloIntegracao"},
    {"Cidade", "string"},
    {"CodigoIBGECidade", "int"},
    {"Coordenadas", "list of ApisulLog.Integracao.Modelo.Coordenada"},
    {"Endereco", "string"},
    {"Estado", "string"},
    {"IdTipoPontoSMP", "byte"},
    {"Identificador", "string"},
    {"JanelaFinal", "dateTime"},
    {"JanelaInicial", "dateTime"},
    {"NomeRota", "string"},
    {"Pais", "string"},
    {"PrevisaoChegada", "dateTime"},
    {"Raio", "int"},
    {"Telefone", "string"},
    {"TempoPermanencia", "int"},
};

// The load is described by texts and a value alone: the four Id members of
// SMPPontoCargaModeloIntegracao are not part of this contract.
constexpr wire::ElementDef PreSMPPontoCargaModeloIntegracao[] = {
    {"CNPJRemetente", "string"},
    {"Projeto", "string"},
    {"TipoCarga", "string"},
    {"ValorCarga", "decimal"},
};

// Leaves out Ativo, DataInclusao, IdMotorista and IdPais of the plain driver contract.
constexpr wire::ElementDef PreSMPMotoristaModeloIntegracao[] = {
    {"IdTipoDocumento", "short"},  {"IdTipoMotorista", "short"}, {"Nome", "string"},
    {"NumeroDocumento", "string"}, {"Sobrenome", "string"},
};

// The plain vehicle without IdVeiculo, Rastreadores and VelocidadeMedia, 23 members of 26.
// Trackers of a PreSMP therefore go in the list of the request itself, not under the vehicle.
constexpr wire::ElementDef PreSMPVeiculoModeloIntegracao[] = {
    {"ANTT", "string"},
    {"Altura", "int"},
    {"AnoFabricacao", "short"},
    {"AnoModelo", "short"},
    {"Autonomo", "boolean"},
    {"Capacidade", "int"},
    {"Chassi", "string"},
    {"Emblemado", "boolean"},
    {"EmitenteCNPJ", "string"},
    {"Frota", "string"},
    {"IdCor", "short"},
    {"IdPerfil", "short"},
    {"IdTipoClassificacao", "short"},
    {"IdTipoCombustivel", "short"},
    {"IdTipoFaturamento", "byte"},
    {"Largura", "int"},
    {"Marca", "string"},
    {"Modelo", "string"},
    {"Observacao", "string"},
    {"Placa", "string"},
    {"Profundidade", "int"},
    {"Renavam", "string"},
    {"TipoVeiculo", "string"},
};

constexpr wire::ElementDef PreSMPRastreadorModeloIntegracao[] = {
    {"EmitenteCNPJ", "string"}, {"EquipamentoMovel", "boolean"}, {"IdFabricante", "int"}, {"IdTipoComunicacao", "byte"},
    {"Numero", "string"},
};

// The root of all the replies below. A caller finds the outcome and the error messages here, under
// the same names whatever the operation was.
constexpr wire::ElementDef RetornoModelo[] = {
    {"MensagensErro", "list of ApisulLog.Modelo.Retorno.RetornoMensagem"},
    {"TransacaoOk", "boolean"},
};

// A middle layer between RetornoModelo and the replies of operations that insert or change
// something. It adds warnings and success messages, so such a reply has up to three message lists,
// all of the contract RetornoMensagem.
constexpr wire::ElementDef RetornoMensagemModelo[] = {
    {"MensagensAviso", "list of ApisulLog.Modelo.Retorno.RetornoMensagem"},
    {"MensagensSucesso", "list of ApisulLog.Modelo.Retorno.RetornoMensagem"},
};

constexpr wire::ElementDef RetornoMensagem[] = {
    {"Codigo", "int"},
    {"Mensagem", "string"},
};

// With its two bases this reply has seven members: MensagensErro and TransacaoOk, then
// MensagensAviso and MensagensSucesso, then these three. Data contracts put a base's members ahead
// of the derived ones, so sorted order holds within a level and not across the whole reply.
constexpr wire::ElementDef RetornoInsereSMP[] = {
    {"AnoSMP", "short"},
    {"IdSMP", "long"},
    {"NumeroSMP", "int"},
};

constexpr wire::ElementDef RetornoReprogramaSMP[] = {
    {"AnoSMP", "short"},
    {"IdSMP", "long"},
    {"NumeroSMP", "int"},
};

// Gives back year and number without IdSMP, unlike the insert and reprogramming replies.
constexpr wire::ElementDef RetornoAtualizaPreSMPCarregamento[] = {
    {"AnoSMP", "short"},
    {"NumeroSMP", "int"},
};

// A single contract and not a list: the type has no "list of" before the name.
constexpr wire::ElementDef RetornoBuscaSMP[] = {
    {"SMP", "ApisulLog.Integracao.Modelo.SMPModeloIntegracao"},
};

constexpr wire::ElementDef RetornoBuscaListaSMP[] = {
    {"ListaResumidaSMPs", "list of ApisulLog.Integracao.Modelo.SMPResumidaModeloIntegracao"},
};

// A second flag beside the inherited TransacaoOk. The two are separate members, and the table ties
// neither to the other.
constexpr wire::ElementDef RetornoCancelaSMP[] = {
    {"SMPCancelada", "boolean"},
};

constexpr wire::ElementDef RetornoFinalizaSMP[] = {
    {"SMPFinalizada", "boolean"},
};

constexpr wire::ElementDef RetornoBuscaTiposCarga[] = {
    {"TiposCarga", "list of ApisulLog.Integracao.Modelo.TipoCargaModeloIntegracao"},
};

// One item where RetornoBuscaTiposCarga has a list. The text is reached through two members of the
// same name, TipoCarga and then TipoCarga within it.
constexpr wire::ElementDef RetornoBuscaTipoCarga[] = {
    {"TipoCarga", "ApisulLog.Integracao.Modelo.TipoCargaModeloIntegracao"},
};

constexpr wire::ElementDef RetornoBuscaSMPPlanoViagem[] = {
    {"ListaSMPPlanoViagem", "list of ApisulLog.Integracao.Modelo.SMPPlanoViagemModeloIntegracao"},
};

// Its namespace path, under ApisulLog.Negocio, differs from that of the other replies, although
// its base is the common RetornoMensagemModelo.
constexpr wire::ElementDef RetornoInserePreSMP[] = {
    {"AnoSMP", "short"},
    {"NumeroSMP", "int"},
};

// A row joins a contract's full name, its own members and, where there is one, its base by full
// name. The names used as types and bases above all have a row here, so a new contract needs its
// member table, its row and, for a new path, an entry in NamespacesApisul. Empty braces mean no
// members of its own: RetornoInserePontoSMP still has the four that it inherits. Following the
// bases gives the full set: SMPPontoReprogramacaoModeloIntegracao leads to
// SMPPontoModeloIntegracao and then to BaseModeloIntegracao.
constexpr wire::ContractDef Contratos[] = {
    {"ApisulLog.Integracao.Modelo.BaseModeloIntegracao", {}},
    {"ApisulLog.Integracao.Modelo.SMPModeloIntegracao", SMPModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao", SMPPontoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.SMPPontoCargaModeloIntegracao", SMPPontoCargaModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.SMPPontoDocumentoSMPModeloIntegracao", SMPPontoDocumentoSMPModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.SMPPontoReprogramacaoModeloIntegracao", SMPPontoReprogramacaoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.Coordenada", Coordenada},
    {"ApisulLog.Integracao.Modelo.MotoristaModeloIntegracao", MotoristaModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.VeiculoModeloIntegracao", VeiculoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.RastreadorModeloIntegracao", RastreadorModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.ReprogramaSMPModeloIntegracao", ReprogramaSMPModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.PreSMPCarregamentoModeloIntegracao", PreSMPCarregamentoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Integracao.Modelo.SMPResumidaModeloIntegracao", SMPResumidaModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.SMPPlanoViagemModeloIntegracao", SMPPlanoViagemModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.SMPPlanoViagemPontoInteresseModeloIntegracao",
     SMPPlanoViagemPontoInteresseModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.TipoCargaModeloIntegracao", TipoCargaModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.BuscaSMPModeloIntegracao", BuscaSMPModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.CancelaSMPModeloIntegracao", CancelaSMPModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.FinalizaSMPModeloIntegracao", FinalizaSMPModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.BuscaTiposCargaModeloIntegracao", BuscaTiposCargaModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.BuscaTipoCargaModeloIntegracao", BuscaTipoCargaModeloIntegracao},
    {"ApisulLog.Integracao.Modelo.Chamada.BuscaSMPPlanoViagemModeloIntegracao", BuscaSMPPlanoViagemModeloIntegracao},
    {"ApisulLog.Modelo.Filtro.SMPPlanoViagem.FiltroBuscaSMPPlanoViagem", FiltroBuscaSMPPlanoViagem},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPModeloIntegracao", PreSMPModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPPontoModeloIntegracao", PreSMPPontoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPPontoCargaModeloIntegracao",
     PreSMPPontoCargaModeloIntegracao, "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPMotoristaModeloIntegracao", PreSMPMotoristaModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPVeiculoModeloIntegracao", PreSMPVeiculoModeloIntegracao,
     "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPRastreadorModeloIntegracao",
     PreSMPRastreadorModeloIntegracao, "ApisulLog.Integracao.Modelo.BaseModeloIntegracao"},
    {"ApisulLog.Modelo.Retorno.RetornoModelo", RetornoModelo},
    {"ApisulLog.Modelo.Retorno.RetornoMensagemModelo", RetornoMensagemModelo, "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Modelo.Retorno.RetornoMensagem", RetornoMensagem},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoInsereSMP", RetornoInsereSMP,
     "ApisulLog.Modelo.Retorno.RetornoMensagemModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoReprogramaSMP", RetornoReprogramaSMP,
     "ApisulLog.Modelo.Retorno.RetornoMensagemModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoAtualizaPreSMPCarregamento", RetornoAtualizaPreSMPCarregamento,
     "ApisulLog.Modelo.Retorno.RetornoMensagemModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoInserePontoSMP", {}, "ApisulLog.Modelo.Retorno.RetornoMensagemModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaSMP", RetornoBuscaSMP, "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaListaSMP", RetornoBuscaListaSMP,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoCancelaSMP", RetornoCancelaSMP,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoFinalizaSMP", RetornoFinalizaSMP,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaTiposCarga", RetornoBuscaTiposCarga,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaTipoCarga", RetornoBuscaTipoCarga,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaSMPPlanoViagem", RetornoBuscaSMPPlanoViagem,
     "ApisulLog.Modelo.Retorno.RetornoModelo"},
    {"ApisulLog.Negocio.Integracao.Modelo.Retorno.RetornoInserePreSMP", RetornoInserePreSMP,
     "ApisulLog.Modelo.Retorno.RetornoMensagemModelo"},
};

} // namespace

const wire::TypeTable& ContratosApisul()
{
    // Built on the first call and kept until the program ends, so the reference that is returned
    // stays valid and later calls give the same table. The enumerations are empty because no
    // member above has an enumerated type.
    static const wire::TypeTable tabela{.enumerations = {}, .contracts = Contratos};
    return tabela;
}
