/*
 * Describes a SOAP service in constant tables and calls it through them. The parameter tables feed
 * the operation table, which feeds the service definition, and RegisterISMP hands that definition
 * and the contracts to the wire registry. A method of ISMP then passes an operation's name with
 * its values and returns the answer as an object that the caller owns. GetISMP supplies the
 * interface already bound to an address.
 */
#include "services/apisul/ApisulLog.h"

#include "platform/core/IniFile.h"
#include "services/apisul/Contratos.h"

namespace {

// RegisterISMP appends a contract path to this prefix unchanged, so the closing slash is needed.
constexpr const char* DataContractBase = "http://schemas.datacontract.org/2004/07/";

// Each parameter element lies in its contract's namespace; the token and the SMP's id in the service's.
constexpr const char* Modelo = "ApisulLog.Integracao.Modelo";
constexpr const char* Chamada = "ApisulLog.Integracao.Modelo.Chamada";
constexpr const char* PreSMPs = "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";

constexpr wire::ParamDef Insere[] = {{"token", "int"},
                                     {"smp", "ApisulLog.Integracao.Modelo.SMPModeloIntegracao", nullptr, Modelo}};
constexpr wire::ParamDef Busca[] = {
    {"token", "int"},
    {"buscaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada.BuscaSMPModeloIntegracao", nullptr, Chamada}};
constexpr wire::ParamDef SoToken[] = {{"token", "int"}};
constexpr wire::ParamDef Cancela[] = {
    {"token", "int"},
    {"cancelaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada.CancelaSMPModeloIntegracao", nullptr, Chamada}};
// The order is that in which InserePontoSMP lists its values: the token, the points, then the
// SMP's id.
constexpr wire::ParamDef InserePonto[] = {
    {"token", "int"},
    {"listPontoSMP", "list of ApisulLog.Integracao.Modelo.SMPPontoModeloIntegracao", nullptr, Modelo},
    {"idSMP", "long"}};
constexpr wire::ParamDef Finaliza[] = {{"token", "int"},
                                       {"finalizaSMPModeloIntegracao",
                                        "ApisulLog.Integracao.Modelo.Chamada.FinalizaSMPModeloIntegracao", nullptr,
                                        Chamada}};
constexpr wire::ParamDef TiposCarga[] = {{"token", "int"},
                                         {"buscaTiposCargaModeloIntegracao",
                                          "ApisulLog.Integracao.Modelo.Chamada.BuscaTiposCargaModeloIntegracao",
                                          nullptr, Chamada}};
constexpr wire::ParamDef TipoCarga[] = {{"token", "int"},
                                        {"buscaTipoCargaModeloIntegracao",
                                         "ApisulLog.Integracao.Modelo.Chamada.BuscaTipoCargaModeloIntegracao", nullptr,
                                         Chamada}};
// The element is named buscaSMPPlanoViagem, without the ModeloIntegracao ending of its type; the
// other requests in Chamada have that ending in both names.
constexpr wire::ParamDef PlanoViagem[] = {{"token", "int"},
                                          {"buscaSMPPlanoViagem",
                                           "ApisulLog.Integracao.Modelo.Chamada.BuscaSMPPlanoViagemModeloIntegracao",
                                           nullptr, Chamada}};
constexpr wire::ParamDef PreSMPCarregamento[] = {
    {"token", "int"},
    {"preSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.PreSMPCarregamentoModeloIntegracao", nullptr, Modelo}};
constexpr wire::ParamDef Reprograma[] = {
    {"token", "int"},
    {"reprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo.ReprogramaSMPModeloIntegracao", nullptr, Modelo}};
// This contract lies under ApisulLog.Negocio, as does the answer of InserePreSMP; the other
// operations use paths under ApisulLog.Integracao.
constexpr wire::ParamDef PreSMP[] = {
    {"token", "int"},
    {"preSMP", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP.PreSMPModeloIntegracao", nullptr, PreSMPs}};

// Ties an operation's name to its parameters and to the contract of its answer. The methods of
// ISMP pass the same name as text, so a spelling changed here must be changed there too; the
// compiler will not notice a mismatch.
constexpr wire::OperationDef Operacoes[] = {
    {"InsereSMP", Insere, "ApisulLog.Integracao.Modelo.Retorno.RetornoInsereSMP"},
    {"BuscaSMP", Busca, "ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaSMP"},
    {"BuscaListaSMP", SoToken, "ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaListaSMP"},
    {"CancelaSMP", Cancela, "ApisulLog.Integracao.Modelo.Retorno.RetornoCancelaSMP"},
    {"InserePontoSMP", InserePonto, "ApisulLog.Integracao.Modelo.Retorno.RetornoInserePontoSMP"},
    {"FinalizaSMP", Finaliza, "ApisulLog.Integracao.Modelo.Retorno.RetornoFinalizaSMP"},
    {"BuscaTiposCarga", TiposCarga, "ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaTiposCarga"},
    {"BuscaTipoCarga", TipoCarga, "ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaTipoCarga"},
    {"BuscaSMPPlanoViagem", PlanoViagem, "ApisulLog.Integracao.Modelo.Retorno.RetornoBuscaSMPPlanoViagem"},
    {"AtualizaPreSMPCarregamento", PreSMPCarregamento,
     "ApisulLog.Integracao.Modelo.Retorno.RetornoAtualizaPreSMPCarregamento"},
    {"ReprogramaSMP", Reprograma, "ApisulLog.Integracao.Modelo.Retorno.RetornoReprogramaSMP"},
    {"InserePreSMP", PreSMP, "ApisulLog.Negocio.Integracao.Modelo.Retorno.RetornoInserePreSMP"},
};

// The placeholder in soapAction stands for the operation called: BuscaSMP gives an action ending
// in ISMP/BuscaSMP, so one pattern serves the whole table.
const wire::ServiceDef Servico{
    .interfaceName = "ISMP",
    .serviceName = "SMP",
    .portName = "BasicHttpBinding_ISMP",
    .targetNamespace = "http://tempuri.org/",
    .soapAction = "http://tempuri.org/ISMP/%operationName%",
    .operations = Operacoes,
    .listItems = wire::ListItems::InItemNamespace,
};

// Shared path of the operations that take the token and one contract. Values carry no names here,
// so their order must be that of the parameter table. BuscaListaSMP and InserePontoSMP have other
// shapes and use CallForObject directly.
std::unique_ptr<wire::Object> Chama(const ISMP& smp, const char* operacao, int token, const wire::Arg& argumento)
{
    return smp.CallForObject(operacao, {token, argumento});
}

} // namespace

std::unique_ptr<wire::Object> ISMP::InsereSMP(int token, const wire::Arg& smp) const
{
    return Chama(*this, "InsereSMP", token, smp);
}

std::unique_ptr<wire::Object> ISMP::BuscaSMP(int token, const wire::Arg& buscaSMPModeloIntegracao) const
{
    return Chama(*this, "BuscaSMP", token, buscaSMPModeloIntegracao);
}

std::unique_ptr<wire::Object> ISMP::BuscaListaSMP(int token) const
{
    return CallForObject("BuscaListaSMP", {token});
}

std::unique_ptr<wire::Object> ISMP::CancelaSMP(int token, const wire::Arg& cancelaSMPModeloIntegracao) const
{
    return Chama(*this, "CancelaSMP", token, cancelaSMPModeloIntegracao);
}

// The id is 64 bits wide, to match the type long in InserePonto.
std::unique_ptr<wire::Object> ISMP::InserePontoSMP(int token, const wire::Arg& listPontoSMP, qint64 idSMP) const
{
    return CallForObject("InserePontoSMP", {token, listPontoSMP, idSMP});
}

std::unique_ptr<wire::Object> ISMP::FinalizaSMP(int token, const wire::Arg& finalizaSMPModeloIntegracao) const
{
    return Chama(*this, "FinalizaSMP", token, finalizaSMPModeloIntegracao);
}

// One letter separates this name from BuscaTipoCarga, which has its own request and answer
// contracts, so the two cannot be swapped.
std::unique_ptr<wire::Object> ISMP::BuscaTiposCarga(int token, const wire::Arg& buscaTiposCargaModeloIntegracao) const
{
    return Chama(*this, "BuscaTiposCarga", token, buscaTiposCargaModeloIntegracao);
}

std::unique_ptr<wire::Object> ISMP::BuscaTipoCarga(int token, const wire::Arg& buscaTipoCargaModeloIntegracao) const
{
    return Chama(*this, "BuscaTipoCarga", token, buscaTipoCargaModeloIntegracao);
}

std::unique_ptr<wire::Object> ISMP::BuscaSMPPlanoViagem(int token, const wire::Arg& buscaSMPPlanoViagem) const
{
    return Chama(*this, "BuscaSMPPlanoViagem", token, buscaSMPPlanoViagem);
}

std::unique_ptr<wire::Object> ISMP::AtualizaPreSMPCarregamento(int token, const wire::Arg& preSMPModeloIntegracao) const
{
    return Chama(*this, "AtualizaPreSMPCarregamento", token, preSMPModeloIntegracao);
}

std::unique_ptr<wire::Object> ISMP::ReprogramaSMP(int token, const wire::Arg& reprogramacaoModeloIntegracao) const
{
    return Chama(*this, "ReprogramaSMP", token, reprogramacaoModeloIntegracao);
}

std::unique_ptr<wire::Object> ISMP::InserePreSMP(int token, const wire::Arg& preSMP) const
{
    return Chama(*this, "InserePreSMP", token, preSMP);
}

void RegisterISMP()
{
    static bool registered = false;
    // std::exchange sets the flag and returns its old value: the first run gets false and goes on,
    // a later one gets true and leaves before registering anything twice.
    if (std::exchange(registered, true))
        return;
    wire::Registry& registry = wire::Registry::Instance();
    // The path itself is the key: ApisulLog.Integracao.Modelo would stand for DataContractBase
    // followed by that same text.
    for (const char* caminho : NamespacesApisul)
        registry.DefineNamespace(caminho, QString(DataContractBase) + caminho);
    registry.Register(ContratosApisul());
    registry.Register(Servico);
}

QString EnderecoPadraoSMP()
{
    const QString host = Setting("ApisulLog", "Host");
    // An empty host would give an address without a server, so it is reported here as a
    // configuration error.
    if (host.isEmpty())
        Raise("O endereço do serviço de SMP não foi configurado.");
    return "http://" + host + "/ApisulLog.Integracao.SMP.svc";
}

ISMP GetISMP(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    // A client made here is freed with the last interface that holds it.
    ISMP smp("ISMP", client ? client : std::make_shared<wire::Client>());
    // A given address wins in both modes and is used as it stands, since "?wsdl" is added to the
    // default alone. The default is worked out only when the address is empty, so a caller who
    // passes one does not need the Host setting.
    const QString escolhido = !address.isEmpty() ? address
                              : useWsdl          ? EnderecoPadraoSMP() + "?wsdl"
                                                 : EnderecoPadraoSMP();
    smp.Bind(useWsdl, escolhido);
    return smp;
}
