// The contracts, lists and enumerations of the freight platform's services, and the namespaces that they lie in.
#pragma once

#include "services/wire/Descriptors.h"

/// The platform's namespace keys, and the URIs of its service, contracts, arrays and messages. The host of the
/// platform's customer path is a setting ([PlataformaFrete] Cliente).
void DefinePlatformNamespaces();
/// The namespace of the service elements, the operations and their parameters.
inline constexpr const char* PlatformServiceNamespace = "http://tempuri.org/";
/// What the contracts' namespaces begin with, before their path ("Zuzarez.ObjetosDeValor.Embarcador.Pedido").
inline constexpr const char* PlatformContractNamespaceBase = "http://schemas.datacontract.org/2004/07/";

/// The types that the cargo service carries. Other services of the platform share many of them.
std::span<const wire::EnumerationDef> EnumeracoesCargas();
std::span<const wire::ContractDef> ContratosCargas();
std::span<const wire::WrapperDef> RetornosCargas();

/// The types that only the NF-e and CT-e services carry; the others are the cargo service's.
wire::TypeTable TiposDocumentos();
/// The MDF-e service's own types.
wire::TypeTable TiposManifestos();
