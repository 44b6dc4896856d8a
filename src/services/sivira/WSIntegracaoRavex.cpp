/*
 * Describes the Sivira web service as constant tables and puts typed calls on top of them. Member
 * tables make up contracts and parameter tables make up operations; registration hands both to the
 * wire registry, for one SOAP port and two HTTP ports. The tables refer to each other by type
 * names in text, so a renamed contract has to be changed wherever it is named. The factory at the
 * end builds an interface on a client and binds it to an address, but registers nothing itself, so
 * registration has to come first. The configured address doubles as target namespace and as root
 * of the SOAP actions.
 */
#include "services/sivira/WSIntegracaoRavex.h"

#include "platform/core/IniFile.h"

namespace {

// Optional members are written once assigned, nillable ones always, as nil when unset, and plain ones always.
constexpr unsigned char O = wire::Optional;
// Required keeps the element in the message and Nillable lets it stand there without a value, so a
// receiver sees "not known" instead of a made-up zero.
constexpr unsigned char N = wire::Required | wire::Nillable;
// There is no nil to fall back on: a plain member that the caller forgot still goes out, so set
// each one before sending.
constexpr unsigned char P = wire::Required;

// The contracts, members in wire order. The service's result types and their twins of the HTTP ports share one XML
// name, and so one contract here: "Retorno", "StatusVeiculo", "sgrCancelaProgramacaoResult" and
// "sgrRetornaReservasClienteResult".
constexpr wire::ElementDef Viagem_[] = {
    {"Identificador", "string", O},
    {"EstimativaInicio", "dateTime", P},
    {"EstimativaFim", "dateTime", P},
    {"IdCliente", "int", N},
    {"IdEmbarcador", "int", N},
    {"IdUnidade", "int", N},
    {"CNPJUnidade", "string", O},
    {"IdCooperativa", "int", N},
    {"IdTransportadora", "int", N},
    {"CodigoOrigem", "string", O},
    {"Origem", "string", O},
    {"CodigoDestino", "string", O},
    {"Destino", "string", O},
    {"TemperaturaMinima", "int", N},
    {"TemperaturaMaxima", "int", N},
    {"Produto", "string", O},
    {"Observacoes", "string", O},
    {"Motorista", "string", O},
    {"Placa", "string", O},
    {"FoneMotorista", "string", O},
    {"Tipo", "string", O},
    {"Peso", "decimal", N},
    {"Valor", "decimal", N},
    {"Cubagem", "decimal", N},
    {"ViagemPrioritaria", "int", P},
    {"Entregas", "list of Sivira.Entrega", O},
    {"NumeroOrdemCarregamento", "string", O},
    {"QtdCaixas", "int", P},
    {"PossuiOrdemEspecial", "boolean", P},
    {"InicioCarregamento", "dateTime", N},
    {"FimCarregamento", "dateTime", N},
    {"InicioPreFrio", "dateTime", N},
};
// One stop of a Viagem, holding its invoices in turn; the full nesting is Viagem, Entrega,
// NotaFiscal, Item. Both estimates are plain and need real dates, while coordinates and measures
// may stay unset and go out as nil. Sequencia is an XML short, so it ends at 32767.
constexpr wire::ElementDef Entrega_[] = {
    {"Sequencia", "short", P},        {"Codigo", "string", O},        {"Referencia", "string", O},
    {"Latitude", "decimal", N},       {"Longitude", "decimal", N},    {"EstimativaInicio", "dateTime", P},
    {"EstimativaFim", "dateTime", P}, {"Peso", "decimal", N},         {"Cubagem", "decimal", N},
    {"Valor", "decimal", N},          {"Endereco", "string", O},      {"Bairro", "string", O},
    {"Cidade", "string", O},          {"TipoCliente", "string", O},   {"NotasFiscais", "list of Sivira.NotaFiscal", O},
    {"QtdCaixas", "int", P},          {"TempoEntrega", "int", N},     {"IniRecebManha", "string", O},
    {"FimRecebManha", "string", O},   {"IniRecebTarde", "string", O}, {"FimRecebTarde", "string", O},
};
// Serie is a nillable int here, an int that is always written in NotaEntregue_, and a text named
// SerieNF in Anomalia_. Code that matches a sent invoice with a returned one has to convert
// between them. The salesperson, supervisor, promoter and manager appear as flat text members, not
// as Sivira.Pessoa objects.
constexpr wire::ElementDef NotaFiscal_[] = {
    {"Sequencia", "short", P},
    {"Numero", "string", O},
    {"Serie", "int", N},
    {"TipoOperacao", "string", O},
    {"Referencia", "string", O},
    {"EstimativaInicio", "dateTime", P},
    {"EstimativaFim", "dateTime", P},
    {"Peso", "decimal", N},
    {"PesoLiquido", "decimal", N},
    {"Cubagem", "decimal", N},
    {"Valor", "decimal", N},
    {"Observacoes", "string", O},
    {"CodigoVendedor", "string", O},
    {"CodigoPromotor", "string", O},
    {"CodigoSupervisor", "string", O},
    {"CodigoGerente", "string", O},
    {"IdVendedor", "string", O},
    {"NomeVendedor", "string", O},
    {"FoneVendedor", "string", O},
    {"EmailVendedor", "string", O},
    {"NomeSupervisor", "string", O},
    {"FoneSupervisor", "string", O},
    {"EmailSupervisor", "string", O},
    {"IdPromotor", "string", O},
    {"NomePromotor", "string", O},
    {"FonePromotor", "string", O},
    {"EmailPromotor", "string", O},
    {"IdGerente", "string", O},
    {"NomeGerente", "string", O},
    {"FoneGerente", "string", O},
    {"EmailGerente", "string", O},
    {"Itens", "list of Sivira.Item", O},
    {"DivisaoEmpresarial", "int", N},
    {"NumeroOrdem", "string", O},
    {"QtdCaixas", "int", P},
    {"OrdemEspecial", "boolean", P},
    {"NumeroPedido", "int", N},
};
// Sequencia is an unsignedByte, narrower than the short of the two levels above: it holds 0 to
// 255, so numbering from 1 covers at most 255 items of one invoice. Quantities, prices and weights
// are plain and always go out, whereas the two dates can be nil.
constexpr wire::ElementDef Item_[] = {
    {"Sequencia", "unsignedByte", P},   {"Codigo", "string", O},
    {"Descricao", "string", O},         {"Unidade", "string", O},
    {"Quantidade", "decimal", P},       {"ValorUnitario", "decimal", P},
    {"PesoUnitario", "decimal", P},     {"PesoTotalBruto", "decimal", P},
    {"PesoTotalLiquido", "decimal", P}, {"PesoLiquidoUnitario", "decimal", P},
    {"CubagemUnitaria", "decimal", P},  {"Lote", "string", O},
    {"ValidoAte", "dateTime", N},       {"FabricadoEm", "dateTime", N},
    {"DiasValidade", "int", P},
};
// The common answer of the import and cancel operations that take only Login and Senha ahead of
// their own data. Id is always part of it, but Mensagem and Identificador are optional, so a
// reader must cope with their absence.
constexpr wire::ElementDef Retorno_[] = {
    {"Id", "int", P},
    {"Mensagem", "string", O},
    {"Identificador", "string", O},
};
// One contract for four roles: the seller, manager, supervisor and promoter imports all take it,
// and only the parameter's name tells them apart. Every member is optional, so an object with
// nothing assigned writes no member at all.
constexpr wire::ElementDef Pessoa_[] = {
    {"Cargo", "string", O}, {"Celular", "string", O}, {"Codigo", "string", O},
    {"Email", "string", O}, {"Fone", "string", O},    {"Nome", "string", O},
};
// Documents, postal code and telephones are texts, which keeps leading zeros. The dates are
// nillable, so a driver who has not left sends DataDemissao as nil. Ativo and TempoServico are
// written even when nobody set them, so assign Ativo explicitly.
constexpr wire::ElementDef Motorista_[] = {
    {"Apelido", "string", O},
    {"Nome", "string", O},
    {"Endereco", "string", O},
    {"Complemento", "string", O},
    {"Cep", "string", O},
    {"Cidade", "string", O},
    {"Estado", "string", O},
    {"RG", "string", O},
    {"CPF", "string", O},
    {"CNH", "string", O},
    {"Categoria", "string", O},
    {"TelefoneCasa", "string", O},
    {"Celular", "string", O},
    {"Email", "string", O},
    {"DataAdmissao", "dateTime", N},
    {"DataDemissao", "dateTime", N},
    {"Ativo", "boolean", P},
    {"LicencaMotoristaVencimento", "dateTime", N},
    {"DataLicenca", "dateTime", N},
    {"NomePai", "string", O},
    {"NomeMae", "string", O},
    {"TempoServico", "int", P},
    {"DataValidadeCNH", "dateTime", N},
    {"TelefoneTrabalho", "string", O},
};
// The coordinates are plain here but nillable in Entrega_: a customer always goes out with a
// latitude and a longitude, while a delivery can say that it has none.
constexpr wire::ElementDef Cliente_[] = {
    {"Latitude", "decimal", P}, {"Longitude", "decimal", P}, {"Nome", "string", O},  {"Cidade", "string", O},
    {"Codigo", "string", O},    {"Endereco", "string", O},   {"Email", "string", O}, {"Telefone", "string", O},
    {"Cep", "string", O},       {"Bairro", "string", O},
};
// The texts are all optional, so the smallest message carries just the two booleans, Unidade and
// Cooperativa, which are always written and have to be set on purpose.
constexpr wire::ElementDef Transportadora_[] = {
    {"Nome", "string", O},         {"NomeFantasia", "string", O}, {"CNPJ", "string", O},
    {"Endereco", "string", O},     {"Complemento", "string", O},  {"CEP", "string", O},
    {"Cidade", "string", O},       {"Estado", "string", O},       {"Fone", "string", O},
    {"Fax", "string", O},          {"Celular", "string", O},      {"Fone2", "string", O},
    {"Email", "string", O},        {"Skype", "string", O},        {"Email2", "string", O},
    {"EmailsPanico", "string", O}, {"Observacoes", "string", O},  {"Website", "string", O},
    {"Unidade", "boolean", P},     {"Cooperativa", "boolean", P},
};
// Weight, volume and price can go out as nil when unknown; Status cannot, and is sent with every
// product.
constexpr wire::ElementDef Produto_[] = {
    {"Codigo", "string", O}, {"Descricao", "string", O}, {"Peso", "decimal", N}, {"Cubagem", "decimal", N},
    {"Valor", "decimal", N}, {"Unidade", "string", O},   {"Status", "int", P},
};
// The list entry has a fourth value that repeats the item type's name without its prefix. The
// lists in Viagem_, Entrega_ and NotaFiscal_ leave it out, so copy an entry from a list of the
// same form.
constexpr wire::ElementDef RoteiroViagem_[] = {
    {"Identificador", "string", O},
    {"Placa", "string", O},
    {"Coordenadas", "list of Sivira.CoordenadaRoteiro", O, "CoordenadaRoteiro"},
    {"Observacoes", "string", O},
};
// All three members are plain, so every point of a route carries both coordinates and its
// position; none can be left open.
constexpr wire::ElementDef CoordenadaRoteiro_[] = {
    {"Latitude", "decimal", P},
    {"Longitude", "decimal", P},
    {"Orderm", "int", P},
};
// A planned trip has a delivery type of its own, EntregaPlanejada, and cannot hold the Entrega
// objects of a Viagem. QtdEntregas and the totals are separate members that nothing here derives
// from the list: with three deliveries in Entregas the caller has to set QtdEntregas to 3 itself.
constexpr wire::ElementDef ViagemPlanejada_[] = {
    {"Id", "int", P},
    {"Identificador", "string", O},
    {"DataCriacao", "dateTime", P},
    {"DataEstimada", "dateTime", P},
    {"CodigoRota", "string", O},
    {"IdVeiculo", "int", P},
    {"PesoTotal", "decimal", P},
    {"PesoLiquidoTotal", "decimal", P},
    {"CubagemTotal", "decimal", P},
    {"ValorTotal", "decimal", P},
    {"QtdCaixas", "int", P},
    {"QtdEntregas", "int", P},
    {"DataConfirmacao", "dateTime", N},
    {"Observacoes", "string", O},
    {"IdEmbarcador", "int", N},
    {"IdUnidade", "int", N},
    {"IdCooperativa", "int", N},
    {"IdTransportadora", "int", N},
    {"Status", "int", P},
    {"Placa", "string", O},
    {"CNPJUnidade", "string", O},
    {"OrdemEmbarque", "string", O},
    {"Doca", "string", O},
    {"Entregas", "list of Sivira.EntregaPlanejada", O, "EntregaPlanejada"},
};
// Names its customer by CodigoCliente, where Entrega_ spells out the address. Sequencia is an int
// here, not a short, and the weights and values are plain, so unlike those of Entrega_ they cannot
// be sent as nil.
constexpr wire::ElementDef EntregaPlanejada_[] = {
    {"Id", "int", P},
    {"DataCriacao", "dateTime", P},
    {"CodigoCliente", "string", O},
    {"IdReferencia", "int", P},
    {"PesoTotal", "decimal", P},
    {"PesoLiquidoTotal", "decimal", P},
    {"CubagemTotal", "decimal", P},
    {"ValorTotal", "decimal", P},
    {"QtdCaixas", "int", P},
    {"Sequencia", "int", P},
    {"Observacoes", "string", O},
    {"Status", "int", P},
    {"EstimativaInicio", "dateTime", P},
    {"EstimativaFim", "dateTime", P},
};
// One element of the list that RetornarAnomalias answers with. Reason, sector and area stand here
// for the whole invoice and again in each returned item, so the two levels can be read
// independently.
constexpr wire::ElementDef Anomalia_[] = {
    {"TipoRetorno", "int", P},
    {"SenhaControle", "string", O},
    {"CodigoMotivo", "string", O},
    {"Motivo", "string", O},
    {"IdSetor", "int", P},
    {"Setor", "string", O},
    {"IdArea", "int", P},
    {"Area", "string", O},
    {"Observacao", "string", O},
    {"IdUsuario", "int", P},
    {"IdOperador", "int", P},
    {"LoginUsuario", "string", O},
    {"Operador", "string", O},
    {"NumeroViagem", "string", O},
    {"CNPJUnidade", "string", O},
    {"NumeroNF", "string", O},
    {"SerieNF", "string", O},
    {"Placa", "string", O},
    {"IdViagem", "int", P},
    {"DevolucaoContabil", "boolean", P},
    {"ItensDevolvidos", "list of Sivira.ItemAnomalia", O, "ItemAnomalia"},
};
// Amounts are nillable, so a reader has to tell nil from zero. IdSetor and IdArea are plain and
// always hold a number, even where their texts are absent.
constexpr wire::ElementDef ItemAnomalia_[] = {
    {"Codigo", "string", O},
    {"QtdeDevolvida", "decimal", N},
    {"PesoBrutoDevolvido", "decimal", N},
    {"PesoLiquidoDevolvido", "decimal", N},
    {"NFDevolucao", "string", O},
    {"SerieNFDevolucao", "string", O},
    {"CodigoMotivo", "string", O},
    {"Motivo", "string", O},
    {"IdSetor", "int", P},
    {"Setor", "string", O},
    {"IdArea", "int", P},
    {"Area", "string", O},
};
// Answer of RetornarViagemDevolucao, close to Anomalia_ but with fewer members and another item
// type. It has no SerieNF, so the invoice is given by its number alone at this level.
constexpr wire::ElementDef RetornoDevolucao_[] = {
    {"TipoRetorno", "int", P},     {"SenhaControle", "string", O},
    {"CodigoMotivo", "string", O}, {"Motivo", "string", O},
    {"NumeroViagem", "string", O}, {"CNPJUnidade", "string", O},
    {"NumeroNF", "string", O},     {"Placa", "string", O},
    {"IdViagem", "int", P},        {"ItensDevolvidos", "list of Sivira.ItemDevolucao", O, "ItemDevolucao"},
};
// Adds ValorDevolvido and CubagemDevolida to the amounts of ItemAnomalia_ and drops its reason,
// sector and area; the reason is found only on the enclosing object.
constexpr wire::ElementDef ItemDevolucao_[] = {
    {"Codigo", "string", O},
    {"QtdeDevolvida", "decimal", N},
    {"ValorDevolvido", "decimal", N},
    {"PesoBrutoDevolvido", "decimal", N},
    {"PesoLiquidoDevolvido", "decimal", N},
    {"CubagemDevolida", "decimal", N},
    {"NFDevolucao", "string", O},
    {"SerieNFDevolucao", "string", O},
};
// Start and end of the delivery are plain dates, so each entry of the answer carries both. The
// invoice number is a text while its Serie is an int.
constexpr wire::ElementDef NotaEntregue_[] = {
    {"Identificador", "string", O},
    {"IdViagem", "int", P},
    {"Placa", "string", O},
    {"NotaFiscal", "string", O},
    {"Serie", "int", P},
    {"InicioEntrega", "dateTime", P},
    {"ConclusaoEntrega", "dateTime", P},
    {"EntregaManual", "boolean", P},
    {"IdOperador", "int", P},
    {"Operador", "string", O},
};
// The figures are plain decimals with no nil, so the contract itself offers no way to mark a
// figure as missing.
constexpr wire::ElementDef Indicadores_[] = {
    {"TripId", "int", P},
    {"EfetividadeNF", "decimal", P},
    {"Devolucao", "decimal", P},
    {"Reentrega", "decimal", P},
    {"ViagensAprovadasFrio", "decimal", P},
    {"Homologacao", "decimal", P},
    {"Largada", "decimal", P},
    {"Motivo", "string", O},
};
// Shared by RetornarStatusVeiculo and ConsultarPlacaDisponivel. CodigoStatus is the member that is
// always there; Placa and Status are optional texts.
constexpr wire::ElementDef StatusVeiculo_[] = {
    {"Placa", "string", O},
    {"Status", "string", O},
    {"CodigoStatus", "int", P},
};
// Sent by the import, add and edit operations alike. dtConfirmacao is plain, so it is written even
// for a schedule that has not been confirmed, and the caller has to choose its value. Only vlPeso
// can go out as nil.
constexpr wire::ElementDef programacao_[] = {
    {"nrProgramacao", "string", O},
    {"cdProduto", "string", O},
    {"vlPeso", "decimal", N},
    {"cdTipoCarga", "string", O},
    {"nrCGCCPFLocalCarregamento", "string", O},
    {"dtPrevIniCarreg", "dateTime", P},
    {"dtPrevFimCarreg", "dateTime", P},
    {"dtConfirmacao", "dateTime", P},
    {"destinatarios", "list of Sivira.DestinatarioProgramacao", O, "DestinatarioProgramacao"},
};
// Recipients nest one level below the schedule. dtPrevChegada goes out for each of them, while an
// unset vlProdutoDestinatario becomes nil and unset texts are left out.
constexpr wire::ElementDef DestinatarioProgramacao_[] = {
    {"nrCGCCPFLocalDescarga", "string", O},
    {"dsCliDestino", "string", O},
    {"cdCidDestino", "string", O},
    {"dtPrevChegada", "dateTime", P},
    {"cdProdutoDestinatario", "string", O},
    {"vlProdutoDestinatario", "decimal", N},
    {"nrControleProgramacao1", "string", O},
    {"Observacao", "string", O},
    {"flTrocaNota", "string", O},
};
// The data set has no fixed shape here: its one member is an anyType, so a reader cannot count on
// named columns.
constexpr wire::ElementDef ReturnDataset_[] = {
    {"schema", "anyType", O},
};
// Answers both sgrImportarProgramacao and sgrAdicionarProgramacao, so a new member reaches the
// callers of both.
constexpr wire::ElementDef sgrAdicionarProgramacaoResult_[] = {
    {"ReturnID", "int", P},
    {"ReturnDescription", "string", O},
    {"ReturnDataset", "Sivira.ReturnDataset", O},
};
// Has the same members as the result above but is a type of its own, since the edit operation
// names it as its answer. A change to one table does not reach the other.
constexpr wire::ElementDef sgrEditarProgramacaoResult_[] = {
    {"ReturnID", "int", P},
    {"ReturnDescription", "string", O},
    {"ReturnDataset", "Sivira.ReturnDataset", O},
};
// The cancel operation reports through Codigo and Mensagem, not ReturnID and ReturnDescription, so
// code that reads the add and edit results cannot read this one.
constexpr wire::ElementDef sgrCancelaProgramacaoResult_[] = {
    {"Codigo", "int", P},
    {"Mensagem", "string", O},
};
// Rows lie three steps down: this result, then sgrRetornaReservasCliente, then its Table list.
// Both steps are optional, so test each before going further; an answer without reservations may
// stop early.
constexpr wire::ElementDef sgrRetornaReservasClienteResult_[] = {
    {"sgrRetornaReservasCliente", "Sivira.sgrRetornaReservasCliente", O},
};
constexpr wire::ElementDef sgrRetornaReservasCliente_[] = {
    {"Table", "list of Sivira.Table1", O, "Table1"},
};
// One reservation row. Everything but the dates is an optional text, numbers and codes included,
// and the dates are plain, so a row has no nil to show that one of them is not known yet.
constexpr wire::ElementDef Table1_[] = {
    {"CDMONIT", "string", O},
    {"CDPROGRAMACAO", "string", O},
    {"NRPLACA", "string", O},
    {"CARRETA1", "string", O},
    {"NRCPFMOT", "string", O},
    {"DSMOT", "string", O},
    {"FLSITUACAO", "string", O},
    {"DSFLSITUACAO", "string", O},
    {"CDCIDORIG", "string", O},
    {"DSNOMECIDORIG", "string", O},
    {"CDCIDDEST", "string", O},
    {"DSNOMECIDDEST", "string", O},
    {"NRCONTROLEPROGRAMACAO1", "string", O},
    {"NRCONTROLEPROGRAMACAO2", "string", O},
    {"NRCONTROLEPROGRAMACAO3", "string", O},
    {"NRCONTROLEPROGRAMACAO4", "string", O},
    {"NRCONTROLEPROGRAMACAO6", "string", O},
    {"DTINCL", "dateTime", P},
    {"CARACTERISTICAVEICULO", "string", O},
    {"DSNOMEDESTINATARIO", "string", O},
    {"DTPREVORIG", "dateTime", P},
    {"DTPREVCHEGADA", "dateTime", P},
    {"DTULTPOS", "dateTime", P},
    {"PROGRAMADORINCLUSAO", "string", O},
};

// Joins each type name to its members. The compiler does not compare these texts with the ones in
// the member, parameter and operation tables, so a misspelt or missing row still builds. The
// trailing underscore on the member arrays keeps them apart from parameter arrays such as
// Motorista and Cliente.
constexpr wire::ContractDef Contratos[] = {
    {"Sivira.Viagem", Viagem_},
    {"Sivira.Entrega", Entrega_},
    {"Sivira.NotaFiscal", NotaFiscal_},
    {"Sivira.Item", Item_},
    {"Sivira.Retorno", Retorno_},
    {"Sivira.Pessoa", Pessoa_},
    {"Sivira.Motorista", Motorista_},
    {"Sivira.Cliente", Cliente_},
    {"Sivira.Transportadora", Transportadora_},
    {"Sivira.Produto", Produto_},
    {"Sivira.RoteiroViagem", RoteiroViagem_},
    {"Sivira.CoordenadaRoteiro", CoordenadaRoteiro_},
    {"Sivira.ViagemPlanejada", ViagemPlanejada_},
    {"Sivira.EntregaPlanejada", EntregaPlanejada_},
    {"Sivira.Anomalia", Anomalia_},
    {"Sivira.ItemAnomalia", ItemAnomalia_},
    {"Sivira.RetornoDevolucao", RetornoDevolucao_},
    {"Sivira.ItemDevolucao", ItemDevolucao_},
    {"Sivira.NotaEntregue", NotaEntregue_},
    {"Sivira.Indicadores", Indicadores_},
    {"Sivira.StatusVeiculo", StatusVeiculo_},
    {"Sivira.programacao", programacao_},
    {"Sivira.DestinatarioProgramacao", DestinatarioProgramacao_},
    {"Sivira.ReturnDataset", ReturnDataset_},
    {"Sivira.sgrAdicionarProgramacaoResult", sgrAdicionarProgramacaoResult_},
    {"Sivira.sgrEditarProgramacaoResult", sgrEditarProgramacaoResult_},
    {"Sivira.sgrCancelaProgramacaoResult", sgrCancelaProgramacaoResult_},
    {"Sivira.sgrRetornaReservasClienteResult", sgrRetornaReservasClienteResult_},
    {"Sivira.sgrRetornaReservasCliente", sgrRetornaReservasCliente_},
    {"Sivira.Table1", Table1_},
};

// Turns the bare name into the parameter's wire name: PARAMETRO(Login, "string") becomes {"Login",
// "string"}. Renaming an argument therefore changes the message. The # operator takes the token as
// written, without expanding it first.
#define PARAMETRO(nome, tipo)                                                                                          \
    {                                                                                                                  \
        #nome, tipo                                                                                                    \
    }
// Expands to a comma-separated run without outer braces, so that it can open a longer list:
// {ACESSO, PARAMETRO(Placa, "string")} gives three parameters.
#define ACESSO PARAMETRO(Login, "string"), PARAMETRO(Senha, "string")
// Puts four parameters in front: Login, Senha, CNPJUnidade and IdUnidade. An operation's own data
// therefore starts at the fifth argument.
#define UNIDADE ACESSO, PARAMETRO(CNPJUnidade, "string"), PARAMETRO(IdUnidade, "int")

// One list for the import, add and edit operations, which differ only in their names and result
// types.
constexpr wire::ParamDef Programacao[] = {UNIDADE, PARAMETRO(programacao, "Sivira.programacao")};
constexpr wire::ParamDef CancelaProgramacao[] = {
    UNIDADE, PARAMETRO(cdProgramacao, "string"), PARAMETRO(cdMotivoCancelaProg, "string"),
    PARAMETRO(dsDetalhamentoCancela, "string"), PARAMETRO(dsEmail, "string")};
constexpr wire::ParamDef Reservas[] = {UNIDADE, PARAMETRO(dtInicial, "dateTime"), PARAMETRO(dtFinal, "dateTime")};
// Also serves the HTTP ports, as do Log and Placa: these lists hold nothing but texts, so they
// need no variant of their own.
constexpr wire::ParamDef Acesso[] = {ACESSO};
constexpr wire::ParamDef ImportaViagem[] = {ACESSO, PARAMETRO(Viagem, "Sivira.Viagem")};
// The parameter is named after the role, but its type is Sivira.Pessoa, as in the three lists that
// follow.
constexpr wire::ParamDef Vendedor[] = {ACESSO, PARAMETRO(Vendedor, "Sivira.Pessoa")};
constexpr wire::ParamDef Gerente[] = {ACESSO, PARAMETRO(Gerente, "Sivira.Pessoa")};
constexpr wire::ParamDef Supervisor[] = {ACESSO, PARAMETRO(Supervisor, "Sivira.Pessoa")};
constexpr wire::ParamDef Promotor[] = {ACESSO, PARAMETRO(Promotor, "Sivira.Pessoa")};
constexpr wire::ParamDef Motorista[] = {ACESSO, PARAMETRO(Motorista, "Sivira.Motorista")};
constexpr wire::ParamDef Log[] = {ACESSO, PARAMETRO(Texto, "string"), PARAMETRO(Arquivo, "string")};
constexpr wire::ParamDef Cliente[] = {ACESSO, PARAMETRO(Cliente, "Sivira.Cliente")};
constexpr wire::ParamDef Transportadora[] = {ACESSO, PARAMETRO(Transportadora, "Sivira.Transportadora")};
constexpr wire::ParamDef Produto[] = {ACESSO, PARAMETRO(Produto, "Sivira.Produto")};
// The order counts, because calls pass their arguments by position. periodoHoras is sixth here but
// fifth in Entregues, which has no viagensCanceladas, so an argument list cannot be moved from one
// to the other unchanged.
constexpr wire::ParamDef Periodo[] = {ACESSO, PARAMETRO(CNPJEmissor, "string"), PARAMETRO(viagemFechadas, "boolean"),
                                      PARAMETRO(viagensCanceladas, "boolean"), PARAMETRO(periodoHoras, "int")};
constexpr wire::ParamDef Entregues[] = {ACESSO, PARAMETRO(CNPJEmissor, "string"), PARAMETRO(viagemFechadas, "boolean"),
                                        PARAMETRO(periodoHoras, "int")};
// CancelarViagem below passes its values in exactly this order. CancelaPlanejada lacks Cnpj, which
// moves Anomalia from sixth to fifth place.
constexpr wire::ParamDef Cancela[] = {ACESSO, PARAMETRO(IdViagem, "int"), PARAMETRO(Identificador, "string"),
                                      PARAMETRO(Cnpj, "string"), PARAMETRO(Anomalia, "string")};
// Spells out IdUnidade instead of using UNIDADE, because this operation takes no CNPJUnidade.
constexpr wire::ParamDef Indicadores[] = {ACESSO,
                                          PARAMETRO(IdUnidade, "int"),
                                          PARAMETRO(TipoRetorno, "string"),
                                          PARAMETRO(CNPJTransportadora, "string"),
                                          PARAMETRO(InicioPeriodo, "dateTime"),
                                          PARAMETRO(FimPeriodo, "dateTime")};
constexpr wire::ParamDef Roteiro[] = {ACESSO, PARAMETRO(Roteiro, "Sivira.RoteiroViagem")};
constexpr wire::ParamDef Placa[] = {ACESSO, PARAMETRO(Placa, "string")};
constexpr wire::ParamDef Planejada[] = {ACESSO, PARAMETRO(ViagemPlanejada, "Sivira.ViagemPlanejada")};
constexpr wire::ParamDef CancelaPlanejada[] = {ACESSO, PARAMETRO(IdViagem, "int"), PARAMETRO(Identificador, "string"),
                                               PARAMETRO(Anomalia, "string")};

// Each row ties an operation's name to its parameters and its answer. A null answer, as for
// GravarLog, declares no result type, and "list of" marks an answer of several objects. Lists are
// shared where signatures agree: Periodo serves both returns and anomalies, so a parameter added
// for one reaches the other.
constexpr wire::OperationDef OperacoesSoap[] = {
    {"sgrImportarProgramacao", Programacao, "Sivira.sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao", Programacao, "Sivira.sgrAdicionarProgramacaoResult"},
    {"sgrCancelaProgramacao", CancelaProgramacao, "Sivira.sgrCancelaProgramacaoResult"},
    {"sgrEditarProgramacao", Programacao, "Sivira.sgrEditarProgramacaoResult"},
    {"sgrRetornaReservasCliente", Reservas, "Sivira.sgrRetornaReservasClienteResult"},
    {"Autenticar", Acesso, "Sivira.Retorno"},
    {"ImportarViagem", ImportaViagem, "Sivira.Retorno"},
    {"ImportarVendedor", Vendedor, "Sivira.Retorno"},
    {"ImportarGerente", Gerente, "Sivira.Retorno"},
    {"ImportarSupervisor", Supervisor, "Sivira.Retorno"},
    {"ImportarPromotor", Promotor, "Sivira.Retorno"},
    {"ImportarMotorista", Motorista, "Sivira.Retorno"},
    {"GravarLog", Log, nullptr},
    {"ImportarCliente", Cliente, "Sivira.Retorno"},
    {"ImportarTransportadora", Transportadora, "Sivira.Retorno"},
    {"ImportarProduto", Produto, "Sivira.Retorno"},
    {"RetornarViagemDevolucao", Periodo, "list of Sivira.RetornoDevolucao"},
    {"CancelarViagem", Cancela, "Sivira.Retorno"},
    {"ConsultaIndicadores", Indicadores, "list of Sivira.Indicadores"},
    {"ImportarRoteiroViagem", Roteiro, "Sivira.Retorno"},
    {"RetornarAnomalias", Periodo, "list of Sivira.Anomalia"},
    {"RetornarNFsEntregues", Entregues, "list of Sivira.NotaEntregue"},
    {"RetornarStatusVeiculo", Placa, "Sivira.StatusVeiculo"},
    {"ConsultarPlacaDisponivel", Placa, "Sivira.StatusVeiculo"},
    {"ImportarViagemFaturada", ImportaViagem, "Sivira.Retorno"},
    {"ImportarViagemPlanejada", Planejada, "Sivira.Retorno"},
    {"CancelarViagemPlanejada", CancelaPlanejada, "Sivira.Retorno"},
};

// The HTTP ports take every parameter as a text.
constexpr wire::ParamDef CancelaProgramacaoHttp[] = {PARAMETRO(Login, "string"),
                                                     PARAMETRO(Senha, "string"),
                                                     PARAMETRO(CNPJUnidade, "string"),
                                                     PARAMETRO(IdUnidade, "string"),
                                                     PARAMETRO(cdProgramacao, "string"),
                                                     PARAMETRO(cdMotivoCancelaProg, "string"),
                                                     PARAMETRO(dsDetalhamentoCancela, "string"),
                                                     PARAMETRO(dsEmail, "string")};
// Both dates are texts here, so the caller has to format them; the SOAP list takes them as
// dateTime.
constexpr wire::ParamDef ReservasHttp[] = {PARAMETRO(Login, "string"),       PARAMETRO(Senha, "string"),
                                           PARAMETRO(CNPJUnidade, "string"), PARAMETRO(IdUnidade, "string"),
                                           PARAMETRO(dtInicial, "string"),   PARAMETRO(dtFinal, "string")};
// Same names and order as Periodo, with the booleans and the hours as texts. Keep the two lists in
// step when a parameter changes.
constexpr wire::ParamDef PeriodoHttp[] = {PARAMETRO(Login, "string"),
                                          PARAMETRO(Senha, "string"),
                                          PARAMETRO(CNPJEmissor, "string"),
                                          PARAMETRO(viagemFechadas, "string"),
                                          PARAMETRO(viagensCanceladas, "string"),
                                          PARAMETRO(periodoHoras, "string")};
constexpr wire::ParamDef EntreguesHttp[] = {PARAMETRO(Login, "string"), PARAMETRO(Senha, "string"),
                                            PARAMETRO(CNPJEmissor, "string"), PARAMETRO(viagemFechadas, "string"),
                                            PARAMETRO(periodoHoras, "string")};
// IdViagem is a text here: the number 5512 of a SOAP call is passed as "5512".
constexpr wire::ParamDef CancelaHttp[] = {PARAMETRO(Login, "string"),    PARAMETRO(Senha, "string"),
                                          PARAMETRO(IdViagem, "string"), PARAMETRO(Identificador, "string"),
                                          PARAMETRO(Cnpj, "string"),     PARAMETRO(Anomalia, "string")};
constexpr wire::ParamDef CancelaPlanejadaHttp[] = {PARAMETRO(Login, "string"), PARAMETRO(Senha, "string"),
                                                   PARAMETRO(IdViagem, "string"), PARAMETRO(Identificador, "string"),
                                                   PARAMETRO(Anomalia, "string")};

// Operations that take an object, such as ImportarViagem, are in the SOAP table only, since these
// ports carry nothing but texts. The answers use the same contracts as there, so a result is read
// the same way whichever port it came through.
constexpr wire::OperationDef OperacoesHttp[] = {
    {"sgrCancelaProgramacao", CancelaProgramacaoHttp, "Sivira.sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente", ReservasHttp, "Sivira.sgrRetornaReservasClienteResult"},
    {"Autenticar", Acesso, "Sivira.Retorno"},
    {"GravarLog", Log, nullptr},
    {"RetornarViagemDevolucao", PeriodoHttp, "list of Sivira.RetornoDevolucao"},
    {"CancelarViagem", CancelaHttp, "Sivira.Retorno"},
    {"RetornarAnomalias", PeriodoHttp, "list of Sivira.Anomalia"},
    {"RetornarNFsEntregues", EntreguesHttp, "list of Sivira.NotaEntregue"},
    {"RetornarStatusVeiculo", Placa, "Sivira.StatusVeiculo"},
    {"ConsultarPlacaDisponivel", Placa, "Sivira.StatusVeiculo"},
    {"CancelarViagemPlanejada", CancelaPlanejadaHttp, "Sivira.Retorno"},
};
#undef UNIDADE
#undef ACESSO
#undef PARAMETRO

/// The service's address, kept for the registry's tables.
const char* Namespace()
{
    static const QByteArray endereco =
        ("http://" + Setting("Ravex", "Host", "localhost") + "/sivirafull/Service.asmx").toUtf8();
    return endereco.constData();
}

// Appends a placeholder to the address; it stays literal here, so a single text covers all
// operations of the SOAP port. The array is static for the same reason as in Namespace: the caller
// gets a bare pointer into it.
const char* AcaoPadrao()
{
    static const QByteArray acao = QByteArray(Namespace()) + "/%operationName%";
    return acao.constData();
}

} // namespace

// The name and the argument order have to match the ImportarViagem row and its parameter list, as
// the compiler checks neither. Viagem is to be an object of the Sivira.Viagem contract. The caller
// owns the returned Sivira.Retorno.
std::unique_ptr<wire::Object> SiviraFullWebServiceSoap::ImportarViagem(const QString& Login, const QString& Senha,
                                                                       const wire::Arg& Viagem) const
{
    return CallForObject("ImportarViagem", {Login, Senha, Viagem});
}

// Passes all six values on as given, without checking that IdViagem and Identificador mean the
// same trip. IdViagem stays an int to suit the SOAP list; the HTTP ports expect a text.
std::unique_ptr<wire::Object> SiviraFullWebServiceSoap::CancelarViagem(const QString& Login, const QString& Senha,
                                                                       int IdViagem, const QString& Identificador,
                                                                       const QString& Cnpj,
                                                                       const QString& Anomalia) const
{
    return CallForObject("CancelarViagem", {Login, Senha, IdViagem, Identificador, Cnpj, Anomalia});
}

// Makes the contracts and the three ports known to the registry. Call it before an interface is
// built; further calls do nothing.
void RegisterSiviraFullWebService()
{
    static bool registered = false;
    // exchange sets the flag and returns its old value: false on the first call, which goes on,
    // and true on later ones, which leave without registering anything twice.
    if (std::exchange(registered, true))
        return;
    wire::Registry& registry = wire::Registry::Instance();
    // The namespace comes first, then the types, then the services whose operations name those
    // types.
    registry.DefineNamespace(Sivira, Namespace());
    registry.Register(wire::TypeTable{.enumerations = {}, .contracts = Contratos});
    // Static, so the definitions outlive this call just like the constant tables they refer to.
    // The style is left at its default here, whereas both HTTP ports ask for RpcEncoded.
    static const wire::ServiceDef soap{.interfaceName = "SiviraFullWebServiceSoap",
                                       .serviceName = "SiviraFullWebService",
                                       .portName = "SiviraFullWebServiceSoap",
                                       .targetNamespace = Namespace(),
                                       .soapAction = AcaoPadrao(),
                                       .operations = OperacoesSoap};
    // Differs from the definition for the POST port only in its interface and port names; both
    // take OperacoesHttp and an empty SOAP action, so an operation added there appears on both.
    static const wire::ServiceDef get{.interfaceName = "SiviraFullWebServiceHttpGet",
                                      .serviceName = "SiviraFullWebService",
                                      .portName = "SiviraFullWebServiceHttpGet",
                                      .targetNamespace = Namespace(),
                                      .soapAction = "",
                                      .operations = OperacoesHttp,
                                      .style = wire::Style::RpcEncoded};
    static const wire::ServiceDef post{.interfaceName = "SiviraFullWebServiceHttpPost",
                                       .serviceName = "SiviraFullWebService",
                                       .portName = "SiviraFullWebServiceHttpPost",
                                       .targetNamespace = Namespace(),
                                       .soapAction = "",
                                       .operations = OperacoesHttp,
                                       .style = wire::Style::RpcEncoded};
    registry.Register(soap);
    registry.Register(get);
    registry.Register(post);
}

// Gives the configured address as a QString, so that callers outside need not reach into the
// tables. It is the same text as the target namespace.
QString EnderecoPadraoSivira()
{
    return Namespace();
}

// Returns an interface ready for calls. Pass a client to share its settings with other interfaces,
// or null to have one made.
SiviraFullWebServiceSoap GetSiviraFullWebServiceSoap(bool useWsdl, const QString& address,
                                                     std::shared_ptr<wire::Client> client)
{
    // A client made here is freed with the last interface that holds it.
    SiviraFullWebServiceSoap servico("SiviraFullWebServiceSoap", client ? client : std::make_shared<wire::Client>());
    const QString escolhido = !address.isEmpty() ? address
                              : useWsdl          ? EnderecoPadraoSivira() + "?WSDL"
                                                 : EnderecoPadraoSivira();
    servico.Bind(useWsdl, escolhido);
    // The description is read for its SOAP 1.2 port.
    if (useWsdl)
        servico.Proxy().Port = "SiviraFullWebServiceSoap12";
    // The returned interface keeps its hold on the client, so one made here lives on after this
    // function.
    return servico;
}
