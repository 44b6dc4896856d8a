// The MDF-e service's own types, as its tables give them: the MDF-e record of the queries, its page and the
// envelopes of the query replies. The carrier, the situation and the document type are types that the cargo and
// CT-e services carry too.
#include "services/contracts/Contracts.h"

namespace {

using enum wire::Occurs;

constexpr wire::ElementDef MDFe[] = {
    {"Chave", "string", Optional | Nillable},
    {"ChavesDeCTe", "list of string", Optional | Nillable},
    {"DataAutorizacao", "dateTime", Optional},
    {"DataEmissao", "string", Optional | Nillable},
    {"Numero", "int", Optional},
    {"PDF", "string", Optional | Nillable},
    {"Protocolo", "int", Optional},
    {"ProtocoloAutorizacao", "string", Optional | Nillable},
    {"ProtocolosDeCTe", "list of int", Optional | Nillable},
    {"Serie", "int", Optional},
    {"StatusMDFe", "Zuzarez.Enumeradores.StatusMDFe", Optional},
    {"TransportadoraEmitente", "Embarcador.Pessoas.Empresa", Optional | Nillable},
    {"UFDestino", "string", Optional | Nillable},
    {"UFOrigem", "string", Optional | Nillable},
    {"XML", "string", Optional | Nillable},
    {"XMLAutorizacao", "string", Optional | Nillable},
};

const wire::ContractDef Contratos[] = {
    {"WebService.MDFe.MDFe", MDFe},
};

const wire::WrapperDef Retornos[] = {
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfMDFeUBGeyIFJ", "WebService.MDFe.MDFe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
     "ZUR.WebService.PaginacaoOfMDFeUBGeyIFJ"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfMDFeUBGeyIFJ", "WebService.MDFe.MDFe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfStatusMDFeCgwIm_SdB", "Zuzarez.Enumeradores.StatusMDFe"},
};

} // namespace

wire::TypeTable TiposManifestos()
{
    return {{}, Contratos, Retornos};
}
