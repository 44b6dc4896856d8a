// The MDF-e service's own types, as its tables give them: the MDF-e record of the queries, its page, the documents
// sent for issuing and the envelopes of the replies. Vehicles, drivers, ports, places, toll vouchers, the carrier,
// the situation and the document type are types that the cargo, NF-e and CT-e services carry too.
#include "services/contracts/Contracts.h"

namespace {

using enum wire::Occurs;

constexpr const char* TipoModalMDFe[] = {"Todos", "Rodoviario", "Aquaviario"};

// The key is the text that an element gives as its type, so it must stay letter for letter the
// same as in the TipoModalMDFe row of MDFeAquaviario.
const wire::EnumerationDef Enumeracoes[] = {
    {"Embarcador.Enumeradores.TipoModalMDFe", TipoModalMDFe},
};

// Every element may be left out. Texts, lists and the carrier may also come as nil, while the
// numbers, the dateTime and the status may not. DataAutorizacao is a dateTime but DataEmissao is a
// string, so the two can't be read the same way. The rows stand in ordinal order of their names,
// the default member order of .NET data contracts, and a new row belongs in its place in that
// order.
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

// The element starts with a small letter, unlike those of the other tables, and XML names are
// case-sensitive, so it must not be brought into line with them.
constexpr wire::ElementDef ProtocoloMDFeManual[] = {
    {"protocoloMDFeManual", "int", Optional},
};

// Loads are named by their protocol numbers alone, while drivers, the vehicle, CIOT and toll
// vouchers travel as whole objects. In a type, "list of" comes before the key of the item's type.
constexpr wire::ElementDef MDFeManual[] = {
    {"ListaCIOT", "list of MDFe.CIOT", Optional | Nillable},
    {"ListaValePedagio", "list of MDFe.ValePedagio", Optional | Nillable},
    {"Motoristas", "list of Embarcador.Carga.Motorista", Optional | Nillable},
    {"ProtocolosDasCargas", "list of int", Optional | Nillable},
    {"Veiculo", "Embarcador.Frota.Veiculo", Optional | Nillable},
};

// The MDFe element nests a whole record of the first table. TransportadoraEmitente is an
// ObjetosDeValor.Empresa here but an Embarcador.Pessoas.Empresa in that record: the same element
// name with two types, which can't be swapped.
constexpr wire::ElementDef MDFeAquaviario[] = {
    {"Destino", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"MDFe", "WebService.MDFe.MDFe", Optional | Nillable},
    {"Origem", "ObjetosDeValor.Localidade", Optional | Nillable},
    {"PortoDesembarque", "Embarcador.Carga.Porto", Optional | Nillable},
    {"PortoEmbarque", "Embarcador.Carga.Porto", Optional | Nillable},
    {"TerminaisDestino", "list of Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TerminaisOrigem", "list of Embarcador.Carga.TerminalPorto", Optional | Nillable},
    {"TipoModalMDFe", "Embarcador.Enumeradores.TipoModalMDFe", Optional},
    {"TransportadoraEmitente", "ObjetosDeValor.Empresa", Optional | Nillable},
    {"UsarDadosCTe", "boolean", Optional},
    {"UsarSeguroCTe", "boolean", Optional},
    {"Viagem", "Embarcador.Carga.Viagem", Optional | Nillable},
};

// Both are texts, the number too. As a text, a CNPJ or CPF keeps its leading zeros.
constexpr wire::ElementDef CIOT[] = {
    {"CNPJCPFResponsavel", "string", Optional | Nillable},
    {"Numero", "string", Optional | Nillable},
};

// In each key, the part before the last dot is a namespace key of Namespaces.cpp and the rest is
// the type's name. WebService.MDFe.MDFe is thus MDFe under WebService.MDFe, while MDFe.CIOT lies
// under the separate key MDFe.
const wire::ContractDef Contratos[] = {
    {"WebService.MDFe.MDFe", MDFe},
    {"WebService.MDFe.ProtocoloMDFeManual", ProtocoloMDFeManual},
    {"WebService.MDFe.MDFeManual", MDFeManual},
    {"WebService.MDFe.MDFeAquaviario", MDFeAquaviario},
    {"MDFe.CIOT", CIOT},
};

// Each row gives the kind, the wrapper's own name and the key of what it wraps. The first two rows
// chain: the envelope wraps the page, and the page wraps MDFe records, so a paged reply is
// unwrapped twice before its items are reached. The odd endings are part of the names and must be
// kept as they are.
const wire::WrapperDef Retornos[] = {
    {wire::WrapperDef::Page, "ZUR.WebService.PaginacaoOfMDFeUBGeyIFJ", "WebService.MDFe.MDFe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
     "ZUR.WebService.PaginacaoOfMDFeUBGeyIFJ"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfMDFeUBGeyIFJ", "WebService.MDFe.MDFe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfStatusMDFeCgwIm_SdB", "Zuzarez.Enumeradores.StatusMDFe"},
    {wire::WrapperDef::Envelope, "ZUR.WebService.RetornoOfProtocoloMDFeManualUBGeyIFJ",
     "WebService.MDFe.ProtocoloMDFeManual"},
};

} // namespace

// RegisterTipos in Documentos.cpp hands this to the registry after the cargo and document types,
// since rows here name types that these tables don't define, such as Embarcador.Frota.Veiculo.
wire::TypeTable TiposManifestos()
{
    // The three arrays have static storage, so they outlive this call even if the returned table
    // merely refers to them.
    return {Enumeracoes, Contratos, Retornos};
}
