// The route service's SOAP web service for monitored trips: a trip with its deliveries, invoices and items goes in by
// `ImportarViagem` and is cancelled by `CancelarViagem`; the other operations and the HTTP GET and POST ports are
// registered with the binding. The service's address, "/sivirafull/Service.asmx" on its host, is also the namespace
// of its messages and the start of its actions.
#pragma once

#include "services/wire/Client.h"

/// The SOAP port, by the operations' names; `Login` and `Senha` open every operation.
class SiviraFullWebServiceSoap : public wire::Interface {
public:
    using Interface::Interface;

    /// The reply's `Retorno`: its `Id` is the trip's number at the service, above 0 when it took the trip.
    std::unique_ptr<wire::Object> ImportarViagem(const QString& Login, const QString& Senha,
                                                 const wire::Arg& Viagem) const;
    std::unique_ptr<wire::Object> CancelarViagem(const QString& Login, const QString& Senha, int IdViagem,
                                                 const QString& Identificador, const QString& Cnpj,
                                                 const QString& Anomalia) const;
};

/// Registers the three ports and the contracts that they carry, in the namespace of the setting [Ravex] Servico (the
/// service's address). A second run does nothing.
void RegisterSiviraFullWebService();

/// The service's address: the registered namespace.
QString EnderecoPadraoSivira();

/// The SOAP port over the given client, or over a new one. In WSDL mode the address is that of the service
/// description, read for its SOAP 1.2 port; an empty address is the default one.
SiviraFullWebServiceSoap GetSiviraFullWebServiceSoap(bool useWsdl = false, const QString& address = {},
                                                     std::shared_ptr<wire::Client> client = {});

/// The namespace key of the service's contracts ("Sivira.Viagem").
inline constexpr const char* Sivira = "Sivira";
