/*
 * Describes the NF-e, CT-e and MDF-e services to the wire registry and builds the interfaces that
 * call them. Each Register function first sees to the types that the three share and then adds its
 * own service, and static flags make repeated calls harmless. Each Get function makes an interface
 * over the caller's client or a new one and binds it to the service's path. The interface's name
 * links the two halves, so the matching Register function has to run before the interface is used.
 */
#include "services/documentos/Documentos.h"

#include "services/cargo/Cargas.h"
#include "services/contracts/Contracts.h"

namespace {

// The document services mark the platform's nullable numbers, flags and enumerations nillable: a nil one is unset.
const wire::ServiceDef ServicoNFe{
    .interfaceName = "INFe",
    .serviceName = "NFe",
    .portName = "BasicHttpBinding_INFe",
    .targetNamespace = PlatformServiceNamespace,
    .soapAction = "http://tempuri.org/INFe/%operationName%",
    .operations = OperacoesNFe,
    .nilValuesUnset = true,
};

// The interfaceName is the same text that GetICTe passes to its constructor, and the two must stay
// equal. In soapAction, %operationName% stands for the operation called, so the action for
// BuscarCTes ends in ICTe/BuscarCTes.
const wire::ServiceDef ServicoCTe{
    .interfaceName = "ICTe",
    .serviceName = "CTe",
    .portName = "BasicHttpBinding_ICTe",
    .targetNamespace = PlatformServiceNamespace,
    .soapAction = "http://tempuri.org/ICTe/%operationName%",
    .operations = OperacoesCTe,
    .nilValuesUnset = true,
};

// The target namespace is the one the other services use; what tells this service apart is the
// interface name, which also appears in its soapAction. Designated initializers must follow the
// order in which ServiceDef declares its members.
const wire::ServiceDef ServicoMDFe{
    .interfaceName = "IMDFe",
    .serviceName = "MDFe",
    .portName = "BasicHttpBinding_IMDFe",
    .targetNamespace = PlatformServiceNamespace,
    .soapAction = "http://tempuri.org/IMDFe/%operationName%",
    .operations = OperacoesMDFe,
    .nilValuesUnset = true,
};

// The NF-e service's third interface, registered with it: its results are texts and its actions carry no interface.
// Nothing calls it and no factory binds it.
constexpr wire::ParamDef DadosNFe[] = {{"userName", "string"}, {"Password", "string"}, {"chaveNFe", "string"}};
// The names mix small and capital first letters, and XML names are case-sensitive, so they must
// stay as written.
constexpr wire::ParamDef ListagemNFe[] = {
    {"userName", "string"}, {"Password", "string"}, {"tipoNfe", "int"}, {"PeriodoMesAno", "string"}};
const wire::OperationDef OperacoesInvoiceCare[] = {
    {"ObterDadosNFe", DadosNFe, "string"},
    {"ObterListagemNFe", ListagemNFe, "string"},
};

const wire::ServiceDef ServicoInvoiceCare{
    .interfaceName = "InvoiceCareServicesSoap",
    .serviceName = "InvoiceCareServices",
    .portName = "InvoiceCareServicesSoap",
    .targetNamespace = PlatformServiceNamespace,
    .soapAction = "http://tempuri.org/%operationName%",
    .operations = OperacoesInvoiceCare,
    .nilValuesUnset = true,
};

/// The types of the three services, with the cargo service's that they share.
void RegisterTipos()
{
    // One flag for all three services. The exchange returns the old value while setting the new
    // one: the first call gets false and goes on, later calls get true and leave.
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    // The cargo types come first because the tables after them refer to types that they don't
    // define themselves, such as Embarcador.Carga.Motorista in MDFeManual.
    RegisterICargas();
    wire::Registry::Instance().Register(TiposDocumentos());
    // Registered whichever service was asked for first, so a caller of RegisterINFe has the MDF-e
    // types in the registry as well.
    wire::Registry::Instance().Register(TiposManifestos());
}

} // namespace

// After this, RegisterICTe adds just the CT-e service: its call to RegisterTipos returns at once,
// as the types are already in.
void RegisterINFe()
{
    // This flag is the function's own and is separate from the one in RegisterTipos, so having the
    // types registered doesn't stop the service from being added.
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    // The types go in before the service, whose operations name them as parameters and results.
    RegisterTipos();
    wire::Registry::Instance().Register(ServicoNFe);
    wire::Registry::Instance().Register(ServicoInvoiceCare);
}

// Can run before or after the other two Register functions, since whichever comes first brings in
// the shared types.
void RegisterICTe()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RegisterTipos();
    wire::Registry::Instance().Register(ServicoCTe);
}

// The MDF-e record and envelopes come from TiposManifestos through RegisterTipos; the service
// itself is added here.
void RegisterIMDFe()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RegisterTipos();
    wire::Registry::Instance().Register(ServicoMDFe);
}

// The client is shared, so a caller can pass the same one to all three factories, or pass none and
// get a separate client for each interface.
INFe GetINFe(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    // A null client, which is also the default, is replaced by a new one here, so the interface
    // always starts with a client. The text INFe must equal the interfaceName of ServicoNFe.
    INFe nfe("INFe", client ? client : std::make_shared<wire::Client>());
    // The file name is the service's own path; useWsdl and address are passed on unchanged, an
    // empty address included.
    BindPlatformService(nfe, "NFe.svc", useWsdl, address);
    return nfe;
}

ICTe GetICTe(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    ICTe cte("ICTe", client ? client : std::make_shared<wire::Client>());
    // Binding comes after construction because it works on the finished interface, which is then
    // returned by value.
    BindPlatformService(cte, "CTe.svc", useWsdl, address);
    return cte;
}

IMDFe GetIMDFe(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    IMDFe mdfe("IMDFe", client ? client : std::make_shared<wire::Client>());
    // Beyond the interface's type and name, this path is what differs from the other two
    // factories.
    BindPlatformService(mdfe, "MDFe.svc", useWsdl, address);
    return mdfe;
}
