// Transcribed from the services' tables by a script; change the tables, not this file.
#include "services/documentos/ICTe.h"

namespace {

constexpr wire::ParamDef P0[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P1[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P2[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"token", "string"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P3[] = {{"protocoloIntegracaoCarga", "int"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P4[] = {{"protocoloIntegracaoOcorrencia", "int"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P5[] = {{"nossoNumeroBoleto", "string"},
                                 {"numeroBanco", "string"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P6[] = {{"dataInicial", "string"},
                                 {"dataFinal", "string"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"},
                                 {"codigoTipoOperacao", "string"},
                                 {"situacao", "string"}};
constexpr wire::ParamDef P7[] = {{"dataInicial", "string"},
                                 {"dataFinal", "string"},
                                 {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"inicio", "int"},
                                 {"limite", "int"},
                                 {"codigoTipoOperacao", "string"},
                                 {"situacao", "string"},
                                 {"token", "string"}};
constexpr wire::ParamDef P8[] = {{"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                 {"codificarUTF8", "string"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
constexpr wire::ParamDef P9[] = {{"protocoloCTe", "int"}};
constexpr wire::ParamDef P10[] = {{"camposCCe", "WebService.CTe.CamposCCe"}, {"protocoloCTe", "int"}};
constexpr wire::ParamDef P11[] = {{"cce", "WebService.CTe.CCe"}};
constexpr wire::ParamDef P12[] = {{"protocoloCTe", "int"}};
constexpr wire::ParamDef P13[] = {{"protocoloCTe", "int"},
                                  {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"}};
constexpr wire::ParamDef P14[] = {
    {"protocoloCTe", "int"}, {"dataPrevisaoPagamento", "string"}, {"observacao", "string"}};
constexpr wire::ParamDef P15[] = {{"protocoloCTe", "int"}, {"dataPagamento", "string"}, {"observacao", "string"}};
constexpr wire::ParamDef P16[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P17[] = {
    {"inicio", "int"}, {"limite", "int"}, {"dataInicial", "string"}, {"dataFinal", "string"}};
constexpr wire::ParamDef P18[] = {{"protocoloCTe", "int"}, {"statusCTe", "string"}};
constexpr wire::ParamDef P19[] = {{"protocoloCTe", "int"}};
constexpr wire::ParamDef P20[] = {{"dataInicial", "string"},
                                  {"dataFinal", "string"},
                                  {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                  {"inicio", "int"},
                                  {"limite", "int"}};
constexpr wire::ParamDef P21[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"tipoDocumentoRetorno", "Embarcador.Enumeradores.TipoDocumentoRetorno"},
                                  {"inicio", "int"},
                                  {"limite", "int"}};
constexpr wire::ParamDef P22[] = {{"codigoTitulo", "int"},
                                  {"dataPagamento", "string"},
                                  {"observacao", "string"},
                                  {"valorAcrescimo", "decimal"},
                                  {"valorDesconto", "decimal"}};
constexpr wire::ParamDef P23[] = {{"protocoloCTe", "int"}};
constexpr wire::ParamDef P24[] = {{"chaveNFe", "string"}};
constexpr wire::ParamDef P25[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P26[] = {{"protocoloCTe", "int"}};
constexpr wire::ParamDef P27[] = {{"chavesCTe", "list of string"}};
constexpr wire::ParamDef P28[] = {{"arquivo", "Message.StreamBody"}};
constexpr wire::ParamDef P29[] = {
    {"protocoloCTe", "int"},   {"dataEventoDesacordo", "string"},   {"valorCTeSustituicao", "decimal"},
    {"cnpjTomador", "string"}, {"observacaoCTeAnulacao", "string"}, {"observacaoCTeSustituicao", "string"}};
constexpr wire::ParamDef P30[] = {{"protocolo", "WebService.Carga.Protocolos"}, {"Ctes", "list of Embarcador.CTe.CTe"}};
constexpr wire::ParamDef P31[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"TokensXMLCtes", "list of Embarcador.CTe.TokenCte"}};
constexpr wire::ParamDef P32[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P33[] = {{"retornoIntegracaoPagamento", "Embarcador.Escrituracao.RetornoIntegracaoPagamento"}};
constexpr wire::ParamDef P34[] = {{"chaveCTe", "string"}};
constexpr wire::ParamDef P35[] = {
    {"cte", "Embarcador.CTe.CTe"}, {"numeroCarga", "string"}, {"numeroBooking", "string"}, {"numeroOS", "string"}};
constexpr wire::ParamDef P36[] = {{"dadosAverbacao", "Embarcador.CTe.DadosAverbacao"},
                                  {"numeroCarga", "string"},
                                  {"numeroBooking", "string"},
                                  {"numeroOS", "string"}};
constexpr wire::ParamDef P37[] = {{"chaveCTe", "string"}};
constexpr wire::ParamDef P38[] = {{"dadosDoMercante", "WebService.CTe.DadosDoMercante"}};
constexpr wire::ParamDef P39[] = {{"dadosCtes", "WebService.CTe.DadosCTes"}};
constexpr wire::ParamDef P40[] = {{"requestAnulacao", "WebService.CTe.RequestAnulacaoGerencial"}};
constexpr wire::ParamDef P41[] = {{"cte", "Embarcador.CTe.CTe"}, {"protocoloCarga", "int"}};

} // namespace

const wire::OperationDef OperacoesCTe[] = {
    {"BuscarAverbacaoCTes", P0, "ZUR.WebService.RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"},
    {"BuscarCTes", P1, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesTk", P2, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesPorCarga", P3, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesPorOcorrencia", P4, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesPorBoleto", P5, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesPorPeriodo", P6, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesPorPeriodoTk", P7, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarCTesComplementaresAguardandoIntegracao", P8,
     "ZUR.WebService.RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"},
    {"ConfirmarIntegracaoCTeComplementar", P9, "ZUR.WebService.RetornoOfboolean"},
    {"GerarCCe", P10, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarCCe", P11, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", P12, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCTePorProtocolo", P13, "ZUR.WebService.RetornoOfCTepIzbOyUQ"},
    {"InformarPrevisaoPagamentoCTe", P14, "ZUR.WebService.RetornoOfboolean"},
    {"ConfirmarPagamentoCTe", P15, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", P16,
     "ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU"},
    {"BuscarTitulosPorPeriodo", P17, "ZUR.WebService.RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"},
    {"BuscarCTeCanceladoPorProtocolo", P18, "ZUR.WebService.RetornoOfCTepIzbOyUQ"},
    {"ConfirmarConsultaCTeCancelado", P19, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarOutrosDocsPorPeriodo", P20, "ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"BuscarFaturaCTes", P21, "ZUR.WebService.RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"},
    {"QuitarTituloCTe", P22, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarFaturasCTePorProtocolo", P23, "ZUR.WebService.RetornoOfFaturasCTepIzbOyUQ"},
    {"BuscarNotaFiscal", P24, "ZUR.WebService.RetornoOfDocumentosCTepIzbOyUQ"},
    {"BuscarCTesFaturadosPendenteDeIntegracao", P25, "ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU"},
    {"ConfirmarIntegracaoCTeFaturado", P26, "ZUR.WebService.RetornoOfboolean"},
    {"VerificarSituacaoCTe", P27, "ZUR.WebService.RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    {"EnviarArquivoXMLCTe", P28, "ZUR.WebService.RetornoOfstring"},
    {"AnularCTe", P29, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarDadosCTesAnteriores", P30, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarCTesAnteriores", P31, "ZUR.WebService.RetornoOfboolean"},
    {"ReemitirCTesRejeitados", P32, "ZUR.WebService.RetornoOfboolean"},
    {"RetornarIntegracaoPagamento", P33, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCTePorChave", P34, "ZUR.WebService.RetornoOfCTe_S2VakUsz"},
    {"EnviarCTeAnterior", P35, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarDadosAverbacao", P36, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarDadosAverbacao", P37, "ZUR.WebService.RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
    {"SalvarDadosDoMercante", P38, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarDadosCTeAnteriores", P39, "ZUR.WebService.RetornoOfboolean"},
    {"RealizarAnulacaoGerencial", P40, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarCTe", P41, "ZUR.WebService.RetornoOfboolean"},
};

std::unique_ptr<wire::Object> ICTe::BuscarAverbacaoCTes(const wire::Arg& protocolo,
                                                        const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                        int limite) const
{
    return CallForObject("BuscarAverbacaoCTes", {protocolo, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTes(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                               int inicio, int limite) const
{
    return CallForObject("BuscarCTes", {protocolo, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesTk(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                                 const QString& token, int inicio, int limite) const
{
    return CallForObject("BuscarCTesTk", {protocolo, tipoDocumentoRetorno, token, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesPorCarga(int protocoloIntegracaoCarga,
                                                       const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                       int limite) const
{
    return CallForObject("BuscarCTesPorCarga", {protocoloIntegracaoCarga, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia,
                                                            const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                            int limite) const
{
    return CallForObject("BuscarCTesPorOcorrencia",
                         {protocoloIntegracaoOcorrencia, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesPorBoleto(const QString& nossoNumeroBoleto, const QString& numeroBanco,
                                                        const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                        int limite) const
{
    return CallForObject("BuscarCTesPorBoleto", {nossoNumeroBoleto, numeroBanco, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                         const wire::Arg& tipoDocumentoRetorno, int inicio, int limite,
                                                         const QString& codigoTipoOperacao,
                                                         const QString& situacao) const
{
    return CallForObject("BuscarCTesPorPeriodo",
                         {dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite, codigoTipoOperacao, situacao});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesPorPeriodoTk(const QString& dataInicial, const QString& dataFinal,
                                                           const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                           int limite, const QString& codigoTipoOperacao,
                                                           const QString& situacao, const QString& token) const
{
    return CallForObject("BuscarCTesPorPeriodoTk", {dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite,
                                                    codigoTipoOperacao, situacao, token});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesComplementaresAguardandoIntegracao(const wire::Arg& tipoDocumentoRetorno,
                                                                                 const QString& codificarUTF8,
                                                                                 int inicio, int limite) const
{
    return CallForObject("BuscarCTesComplementaresAguardandoIntegracao",
                         {tipoDocumentoRetorno, codificarUTF8, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::ConfirmarIntegracaoCTeComplementar(int protocoloCTe) const
{
    return CallForObject("ConfirmarIntegracaoCTeComplementar", {protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::GerarCCe(const wire::Arg& camposCCe, int protocoloCTe) const
{
    return CallForObject("GerarCCe", {camposCCe, protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::EnviarCCe(const wire::Arg& cce) const
{
    return CallForObject("EnviarCCe", {cce});
}

std::unique_ptr<wire::Object> ICTe::ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe) const
{
    return CallForObject("ConfirmarRecebimentoCancelamentoCTeComplementar", {protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTePorProtocolo(int protocoloCTe, const wire::Arg& tipoDocumentoRetorno) const
{
    return CallForObject("BuscarCTePorProtocolo", {protocoloCTe, tipoDocumentoRetorno});
}

std::unique_ptr<wire::Object> ICTe::InformarPrevisaoPagamentoCTe(int protocoloCTe, const QString& dataPrevisaoPagamento,
                                                                 const QString& observacao) const
{
    return CallForObject("InformarPrevisaoPagamentoCTe", {protocoloCTe, dataPrevisaoPagamento, observacao});
}

std::unique_ptr<wire::Object> ICTe::ConfirmarPagamentoCTe(int protocoloCTe, const QString& dataPagamento,
                                                          const QString& observacao) const
{
    return CallForObject("ConfirmarPagamentoCTe", {protocoloCTe, dataPagamento, observacao});
}

std::unique_ptr<wire::Object> ICTe::BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio,
                                                                                               int limite) const
{
    return CallForObject("BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", {inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarTitulosPorPeriodo(int inicio, int limite, const QString& dataInicial,
                                                            const QString& dataFinal) const
{
    return CallForObject("BuscarTitulosPorPeriodo", {inicio, limite, dataInicial, dataFinal});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const QString& statusCTe) const
{
    return CallForObject("BuscarCTeCanceladoPorProtocolo", {protocoloCTe, statusCTe});
}

std::unique_ptr<wire::Object> ICTe::ConfirmarConsultaCTeCancelado(int protocoloCTe) const
{
    return CallForObject("ConfirmarConsultaCTeCancelado", {protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::BuscarOutrosDocsPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                               const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                               int limite) const
{
    return CallForObject("BuscarOutrosDocsPorPeriodo", {dataInicial, dataFinal, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::BuscarFaturaCTes(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                                     int inicio, int limite) const
{
    return CallForObject("BuscarFaturaCTes", {protocolo, tipoDocumentoRetorno, inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::QuitarTituloCTe(int codigoTitulo, const QString& dataPagamento,
                                                    const QString& observacao, const wire::Arg& valorAcrescimo,
                                                    const wire::Arg& valorDesconto) const
{
    return CallForObject("QuitarTituloCTe", {codigoTitulo, dataPagamento, observacao, valorAcrescimo, valorDesconto});
}

std::unique_ptr<wire::Object> ICTe::BuscarFaturasCTePorProtocolo(int protocoloCTe) const
{
    return CallForObject("BuscarFaturasCTePorProtocolo", {protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::BuscarNotaFiscal(const QString& chaveNFe) const
{
    return CallForObject("BuscarNotaFiscal", {chaveNFe});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite) const
{
    return CallForObject("BuscarCTesFaturadosPendenteDeIntegracao", {inicio, limite});
}

std::unique_ptr<wire::Object> ICTe::ConfirmarIntegracaoCTeFaturado(int protocoloCTe) const
{
    return CallForObject("ConfirmarIntegracaoCTeFaturado", {protocoloCTe});
}

std::unique_ptr<wire::Object> ICTe::VerificarSituacaoCTe(const wire::Arg& chavesCTe) const
{
    return CallForObject("VerificarSituacaoCTe", {chavesCTe});
}

std::unique_ptr<wire::Object> ICTe::EnviarArquivoXMLCTe(const QByteArray& arquivo) const
{
    return CallForObject("EnviarArquivoXMLCTe", {arquivo});
}

std::unique_ptr<wire::Object> ICTe::AnularCTe(int protocoloCTe, const QString& dataEventoDesacordo,
                                              const wire::Arg& valorCTeSustituicao, const QString& cnpjTomador,
                                              const QString& observacaoCTeAnulacao,
                                              const QString& observacaoCTeSustituicao) const
{
    return CallForObject("AnularCTe", {protocoloCTe, dataEventoDesacordo, valorCTeSustituicao, cnpjTomador,
                                       observacaoCTeAnulacao, observacaoCTeSustituicao});
}

std::unique_ptr<wire::Object> ICTe::IntegrarDadosCTesAnteriores(const wire::Arg& protocolo, const wire::Arg& Ctes) const
{
    return CallForObject("IntegrarDadosCTesAnteriores", {protocolo, Ctes});
}

std::unique_ptr<wire::Object> ICTe::IntegrarCTesAnteriores(const wire::Arg& protocolo,
                                                           const wire::Arg& TokensXMLCtes) const
{
    return CallForObject("IntegrarCTesAnteriores", {protocolo, TokensXMLCtes});
}

std::unique_ptr<wire::Object> ICTe::ReemitirCTesRejeitados(int protocoloCarga) const
{
    return CallForObject("ReemitirCTesRejeitados", {protocoloCarga});
}

std::unique_ptr<wire::Object> ICTe::RetornarIntegracaoPagamento(const wire::Arg& retornoIntegracaoPagamento) const
{
    return CallForObject("RetornarIntegracaoPagamento", {retornoIntegracaoPagamento});
}

std::unique_ptr<wire::Object> ICTe::BuscarCTePorChave(const QString& chaveCTe) const
{
    return CallForObject("BuscarCTePorChave", {chaveCTe});
}

std::unique_ptr<wire::Object> ICTe::EnviarCTeAnterior(const wire::Arg& cte, const QString& numeroCarga,
                                                      const QString& numeroBooking, const QString& numeroOS) const
{
    return CallForObject("EnviarCTeAnterior", {cte, numeroCarga, numeroBooking, numeroOS});
}

std::unique_ptr<wire::Object> ICTe::EnviarDadosAverbacao(const wire::Arg& dadosAverbacao, const QString& numeroCarga,
                                                         const QString& numeroBooking, const QString& numeroOS) const
{
    return CallForObject("EnviarDadosAverbacao", {dadosAverbacao, numeroCarga, numeroBooking, numeroOS});
}

std::unique_ptr<wire::Object> ICTe::BuscarDadosAverbacao(const QString& chaveCTe) const
{
    return CallForObject("BuscarDadosAverbacao", {chaveCTe});
}

std::unique_ptr<wire::Object> ICTe::SalvarDadosDoMercante(const wire::Arg& dadosDoMercante) const
{
    return CallForObject("SalvarDadosDoMercante", {dadosDoMercante});
}

std::unique_ptr<wire::Object> ICTe::IntegrarDadosCTeAnteriores(const wire::Arg& dadosCtes) const
{
    return CallForObject("IntegrarDadosCTeAnteriores", {dadosCtes});
}

std::unique_ptr<wire::Object> ICTe::RealizarAnulacaoGerencial(const wire::Arg& requestAnulacao) const
{
    return CallForObject("RealizarAnulacaoGerencial", {requestAnulacao});
}

std::unique_ptr<wire::Object> ICTe::EnviarCTe(const wire::Arg& cte, int protocoloCarga) const
{
    return CallForObject("EnviarCTe", {cte, protocoloCarga});
}
