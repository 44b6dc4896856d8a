#include "componentes/nfe/NFeInterface.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitGovX.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "platform/core/Text.h"

namespace {

using Servico = TKitNFEInterface::Servico;
using enum TKitNFEInterface::Servico;

struct Chamada {
    Servico servico;
    const char* endereco; ///< its key in the server list
    const char* resultado;
    const char* acao; ///< below the root of the WSDL namespaces, unless it is a whole address
};

// The servers tell letter case apart, and the names that differ only in it are meant so.
constexpr Chamada Manual30[] = {
    {StatusDoServico, "NfeStatusServico", "nfeStatusServicoNF2Result", "NfeStatusServico2/nfeStatusServicoNF2"},
    {CancelarNF, "NfeCancelamento", "nfeCancelamentoNF2Result", "NfeCancelamento2/nfeCancelamentoNF2"},
    {ConsultarNF, "NfeConsulta", "nfeConsultaNF2Result", "NfeConsulta2/nfeConsultaNF2"},
    {InutilizarNF, "NfeInutilizacao", "nfeInutilizacaoNF2Result", "NfeInutilizacao2/nfeInutilizacaoNF2"},
    {EnviarNF, "NfeRecepcao", "nfeRecepcaoLote2Result", "NfeRecepcao2/nfeRecepcaoLote2"},
    {ConsultarRecibo, "NfeRetRecepcao", "nfeRetRecepcao2Result", "NfeRetRecepcao2/nfeRetRecepcao2"},
    {ConsultarCadastro, "CadConsulta", "CadConsultaCadastroNF2Result", "CadConsultaCadastro2"},
};

constexpr Chamada Cancelamento{CancelarNF, "NfeCancelamento2", "nfeCancelamentoNF2Result",
                               "NfeCancelamento2/nfeCancelamentoNF2"};

constexpr Chamada Manual50a[] = {
    {StatusDoServico, "NfeStatusServico3", "nfeStatusServicoNFResult", "NfeStatusServico3/nfeStatusServicoNF"},
    Cancelamento,
    {ConsultarNF, "NfeConsulta3", "nfeConsultaNFResult", "NfeConsulta3/nfeConsultaNF"},
    {InutilizarNF, "NfeInutilizacao3", "nfeInutilizacaoNFResult", "NfeInutilizacao3/nfeInutilizacaoNF"},
    {EnviarNF, "NfeRecepcao3", "nfeAutorizacaoLoteResult", "NfeAutorizacao/NfeAutorizacaoLote"},
    {EnviarNFCompactado, "NfeRecepcao3", "nfeAutorizacaoLoteZipResult", "NfeAutorizacao/nfeAutorizacaoLoteZip"},
    {EnviarNFSincrono, "NfeRecepcao3", "nfeAutorizacaoLoteResult", "NfeAutorizacao/NfeAutorizacaoLote"},
    {EnviarNFSincronoCompactado, "NfeRecepcao3", "nfeAutorizacaoLoteZipResult", "NfeAutorizacao/NfeAutorizacaoLoteZip"},
    {ConsultarRecibo, "NfeRetRecepcao3", "NfeRetAutorizacaoLoteResult", "NfeRetAutorizacao/NfeRetAutorizacaoLote"},
    {ConsultarCadastro, "CadConsulta3", "consultaCadastro2Result", "CadConsultaCadastro2/consultaCadastro2"},
};

constexpr Chamada Manual60[] = {
    {StatusDoServico, "NfeStatusServico4", "nfeStatusServicoNFResult", "NfeStatusServico4/nfeStatusServicoNF"},
    Cancelamento,
    {ConsultarNF, "NfeConsulta4", "nfeConsultaNFResult", "NfeConsulta4/nfeConsultaNF"},
    {InutilizarNF, "NfeInutilizacao4", "nfeInutilizacaoNFResult", "NfeInutilizacao4/nfeInutilizacaoNF"},
    {EnviarNF, "NfeRecepcao4", "nfeAutorizacaoLoteResult", "NfeAutorizacao4/NfeAutorizacaoLote"},
    {EnviarNFCompactado, "NfeRecepcao4", "nfeAutorizacaoLoteZIPResult", "NfeAutorizacao4/nfeAutorizacaoLoteZIP"},
    {EnviarNFSincrono, "NfeRecepcao4", "nfeAutorizacaoLoteResult", "NfeAutorizacao4/NfeAutorizacaoLote"},
    {EnviarNFSincronoCompactado, "NfeRecepcao4", "nfeAutorizacaoLoteZipResult",
     "NfeAutorizacao4/NfeAutorizacaoLoteZip"},
    {ConsultarRecibo, "NfeRetRecepcao4", "nfeConsultaNFResult", "NFeRetAutorizacao4/NFeRetAutorizacao4"},
    {ConsultarCadastro, "CadConsulta4", "consultaCadastro2Result", "CadConsultaCadastro4/consultaCadastro"},
    {ConsultarGTIN, "GTINConsulta1", "ccgConsGTINResponse",
     "https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN"},
};

/// In the order of Servico, without the extension.
constexpr const char* Envelopes[] = {"pedido_status",           "pedido_cancelarnf",   "pedido_consultanf",
                                     "pedido_inutilizarnf",     "pedido_enviarnfe",    "pedido_enviarnfezip",
                                     "pedido_enviarnfe",        "pedido_enviarnfezip", "pedido_consultarecibo",
                                     "pedido_consultacadastro", "consulta_gtin"};

std::span<const Chamada> ChamadasDo(TVersaoManual manual)
{
    if (manual == vm60)
        return Manual60;
    if (manual == vm50a)
        return Manual50a;
    return Manual30;
}

} // namespace

QString SecaoDosServidores(const QString& uf, TModoOperacao modo)
{
    if (modo == moEPEC)
        return {};
    return modo == moNormal ? uf : ModoOperacaoToStr(modo);
}

QString TKitNFEInterface::GetPedido_Status() const
{
    return Dados.Templates.Preenchido("pedido_status.xml",
                                      {AmbienteToStr(Dados.Ambiente), CodigoIbgeUF(Dados.Templates.UF)});
}

QString TKitNFEInterface::GetPedido_ConsultarNF(const QString& chave) const
{
    return Dados.Templates.Preenchido("pedido_consultanf.xml", {AmbienteToStr(Dados.Ambiente), XmlEscape(chave)});
}

QString TKitNFEInterface::GetPedido_ConsultaRecibo(const QString& recibo) const
{
    return Dados.Templates.Preenchido("pedido_consultarecibo.xml", {AmbienteToStr(Dados.Ambiente), XmlEscape(recibo)});
}

QString TKitNFEInterface::GetPedido_CancelarNF(const QString& cancelamentoAssinado) const
{
    return LimparXmlAssinado(Dados.Templates.Preenchido("pedido_cancelarnf.xml", {cancelamentoAssinado}));
}

QString TKitNFEInterface::GetPedido_InutilizarNF(const QString& inutilizacaoAssinada) const
{
    return LimparXmlAssinado(Dados.Templates.Preenchido("pedido_inutilizarnf.xml", {inutilizacaoAssinada}));
}

QString TKitNFEInterface::GetPedido_ConsultaCadastro(const QString& uf, const QString& documento) const
{
    return Dados.Templates.Preenchido("pedido_consultacadastro.xml", {XmlEscape(uf), documento});
}

QString TKitNFEInterface::GetPedido_ConsultaGTIN(const QString& gtin) const
{
    return Dados.Templates.Preenchido("consulta_gtin.xml", {XmlEscape(gtin)});
}

QString TKitNFEInterface::GetWSAddress(const QString& chave, bool validar) const
{
    const QString secao = SecaoDosServidores(Dados.Templates.UF, Dados.ModoOperacao);
    const QString endereco = secao.isEmpty() ? QString() : Trim(Dados.ServersIni.ReadString(secao, chave));
    if (validar && endereco.isEmpty())
        throw EKitNFeAddressException(
            Preencher("Servidor para %s não definido no arquivo: %s", {chave, Dados.ArquivoServidores}),
            Dados.Templates.DiretorioLogErro);
    return endereco;
}

QString TKitNFEInterface::Chamar(Servico servico, const QString& pedido) const
{
    const TVersaoManual manual = Dados.Templates.Manual;
    if (manual < vm50a && servico == EnviarNFCompactado)
        servico = EnviarNF;
    const auto chamadas = ChamadasDo(manual);
    const auto chamada = std::ranges::find(chamadas, servico, &Chamada::servico);
    if (chamada == chamadas.end())
        Raise("O serviço não existe na versão " + VersaoManualToStr(manual) + " do manual.");

    // Manuals 4.0 and 5.0 call the services of manual 3.0, listed under a second key.
    const QString url = GetWSAddress(chamada->endereco + QString(manual == vm40 || manual == vm50 ? "2" : ""), true);
    QString corpo = RemoveHeaderXml(TKitGovUtils::Escape(pedido));
    if (servico == EnviarNFCompactado || servico == EnviarNFSincronoCompactado)
        corpo = TKitGovUtils::CompressBase64Gz(corpo);
    const QString envelope =
        Dados.Templates.Envelope(Envelopes[int(servico)] + QString(manual <= vm30 ? ".xml" : ".soap"), corpo);
    const QString acao = chamada->acao;

    const QString resposta = gov.PostSOAP(url, envelope, chamada->resultado,
                                          acao.startsWith("http") ? acao : NamespaceNFe + ("/wsdl/" + acao));
    return manual >= vm50a ? ExtrairRetorno(resposta) : resposta;
}

QString TKitNFEInterface::ExtrairRetorno(const QString& resposta) const
{
    const auto documento = XmlDocument::TryParse(resposta);
    if (!documento)
        return resposta;
    // One list for both manuals, each reply element sought before the body's first child: a status or register
    // reply of manual 5.0a and a GTIN reply come as their own element rather than in the service's wrapper, which
    // the readers would only search through for it.
    for (const char* nome : {"retConsStatServ", "retConsReciNFe", "retConsSitNFe", "retEnviNFe", "retInutNFe",
                             "retConsCad", "retConsGTIN"})
        if (const XmlNode retorno = documento->Find(nome))
            return retorno.Xml();
    const std::vector<XmlNode> corpo = documento->Child("Envelope").Child("Body").Children();
    return corpo.empty() ? resposta : corpo.front().Xml();
}
