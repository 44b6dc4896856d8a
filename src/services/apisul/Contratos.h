// The types of the monitoring-request service, by their namespace paths.
#pragma once

#include "services/wire/Descriptors.h"

/// The namespace paths of the service's contracts; each key stands for the data-contract base and its path.
inline constexpr const char* NamespacesApisul[] = {
    "ApisulLog.Integracao.Modelo",
    "ApisulLog.Integracao.Modelo.Chamada",
    "ApisulLog.Integracao.Modelo.Retorno",
    "ApisulLog.Modelo.Retorno",
    "ApisulLog.Modelo.Filtro.SMPPlanoViagem",
    "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP",
    "ApisulLog.Negocio.Integracao.Modelo.Retorno",
};

const wire::TypeTable& ContratosApisul();
