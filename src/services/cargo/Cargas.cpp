/*
 * Registers the freight platform's cargo service and builds the addresses and interfaces through
 * which it is called. Registration must come before GetICargas, which does not do it itself. The
 * address and binding helpers take the service's file name, so other services of the platform can
 * use them as well.
 */
#include "services/cargo/Cargas.h"

#include "platform/core/IniFile.h"
#include "services/contracts/Contracts.h"

namespace {

const wire::ServiceDef ServicoCargas{
    .interfaceName = "ICargas",
    .serviceName = "Cargas",
    .portName = "BasicHttpBinding_ICargas",
    .targetNamespace = PlatformServiceNamespace,
    .soapAction = "http://tempuri.org/ICargas/%operationName%",
    .operations = OperacoesCargas,
};

} // namespace

void RegisterICargas()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    // Namespaces come first, then the types, and last the service whose operations carry those
    // types.
    DefinePlatformNamespaces();
    wire::Registry& registry = wire::Registry::Instance();
    registry.Register({EnumeracoesCargas(), ContratosCargas(), RetornosCargas()});
    registry.Register(ServicoCargas);
}

QString EnderecoPadrao(const QString& servico)
{
    const QString host = Setting("PlataformaFrete", "Host");
    if (host.isEmpty())
        Raise("O endereço da plataforma de frete não foi configurado.");
    return "https://" + host + "/ZUR.WebService/" + servico;
}

QString EnderecoPadraoCargas()
{
    return EnderecoPadrao("Cargas.svc");
}

void BindPlatformService(const wire::Interface& service, const QString& servico, bool useWsdl, const QString& address)
{
    // A given address wins and is used unchanged, even in WSDL mode; "?wsdl" is added to the
    // default address alone. The host setting is not read when an address is given.
    const QString chosen = !address.isEmpty() ? address
                           : useWsdl          ? EnderecoPadrao(servico) + "?wsdl"
                                              : EnderecoPadrao(servico);
    service.Bind(useWsdl, chosen);
}

ICargas GetICargas(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    // A client made here is freed with the last interface that holds it, or at once when none can be made.
    ICargas cargas("ICargas", client ? client : std::make_shared<wire::Client>());
    BindPlatformService(cargas, "Cargas.svc", useWsdl, address);
    return cargas;
}
