// Transcribed from the services' tables by a script; change the tables, not this file.
#include "services/documentos/INFe.h"

namespace {

// The number of each array is the position of its row in OperacoesNFe, counted from zero: P0
// belongs to the first row and P33 to the last. An operation inserted in the middle shifts every
// later number, in the arrays and the rows alike.
constexpr wire::ParamDef P0[] = {{"protocoloCarga", "int"},
                                 {"protocoloPedido", "int"},
                                 {"chaveCTe", "string"},
                                 {"inicio", "int"},
                                 {"limite", "int"}};
// Has the same content as P22, yet each array serves its own row, so a change to one leaves the
// other operation as it was. The same goes for P10 and P15, P14 and P25, and P26 and P27.
constexpr wire::ParamDef P1[] = {{"imagem", "Message.StreamBody"}};
constexpr wire::ParamDef P2[] = {{"usuario", "int"}, {"tokenImagem", "string"}};
// Latitude and longitude are strings, not decimals, so the caller decides how the numbers are
// written, including the decimal separator.
constexpr wire::ParamDef P3[] = {{"latitude", "string"},    {"longitude", "string"},
                                 {"usuario", "int"},        {"canhoto", "int"},
                                 {"tokenImagem", "string"}, {"dataEntregaNotaCliente", "dateTime"},
                                 {"chaveNFe", "string"},    {"numeroNota", "int"},
                                 {"serieNota", "int"},      {"cnpjCpfEmissor", "string"}};
// The paging pair comes first here and the filter last, while P0 and P13 end with inicio and
// limite. The C++ method follows the same order.
constexpr wire::ParamDef P4[] = {{"inicio", "int"}, {"limite", "int"}, {"codigoTipoOperacao", "string"}};
// Here protocolo is a structured Protocolos value, as in P7, P8, P16, P17, P21 and P33. In P26 and
// P27 a parameter of the same name is a plain int.
constexpr wire::ParamDef P5[] = {{"protocolo", "WebService.Carga.Protocolos"}};
constexpr wire::ParamDef P6[] = {{"arquivo", "Message.StreamBody"}};
// Parameter names mix lower and upper case initials, as in protocolo and TokensXMLNotasFiscais.
// XML names are case-sensitive, so evening out the spelling would give a different name.
constexpr wire::ParamDef P7[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                 {"TokensXMLNotasFiscais", "list of Embarcador.NFe.TokenNF"}};
// Begins with the two parameters of P7 and adds two more, so a change to the shared pair has to be
// made in both arrays.
constexpr wire::ParamDef P8[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                 {"TokensXMLNotasFiscais", "list of Embarcador.NFe.TokenNF"},
                                 {"Averbacao", "Embarcador.Carga.Averbacao"},
                                 {"ValePedagio", "MDFe.ValePedagio"}};
constexpr wire::ParamDef P9[] = {{"tokenXML", "Embarcador.NFe.TokenNF"}};
constexpr wire::ParamDef P10[] = {{"protocoloNFe", "int"}};
constexpr wire::ParamDef P11[] = {{"Pedido", "WebService.Carga.Pedido"},
                                  {"TokenXMLNotaFiscal", "Embarcador.NFe.TokenNF"}};
constexpr wire::ParamDef P12[] = {{"protocoloCarga", "int"}};
constexpr wire::ParamDef P13[] = {{"protocoloIntegracaoCarga", "int"}, {"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P14[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P15[] = {{"protocoloNFe", "int"}};
constexpr wire::ParamDef P16[] = {{"protocolo", "WebService.Carga.Protocolos"}, {"chaveNFe", "string"}};
constexpr wire::ParamDef P17[] = {{"protocolo", "WebService.Carga.Protocolos"}, {"protocoloNotaFiscal", "int"}};
// This NotaFiscal is the one under WebService.Carga. P19, P20 and P21 take lists of
// Embarcador.NFe.NotaFiscal, a different type with the same last name.
constexpr wire::ParamDef P18[] = {{"notaFiscal", "WebService.Carga.NotaFiscal"}};
constexpr wire::ParamDef P19[] = {{"notasFiscais", "list of Embarcador.NFe.NotaFiscal"}, {"NumeroControle", "string"}};
constexpr wire::ParamDef P20[] = {{"notasFiscais", "list of Embarcador.NFe.NotaFiscal"}};
constexpr wire::ParamDef P21[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"notasFiscais", "list of Embarcador.NFe.NotaFiscal"}};
constexpr wire::ParamDef P22[] = {{"imagem", "Message.StreamBody"}};
constexpr wire::ParamDef P23[] = {{"canhotoIntegracao", "Embarcador.NFe.Canhoto"}};
constexpr wire::ParamDef P24[] = {{"usuario", "int"}, {"ocorrencia", "int"}, {"tokenImagem", "string"}};
constexpr wire::ParamDef P25[] = {{"inicio", "int"}, {"limite", "int"}};
constexpr wire::ParamDef P26[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P27[] = {{"protocolo", "int"}};
constexpr wire::ParamDef P28[] = {{"chaveNFe", "string"}};
constexpr wire::ParamDef P29[] = {{"protocoloIntegracaoPedido", "int"}, {"motivoDoCancelamento", "string"}};
// The decimal and the two lists have no C++ type of their own in the method, which takes them as
// wire::Arg; only the first two parameters are QString.
constexpr wire::ParamDef P30[] = {{"numeroOS", "string"},
                                  {"numeroContainer", "string"},
                                  {"taraContainer", "decimal"},
                                  {"listaLacres", "list of string"},
                                  {"listaChaves", "list of string"}};
// The number filter is a list, so one call can name several loads. Both creation dates are strings
// and go out in whatever form the caller gives them.
constexpr wire::ParamDef P31[] = {{"numerosCarga", "list of string"},  {"dataCriacaoCargaInicial", "string"},
                                  {"dataCriacaoCargaFinal", "string"}, {"codigoIntegracaoFilial", "string"},
                                  {"destinatario", "string"},          {"codigoTipoOperacao", "string"}};
constexpr wire::ParamDef P32[] = {{"arquivo", "Message.StreamBody"}};
// The list holds NotaFiscalChave items, not the NotaFiscal items of P21 or the TokenNF items of
// P7, though all three follow a Protocolos value.
constexpr wire::ParamDef P33[] = {{"protocolo", "WebService.Carga.Protocolos"},
                                  {"listaNotasFiscaisChaves", "list of Embarcador.NFe.NotaFiscalChave"}};

} // namespace

// Each row holds the operation name, its parameters and the type name of the reply. The four
// operations with a StreamBody parameter declare a string reply, and IntegrarNotaFiscal is the
// only one with an int reply. The suffixes in the type names belong to the names and have to be
// kept letter for letter. The methods below follow the order of the rows.
const wire::OperationDef OperacoesNFe[] = {
    {"BuscarNotasFiscaisVinculadas", P0, "ZUR.WebService.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {"EnviarStreamImagemCanhoto", P1, "ZUR.WebService.RetornoOfstring"},
    {"EnviarImagemCanhotoLeituraOCR", P2, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarImagemCanhoto", P3, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCargasAguardandoNotasFiscais", P4, "ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", P5, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarArquivoXMLNFe", P6, "ZUR.WebService.RetornoOfstring"},
    {"IntegrarNotasFiscais", P7, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", P8, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarNotaFiscal", P9, "ZUR.WebService.RetornoOfint"},
    {"InformarCancelamentoNotaFiscal", P10, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarNotaFiscalPorPedido", P11, "ZUR.WebService.RetornoOfboolean"},
    {"SolicitarNotasFiscais", P12, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCanhotosAvulsos", P13, "ZUR.WebService.RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", P14,
     "ZUR.WebService.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", P15, "ZUR.WebService.RetornoOfboolean"},
    {"ExcluirNotaFiscalPorChave", P16, "ZUR.WebService.RetornoOfboolean"},
    {"ExcluirNotaFiscal", P17, "ZUR.WebService.RetornoOfboolean"},
    {"RemoverNotaFiscal", P18, "ZUR.WebService.RetornoOfboolean"},
    {"InformarNotasFiscaisPorNumeroControle", P19, "ZUR.WebService.RetornoOfboolean"},
    {"InformarDadosContabeisNotaFiscal", P20, "ZUR.WebService.RetornoOfboolean"},
    {"IntegrarDadosNotasFiscais", P21, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarStreamImagemOcorrencia", P22, "ZUR.WebService.RetornoOfstring"},
    {"EnviarDigitalizacaoCanhoto", P23, "ZUR.WebService.RetornoOfboolean"},
    {"EnviarImagemOcorrencia", P24, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCanhotosNotasFiscaisDigitalizados", P25, "ZUR.WebService.RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", P26, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarCanhoto", P27, "ZUR.WebService.RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {"BuscarCanhotoPorChaveNFe", P28, "ZUR.WebService.RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {"SolicitarCancelamentoDoPedido", P29, "ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"EnvioNFeColeta", P30, "ZUR.WebService.RetornoOfboolean"},
    {"BuscarNotasPorNumeroCarga", P31, "ZUR.WebService.RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
    {"EnviarXMLNotaFiscal", P32, "ZUR.WebService.RetornoOfstring"},
    {"VincularNotaFiscal", P33, "ZUR.WebService.RetornoOfboolean"},
};

// Two int arguments open the list and two close it, so a swapped pair still compiles. With (10,
// 20, chave, 0, 50), 10 goes out as protocoloCarga, 20 as protocoloPedido, 0 as inicio and 50 as
// limite.
std::unique_ptr<wire::Object> INFe::BuscarNotasFiscaisVinculadas(int protocoloCarga, int protocoloPedido,
                                                                 const QString& chaveCTe, int inicio, int limite) const
{
    return CallForObject("BuscarNotasFiscaisVinculadas", {protocoloCarga, protocoloPedido, chaveCTe, inicio, limite});
}

// Takes the image bytes themselves. The related calls EnviarImagemCanhoto and
// EnviarImagemCanhotoLeituraOCR carry no bytes, only a tokenImagem string.
std::unique_ptr<wire::Object> INFe::EnviarStreamImagemCanhoto(const QByteArray& imagem) const
{
    return CallForObject("EnviarStreamImagemCanhoto", {imagem});
}

std::unique_ptr<wire::Object> INFe::EnviarImagemCanhotoLeituraOCR(int usuario, const QString& tokenImagem) const
{
    return CallForObject("EnviarImagemCanhotoLeituraOCR", {usuario, tokenImagem});
}

// Ten arguments go out in the order of P3. usuario and canhoto are neighbouring ints, as are
// numeroNota and serieNota, so check each pair at the call site. dataEntregaNotaCliente is a
// wire::Arg because its declared type is dateTime.
std::unique_ptr<wire::Object> INFe::EnviarImagemCanhoto(const QString& latitude, const QString& longitude, int usuario,
                                                        int canhoto, const QString& tokenImagem,
                                                        const wire::Arg& dataEntregaNotaCliente,
                                                        const QString& chaveNFe, int numeroNota, int serieNota,
                                                        const QString& cnpjCpfEmissor) const
{
    return CallForObject("EnviarImagemCanhoto",
                         {latitude, longitude, usuario, canhoto, tokenImagem, dataEntregaNotaCliente, chaveNFe,
                          numeroNota, serieNota, cnpjCpfEmissor});
}

// Paging comes before the filter, so a caller used to the other paged searches has to put inicio
// and limite first.
std::unique_ptr<wire::Object> INFe::BuscarCargasAguardandoNotasFiscais(int inicio, int limite,
                                                                       const QString& codigoTipoOperacao) const
{
    return CallForObject("BuscarCargasAguardandoNotasFiscais", {inicio, limite, codigoTipoOperacao});
}

// Expects a wire::Arg for the structured Protocolos value. The single int that
// ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais accepts does not match the type declared in
// P5.
std::unique_ptr<wire::Object> INFe::ConfirmarRecebimentoCargaAguardandoNotasFiscais(const wire::Arg& protocolo) const
{
    return CallForObject("ConfirmarRecebimentoCargaAguardandoNotasFiscais", {protocolo});
}

std::unique_ptr<wire::Object> INFe::EnviarArquivoXMLNFe(const QByteArray& arquivo) const
{
    return CallForObject("EnviarArquivoXMLNFe", {arquivo});
}

// The second argument is a list of TokenNF even when there is one note. IntegrarNotaFiscal is the
// call that takes a single token.
std::unique_ptr<wire::Object> INFe::IntegrarNotasFiscais(const wire::Arg& protocolo,
                                                         const wire::Arg& TokensXMLNotasFiscais) const
{
    return CallForObject("IntegrarNotasFiscais", {protocolo, TokensXMLNotasFiscais});
}

// All four arguments are wire::Arg, so the compiler cannot tell them apart; only their position
// links them to the entries of P8.
std::unique_ptr<wire::Object> INFe::IntegrarNotasFiscaisComAverbacaoeValePedagio(const wire::Arg& protocolo,
                                                                                 const wire::Arg& TokensXMLNotasFiscais,
                                                                                 const wire::Arg& Averbacao,
                                                                                 const wire::Arg& ValePedagio) const
{
    return CallForObject("IntegrarNotasFiscaisComAverbacaoeValePedagio",
                         {protocolo, TokensXMLNotasFiscais, Averbacao, ValePedagio});
}

// Its declared reply carries an int, while the calls that integrate several notes declare a
// boolean, so code that reads the result cannot be shared unchanged.
std::unique_ptr<wire::Object> INFe::IntegrarNotaFiscal(const wire::Arg& tokenXML) const
{
    return CallForObject("IntegrarNotaFiscal", {tokenXML});
}

// Has the same single int argument as
// ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario. The name string alone
// separates the two, and a wrong one would compile and address another operation.
std::unique_ptr<wire::Object> INFe::InformarCancelamentoNotaFiscal(int protocoloNFe) const
{
    return CallForObject("InformarCancelamentoNotaFiscal", {protocoloNFe});
}

// The note is tied to a whole Pedido value here, not to a Protocolos value as in
// IntegrarNotasFiscais.
std::unique_ptr<wire::Object> INFe::IntegrarNotaFiscalPorPedido(const wire::Arg& Pedido,
                                                                const wire::Arg& TokenXMLNotaFiscal) const
{
    return CallForObject("IntegrarNotaFiscalPorPedido", {Pedido, TokenXMLNotaFiscal});
}

std::unique_ptr<wire::Object> INFe::SolicitarNotasFiscais(int protocoloCarga) const
{
    return CallForObject("SolicitarNotasFiscais", {protocoloCarga});
}

std::unique_ptr<wire::Object> INFe::BuscarCanhotosAvulsos(int protocoloIntegracaoCarga, int inicio, int limite) const
{
    return CallForObject("BuscarCanhotosAvulsos", {protocoloIntegracaoCarga, inicio, limite});
}

// Takes no filter besides the page. Its declared reply type is the one of
// BuscarNotasFiscaisVinculadas, so the same reading code fits both.
std::unique_ptr<wire::Object> INFe::BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio,
                                                                                             int limite) const
{
    return CallForObject("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", {inicio, limite});
}

std::unique_ptr<wire::Object>
INFe::ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe) const
{
    return CallForObject("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", {protocoloNFe});
}

// Identifies the note by its key as text, whereas ExcluirNotaFiscal uses the int
// protocoloNotaFiscal. Both also need the Protocolos value as the first argument.
std::unique_ptr<wire::Object> INFe::ExcluirNotaFiscalPorChave(const wire::Arg& protocolo, const QString& chaveNFe) const
{
    return CallForObject("ExcluirNotaFiscalPorChave", {protocolo, chaveNFe});
}

std::unique_ptr<wire::Object> INFe::ExcluirNotaFiscal(const wire::Arg& protocolo, int protocoloNotaFiscal) const
{
    return CallForObject("ExcluirNotaFiscal", {protocolo, protocoloNotaFiscal});
}

// Unlike the two Excluir calls, this one takes no Protocolos value; the NotaFiscal argument is all
// that is passed.
std::unique_ptr<wire::Object> INFe::RemoverNotaFiscal(const wire::Arg& notaFiscal) const
{
    return CallForObject("RemoverNotaFiscal", {notaFiscal});
}

// Takes the same list type as InformarDadosContabeisNotaFiscal, plus a NumeroControle that applies
// to the call as a whole and not to single items.
std::unique_ptr<wire::Object> INFe::InformarNotasFiscaisPorNumeroControle(const wire::Arg& notasFiscais,
                                                                          const QString& NumeroControle) const
{
    return CallForObject("InformarNotasFiscaisPorNumeroControle", {notasFiscais, NumeroControle});
}

std::unique_ptr<wire::Object> INFe::InformarDadosContabeisNotaFiscal(const wire::Arg& notasFiscais) const
{
    return CallForObject("InformarDadosContabeisNotaFiscal", {notasFiscais});
}

std::unique_ptr<wire::Object> INFe::IntegrarDadosNotasFiscais(const wire::Arg& protocolo,
                                                              const wire::Arg& notasFiscais) const
{
    return CallForObject("IntegrarDadosNotasFiscais", {protocolo, notasFiscais});
}

std::unique_ptr<wire::Object> INFe::EnviarStreamImagemOcorrencia(const QByteArray& imagem) const
{
    return CallForObject("EnviarStreamImagemOcorrencia", {imagem});
}

std::unique_ptr<wire::Object> INFe::EnviarDigitalizacaoCanhoto(const wire::Arg& canhotoIntegracao) const
{
    return CallForObject("EnviarDigitalizacaoCanhoto", {canhotoIntegracao});
}

// Differs from EnviarImagemCanhotoLeituraOCR by the extra ocorrencia between usuario and
// tokenImagem. Both leading arguments are int, so (3, 8, token) means usuario 3 and ocorrencia 8.
std::unique_ptr<wire::Object> INFe::EnviarImagemOcorrencia(int usuario, int ocorrencia,
                                                           const QString& tokenImagem) const
{
    return CallForObject("EnviarImagemOcorrencia", {usuario, ocorrencia, tokenImagem});
}

std::unique_ptr<wire::Object> INFe::BuscarCanhotosNotasFiscaisDigitalizados(int inicio, int limite) const
{
    return CallForObject("BuscarCanhotosNotasFiscaisDigitalizados", {inicio, limite});
}

// The int protocolo has the same form as in BuscarCanhoto, but this call confirms and declares a
// boolean reply instead of returning the canhoto.
std::unique_ptr<wire::Object> INFe::ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo) const
{
    return CallForObject("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", {protocolo});
}

std::unique_ptr<wire::Object> INFe::BuscarCanhoto(int protocolo) const
{
    return CallForObject("BuscarCanhoto", {protocolo});
}

// Declares the same reply type as BuscarCanhoto; only the way of naming the canhoto changes, from
// an int to the key as text.
std::unique_ptr<wire::Object> INFe::BuscarCanhotoPorChaveNFe(const QString& chaveNFe) const
{
    return CallForObject("BuscarCanhotoPorChaveNFe", {chaveNFe});
}

std::unique_ptr<wire::Object> INFe::SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
                                                                  const QString& motivoDoCancelamento) const
{
    return CallForObject("SolicitarCancelamentoDoPedido", {protocoloIntegracaoPedido, motivoDoCancelamento});
}

// listaLacres and listaChaves are both lists of strings passed as wire::Arg, so swapping them goes
// unnoticed by the compiler.
std::unique_ptr<wire::Object> INFe::EnvioNFeColeta(const QString& numeroOS, const QString& numeroContainer,
                                                   const wire::Arg& taraContainer, const wire::Arg& listaLacres,
                                                   const wire::Arg& listaChaves) const
{
    return CallForObject("EnvioNFeColeta", {numeroOS, numeroContainer, taraContainer, listaLacres, listaChaves});
}

// Five QString arguments follow the list, starting with the initial and final creation dates.
// Their order is the only thing that keeps each value with its parameter, so compare every call
// with P31.
std::unique_ptr<wire::Object>
INFe::BuscarNotasPorNumeroCarga(const wire::Arg& numerosCarga, const QString& dataCriacaoCargaInicial,
                                const QString& dataCriacaoCargaFinal, const QString& codigoIntegracaoFilial,
                                const QString& destinatario, const QString& codigoTipoOperacao) const
{
    return CallForObject("BuscarNotasPorNumeroCarga", {numerosCarga, dataCriacaoCargaInicial, dataCriacaoCargaFinal,
                                                       codigoIntegracaoFilial, destinatario, codigoTipoOperacao});
}

// Has the same signature and declared reply as EnviarArquivoXMLNFe, but names a separate
// operation, so the two cannot stand in for each other.
std::unique_ptr<wire::Object> INFe::EnviarXMLNotaFiscal(const QByteArray& arquivo) const
{
    return CallForObject("EnviarXMLNotaFiscal", {arquivo});
}

// The second argument needs items of type NotaFiscalChave; a list built for
// IntegrarDadosNotasFiscais is of another declared type.
std::unique_ptr<wire::Object> INFe::VincularNotaFiscal(const wire::Arg& protocolo,
                                                       const wire::Arg& listaNotasFiscaisChaves) const
{
    return CallForObject("VincularNotaFiscal", {protocolo, listaNotasFiscaisChaves});
}
