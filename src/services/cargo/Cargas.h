// The freight platform's cargo service: its registration, run once from the library's set-up, and the factory that
// binds its interface to a client.
#pragma once

#include "services/cargo/ICargas.h"

/// Registers the interface, its operations and the types that it carries. A second run does nothing.
void RegisterICargas();

/// The platform's test endpoint: https, the host of the setting [PlataformaFrete] Host, and the service's path.
QString EnderecoPadraoCargas();
/// The same for another service of the platform, given its file ("NFe.svc").
QString EnderecoPadrao(const QString& servico);

/// Sets the client of a platform service's interface: in WSDL mode the description at the address, with the
/// registered service and port, else the endpoint; an empty address is the default one of `servico`.
void BindPlatformService(const wire::Interface& service, const QString& servico, bool useWsdl, const QString& address);

/// The interface over the given client, or over a new one. In WSDL mode the address is that of the service
/// description, else the endpoint; an empty address is the default one. A client that is given is set to the
/// service's registered options whatever it held, and keeps its hooks and headers.
ICargas GetICargas(bool useWsdl, const QString& address = {}, std::shared_ptr<wire::Client> client = {});
