/*
 * Describes the cargo-endorsement service to the wire layer and gives callers an interface bound
 * to it. The parameter tables feed the operation table, which feeds the service definition, and
 * RegisterATMWebSvrPortType hands that to the registry. GetATMWebSvrPortType then picks a client
 * and an address and binds the interface, without registering anything itself, so registration has
 * to come first. A call sends its values by position, in the order of the parameter table, and
 * comes back as text.
 */
#include "services/averbacao/AverbacaoSeguroATM.h"

#include "platform/core/IniFile.h"

namespace {

// Shared by averbaCTe and averbaCTe20. The order matters: averbaCTe20 below passes its four values
// without names, so swapping two rows here would send the values under the wrong names.
constexpr wire::ParamDef Averba[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlCTe", "string"}};
// Differs from Averba in the name of the last parameter, which is why the NFe operations can't use
// the same table.
constexpr wire::ParamDef AverbaNFe[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlNFe", "string"}};
// Just the three access values that also open the other parameter tables; the operation takes no
// document.
constexpr wire::ParamDef ListaErros[] = {{"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}};
// Ten parameters, read across the lines and then down; chaveresp is the last.
constexpr wire::ParamDef BackMail[] = {{"usuario", "string"},       {"senha", "string"},   {"codatm", "string"},
                                       {"aplicacao", "string"},     {"assunto", "string"}, {"remetentes", "string"},
                                       {"destinatarios", "string"}, {"corpo", "string"},   {"chave", "string"},
                                       {"chaveresp", "string"}};

// Makes a row out of a bare name: TEXTO(Serie) becomes {"Serie", "string"}. The letters are kept
// exactly as typed, so the name between the brackets is the one on the wire, capitals included.
#define TEXTO(nome)                                                                                                    \
    {                                                                                                                  \
        #nome, "string"                                                                                                \
    }
// A call to averbaATM has 49 values in this order. As all of them are texts, neither the compiler
// nor the declared types would show two values that were swapped; a new parameter must go in at
// its place in the service's order.
constexpr wire::ParamDef AverbaATM[] = {TEXTO(usuario),
                                        TEXTO(senha),
                                        TEXTO(codatm),
                                        TEXTO(Serie),
                                        TEXTO(Numero),
                                        TEXTO(UFOrigem),
                                        TEXTO(UFDestino),
                                        TEXTO(Urbano),
                                        TEXTO(TipoMercadoria),
                                        TEXTO(ValorMercadoria),
                                        TEXTO(Placa),
                                        TEXTO(CodigoLiberacao),
                                        TEXTO(CPFMotorista),
                                        TEXTO(CNPJEmissor),
                                        TEXTO(OCD),
                                        TEXTO(IC),
                                        TEXTO(RI),
                                        TEXTO(TranspProprio),
                                        TEXTO(DataEmissao),
                                        TEXTO(TipoDocto),
                                        TEXTO(TipoTransporte),
                                        TEXTO(TipoMovimento),
                                        TEXTO(TaxaRCFDC),
                                        TEXTO(PercursoComplementar),
                                        TEXTO(PercursoComplementarTransporte),
                                        TEXTO(PercursoComplementarUFOrigem),
                                        TEXTO(PercursoComplementarUFDestino),
                                        TEXTO(RGMotorista),
                                        TEXTO(Ramo),
                                        TEXTO(Filial),
                                        TEXTO(Rastreado),
                                        TEXTO(Escolta),
                                        TEXTO(Observacoes),
                                        TEXTO(ValorContainner),
                                        TEXTO(ValorAcessorios),
                                        TEXTO(MeiosProprios),
                                        TEXTO(DataEmbarque),
                                        TEXTO(ValorFrete),
                                        TEXTO(ValorDespesas),
                                        TEXTO(ValorImpostos),
                                        TEXTO(ValorLucrosEsperados),
                                        TEXTO(ValorAvarias),
                                        TEXTO(CodigoDaMercadoria),
                                        TEXTO(HoraEmbarque),
                                        TEXTO(CEPOrigem),
                                        TEXTO(CEPDestino),
                                        TEXTO(CNPJDDR),
                                        TEXTO(MercadoriaNova),
                                        TEXTO(TipoDeViagem)};
#undef TEXTO

// The reply's one part is read whatever its name.
constexpr wire::OperationDef Operacoes[] = {
    {"averbaCTe", Averba, "string", ""},     {"averbaCTe20", Averba, "string", ""},
    {"averbaNFe", AverbaNFe, "string", ""},  {"averbaNFe20", AverbaNFe, "string", ""},
    {"averbaATM", AverbaATM, "string", ""},  {"listaErros", ListaErros, "string", ""},
    {"AddBackMail", BackMail, "string", ""},
};

// interfaceName must stay equal to the name that GetATMWebSvrPortType gives its interface. The
// mark %operationName% stands for the operation, so averbaCTe20 has the action
// "urn:ATMWebSvr#averbaCTe20". ISO-8859-1 covers accented Portuguese letters but not every
// character: the euro sign, for one, has no code in it.
const wire::ServiceDef Servico{
    .interfaceName = "ATMWebSvrPortType",
    .serviceName = "ATMWebSvr",
    .portName = "ATMWebSvrPort",
    .targetNamespace = "urn:ATMWebSvr",
    .soapAction = "urn:ATMWebSvr#%operationName%",
    .operations = Operacoes,
    .style = wire::Style::RpcEncoded,
    .encoding = "ISO-8859-1",
};

} // namespace

// The operation name must match a row of Operacoes letter for letter. The other six operations are
// registered too but have no method in this class.
QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& xmlCTe) const
{
    return Call("averbaCTe20", {usuario, senha, codatm, xmlCTe}).AsString();
}

void RegisterATMWebSvrPortType()
{
    static bool registered = false;
    // exchange sets the flag and returns its old value: false on the first run, which goes on to
    // register, and true on later ones, which return here.
    if (std::exchange(registered, true))
        return;
    wire::Registry::Instance().Register(Servico);
}

QString EnderecoPadraoAverbacao(bool useWsdl)
{
    const QString host = Setting("Averbacao", "Host");
    if (host.isEmpty())
        Raise("O endereço do serviço de averbação não foi configurado.");
    return "https://" + host + (useWsdl ? "/index.soap?wsdl/averbaCTeRequest" : "/index.soap");
}

ATMWebSvrPortType GetATMWebSvrPortType(bool useWsdl, const QString& address, std::shared_ptr<wire::Client> client)
{
    // A client that is passed in is shared with the caller; without one, the interface gets a
    // client of its own.
    ATMWebSvrPortType servico("ATMWebSvrPortType", client ? client : std::make_shared<wire::Client>());
    // The setting is read just when the address is empty, so a caller with an address of its own
    // needs no configured host. A given address is used unchanged, and with useWsdl it must
    // already be that of the description.
    const QString escolhido = address.isEmpty() ? EnderecoPadraoAverbacao(useWsdl) : address;
    servico.Bind(useWsdl, escolhido);
    return servico;
}
