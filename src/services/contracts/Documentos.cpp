// Transcribed from the services' tables by a script; change the tables, not this file.
#include "services/contracts/Contracts.h"

namespace {

using enum wire::Occurs;

// Each V array holds the values one enumeration may take on the wire, as text. A reply with a
// value that is not listed is refused as invalid, so a name the service gains must be added before
// such replies can be read. The element that uses this list, TipoCompra of MDFe.ValePedagio, is
// also nillable: a nil element and the listed name Nenhum are two different answers.
constexpr const char* V0[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
// Used by Status of NotaFiscalChave. SituacaoNFeSefaz in Enumeracoes.cpp has similar values with
// feminine endings, Autorizada and Cancelada, plus Denegada. The texts differ, so a value of one
// enumeration does not match in the other.
constexpr const char* V1[] = {"Autorizado", "Cancelado"};
// Shared by two contracts, NotaFiscalChave (C2) and TokenNF (C3), so a name added or removed here
// changes what both accept.
constexpr const char* V2[] = {"Faturamento", "RemessaPallet"};
// Nearly the same list as V7: both have six names and only the third differs. The two are not
// interchangeable although the elements that use them are both called SeguradoraAverbacao:
// DadosAverbacao takes this list, ApoliceSeguro takes V7.
constexpr const char* V3[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
constexpr const char* V4[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
// Says what kind of value a CampoCCe holds. ValorAlterado is declared as string for all five
// kinds, so a Decimal or a Data also arrives as text and TipoCampo is what tells them apart; the
// sizes travel beside it in QuantidadeCaracteres, QuantidadeInteiros and QuantidadeDecimais.
constexpr const char* V5[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
// There is no neutral name in this list: the first one, Transportador, is a real choice.
// Responsavel in ApoliceSeguro is optional, so an absent element has to stay distinct from index
// 0, or a policy without the element would seem to name the carrier.
constexpr const char* V6[] = {"Transportador", "Embarcador"};
// The counterpart of V3, taken by ApoliceSeguro. A DadosAverbacao can carry both lists in one
// message: its own SeguradoraAverbacao uses V3, while the policy nested in its
// ApoliceSeguroAverbacao uses this one.
constexpr const char* V7[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
// Used by SituacaoFechamento of DadosAverbacao. Todas is a member like the others, so a record
// that carries it is accepted, and code that handles the three concrete states needs a branch for
// it too.
constexpr const char* V8[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
// Reported for each document in SituacaoCTe, beside its key and protocol. Replies carry these
// entries as a list, and NaoLocalizado gives an entry a way to say that its document was not
// found, which is a different answer from Rejeitado.
constexpr const char* V9[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
// Nine states shared by CTeFatura (C13) and Faturas (C15), and nillable in both, so an invoice can
// come with no state at all. EmFechamento and EmCancelamento are separate from Fechado and
// Cancelado: a test for the finished state does not cover the one in progress. EmAntamento is
// matched as it is spelled here.
constexpr const char* V10[] = {"EmAntamento",       "Fechado",        "Cancelado",         "Liquidado",
                               "EmFechamento",      "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao",
                               "AprovacaoRejeitada"};
constexpr const char* V11[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
constexpr const char* V12[] = {"Nenhum", "PDF", "XML", "Todos"};

// Ties each list to its qualified type name, the text by which the element tables below refer to
// it: "Embarcador.Enumeradores.StatusNfe" in C2 leads to V1. A renamed type must change in both
// places, since the compiler does not compare the strings. Not every enumeration used below has
// its row here: SituacaoCanhoto in C0 and Forma, Status and Tipo in C6 name types listed in
// Enumeracoes.cpp. The V names and Enumeracoes exist in both files and stay apart through the
// unnamed namespaces, so the two sources cannot be merged into one translation unit.
const wire::EnumerationDef Enumeracoes[] = {
    {"Zuzarez.Enumeradores.TipoCompraValePedagio", V0},
    {"Embarcador.Enumeradores.StatusNfe", V1},
    {"Embarcador.Enumeradores.TipoNotaFiscalIntegrada", V2},
    {"Zuzarez.Enumeradores.IntegradoraAverbacao", V3},
    {"Zuzarez.Enumeradores.StatusCCe", V4},
    {"Zuzarez.Enumeradores.TipoCampoCCe", V5},
    {"Embarcador.Enumeradores.ResponsavelSeguro", V6},
    {"Embarcador.Enumeradores.SeguradoraAverbacao", V7},
    {"Embarcador.Enumeradores.SituacaoAverbacaoFechamento", V8},
    {"Embarcador.Enumeradores.SituacaoDocumento", V9},
    {"Embarcador.Enumeradores.SituacaoFatura", V10},
    {"Embarcador.Enumeradores.StatusTitulo", V11},
    {"Embarcador.Enumeradores.TipoDocumentoRetorno", V12},
};

// Embarcador.NFe.CanhotoAvulso
constexpr wire::ElementDef C0[] = {
    {"DataEmissao", "string", Optional | Nillable},
    {"Destinatario", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Numero", "int", Optional},
    {"PDF", "string", Optional | Nillable},
    {"SituacaoCanhoto", "Embarcador.Enumeradores.SituacaoCanhoto", Optional},
};
// Embarcador.NFe.CanhotoNotaFiscal
constexpr wire::ElementDef C1[] = {
    {"Arquivo", "string", Optional | Nillable},
    {"Extensao", "string", Optional | Nillable},
};
// Embarcador.NFe.NotaFiscalChave
constexpr wire::ElementDef C2[] = {
    {"ChaveNFe", "string", Optional | Nillable},
    {"NumeroFatura", "string", Optional | Nillable},
    {"Status", "Embarcador.Enumeradores.StatusNfe", Optional},
    {"TipoNotaFiscalIntegrada", "Embarcador.Enumeradores.TipoNotaFiscalIntegrada", Optional},
};
// Embarcador.NFe.TokenNF
constexpr wire::ElementDef C3[] = {
    {"AverbacaoNF", "Embarcador.Carga.Averbacao", Optional | Nillable},
    {"TipoNotaFiscalIntegrada", "Embarcador.Enumeradores.TipoNotaFiscalIntegrada", Optional},
    {"Token", "string", Optional | Nillable},
};
// MDFe.ValePedagio
constexpr wire::ElementDef C4[] = {
    {"CNPJFornecedor", "string", Optional | Nillable},
    {"CNPJResponsavel", "string", Optional | Nillable},
    {"CodigoAgendamentoPorto", "string", Optional | Nillable},
    {"NumeroComprovante", "string", Optional | Nillable},
    {"QuantidadeEixos", "int", Optional},
    {"TipoCompra", "Zuzarez.Enumeradores.TipoCompraValePedagio", Optional | Nillable},
    {"ValorValePedagio", "decimal", Optional},
};
// WebService.NFe.DadosNotaFiscal
constexpr wire::ElementDef C5[] = {
    {"Chave", "string", Optional | Nillable},
    {"CodigoIntegracaoDestinatario", "string", Optional | Nillable},
    {"CodigoIntegracaoEmitente", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroCarga", "string", Optional | Nillable},
    {"Serie", "string", Optional | Nillable},
};
// Embarcador.CTe.DadosAverbacao
constexpr wire::ElementDef C6[] = {
    {"Adicional", "decimal", Optional},
    {"ApoliceSeguroAverbacao", "Embarcador.CTe.ApoliceSeguro", Optional | Nillable},
    {"Averbacao", "string", Optional | Nillable},
    {"CTe", "Embarcador.CTe.CTe", Optional | Nillable},
    {"ChaveCTe", "string", Optional | Nillable},
    {"ChaveNFe", "string", Optional | Nillable},
    {"CodigoIntegracao", "int", Optional},
    {"CodigoRetorno", "string", Optional | Nillable},
    {"DataRetorno", "dateTime", Optional | Nillable},
    {"Desconto", "decimal", Optional},
    {"Forma", "Zuzarez.Enumeradores.FormaAverbacaoCTE", Optional},
    {"IOF", "decimal", Optional},
    {"MensagemRetorno", "string", Optional | Nillable},
    {"NumeroCarga", "string", Optional | Nillable},
    {"NumeroOS", "string", Optional | Nillable},
    {"NummeroBooking", "string", Optional | Nillable},
    {"Percentual", "decimal", Optional | Nillable},
    {"Protocolo", "string", Optional | Nillable},
    {"SeguradoraAverbacao", "Zuzarez.Enumeradores.IntegradoraAverbacao", Optional},
    {"SituacaoFechamento", "Embarcador.Enumeradores.SituacaoAverbacaoFechamento", Optional},
    {"Status", "Zuzarez.Enumeradores.StatusAverbacaoCTe", Optional},
    {"Tipo", "Zuzarez.Enumeradores.TipoAverbacaoCTe", Optional},
    {"tentativasIntegracao", "int", Optional},
};
// Embarcador.CTe.ApoliceSeguro
constexpr wire::ElementDef C7[] = {
    {"DataUltimoAlerta", "dateTime", Optional | Nillable},
    {"Empresa", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"FimVigencia", "dateTime", Optional},
    {"GrupoPessoa", "Embarcador.Pessoas.GrupoPessoa", Optional | Nillable},
    {"InicioVigencia", "dateTime", Optional},
    {"NumeroApolice", "string", Optional | Nillable},
    {"NumeroAverbacao", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
    {"Pessoa", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Responsavel", "Embarcador.Enumeradores.ResponsavelSeguro", Optional},
    {"Seguradora", "Embarcador.CTe.Seguradora", Optional | Nillable},
    {"SeguradoraAverbacao", "Embarcador.Enumeradores.SeguradoraAverbacao", Optional},
    {"ValorLimiteApolice", "decimal", Optional},
};
// Embarcador.CTe.Seguradora
constexpr wire::ElementDef C8[] = {
    {"ClienteSeguradora", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Nome", "string", Optional | Nillable},
    {"Observacao", "string", Optional | Nillable},
};
// WebService.CTe.CTeAverbacao
constexpr wire::ElementDef C9[] = {
    {"Chave", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroControle", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"XMLAverbacaoDefinitiva", "string", Optional | Nillable},
    {"XMLAverbacaoProvisoria", "string", Optional | Nillable},
};
// WebService.CTe.CCe
constexpr wire::ElementDef C10[] = {
    {"CampoCCe", "list of WebService.CTe.CampoCCe", Optional | Nillable},
    {"ChaveCTe", "string", Optional | Nillable},
    {"CodigoErroSefaz", "int", Optional},
    {"CodigoIntegrador", "int", Optional},
    {"DataEmissao", "dateTime", Optional | Nillable},
    {"DataRetornoSefaz", "dateTime", Optional | Nillable},
    {"Log", "string", Optional | Nillable},
    {"MensagemRetornoSefaz", "string", Optional | Nillable},
    {"NumeroSequencialEvento", "int", Optional},
    {"Protocolo", "string", Optional | Nillable},
    {"Status", "Zuzarez.Enumeradores.StatusCCe", Optional},
};
// WebService.CTe.CamposCCe
constexpr wire::ElementDef C11[] = {
    {"CampoCCe", "list of WebService.CTe.CampoCCe", Optional | Nillable},
};
// WebService.CTe.CampoCCe
constexpr wire::ElementDef C12[] = {
    {"Descricao", "string", Optional | Nillable},
    {"GrupoCampo", "string", Optional | Nillable},
    {"IndicadorRepeticao", "boolean", Optional},
    {"NomeCampo", "string", Optional | Nillable},
    {"NumeroItemAlterado", "int", Optional},
    {"QuantidadeCaracteres", "int", Optional},
    {"QuantidadeDecimais", "int", Optional},
    {"QuantidadeInteiros", "int", Optional},
    {"TipoCampo", "Zuzarez.Enumeradores.TipoCampoCCe", Optional},
    {"ValorAlterado", "string", Optional | Nillable},
};
// WebService.CTe.CTeFatura
constexpr wire::ElementDef C13[] = {
    {"Banco", "string", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"DataEmissao", "string", Optional | Nillable},
    {"DataEmissaoFatura", "dateTime", Optional | Nillable},
    {"DataEmissaoFaturaFormatado", "string", Optional | Nillable},
    {"DataEmissaoFormatado", "string", Optional | Nillable},
    {"DataVencimento", "string", Optional | Nillable},
    {"DataVencimentoFormatado", "string", Optional | Nillable},
    {"Desconto", "decimal", Optional},
    {"Empresa", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Favorecido", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroBoleto", "string", Optional | Nillable},
    {"NumeroControle", "string", Optional | Nillable},
    {"NumeroFaturaAgrupado", "int", Optional},
    {"NumeroFaturaIndividual", "int", Optional},
    {"PDFBoleto", "string", Optional | Nillable},
    {"PDFCTe", "string", Optional | Nillable},
    {"PDFFatura", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"SituacaoFatura", "Embarcador.Enumeradores.SituacaoFatura", Optional | Nillable},
    {"ValorAgrupado", "decimal", Optional},
    {"ValorIndividual", "decimal", Optional},
    {"ValorTotal", "decimal", Optional},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// WebService.CTe.FaturasCTe
constexpr wire::ElementDef C14[] = {
    {"Banco", "string", Optional | Nillable},
    {"Chave", "string", Optional | Nillable},
    {"DataEmissao", "string", Optional | Nillable},
    {"DataEmissaoFormatado", "string", Optional | Nillable},
    {"DataVencimento", "string", Optional | Nillable},
    {"DataVencimentoFormatado", "string", Optional | Nillable},
    {"Desconto", "decimal", Optional},
    {"Empresa", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"Faturas", "list of WebService.CTe.Faturas", Optional | Nillable},
    {"Favorecido", "Embarcador.Pessoas.Pessoa", Optional | Nillable},
    {"Numero", "int", Optional},
    {"NumeroBoleto", "string", Optional | Nillable},
    {"NumeroControle", "string", Optional | Nillable},
    {"NumeroFaturaIndividual", "int", Optional},
    {"PDFBoleto", "string", Optional | Nillable},
    {"PDFCTe", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"ValorIndividual", "decimal", Optional},
    {"ValorTotal", "decimal", Optional},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};
// WebService.CTe.Faturas
constexpr wire::ElementDef C15[] = {
    {"DataEmissaoFatura", "dateTime", Optional | Nillable},
    {"DataEmissaoFaturaFormatado", "string", Optional | Nillable},
    {"NumeroFaturaAgrupado", "int", Optional},
    {"PDFFatura", "string", Optional | Nillable},
    {"SituacaoFatura", "Embarcador.Enumeradores.SituacaoFatura", Optional | Nillable},
    {"ValorAgrupado", "decimal", Optional},
};
// WebService.CTe.Titulo
constexpr wire::ElementDef C16[] = {
    {"CTe", "WebService.CTe.CTe", Optional | Nillable},
    {"DataPagamento", "string", Optional | Nillable},
    {"DataVencimento", "string", Optional | Nillable},
    {"StatusPagamento", "Embarcador.Enumeradores.StatusTitulo", Optional},
    {"ValorTitulo", "decimal", Optional},
};
// Embarcador.Escrituracao.RetornoIntegracaoPagamento
constexpr wire::ElementDef C17[] = {
    {"MensagemRetorno", "string", Optional | Nillable},
    {"ProcessadoSucesso", "boolean", Optional},
    {"ProtolocoIntegracao", "int", Optional},
};
// WebService.CTe.SituacaoCTe
constexpr wire::ElementDef C18[] = {
    {"ChaveCTe", "string", Optional | Nillable},
    {"ProtocoloCTe", "int", Optional},
    {"SituacaoDocumento", "Embarcador.Enumeradores.SituacaoDocumento", Optional},
};
// WebService.CTe.CTeComplementar
constexpr wire::ElementDef C19[] = {
    {"CTe", "WebService.CTe.CTe", Optional | Nillable},
    {"Ocorrencia", "WebService.Ocorrencia.Ocorrencia", Optional | Nillable},
    {"ProtocoloCTeComplementado", "int", Optional},
};
// WebService.Ocorrencia.Ocorrencia
constexpr wire::ElementDef C20[] = {
    {"CPFResponsavel", "string", Optional | Nillable},
    {"CodigoIntegracao", "string", Optional | Nillable},
    {"Descricao", "string", Optional | Nillable},
    {"NomeResponsavel", "string", Optional | Nillable},
    {"NumeroCargaEmbarcador", "string", Optional | Nillable},
    {"NumeroOcorrencia", "int", Optional},
    {"Pedidos", "list of WebService.Ocorrencia.Pedido", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"ProtocoloCarga", "int", Optional},
};
// WebService.Ocorrencia.Pedido
constexpr wire::ElementDef C21[] = {
    {"NumeroEmbarcador", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
};
// WebService.CTe.DadosCTes
constexpr wire::ElementDef C22[] = {
    {"ListaCte", "list of Embarcador.CTe.CTe", Optional | Nillable},
    {"ProtocoloDaCarga", "int", Optional},
};
// WebService.CTe.DadosDoMercante
constexpr wire::ElementDef C23[] = {
    {"ChaveCte", "string", Optional | Nillable},
    {"NumeroCe", "string", Optional | Nillable},
    {"NumeroManifesto", "string", Optional | Nillable},
    {"NumeroManifestoTransbordo", "string", Optional | Nillable},
};
// WebService.CTe.RequestAnulacaoGerencial
constexpr wire::ElementDef C24[] = {
    {"ChaveCte", "string", Optional | Nillable},
    {"Motivo", "string", Optional | Nillable},
    {"ProtocoloCarga", "int", Optional},
};
// Embarcador.CTe.TokenCte
constexpr wire::ElementDef C25[] = {
    {"Token", "string", Optional | Nillable},
};

// Within each C array the elements stand in byte order of their names, capitals before small
// letters: in C6 CTe precedes ChaveCTe and tentativasIntegracao comes last. Keep a new element in
// that order. Optional lets an element be absent, Nillable lets it be present but nil. Strings,
// nested contracts and lists have both flags; numbers, booleans and enumerations mostly have
// Optional alone, with exceptions such as Percentual, TipoCompra and SituacaoFatura. Types are
// named by text, with "list of " before the item type, and some, such as
// Embarcador.Pessoas.Pessoa, have no row here.
const wire::ContractDef Contratos[] = {
    {"Embarcador.NFe.CanhotoAvulso", C0},
    {"Embarcador.NFe.CanhotoNotaFiscal", C1},
    {"Embarcador.NFe.NotaFiscalChave", C2},
    {"Embarcador.NFe.TokenNF", C3},
    {"MDFe.ValePedagio", C4},
    {"WebService.NFe.DadosNotaFiscal", C5},
    {"Embarcador.CTe.DadosAverbacao", C6},
    {"Embarcador.CTe.ApoliceSeguro", C7},
    {"Embarcador.CTe.Seguradora", C8},
    {"WebService.CTe.CTeAverbacao", C9},
    {"WebService.CTe.CCe", C10},
    {"WebService.CTe.CamposCCe", C11},
    {"WebService.CTe.CampoCCe", C12},
    {"WebService.CTe.CTeFatura", C13},
    {"WebService.CTe.FaturasCTe", C14},
    {"WebService.CTe.Faturas", C15},
    {"WebService.CTe.Titulo", C16},
    {"Embarcador.Escrituracao.RetornoIntegracaoPagamento", C17},
    {"WebService.CTe.SituacaoCTe", C18},
    {"WebService.CTe.CTeComplementar", C19},
    {"WebService.Ocorrencia.Ocorrencia", C20},
    {"WebService.Ocorrencia.Pedido", C21},
    {"WebService.CTe.DadosCTes", C22},
    {"WebService.CTe.DadosDoMercante", C23},
    {"WebService.CTe.RequestAnulacaoGerencial", C24},
    {"Embarcador.CTe.TokenCte", C25},
};

// The byte sequence of the file uploads, in the message namespace: one element whose text is the bytes in base64.
const wire::SimpleTypeDef StreamBody[] = {{"Message.StreamBody", "base64Binary"}};

// A Page wraps items of the named type, and an Envelope wraps one payload: a page, a contract or a
// list. Paged replies take two rows, and the page's name is repeated as the envelope's payload, so
// both must change together. The odd endings are part of the names: RetornoOfCTepIzbOyUQ carries
// WebService.CTe.CTe, RetornoOfCTe_S2VakUsz carries Embarcador.CTe.CTe. CTeFatura and FaturasCTe
// also differ: the first has 25 elements, the second moves six invoice elements into the list
// Faturas, leaving 25 - 6 + 1 = 20.
const wire::WrapperDef Retornos[] = {
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfNotaFiscal6G1AQy_Sx", "Embarcador.NFe.NotaFiscal"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
     "ZUR.WebService.PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCanhoto6G1AQy_Sx", "Embarcador.NFe.Canhoto"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU",
     "ZUR.WebService.PaginacaoOfCanhoto6G1AQy_Sx"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCanhotoAvulso6G1AQy_Sx", "Embarcador.NFe.CanhotoAvulso"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU",
     "ZUR.WebService.PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfDadosNotaFiscalgj5B5PAD", "WebService.NFe.DadosNotaFiscal"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU",
     "ZUR.WebService.PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCanhotoNotaFiscal6G1AQy_Sx",
     "Embarcador.NFe.CanhotoNotaFiscal"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCTepIzbOyUQ", "WebService.CTe.CTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU",
     "ZUR.WebService.PaginacaoOfCTepIzbOyUQ"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCTeAverbacaopIzbOyUQ", "WebService.CTe.CTeAverbacao"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
     "ZUR.WebService.PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCTeComplementarpIzbOyUQ", "WebService.CTe.CTeComplementar"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU",
     "ZUR.WebService.PaginacaoOfCTeComplementarpIzbOyUQ"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfCTeFaturapIzbOyUQ", "WebService.CTe.CTeFatura"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU",
     "ZUR.WebService.PaginacaoOfCTeFaturapIzbOyUQ"},
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfTitulopIzbOyUQ", "WebService.CTe.Titulo"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU",
     "ZUR.WebService.PaginacaoOfTitulopIzbOyUQ"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCTepIzbOyUQ", "WebService.CTe.CTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfCTe_S2VakUsz", "Embarcador.CTe.CTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfDocumentosCTepIzbOyUQ", "WebService.CTe.DocumentosCTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfFaturasCTepIzbOyUQ", "WebService.CTe.FaturasCTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfSituacaoCTepIzbOyUQ",
     "list of WebService.CTe.SituacaoCTe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfArrayOfDadosAverbacao_S2VakUsz",
     "list of Embarcador.CTe.DadosAverbacao"},
};

} // namespace

// The one name of this file with external linkage; the arrays are reached through it. The result
// describes enumerations, contracts, reply wrappers and the upload body, but does not stand alone:
// its rows refer by name to types that are not among them, such as the enumerations that
// EnumeracoesCargas() returns, so a lookup needs those tables as well.
wire::TypeTable TiposDocumentos()
{
    // The order follows the members of wire::TypeTable, not the order of declaration above:
    // StreamBody is declared before Retornos but passed after it. The four arrays have static
    // storage duration and are const, so a view of them stays valid until the program ends and
    // each call describes the same rows.
    return {Enumeracoes, Contratos, Retornos, StreamBody};
}
