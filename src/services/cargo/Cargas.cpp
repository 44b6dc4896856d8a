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
    DefinePlatformNamespaces();
    wire::Registry& registry = wire::Registry::Instance();
    registry.Register({EnumeracoesCargas(), ContratosCargas(), RetornosCargas()});
    registry.Register(ServicoCargas);
}

QString EnderecoPadraoCargas()
{
    const QString host = Setting("PlataformaFrete", "Host");
    if (host.isEmpty())
        Raise("O endereço da plataforma de frete não foi configurado.");
    return "https://" + host + "/ZUR.WebService/Cargas.svc";
}

ICargas GetICargas(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    const QString chosen = !address.isEmpty() ? address
                           : useWsdl          ? EnderecoPadraoCargas() + "?wsdl"
                                              : EnderecoPadraoCargas();
    // A client made here is freed with the last interface that holds it, or at once when none can be made.
    ICargas cargas("ICargas", client ? client : std::make_shared<wire::Client>());
    wire::Client& proxy = cargas.Proxy();
    if (useWsdl) {
        proxy.WsdlLocation = chosen;
        proxy.Service = ServicoCargas.serviceName;
        proxy.Port = ServicoCargas.portName;
    } else {
        proxy.WsdlLocation.clear();
        proxy.Url = chosen;
    }
    return cargas;
}
