/*
 * Describes the MDF-e operations of a web service as constant tables and gives each operation a
 * thin typed method. A row of OperacoesMDFe ties an operation name to its parameter list and to
 * the type name of its reply. The methods pass that same name and their arguments, in the order of
 * the parameter list, to CallForObject and return the object it yields. Name, parameter list and
 * signature have to change together, because the compiler does not compare the strings with the
 * calls.
 */
#include "services/documentos/IMDFe.h"

namespace {

constexpr const char* Documento = "Embarcador.Enumeradores.TipoDocumentoRetorno";
// Shared by the four rows that return a page of MDF-e, so a change here alters the declared reply
// of all four.
constexpr const char* Pagina = "ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU";

// Serves both BuscarMDFes and BuscarMDFesPorCarga; a parameter added for one of them is added for
// the other too.
constexpr wire::ParamDef PorCarga[] = {
    {"protocoloIntegracaoCarga", "int"}, {"tipoDocumentoRetorno", Documento}, {"inicio", "int"}, {"limite", "int"}};
// The two dates are declared as plain strings, unlike dataEvento in Situacao, which is a dateTime.
// No date is parsed or formatted here, so the caller's text is passed on as it stands.
constexpr wire::ParamDef PorPeriodo[] = {{"dataInicial", "string"},
                                         {"dataFinal", "string"},
                                         {"tipoDocumentoRetorno", Documento},
                                         {"inicio", "int"},
                                         {"limite", "int"}};
constexpr wire::ParamDef PorProtocolo[] = {{"protocoloMDFe", "int"}, {"tipoDocumentoRetorno", Documento}};
// Used by two operations with different replies: the closing request answers with a boolean type,
// the status query with a status type.
constexpr wire::ParamDef PorChaveCTe[] = {{"chaveCTe", "string"}};
constexpr wire::ParamDef Arquivo[] = {{"arquivo", "Message.StreamBody"}};
constexpr wire::ParamDef Emissao[] = {{"mdfeManual", "WebService.MDFe.MDFeManual"}};
constexpr wire::ParamDef Aquaviario[] = {{"mdfeAquaviario", "WebService.MDFe.MDFeAquaviario"}};
constexpr wire::ParamDef PorManual[] = {{"protocoloIntegracaoMDFeManual", "int"},
                                        {"tipoDocumentoRetorno", Documento},
                                        {"inicio", "int"},
                                        {"limite", "int"}};
constexpr wire::ParamDef Situacao[] = {{"chaveMDFe", "string"},
                                       {"statusMDFe", "Zuzarez.Enumeradores.StatusMDFe"},
                                       {"protocolo", "string"},
                                       {"dataEvento", "dateTime"},
                                       {"mensagemRetornoSefaz", "string"},
                                       {"motivo", "string"}};

} // namespace

// The rows refer to the arrays above, which have static storage and so outlive any use of the
// table. A const array at namespace scope is local to its source file unless an extern declaration
// comes first, so code elsewhere depends on such a declaration.
const wire::OperationDef OperacoesMDFe[] = {
    {"BuscarMDFes", PorCarga, Pagina},
    {"BuscarMDFesPorCarga", PorCarga, Pagina},
    {"BuscarMDFesPorPeriodo", PorPeriodo, Pagina},
    {"BuscarMDFePorProtocolo", PorProtocolo, "ZUR.WebService.RetornoOfMDFeUBGeyIFJ"},
    {"SolicitarEncerramentoMDFePorChaveCTe", PorChaveCTe, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarArquivoXMLMDFe", Arquivo, "ZUR.WebService.RetornoOfstring"},
    {"ConsultaStatusMDFePorChaveCTe", PorChaveCTe, "ZUR.WebService.RetornoOfStatusMDFeCgwIm_SdB"},
    {"SolicitarEmissaoMDFe", Emissao, "ZUR.WebService.RetornoOfProtocoloMDFeManualUBGeyIFJ"},
    {"BuscarMDFesPorMDFeManual", PorManual, Pagina},
    {"EnviarMDFeAquaviario", Aquaviario, "ZUR.WebService.RetornoOfboolean"},
    {"AtualizarSituacaoMDFeAquaviario", Situacao, "ZUR.WebService.RetornoOfboolean"},
};

// Three of the four arguments are int, so the compiler accepts them in the wrong order.
// BuscarMDFes(7, tipo, 0, 50) passes 7 as protocoloIntegracaoCarga, 0 as inicio and 50 as limite.
std::unique_ptr<wire::Object> IMDFe::BuscarMDFes(int protocoloIntegracaoCarga, const wire::Arg& tipoDocumentoRetorno,
                                                 int inicio, int limite) const
{
    return CallForObject("BuscarMDFes", {protocoloIntegracaoCarga, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> IMDFe::BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
                                                         const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                         int limite) const
{
    return CallForObject("BuscarMDFesPorCarga", {protocoloIntegracaoCarga, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> IMDFe::BuscarMDFesPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                           const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                           int limite) const
{
    return CallForObject("BuscarMDFesPorPeriodo", {dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> IMDFe::BuscarMDFePorProtocolo(int protocoloMDFe,
                                                            const wire::Arg& tipoDocumentoRetorno) const
{
    return CallForObject("BuscarMDFePorProtocolo", {protocoloMDFe, tipoDocumentoRetorno});
}

std::unique_ptr<wire::Object> IMDFe::SolicitarEncerramentoMDFePorChaveCTe(const QString& chaveCTe) const
{
    return CallForObject("SolicitarEncerramentoMDFePorChaveCTe", {chaveCTe});
}

// The caller needs the complete file in memory, since it goes in as one QByteArray for the single
// StreamBody parameter.
std::unique_ptr<wire::Object> IMDFe::EnviarArquivoXMLMDFe(const QByteArray& arquivo) const
{
    return CallForObject("EnviarArquivoXMLMDFe", {arquivo});
}

std::unique_ptr<wire::Object> IMDFe::ConsultaStatusMDFePorChaveCTe(const QString& chaveCTe) const
{
    return CallForObject("ConsultaStatusMDFePorChaveCTe", {chaveCTe});
}

std::unique_ptr<wire::Object> IMDFe::SolicitarEmissaoMDFe(const wire::Arg& mdfeManual) const
{
    return CallForObject("SolicitarEmissaoMDFe", {mdfeManual});
}

std::unique_ptr<wire::Object> IMDFe::EnviarMDFeAquaviario(const wire::Arg& mdfeAquaviario) const
{
    return CallForObject("EnviarMDFeAquaviario", {mdfeAquaviario});
}

std::unique_ptr<wire::Object> IMDFe::BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual,
                                                              const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                              int limite) const
{
    return CallForObject("BuscarMDFesPorMDFeManual",
                         {protocoloIntegracaoMDFeManual, tipoDocumentoRetorno, inicio, limite});
}

// statusMDFe and dataEvento are wire::Arg because their declared types are an enumeration and a
// dateTime; the other four are strings. Of those, mensagemRetornoSefaz and motivo stand side by
// side and can be swapped without a compile error.
std::unique_ptr<wire::Object>
IMDFe::AtualizarSituacaoMDFeAquaviario(const QString& chaveMDFe, const wire::Arg& statusMDFe, const QString& protocolo,
                                       const wire::Arg& dataEvento, const QString& mensagemRetornoSefaz,
                                       const QString& motivo) const
{
    return CallForObject("AtualizarSituacaoMDFeAquaviario",
                         {chaveMDFe, statusMDFe, protocolo, dataEvento, mensagemRetornoSefaz, motivo});
}
