// Transcribed from the service's tables by a script; change the tables, not this file.
#include "services/contracts/Contracts.h"

namespace {

// Todas is at index 15 of 17 and PermiteCTeManual follows it, so Todas does not mark the end of
// the list; a loop that stopped there would miss the last state. PendeciaDocumentos is matched as
// it is spelled here.
constexpr const char* V0[] = {
    "NaLogistica",
    "Nova",
    "CalculoFrete",
    "AgTransportador",
    "AgNFe",
    "PendeciaDocumentos",
    "AgImpressaoDocumentos",
    "ProntoTransporte",
    "EmTransporte",
    "LiberadoPagamento",
    "Encerrada",
    "Cancelada",
    "AgIntegracao",
    "EmTransbordo",
    "Anulada",
    "Todas",
    "PermiteCTeManual",
};
constexpr const char* V1[] = {
    "Todos",    "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce",
    "Liberado", "Encerrado",
};
// The prefixes PE, EXP and PV belong to the values, and EXPEXPParcialDistrib is matched with its
// doubled prefix.
constexpr const char* V2[] = {
    "NaoDefinido",     "AguardandoDistrib",    "PEGerado", "EXPCancelada",
    "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib",  "PVGerado",
};
// Two waiting states, one of them for the carrier: the first name is the beginning of the second,
// so compare whole names, not prefixes.
constexpr const char* V3[] = {
    "AguardandoAprovacao",
    "AguardandoAprovacaoTransportador",
    "Aprovada",
    "Reprovada",
};
// Shares Coleta and Entrega with V5 in another order: Entrega is index 0 here and 2 there, while
// Coleta is 1 in both. Convert by name.
constexpr const char* V4[] = {
    "Entrega",
    "Coleta",
    "Reentrega",
};
// Unlike TipoPedido in V4, this list has a member for "not stated" and none for a repeated
// delivery, so Reentrega has no counterpart here.
constexpr const char* V5[] = {
    "NaoInformado",
    "Coleta",
    "Entrega",
};
constexpr const char* V6[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros",
};
constexpr const char* V7[] = {
    "NaoDefinido",
    "Probe",
    "Termografo",
};
// Starts on Sunday, as tm_wday does in C: Domingo is 0, Quarta 3 and Sabado 6. ISO 8601 counts
// Sunday as 7, so a position taken from an ISO weekday would fail for that day.
constexpr const char* V8[] = {
    "Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado",
};
constexpr const char* V9[] = {
    "Todos",
    "Retornando",
    "AteOrigem",
    "PontoMaisDistante",
};
// NormalESubContratada is one value that covers two kinds of service, so a test for SubContratada
// alone passes over loads that are both.
constexpr const char* V10[] = {
    "Normal",      "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder",        "NaoInformado",
};
// Tells which of two ways a load is undone; V12 has a separate final state for each, Cancelada and
// Anulada.
constexpr const char* V11[] = {
    "Cancelamento",
    "Anulacao",
};
// Fourteen states of a cancellation. Several name the step being waited for, with MDFe and CTe
// each having one for the document and one for its insurance record. Cancelada, Anulada, Reprovada
// and SolicitacaoReprovada are distinct outcomes, so a test for Cancelada alone does not tell
// whether the process has ended.
constexpr const char* V12[] = {
    "AgConfirmacao",
    "EmCancelamento",
    "Cancelada",
    "RejeicaoCancelamento",
    "Anulada",
    "Reprovada",
    "AgCancelamentoMDFe",
    "AgCancelamentoAverbacaoMDFe",
    "AgCancelamentoCTe",
    "AgCancelamentoAverbacaoCTe",
    "AgIntegracao",
    "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao",
    "SolicitacaoReprovada",
};
// The answer to a cancellation request, not the state of the cancellation in V12. The wording
// differs too: a refusal is CancelamentoRejeitado here and RejeicaoCancelamento there, and waiting
// for approval is AguardandoAprovacao here but AgAprovacaoSolicitacao there.
constexpr const char* V13[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};
constexpr const char* V14[] = {
    "Entrada",
    "Saida",
};
// The same three names, in the same order, open the longer SituacaoCTeSefaz in V29, but the types
// are separate and this one has no state for a document still in progress.
constexpr const char* V15[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};
constexpr const char* V16[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};
// Has the three names of TipoPagamento in V26 plus NaoDefinido. Converting to V26 therefore needs
// a decision for NaoDefinido, which that list would not accept.
constexpr const char* V17[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};
// CTeSubcontratacao and CTe are separate members, so a filter for CTe does not include the
// subcontracted ones.
constexpr const char* V18[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
// Also the type of SituacaoCanhoto in the CanhotoAvulso contract of Documentos.cpp. It follows the
// receipt itself, while V20 follows its digitised image: a receipt can be RecebidoFisicamente here
// and still PendenteDigitalizacao there.
constexpr const char* V19[] = {
    "Todas",          "Pendente",        "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado",
};
// The cancelled state is Cancelada here and Cancelado in V19, so the two texts do not match each
// other. AgAprovocao is matched as it is spelled here.
constexpr const char* V20[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};
// Nine states with no member for "all". SemSitaucao and RecibidoDeMRDR are matched as they are
// spelled here.
constexpr const char* V21[] = {
    "SemSitaucao",          "RecibidoDeMRDR",   "RequisitoDeCompra", "PrecoPadraoEstimado",     "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",     "DesativadoCriadoComErro",
};
constexpr const char* V22[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};
constexpr const char* V23[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
// The first five positions, 0 to 4, agree with the service codes of the CT-e layout. The layout
// then goes on at 6, so TransporteDePessoas is index 5 here but code 6 there, and the two after it
// are off by one as well.
constexpr const char* V24[] = {
    "Normal",
    "SubContratacao",
    "Redespacho",
    "RedIntermediario",
    "ServVinculadoMultimodal",
    "TransporteDePessoas",
    "TransporteDeValores",
    "ExcessoDeBagagem",
};
// Names the party that pays for the service. The first four parties also occur in TipoSeguro, V35,
// one place earlier, since this list opens with NaoInformado: Remetente is 1 here and 0 there.
constexpr const char* V25[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
// The underscore in A_Pagar is part of the value. There is no undefined member, unlike V17.
constexpr const char* V26[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
// Nenhum holds position 0, so an environment that was never set does not look like Producao, which
// is at 1.
constexpr const char* V27[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};
constexpr const char* V28[] = {
    "Retrato",
    "Paisagem",
};
// Eighteen states, the first three equal to V15. Each waiting-for-signature state belongs to a
// different operation: issue, cancellation or voiding of the number. Anulado and
// AnuladoGerencialmente are separate, and the shorter is a prefix of the longer, so match the
// whole name.
constexpr const char* V29[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
    "Rejeitada",
    "Pendente",
    "Enviada",
    "Inutilizada",
    "EmDigitacao",
    "EmCancelamento",
    "EmInutilizacao",
    "Anulado",
    "AguardandoAssinatura",
    "AguardandoAssinaturaCancelamento",
    "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail",
    "AguardandoNFSe",
    "ContingenciaFSDA",
    "AnuladoGerencialmente",
};
// CTouNF is one value that stands for either document; it does not say which of the two is meant.
constexpr const char* V30[] = {
    "NFe",
    "CTe",
    "CTouNF",
};
constexpr const char* V31[] = {
    "Nao",
    "Sim",
    "Todos",
};
constexpr const char* V32[] = {
    "NFe",
    "NF",
    "Outros",
};
constexpr const char* V33[] = {
    "NFModelo01Avulsa",
    "Produtor",
};
constexpr const char* V34[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};
// The underscores in Emitente_CTE and Tomador_Servico are part of the values. The last two members
// have no counterpart in TipoTomador, V25.
constexpr const char* V35[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
// Sixteen codes, Im01 to Im15 and then Im99. Up to Im15 the index is the number less one, so Im15
// is 14, but Im99 is index 15; read the number from the name, not from the position.
constexpr const char* V36[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};
constexpr const char* V37[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
constexpr const char* V38[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};
constexpr const char* V39[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};
// M3 and M3_ST are different units, and the shorter name begins the longer one, so a prefix match
// would confuse them.
constexpr const char* V40[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
constexpr const char* V41[] = {
    "Todos",
    "EmDigitacao",
    "Pendente",
    "Enviado",
    "Autorizado",
    "EmEncerramento",
    "Encerrado",
    "EmCancelamento",
    "Cancelado",
    "Rejeicao",
    "EmitidoContingencia",
    "AguardandoCompraValePedagio",
    "EventoInclusaoMotoristaEnviado",
};
// Type of Forma in the DadosAverbacao contract of Documentos.cpp. CTeAverbacao makes the same
// split with two XML elements, one final and one provisional.
constexpr const char* V42[] = {
    "Definitiva",
    "Provisoria",
};
// Type of Tipo in DadosAverbacao: whether the record is for the authorisation or for the
// cancellation of the document. Status, from V44, has to be read together with it.
constexpr const char* V43[] = {
    "Autorizacao",
    "Cancelamento",
};
constexpr const char* V44[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};
constexpr const char* V45[] = {
    "Conhecimento",
    "OrdemServico",
};
constexpr const char* V46[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
// Redespacho comes last, at 6, after RedespachoIntermediario at 3, whereas V24 has them at 2 and
// 3. The spelling differs as well: Subcontratacao here, SubContratacao there.
constexpr const char* V47[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};
// Capitals vary between close names: TakePayFeeder but TAkePayCabotagem. Both are kept letter for
// letter, since the value is matched as text.
constexpr const char* V48[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
// Each name gives origin and then destination, so PortoPorta and PortaPorto are opposite routes
// and not two spellings of one.
constexpr const char* V49[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
// The last name begins with CTE, the two before it with CTe; the difference belongs to the values.
constexpr const char* V50[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};
constexpr const char* V51[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
constexpr const char* V52[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
// Holds LançamentoDeLinhas, one of two names in this file with a letter outside ASCII. In UTF-8
// the ç takes two bytes, so the source must be read and compiled with an encoding that gives the
// same bytes as the decoded reply, or that one value fails to match while the others still work.
constexpr const char* V53[] = {
    "Nenhum",
    "Alvarenga",
    "Barcaca",
    "BarcacaPropulsada",
    "Cargueiro",
    "CatamaraMisto",
    "CatamaraPassageiros",
    "ChataCargueira",
    "ChataGraneleira",
    "ChataMista",
    "ChataTanque",
    "Empurrador",
    "Estimulacao",
    "FerryBoat",
    "Flotel",
    "Flutuante",
    "CabreaGuindaste",
    "LanchaMista",
    "LanchaPassageiros",
    "LanchaPratico",
    "ManuseioDeEspias",
    "Pesquisa",
    "Rebocador",
    "Suprimento",
    "Transbordador",
    "CargaPesada",
    "Frigorifico",
    "Glp",
    "Graneleiro",
    "MineroPetroleiro",
    "MultiProposito",
    "NavioCisterna",
    "Passageiros",
    "Petroleiro",
    "PortaConteiner",
    "TanqueQuimico",
    "RoRo",
    "Draga",
    "Outros",
    "Balsa",
    "Dsv",
    "Swath",
    "Rov",
    "Ahts",
    "Ut4000",
    "Ut750",
    "Rsv",
    "TanqueGlp",
    "PatrolVessel",
    "TanqueGnl",
    "LançamentoDeLinhas",
    "BarcoAMotor",
    "BalsaMotorizada",
    "Mpsv",
    "Pesqueiro",
    "Psv",
};
constexpr const char* V54[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};
// The same payment terms as V56 but without NaoDefinido, so each name is one place earlier:
// Collect is 0 here and 1 there.
constexpr const char* V55[] = {
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
// With NaoDefinido at 0, a term that is not set can be told from Collect, which V55 cannot
// express. Converting to V55 must treat that case apart.
constexpr const char* V56[] = {
    "NaoDefinido",
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
// Registered under the type name Vazio, though its values are the directions of a trip, out and
// back.
constexpr const char* V57[] = {
    "Todos",
    "Ida",
    "Volta",
};
constexpr const char* V58[] = {
    "Todos",
    "ApenasIMO",
    "TodosDocumentos",
};
constexpr const char* V59[] = {
    "Todos",
    "Cabotagem",
    "Feeder",
};
constexpr const char* V60[] = {
    "Todos",
    "SemRegistros",
    "TodosRegistros",
};
// Tracao precedes Reboque here, while V66 has Reboque at 3 and Tracao at 4, after three general
// members.
constexpr const char* V61[] = {
    "Tracao",
    "Reboque",
};
constexpr const char* V62[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
constexpr const char* V63[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};
// The plural Terceiros is used for vehicles; drivers in V68 have the singular Terceiro. One text
// does not match the other.
constexpr const char* V64[] = {
    "Proprio",
    "Terceiros",
};
constexpr const char* V65[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};
constexpr const char* V66[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
constexpr const char* V67[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};
constexpr const char* V68[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
constexpr const char* V69[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado",
};
// Outros is at index 0, where many lists here have a neutral or undefined member, so it is a given
// answer and not a missing one.
constexpr const char* V70[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
// Eighteen members. Nenhum and Outro are different: the first says there is no kinship, the second
// that it is one not listed.
constexpr const char* V71[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
// Registered as "Enumerador.OrgaoEmissorRG", the one type in the table whose prefix is neither
// Embarcador.Enumeradores nor Zuzarez.Enumeradores. SJ is also the beginning of SJS, so codes must
// be compared whole.
constexpr const char* V72[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};
constexpr const char* V73[] = {
    "Fisica",
    "Juridica",
};
constexpr const char* V74[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};
constexpr const char* V75[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};
// Poupança is the second name with a letter outside ASCII; the rule on encoding given for
// TipoEmbarcacao holds here too.
constexpr const char* V76[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
constexpr const char* V77[] = {
    "Transportador",
    "Motorista",
};
constexpr const char* V78[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};
constexpr const char* V79[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};
// Two choices in one value: order or invoice, and grouped or single. The last member goes further
// and groups invoices across orders; its name starts with the whole of EmitePorNotaFiscalAgrupada,
// so compare full names.
constexpr const char* V80[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
// The last role carries a customer firm's name after "Supervisor"; it stands here as "SupervisorCliente", and a reply
// that carries the real name is refused as an invalid value until the platform's service description gives it.
constexpr const char* V81[] = {
    "NaoComercial", "Vendedor",    "Gerente",  "Supervisor",        "GerenteNacional",
    "GerenteRede",  "GerenteArea", "Promotor", "SupervisorCliente",
};
constexpr const char* V82[] = {
    "Filial",
    "Matriz",
    "Agencia",
};
constexpr const char* V83[] = {
    "Raio",
    "Poligono",
    "Ponto",
};
constexpr const char* V84[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento",
};
// Three answers, not two: UsarPadrao leaves the matter to a default held elsewhere, so it must not
// be folded into either of the other members.
constexpr const char* V85[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
};
constexpr const char* V86[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};
constexpr const char* V87[] = {
    "Todos",
    "FreteValido",
    "TabelaNaoEncontrada",
    "NaoEncontrouTipoCarga",
    "NaoEncontrouModeloVeicularCarga",
    "MaisQueUmaTabelaParaRota",
};
constexpr const char* V88[] = {
    "Nenhum",
    "Peso",
    "Valor",
};
// MetroCubito is matched as it is spelled here; the similar MetroCubico belongs to V79.
constexpr const char* V89[] = {
    "Nenhum",
    "Tonelada",
    "MetroCubito",
};
// Four of the platform's integrations carry the names of firms (a meat packer, twice, and one of the platform's
// customers, twice). Those names stand here as "Frigorifico" and "Cliente"; a reply that carries a real name is refused
// as an invalid value until the platform's service description gives it.
constexpr const char* V90[] = {
    "NaoInformada",
    "NaoPossuiIntegracao",
    "Avior",
    "FTP",
    "Email",
    "Avon",
    "Natura",
    "OpenTech",
    "AngelLira",
    "SemParar",
    "BrasilRisk",
    "Buonny",
    "NOX",
    "Carrefour",
    "GoldenService",
    "GPA",
    "CIOT",
    "BuonnyRNTRC",
    "Ortec",
    "APIGoogle",
    "RivuvOdidurizazCIOT",
    "Magalog",
    "MundialRisk",
    "DiariaMotoristaProprio",
    "Piracanjuba",
    "OnixSat",
    "Trafegus",
    "Frigorifico",
    "Minerva",
    "Sascar",
    "Logiun",
    "InteliPost",
    "GPAMDFe",
    "Target",
    "Raster",
    "GPAEscrituracaoCTe",
    "RivuvOdidurizaz",
    "MagalogMDFe",
    "Omnilink",
    "Autotrac",
    "ClienteFourKites",
    "Digibee",
    "Sighra",
    "Telerisco",
    "Krona",
    "CargoX",
    "BrasilRiskGestao",
    "PH",
    "Infolog",
    "Ravex",
    "SmartTracking",
    "MagalogEscrituracao",
    "Riachuelo",
    "Boticario",
    "MercadoLivre",
    "Repom",
    "MixTelematics",
    "SaintGobain",
    "Toledo",
    "A52",
    "Intercement",
    "Adagio",
    "PagBem",
    "Trizy",
    "ANTT",
    "Qbit",
    "AX",
    "Sefaz",
    "Positron",
    "Ultragaz",
    "GVSAT",
    "Kaboo",
    "SAD",
    "Correios",
    "SystemSat",
    "Getrak",
    "Michelin",
    "KuehneNagel",
    "Dansales",
    "DBTrans",
    "Emillenium",
    "DTe",
    "MicDta",
    "VTEX",
    "TelhaNorte",
    "Vtrack",
    "QualP",
    "CadastrosMulti",
    "Totvs",
    "Gadle",
    "Cobasi",
    "A2",
    "Pamcard",
    "Onetrust",
    "FrigorificoOrdemEmbarque",
    "InforDoc",
    "Sintegra",
    "Isis",
    "Magalu",
    "GSW",
    "DPA",
    "DPACiot",
    "CTASmart",
    "Havan",
    "Frota162",
    "Dexco",
    "Spytruck",
    "Intercab",
    "Link",
    "RastreamentoCSX",
    "Traffilog",
    "Protheus",
    "Cliente",
    "NSTech",
    "Simonetti",
    "Marisa",
    "Deca",
};

// Ninety-one rows, V0 to V90, in the order of the arrays. The number ties a list to its type, so
// an array put in the middle moves every later pair; a row that pointed at the wrong list would
// still compile, because the V arrays all hold plain strings, and would show up as valid replies
// being refused. The same short type name can be close to another under a different prefix, as
// with the Zuzarez and Embarcador types, so the qualified name is the key.
const wire::EnumerationDef Enumeracoes[] = {
    {"Embarcador.Enumeradores.SituacaoCarga", V0},
    {"Embarcador.Enumeradores.StatusPedidoEmbarcador", V1},
    {"Embarcador.Enumeradores.StatusEXP", V2},
    {"Embarcador.Enumeradores.SituacaoAlteracaoPedido", V3},
    {"Embarcador.Enumeradores.TipoPedido", V4},
    {"Embarcador.Enumeradores.IndicativoColetaEntrega", V5},
    {"Embarcador.Enumeradores.AcondicionamentoCarga", V6},
    {"Embarcador.Enumeradores.TipoProbe", V7},
    {"Embarcador.Enumeradores.DiaSemana", V8},
    {"Embarcador.Enumeradores.TipoUltimoPontoRoteirizacao", V9},
    {"Embarcador.Enumeradores.TipoServicoCarga", V10},
    {"Embarcador.Enumeradores.TipoCancelamentoCarga", V11},
    {"Embarcador.Enumeradores.SituacaoCancelamentoCarga", V12},
    {"Embarcador.Enumeradores.RetornoSolicitacaoCancelamento", V13},
    {"Embarcador.Enumeradores.TipoOperacaoNotaFiscal", V14},
    {"Embarcador.Enumeradores.SituacaoNFeSefaz", V15},
    {"Embarcador.Enumeradores.ClassificacaoNFe", V16},
    {"Embarcador.Enumeradores.ModalidadePagamentoFrete", V17},
    {"Embarcador.Enumeradores.TipoCanhoto", V18},
    {"Embarcador.Enumeradores.SituacaoCanhoto", V19},
    {"Embarcador.Enumeradores.SituacaoDigitalizacaoCanhoto", V20},
    {"Embarcador.Enumeradores.SituacaoFilial", V21},
    {"Embarcador.Enumeradores.UsoMaterial", V22},
    {"Zuzarez.Enumeradores.TipoCTE", V23},
    {"Zuzarez.Enumeradores.TipoServico", V24},
    {"Zuzarez.Enumeradores.TipoTomador", V25},
    {"Zuzarez.Enumeradores.TipoPagamento", V26},
    {"Zuzarez.Enumeradores.TipoAmbiente", V27},
    {"Zuzarez.Enumeradores.TipoImpressao", V28},
    {"Embarcador.Enumeradores.SituacaoCTeSefaz", V29},
    {"Zuzarez.Enumeradores.TipoDocumentoAnulacao", V30},
    {"Zuzarez.Enumeradores.OpcaoSimNao", V31},
    {"Zuzarez.Enumeradores.TipoDocumentoCTe", V32},
    {"Embarcador.Enumeradores.ModeloNotaFiscal", V33},
    {"Embarcador.Enumeradores.TipoOutroDocumento", V34},
    {"Zuzarez.Enumeradores.TipoSeguro", V35},
    {"Embarcador.Enumeradores.InformacaoManuseio", V36},
    {"Embarcador.Enumeradores.UnidadeDeMedidaCTeAereo", V37},
    {"Embarcador.Enumeradores.FerroviaResponsavel", V38},
    {"Embarcador.Enumeradores.TipoTrafego", V39},
    {"Zuzarez.Enumeradores.UnidadeMedida", V40},
    {"Zuzarez.Enumeradores.StatusMDFe", V41},
    {"Zuzarez.Enumeradores.FormaAverbacaoCTE", V42},
    {"Zuzarez.Enumeradores.TipoAverbacaoCTe", V43},
    {"Zuzarez.Enumeradores.StatusAverbacaoCTe", V44},
    {"Zuzarez.Enumeradores.TipoDocumentoAverbacao", V45},
    {"Embarcador.Enumeradores.TipoModal", V46},
    {"Embarcador.Enumeradores.TipoServicoMultimodal", V47},
    {"Embarcador.Enumeradores.TipoPropostaMultimodal", V48},
    {"Embarcador.Enumeradores.ModalPropostaMultimodal", V49},
    {"Embarcador.Enumeradores.TipoCobrancaMultimodal", V50},
    {"Zuzarez.Enumeradores.TipoPropostaFeeder", V51},
    {"Embarcador.Enumeradores.DirecaoViagemMultimodal", V52},
    {"Embarcador.Enumeradores.TipoEmbarcacao", V53},
    {"Embarcador.Enumeradores.TipoPropriedadeContainer", V54},
    {"Embarcador.Enumeradores.FretePrepaid", V55},
    {"Embarcador.Enumeradores.PagamentoMaritimo", V56},
    {"Embarcador.Enumeradores.Vazio", V57},
    {"Embarcador.Enumeradores.TipoIMO", V58},
    {"Embarcador.Enumeradores.TipoTrackingDocumentacao", V59},
    {"Embarcador.Enumeradores.SituacaoTrackingDocumentacao", V60},
    {"Embarcador.Enumeradores.TipoVeiculo", V61},
    {"Embarcador.Enumeradores.TipoRodado", V62},
    {"Embarcador.Enumeradores.TipoCarroceria", V63},
    {"Embarcador.Enumeradores.TipoPropriedadeVeiculo", V64},
    {"Zuzarez.Enumeradores.TipoProprietarioVeiculo", V65},
    {"Embarcador.Enumeradores.TipoModeloVeicularCarga", V66},
    {"Embarcador.Enumeradores.ModoCompraValePedagioTarget", V67},
    {"Embarcador.Enumeradores.TipoMotorista", V68},
    {"Embarcador.Enumeradores.Escolaridade", V69},
    {"Embarcador.Enumeradores.EstadoCivil", V70},
    {"Embarcador.Enumeradores.TipoParentesco", V71},
    {"Enumerador.OrgaoEmissorRG", V72},
    {"Zuzarez.Enumeradores.TipoPessoa", V73},
    {"Embarcador.Enumeradores.IndicadorIE", V74},
    {"Embarcador.Enumeradores.RegimeTributario", V75},
    {"Embarcador.Enumeradores.TipoContaBanco", V76},
    {"Embarcador.Enumeradores.TipoFavorecidoCIOT", V77},
    {"Embarcador.Enumeradores.TipoPagamentoCIOT", V78},
    {"Embarcador.Enumeradores.ParametroRateioFormula", V79},
    {"Embarcador.Enumeradores.TipoEmissaoCTeDocumentos", V80},
    {"Embarcador.Enumeradores.TipoComercial", V81},
    {"Embarcador.Enumeradores.TipoFilial", V82},
    {"Embarcador.Enumeradores.TipoArea", V83},
    {"Embarcador.Enumeradores.TipoTipoSubareaCliente", V84},
    {"Embarcador.Enumeradores.TipoInclusaoPedagioBaseCalculoICMS", V85},
    {"Embarcador.Enumeradores.TipoComponenteFrete", V86},
    {"Embarcador.Enumeradores.SituacaoRetornoFreteRota", V87},
    {"Zuzarez.Enumeradores.TipoRateioProdutos", V88},
    {"Embarcador.Enumeradores.TipoCalculoCargaFracionada", V89},
    {"Embarcador.Enumeradores.TipoIntegracao", V90},
};

} // namespace

// Gives the rest of the program its access to this table, whose arrays have internal linkage.
// Types declared elsewhere rely on it: CanhotoAvulso and DadosAverbacao in Documentos.cpp name
// enumerations that are listed here and not in TiposDocumentos().
std::span<const wire::EnumerationDef> EnumeracoesCargas()
{
    // The array converts to a span that takes its length, 91, from the array bound, so a new row
    // is counted without another change. The span does not own the rows; they have static storage
    // duration, so it stays valid until the program ends, and its const element type keeps callers
    // from altering the table.
    return Enumeracoes;
}
