/*
 * Registers three unrelated SOAP services, each with a function of its own that enters its tables
 * in the registry on the first call and does nothing afterwards. The card and traceability
 * services take their namespace from a setting, with a built-in default, while the route planner's
 * is fixed. Since the registration runs once, a setting changed later has no effect until the
 * program starts again. The tables and service definitions are static, so they are still there
 * after the function that registers them has returned.
 */
#include "services/outros/ServicosRegistrados.h"

#include "platform/core/IniFile.h"

namespace {

/// A namespace that the provider's description fixes, from the setting, kept for the registry's tables.
const char* Namespace(const char* secao, const char* padrao)
{
    // The callers keep the bare `const char*`, so the text must live until the program ends and
    // never move. The vector may move its pointers when it grows, but each `QByteArray` stays
    // where it was allocated.
    static std::vector<std::unique_ptr<QByteArray>> guardados;
    guardados.push_back(std::make_unique<QByteArray>(Setting(secao, "Namespace", padrao).toUtf8()));
    return guardados.back()->constData();
}

// The card service: unqualified elements, and a request's fields one element each, with no container.

constexpr wire::ElementDef Campo[] = {{"key", "string"}, {"value", "string"}};
// With `Repeated`, two fields travel as two sibling `fields` elements, each with its `key` and
// `value`, and not as one `fields` element with two items inside.
constexpr wire::ElementDef Requisicao[] = {
    {"context", "string"},
    {"fields", "list of CartaoFrete.fieldTO", wire::Optional | wire::Nillable | wire::Repeated, "fields"}};
constexpr wire::ContractDef TiposCartao[] = {{"CartaoFrete.fieldTO", Campo}, {"CartaoFrete.requestTO", Requisicao}};
constexpr wire::ParamDef Execute[] = {{"arg0", "CartaoFrete.requestTO"}};
// The answer has the same form as the request's fields: a list of key and value pairs, under the
// name `return`.
constexpr wire::OperationDef OperacoesCartao[] = {{"execute", Execute, "list of CartaoFrete.fieldTO", "return"}};

// The traceability reader and the route planner carry texts only.

constexpr wire::ParamDef Xml[] = {{"xml", "string"}, {"codigoEmpresa", "string"}, {"senha", "string"}};
constexpr wire::OperationDef OperacoesLeitor[] = {{"xml", Xml, "string"}};

// `getRotas` takes a single `date`, while `getRotasPer` takes `dateI` and `dateF` in its place;
// the other parameters are the same.
constexpr wire::ParamDef GetRotas[] = {
    {"SeacAut", "string"}, {"Lote", "string"}, {"status", "string"}, {"codRota", "string"}, {"date", "string"}};
constexpr wire::ParamDef DeletePedidos[] = {{"SeacAut", "string"}, {"Lote", "string"}, {"Justificativa", "string"}};
constexpr wire::ParamDef GetRotasPer[] = {{"SeacAut", "string"}, {"Lote", "string"},  {"status", "string"},
                                          {"codRota", "string"}, {"dateI", "string"}, {"dateF", "string"}};
constexpr wire::OperationDef OperacoesRotas[] = {{"getRotas", GetRotas, "string"},
                                                 {"deletePedidosLote", DeletePedidos, "string"},
                                                 {"getRotasPer", GetRotasPer, "string"}};

} // namespace

void RegisterWSTransacional()
{
    static bool registrado = false;
    if (std::exchange(registrado, true))
        return;
    // The namespace is read once and used twice, for the types and for the service, so both follow
    // the setting together.
    const char* ns = Namespace("CartaoFrete", "urn:WSTransacional");
    wire::Registry& registry = wire::Registry::Instance();
    registry.DefineNamespace(CartaoFrete, ns);
    registry.Register(wire::TypeTable{.enumerations = {}, .contracts = TiposCartao});
    // Designated initialisers must follow the order of the members in the struct, so a new one has
    // to be put in its place and not simply at the end.
    static const wire::ServiceDef servico{.interfaceName = "WSTransacional",
                                          .serviceName = "WSTransacional",
                                          .portName = "WSTransacionalPort",
                                          .targetNamespace = ns,
                                          .soapAction = "",
                                          .operations = OperacoesCartao,
                                          .qualified = false};
    registry.Register(servico);
}

void RegisterLeitorCarnesWS()
{
    static bool registrado = false;
    if (std::exchange(registrado, true))
        return;
    // The initialiser of a static local runs once, so the setting is read, and its text kept, a
    // single time.
    static const wire::ServiceDef servico{.interfaceName = "LeitorCarnesWS",
                                          .serviceName = "LeitorCarnesWS",
                                          .portName = "LeitorCarnesWSPort",
                                          .targetNamespace = Namespace("SafeTrace", "urn:LeitorCarnesWS"),
                                          .soapAction = "",
                                          .operations = OperacoesLeitor,
                                          .encoding = "UTF-8"};
    wire::Registry::Instance().Register(servico);
}

void RegisterVisiLogRotas()
{
    static bool registrado = false;
    if (std::exchange(registrado, true))
        return;
    // The namespace that the .NET tool chain gives a service that declares none; the action follows it directly.
    static const wire::ServiceDef servico{.interfaceName = "VisiLog_Rotas_PRO_WSSoap",
                                          .serviceName = "VisiLog_Rotas_PRO_WS",
                                          .portName = "VisiLog_Rotas_PRO_WSSoap",
                                          .targetNamespace = "http://tempuri.org/",
                                          .soapAction = "http://tempuri.org/%operationName%",
                                          .operations = OperacoesRotas};
    wire::Registry::Instance().Register(servico);
}
