#include "componentes/nfe/eventos/KitEventos.h"

#include "componentes/kit/KitComponente.h"
#include "componentes/kit/KitLogs.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeInterface.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

struct TKitEventos::Servico {
    QString endereco; ///< its key in the server list
    QString envelope;
    QString resultado;
    QString acao;
    bool desenvelopar = true;
};

namespace {

const QString Wsdl = NamespaceNFe + QString("/wsdl/");

/// The reply's own element, from within the envelope and the operation's wrappers.
QString DesenveloparSOAP(const QString& resposta)
{
    const auto documento = XmlDocument::TryParse(resposta);
    const XmlNode retorno = documento ? documento->Select("(//*[starts-with(local-name(), 'ret')])[1]") : XmlNode();
    return retorno ? retorno.Xml() : resposta;
}

} // namespace

QString TKitEventos::GerarIdEvento(const QString& tpEvento, const QString& chave, int sequencia)
{
    return "ID" + tpEvento + chave + PadLeft(IntToStr(sequencia), 2, '0');
}

QString TKitEventos::ObterIdEvento(const QString& xml) const
{
    const QString id = ExtrairAtributo("infEvento", "Id", xml);
    if (id.isEmpty())
        throw EKitEventosException("Campo \"Id\" não encontrado para nota fiscal", DiretorioLogErro);
    return id;
}

QString TKitEventos::AssinarEventos(const QString& xml) const
{
    componente.VerificarCertificado();
    QString assinados;
    for (QString infEvento : ExtrairElementos("infEvento", TKitGovUtils::Escape(xml))) {
        const QString evento = Templates().Preenchido("assinarEvento.xml", {infEvento.replace(u'º', u'o')});
        const QString id = ObterIdEvento(evento);
        assinados += FalhandoComo<EKitSignatureException>(
            {}, DiretorioLogErro, [&] { return LimparXmlAssinado(componente.ObterGov().SignXmlById(evento, id)); });
    }
    return assinados;
}

void TKitEventos::ValidarTamanhoLote(const QString& xml, int limite) const
{
    if (const double tamanho = xml.size() / 1000.0; tamanho > limite)
        throw EKitEventoMaxSizeException(Preencher("O Lote do Evento possui %s KB ultrapassando o limite de %s KB.",
                                                   {FloatToStr(tamanho), IntToStr(limite)}),
                                         DiretorioLogErro);
}

void TKitEventos::ValidarEsquemaPorComando(const QString& xml, const QString& comando) const
{
    const QString xsd = ArquivoXsdDoComando<EKitEventoFileNotFoundException, EKitEventoCheckParams>(
        comando, DiretorioEsquemas, DiretorioLogErro);
    FalhandoComo<EKitSchemaValidationException>(
        {}, DiretorioLogErro, [&] { componente.ObterUtils().ValidateSchema(xml, NamespaceNFe, xsd); });
}

void TKitEventos::ValidarXmlEvento(const QString& xml, const QString& comando) const
{
    componente.VerificarCertificado();
    if (!PossuiAssinatura(xml))
        throw EKitEventoInvalidSigner("A nota não possui assinatura", DiretorioLogErro);
    ValidarEsquemaPorComando(xml, comando);
}

QString TKitEventos::MontarLote(const QString& modelo, const QString& idLote, const QString& eventosAssinados) const
{
    return RemoveHeaderXml(Templates().Preenchido(modelo, {XmlEscape(idLote), eventosAssinados}));
}

QString TKitEventos::Endereco(const QString& chave) const
{
    // The EPEC is itself an event, so events are still sent in that mode.
    const QString secao = SecaoDosServidores(UFWS, ModoOperacao == moEPEC ? moNormal : ModoOperacao);
    return Trim(componente.GetServersIni().ReadString(secao, chave));
}

TKitEventos::Troca TKitEventos::Postar(const Servico& servico, const QString& pedido, const Logs& logs) const
{
    Troca troca{pedido};
    troca.logPedido = componente.SalvarLog(pedido, logs.pedido, logs.id);
    const QString url = Endereco(servico.endereco);
    if (url.isEmpty())
        throw EKitEventosAddressException(Preencher("Servidor para %s não definido no arquivo: %s",
                                                    {servico.endereco, componente.ArquivoServidores()}),
                                          DiretorioLogErro);
    const QString envelope = Templates().Envelope(servico.envelope, RemoveHeaderXml(TKitGovUtils::Escape(pedido)));
    const auto postar = [&] { return componente.ObterGov().PostSOAP(url, envelope, servico.resultado, servico.acao); };

    QString resposta;
    try {
        resposta = postar();
    } catch (const Exception& erro) {
        if (!erro.Message().contains("Not Found (404)"))
            throw;
        resposta = postar();
    }
    troca.resposta = servico.desenvelopar ? DesenveloparSOAP(resposta) : resposta;
    troca.logResposta = componente.SalvarLog(troca.resposta, logs.resposta, logs.id);
    return troca;
}

TKitEventos::Troca TKitEventos::EnviarRecepcaoEvento(const QString& lote, const Logs& logs, bool desenvelopar) const
{
    QString chave = "nfeRecepcaoEvento4";
    QString destino = componente.GetServersIni().ReadString(UFWS, "TargetNamespaceCCe", Wsdl + "NFeRecepcaoEvento4");
    if (VersaoManual != vm60) {
        chave = Endereco("nfeRecepcaoEvento3").isEmpty() ? "nfeRecepcaoEvento" : "nfeRecepcaoEvento3";
        destino = Wsdl + "RecepcaoEvento";
    }
    return Postar(
        {chave, "evento_recepcao.soap", "nfeRecepcaoEventoResult", destino + "/nfeRecepcaoEvento", desenvelopar}, lote,
        logs);
}

TKitEventos::Troca TKitEventos::EnviarEventoComLog(const QString& idLote, const QString& modelo,
                                                   const QString& eventosAssinados, const QString& comando,
                                                   const Logs& logs) const
{
    if (idLote != TKitGovUtils::RemoveAccents(idLote))
        throw EKitEventoCheckParams(Preencher("Numero do Lote não pode conter acento: %s", {idLote}), DiretorioLogErro);
    const QString lote = MontarLote(modelo, idLote, eventosAssinados);
    ValidarXmlEvento(lote, comando);
    return EnviarRecepcaoEvento(lote, {logs.pedido, logs.resposta, logs.id.isEmpty() ? idLote : logs.id});
}

TKitEventos::Troca TKitEventos::EnviarCancelamentoPorEvento(const QString& idLote, const QString& chave,
                                                            const QString& eventoAssinado) const
{
    return FalhandoComo<EKitNFeException>("Erro ao cancelar NF-e por evento: ", DiretorioLogErro, [&] {
        return EnviarEventoComLog(idLote, "evento_enviocancelar.xml", eventoAssinado, "ENVIOCANCEVENTO",
                                  {"caneve-env", "caneve-ret", chave});
    });
}

QString TKitEventos::Consultar(const Servico& servico, const QString& pedido, const QString& comando,
                               const Logs& logs) const
{
    componente.VerificarCertificado();
    ValidarEsquemaPorComando(pedido, comando);
    return Postar(servico, pedido, logs).resposta;
}

QString TKitEventos::EnviarConsultaDFe(const QString& pedido) const
{
    return Consultar({"nfeConsultaDFe", "consulta_distribuicaodfe.soap", "nfeDistDFeInteresseResult",
                      Wsdl + "NFeDistribuicaoDFe/nfeDistDFeInteresse"},
                     pedido, "DISTRIBUICAODFE", {"env-dfe", "ret-dfe", "1"});
}

QString TKitEventos::EnviarConsultaEvento(const QString& pedido) const
{
    return Consultar({"nfeConsultaNFDest", "consulta_nfdestinadas.soap", "nfeConsultaNFDestResult",
                      Wsdl + "NfeConsultaDest/nfeConsultaNFDest"},
                     pedido, "CONSULTADESTINADAS", {"cons-env", "cons-ret", "1"});
}

QString TKitEventos::EnviarDownloadNFe(const QString& pedido) const
{
    return Consultar(
        {"nfeDownloadNF", "evento_downloadNFe.soap", "nfeDownloadNFResult", Wsdl + "NfeDownloadNF/nfeDownloadNF"},
        pedido, "DOWNLOADNFE", {"down-env", "down-ret", "1"});
}

QString TKitEventos::LoadLog(const QString& log) const
{
    return CarregarLog<EKitEventoLogNotFoundException>(log, DiretorioLog, DiretorioLogErro);
}

QString TKitEventos::GerarDocumentoDestinatario(const QString& idEvento, const QString& logPedido,
                                                const QString& logResposta, const QString& salvarComo,
                                                const QString& modelo) const
{
    if (logResposta.isEmpty())
        throw EKitEventoCheckParams("Log de consulta não informado", DiretorioLogErro);
    if (logPedido.isEmpty())
        throw EKitEventoCheckParams("Log de envio do evento não informado", DiretorioLogErro);
    const QString pedido = LoadLog(logPedido);
    if (!TKitGovUtils::IsValidXml(pedido))
        throw EKitEventoRetException("O log de envio do evento está inválido ou não foi possível encontrá-lo",
                                     DiretorioLogErro);
    // A batch may hold several events: the one of that Id, and the answer about its note.
    QString evento;
    for (const QString& candidato : ExtrairElementos("evento", pedido)) {
        const QString id = ExtrairAtributo("infEvento", "Id", candidato);
        if (idEvento.isEmpty() || id == idEvento || id == "ID" + idEvento) {
            evento = candidato;
            break;
        }
    }
    if (evento.isEmpty())
        throw EKitEventoXmlDestinatario(Preencher("Evento Id: %s não encontrada no Log : %s ", {idEvento, logPedido}),
                                        DiretorioLogErro);
    const QStringList retornos = ExtrairElementos("retEvento", LoadLog(logResposta));
    if (retornos.isEmpty())
        throw EKitEventoRetException("Não foi possível encontrar a tag RetEvento do XML.", DiretorioLogErro);
    QString retorno = retornos.front();
    for (const QString& candidato : retornos)
        if (ExtrairValorTag("chNFe", candidato) == ExtrairValorTag("chNFe", evento))
            retorno = candidato;

    const QString documento = Templates().Preenchido(modelo, {evento, retorno});
    if (!salvarComo.isEmpty())
        TKitGovUtils::SaveToFileUtf8(documento, salvarComo);
    return documento;
}

QString TKitEventos::GerarXmlManifestacaoDestinatario(const QString& tpEvento, const QString& id,
                                                      const QString& logPedido, const QString& logResposta,
                                                      const QString& salvarComo) const
{
    const auto exigir = [&](bool condicao, const char* mensagem) {
        if (!condicao)
            throw EKitEventoXmlDestinatario(mensagem, DiretorioLogErro);
    };
    const QString evento = ExtrairElemento("infEvento", LoadLog(logPedido));
    const QString retorno = ExtrairElemento("retEvento", LoadLog(logResposta));
    exigir(ExtrairValorTag("tpEvento", evento) == tpEvento, "O conteúdo do Log de pedido de Manifestação é inválido.");
    exigir(!retorno.isEmpty(), "O conteúdo do Log de Retorno de Manifestação é inválido.");
    exigir(evento.contains("ID" + id), "ID informado não confere com a chave do log de pedido de cancelamento.");
    exigir(ExtrairValorTag("chNFe", evento) == ExtrairValorTag("chNFe", retorno),
           "A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento.");
    exigir(IsOneOf(ExtrairValorTag("cStat", retorno), {"135", "136"}), "Não se trata de um manifesto de destinatário.");
    return GerarDocumentoDestinatario(id, logPedido, logResposta, salvarComo, "manxmlevento_dest.xml");
}
