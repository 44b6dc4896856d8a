/*
 * Describes the XML store's SOAP interface as constant tables and gives access to it.
 * `RegisterIKVR` enters the tables in the registry once per process, and `GetIKVR` calls it before
 * binding, so a caller needs no step of its own first. A query then goes through
 * `ConsultaNotasDestinadas`, whose reply `Documentos` turns into typed wrappers. The tables refer
 * to each other by address and by type name, so they have to last as long as the registry uses
 * them.
 */
#include "services/mde/WS_MDE.h"

#include "platform/core/IniFile.h"

namespace {

// The dates are declared as texts, so they reach the caller just as the store wrote them. Some
// elements, such as `eventos` and `email`, have no accessor in `NFeStruct` and are reached through
// the underlying object.
constexpr wire::ElementDef Documento[] = {
    {"chave", "string"},
    {"situacao", "string"},
    {"serie", "string"},
    {"dtautorizacao", "string"},
    {"dtemissao", "string"},
    {"dtcancelamento", "string"},
    {"docdestinatario", "string"},
    {"nomedestinatario", "string"},
    {"cnpj", "string"},
    {"nnf", "int"},
    {"codnf", "int"},
    {"xmldestinatario", "string"},
    {"eventos", "int"},
    {"email", "string"},
};
// The key is shared with the wrapper class, so the table and `NFeStruct` cannot drift apart in
// name.
constexpr wire::ContractDef Contratos[] = {{NFeStruct::Key, Documento}};

// The text after "list of " must equal `NFeStruct::Key`; it is a separate literal, and the
// compiler does not compare the two.
constexpr const char* Lista = "list of U_KVR.NFeStruct";

// Only the parameters that go out travel; the out-only ones come back in the reply.
constexpr wire::ParamDef ApplyUpdates[] = {
    {"ProviderName", "string"}, {"Delta", "anyType"}, {"MaxErrors", "int"}, {"OwnerData", "anyType"}};
constexpr wire::ParamDef GetRecords[] = {{"ProviderName", "string"}, {"Count", "int"},      {"Options", "int"},
                                         {"CommandText", "string"},  {"Params", "anyType"}, {"OwnerData", "anyType"}};
constexpr wire::ParamDef DataRequest[] = {{"ProviderName", "string"}, {"Data", "anyType"}};
constexpr wire::ParamDef GetParams[] = {{"ProviderName", "string"}, {"OwnerData", "anyType"}};
constexpr wire::ParamDef RowRequest[] = {
    {"ProviderName", "string"}, {"Row", "anyType"}, {"RequestType", "int"}, {"OwnerData", "anyType"}};
constexpr wire::ParamDef Execute[] = {
    {"ProviderName", "string"}, {"CommandText", "string"}, {"Params", "anyType"}, {"OwnerData", "anyType"}};
constexpr wire::ParamDef Armazenado[] = {{"grupo", "string"}, {"chave", "string"}};
constexpr wire::ParamDef Destinadas[] = {{"grupo", "string"},     {"cnpj", "string"}, {"datainicial", "string"},
                                         {"datafinal", "string"}, {"limit", "int"},   {"customwhere", "string"}};

// `AS_Execute` has a null result type because it returns nothing; `AS_GetProviderNames` has an
// empty parameter list.
constexpr wire::OperationDef Operacoes[] = {
    {"AS_ApplyUpdates", ApplyUpdates, "anyType", ""},
    {"AS_GetRecords", GetRecords, "anyType", ""},
    {"AS_DataRequest", DataRequest, "anyType", ""},
    {"AS_GetProviderNames", {}, "anyType", ""},
    {"AS_GetParams", GetParams, "anyType", ""},
    {"AS_RowRequest", RowRequest, "anyType", ""},
    {"AS_Execute", Execute, nullptr},
    {"XmlArmazenado", Armazenado, "byte", ""},
    {"ConsultaNotasDestinadas", Destinadas, Lista, ""},
};

// The operation's name replaces the placeholder, which gives
// "urn:U_KVR-IKVR#ConsultaNotasDestinadas". This namespace is that of the calls; the types live in
// the shorter "urn:U_KVR".
const wire::ServiceDef Servico{
    .interfaceName = "IKVR",
    .serviceName = "IKVRservice",
    .portName = "IKVRPort",
    .targetNamespace = "urn:U_KVR-IKVR",
    .soapAction = "urn:U_KVR-IKVR#%operationName%",
    .operations = Operacoes,
    .style = wire::Style::RpcEncoded,
    .qualified = false,
};

} // namespace

wire::Value IKVR::ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                          const QString& datafinal, int limit, const QString& customwhere) const
{
    // The arguments are matched to the table `Destinadas` by position, so the two lists must keep
    // the same order. Five of the six are texts, and a swap among them would compile.
    return Call("ConsultaNotasDestinadas", {grupo, cnpj, datainicial, datafinal, limit, customwhere});
}

std::vector<NFeStruct> Documentos(wire::Value& resposta)
{
    std::vector<NFeStruct> documentos;
    // The wrappers are built on the objects inside the reply, so the reply must outlive them. An
    // empty list gives an empty vector.
    for (wire::Value& item : resposta.AsList())
        documentos.emplace_back(item.AsObject());
    return documentos;
}

void RegisterIKVR()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    wire::Registry& registry = wire::Registry::Instance();
    registry.DefineNamespace("U_KVR", "urn:U_KVR");
    // The type goes in before the service, whose result list names it.
    registry.Register(wire::TypeTable{.enumerations = {}, .contracts = Contratos});
    registry.Register(Servico);
}

QString ServidorArmazemXml()
{
    const QString servidor = Setting("ArmazemXml", "Servidor");
    if (servidor.isEmpty())
        Raise("O servidor do armazém de XML não foi configurado.");
    return servidor.contains("://") ? servidor : "http://" + servidor;
}

IKVR GetIKVR(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    RegisterIKVR();
    IKVR kvr("IKVR", client ? std::move(client) : std::make_shared<wire::Client>());
    // A given address wins in both modes, and the setting is then not read at all, so such a call
    // works without a configured server. Otherwise the mode picks the path under the store's
    // library.
    const QString escolhido = !address.isEmpty() ? address
                              : useWsdl          ? ServidorArmazemXml() + "/XmlDbWS.dll/wsdl/IKVR"
                                                 : ServidorArmazemXml() + "/XmlDbWS.dll/soap/IKVR";
    kvr.Bind(useWsdl, escolhido);
    return kvr;
}
