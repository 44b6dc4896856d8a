/*
 * Tells the wire registry which XML namespace stands behind each short key that the type tables
 * put before their type names. Most of the keys come from a fixed table of paths, each joined to
 * one common base. One more path ends in a part read from the settings, and two keys get complete
 * namespaces that don't use the base. All of them go into the one shared registry that the
 * services' registration also fills.
 */
#include "platform/core/IniFile.h"
#include "services/contracts/Contracts.h"
#include "services/wire/Registry.h"

namespace {

// Paths are joined to this with nothing in between, so any separator has to be at the end of the
// base itself.
constexpr const char* ContractBase = PlatformContractNamespaceBase;

// Plain character pointers let the whole table be constexpr; a QString is made from a path only
// when it is registered.
struct NamespacePath {
    // The front part of a type's name: Embarcador.NFe in Embarcador.NFe.TokenNF, for example.
    const char* key;
    // Written out in full because it can't be derived from the key by one rule: MDFe gains
    // Zuzarez.ObjetosDeValor. in front, ObjetosDeValor gains only Zuzarez., and ZUR.WebService
    // stays as it is.
    const char* path;
};

/// Each key stands for the contract base followed by its path.
constexpr NamespacePath Paths[] = {
    {"CTe", "Zuzarez.ObjetosDeValor.CTe"},
    {"Zuzarez.Enumeradores", "Zuzarez.Enumeradores"},
    {"Embarcador.CTe", "Zuzarez.ObjetosDeValor.Embarcador.CTe"},
    {"Embarcador.Carga", "Zuzarez.ObjetosDeValor.Embarcador.Carga"},
    {"Embarcador.Carga.MontagemCarga", "Zuzarez.ObjetosDeValor.Embarcador.Carga.MontagemCarga"},
    {"Embarcador.ConfiguracaoContabil", "Zuzarez.ObjetosDeValor.Embarcador.ConfiguracaoContabil"},
    {"Embarcador.Documentos", "Zuzarez.ObjetosDeValor.Embarcador.Documentos"},
    {"Embarcador.Enumeradores", "Zuzarez.ObjetosDeValor.Embarcador.Enumeradores"},
    {"Embarcador.Escrituracao", "Zuzarez.ObjetosDeValor.Embarcador.Escrituracao"},
    {"Embarcador.Filial", "Zuzarez.ObjetosDeValor.Embarcador.Filial"},
    {"Embarcador.Financeiro", "Zuzarez.ObjetosDeValor.Embarcador.Financeiro"},
    {"Embarcador.Frete", "Zuzarez.ObjetosDeValor.Embarcador.Frete"},
    {"Embarcador.Frota", "Zuzarez.ObjetosDeValor.Embarcador.Frota"},
    {"Embarcador.ICMS", "Zuzarez.ObjetosDeValor.Embarcador.ICMS"},
    {"Embarcador.ISS", "Zuzarez.ObjetosDeValor.Embarcador.ISS"},
    {"Embarcador.Localidade", "Zuzarez.ObjetosDeValor.Embarcador.Localidade"},
    {"Embarcador.Logistica", "Zuzarez.ObjetosDeValor.Embarcador.Logistica"},
    {"Embarcador.NFe", "Zuzarez.ObjetosDeValor.Embarcador.NFe"},
    {"Embarcador.Pedido", "Zuzarez.ObjetosDeValor.Embarcador.Pedido"},
    {"Embarcador.Pessoas", "Zuzarez.ObjetosDeValor.Embarcador.Pessoas"},
    {"Embarcador.Produtos", "Zuzarez.ObjetosDeValor.Embarcador.Produtos"},
    {"Embarcador.Usuarios", "Zuzarez.ObjetosDeValor.Embarcador.Usuarios"},
    {"Enumerador", "Zuzarez.ObjetosDeValor.Enumerador"},
    {"MDFe", "Zuzarez.ObjetosDeValor.MDFe"},
    {"ObjetosDeValor", "Zuzarez.ObjetosDeValor"},
    {"ZUR.WebService", "ZUR.WebService"},
    {"WebService", "Zuzarez.ObjetosDeValor.WebService"},
    {"WebService.CTe", "Zuzarez.ObjetosDeValor.WebService.CTe"},
    {"WebService.Carga", "Zuzarez.ObjetosDeValor.WebService.Carga"},
    {"WebService.Carga.Agrupamento", "Zuzarez.ObjetosDeValor.WebService.Carga.Agrupamento"},
    {"WebService.Carga.Resumo", "Zuzarez.ObjetosDeValor.WebService.Carga.Resumo"},
    {"WebService.CargaCancelamento", "Zuzarez.ObjetosDeValor.WebService.CargaCancelamento"},
    {"WebService.Carregamento.EncaixeRetira", "Zuzarez.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
    {"WebService.GestaoPatio", "Zuzarez.ObjetosDeValor.WebService.GestaoPatio"},
    {"WebService.MDFe", "Zuzarez.ObjetosDeValor.WebService.MDFe"},
    {"WebService.NFe", "Zuzarez.ObjetosDeValor.WebService.NFe"},
    {"WebService.Ocorrencia", "Zuzarez.ObjetosDeValor.WebService.Ocorrencia"},
    {"WebService.Pedido", "Zuzarez.ObjetosDeValor.WebService.Pedido"},
    {"WebService.Rest", "Zuzarez.ObjetosDeValor.WebService.Rest"},
};

} // namespace

// A type table that uses a new namespace key needs that key defined here too. A longer key takes
// nothing from a shorter one: WebService, WebService.Carga and WebService.Carga.Resumo each have a
// full path of their own.
void DefinePlatformNamespaces()
{
    // The same instance that RegisterTipos and the Register functions of the document services
    // fill.
    wire::Registry& registry = wire::Registry::Instance();
    // For the key Embarcador.NFe this registers the base followed by
    // Zuzarez.ObjetosDeValor.Embarcador.NFe.
    for (const auto& [key, path] : Paths)
        registry.DefineNamespace(key, ContractBase + QString(path));
    // This one can't be in the constexpr table, as its last part is known only at run time. The
    // fixed part already ends in a dot, so the setting holds just the name: Cliente gives a path
    // ending in WebService.Rest.Cliente. The setting is read when this function runs, and a later
    // change to it doesn't reach the namespace defined here.
    registry.DefineNamespace("WebService.RestCliente", ContractBase +
                                                           QString("Zuzarez.ObjetosDeValor.WebService.Rest.") +
                                                           Setting("PlataformaFrete", "Cliente", "Cliente"));
    // The standard .NET namespace for arrays of simple values, the kind that elements such as the
    // "list of int" ProtocolosDeCTe hold. It is complete in itself, so the base must not be put
    // before it.
    registry.DefineNamespace("Arrays", "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    // Also complete without the base: the namespace in which WCF schemas put message types such as
    // a streamed body.
    registry.DefineNamespace("Message", "http://schemas.microsoft.com/Message");
}
