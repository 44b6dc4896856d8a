// The recipient's files: the MDF-e joined with its protocol, each event with its reply, and the small key files that
// link a key or a receipt to the log of the batch that carried it.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "componentes/mdfe/MDFeXml.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h" // XmlUnescape

#include <QRegularExpression>

namespace mdfe {

namespace {

/// The event's file suffix and the kind that OnXmlDestinatario reports, by operation.
struct Destino {
    TTipoOperacaoMDFe operacao;
    const char* sufixo;
    TTipoXMLDestinatario tipo;
};

constexpr Destino Destinos[] = {
    {toCancelamento, "-can.xml", tpCancelamento},
    {toEncerramento, "-enc.xml", tpEncerramento},
    {toInclusaoCondutor, "-inccond.xml", tpInclusaoCondutor},
    {toInclusaoDfe, "-incdfe.xml", tpInclusaoDfe},
    {toPagamentoOperacao, "-pagtoop.xml", tpPagamentoOperaco},
    {toConfirmacaoServico, "-confirmaserv.xml", tpConfirmacaoServico},
    {toAlteracaoPagamentoServico, "-alteracaopagserv.xml", tpAlteracaoPagamentoServico},
};

/// The first element among those of that name which holds the key, whole, as it was written.
QString ParteComChave(const QString& xml, const QString& tag, const QString& chave)
{
    for (const QString& elemento : ExtrairElementos(tag, xml))
        if (elemento.contains(chave, Qt::CaseInsensitive))
            return elemento;
    return {};
}

/// Every QR code that a reply carries bare, in a CDATA section: the authority may write its "&" unescaped, which would
/// leave the reply unreadable. Its value is kept, an escaped "&amp;" standing for the "&" that it is.
QString QrCodeEmCData(const QString& resposta)
{
    if (!resposta.contains("<qrCodMDFe>") || resposta.contains("<qrCodMDFe><![CDATA["))
        return resposta;
    static const QRegularExpression QrCode("<qrCodMDFe>(.*?)</qrCodMDFe>",
                                           QRegularExpression::DotMatchesEverythingOption);
    QString resultado;
    qsizetype feito = 0;
    for (const QRegularExpressionMatch& achado : QrCode.globalMatch(resposta)) {
        resultado += resposta.mid(feito, achado.capturedStart() - feito) + "<qrCodMDFe><![CDATA[" +
                     XmlUnescape(achado.captured(1)) + "]]></qrCodMDFe>";
        feito = achado.capturedEnd();
    }
    return resultado + resposta.mid(feito);
}

} // namespace

void TKitMDFe::GravarChaveTemporaria(const QString& logEnvio)
{
    RelancarComo<EKitMDFeChavesTemporariasException>("Erro na criação da Chave Temporária, ", {}, [&] {
        const QString log = TKitGovUtils::LoadLog(DiretorioLog() + logEnvio);
        static const QRegularExpression Ids("<([\\w.-]+:)?infMDFe\\b[^>]*\\sId=\"([^\"]*)\"");
        for (auto achado = Ids.globalMatch(log); achado.hasNext();)
            GravarChaveTemporaria(achado.next().captured(2).mid(4, 44), logEnvio);
    });
}

void TKitMDFe::GravarChaveTemporaria(const QString& nome, const QString& logEnvio)
{
    RelancarComo<EKitMDFeChavesTemporariasException>("Erro na criação da Chave Temporária, ", {}, [&] {
        // The name of a key file is a key or a receipt: digits only, so that it stays in the folder.
        if (nome.isEmpty() || !SomenteDigitos(nome))
            Raise("nome inválido: " + nome);
        WriteTextFile(DiretorioXmlDestinatario() + nome, "env-lot=" + logEnvio + CRLF);
    });
}

QString TKitMDFe::LerChaveTemporaria(const QString& nome) const
{
    const QString arquivo = DiretorioXmlDestinatario() + nome;
    if (nome.isEmpty() || !SomenteDigitos(nome) || !FileExists(arquivo))
        return {};
    return DiretorioLog() + TIniFile::FromText("[_]\r\n" + ReadTextFile(arquivo)).ReadString("_", "env-lot");
}

void TKitMDFe::ApagarChaveTemporaria(const QString& nome) const
{
    if (!nome.isEmpty() && SomenteDigitos(nome))
        DeleteFile(DiretorioXmlDestinatario() + nome);
}

QString TKitMDFe::GerarXMLDestinatarioMDFe(const QString& aNumDoc, TTipoOperacaoMDFe aTipo, const QString& aLogConsulta)
{
    Progress(QString("GerarXMLDestinatarioMDFe: aNumDoc = %1 / aTipo = %2").arg(aNumDoc, TipoOperacaoMDFeToStr(aTipo)));
    QString resultado;
    if (aTipo == toConsultaRecibo) {
        const QString log = LerChaveTemporaria(aNumDoc);
        if (log.isEmpty())
            return {};
        const QString envio = TKitGovUtils::LoadLog(log);
        const QString chave = ExtrairAtributo("infMDFe", "Id", envio).right(44);
        Progress("GerarXMLDestinatarioMDFe: Iniciando geração com a chave: " + chave);
        resultado =
            GerarXMLDestinatarioMDFe(chave, envio, aLogConsulta, DiretorioXmlDestinatario() + chave + "-mdfe.xml");
        if (!resultado.isEmpty()) {
            Progress("GerarXMLDestinatarioMDFe: XML destinatário gerado");
            ApagarChaveTemporaria(aNumDoc);
        }
    } else if (aTipo == toConsultaSituacao) {
        const QString log = LerChaveTemporaria(aNumDoc);
        if (log.isEmpty())
            return {};
        Progress("GerarXMLDestinatarioMDFe: Iniciando geração com a chave: " + aNumDoc);
        resultado =
            GerarXMLDestinatarioMDFe(aNumDoc, log, aLogConsulta, DiretorioXmlDestinatario() + aNumDoc + "-mdfe.xml");
        if (!resultado.isEmpty())
            Progress("GerarXMLDestinatarioMDFe: XML destinatário gerado");
    } else {
        throw EKitMDFeTipoOperacaoXMLDestinatarioException(
            "Não é possível gerar o XML destinatário com a operação informada: " + TipoOperacaoMDFeToStr(aTipo));
    }
    return resultado;
}

QString TKitMDFe::GerarXMLDestinatarioMDFe(const QString& aChaveMDFe, const QString& aLogEnvio,
                                           const QString& aLogConsulta, const QString& aSalvarComo)
{
    const QString envio = TKitGovUtils::LoadLog(aLogEnvio);
    QString consulta = TKitGovUtils::LoadLog(aLogConsulta);
    if (consulta.contains("<soap:Envelope", Qt::CaseInsensitive))
        consulta = DesenveloparSOAP(consulta, NamespaceWsdl("MDFeRetRecepcao"), "mdfeRetRecepcaoResult");
    if (aChaveMDFe.size() != 44)
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("Chave da MDFe deve ter exatamente 44 dígitos: %1").arg(aChaveMDFe));
    if (!TKitGovUtils::IsNumber(aChaveMDFe))
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("Chave da MDFe deve ter somente números: %1").arg(aChaveMDFe));
    if (envio.trimmed().isEmpty())
        throw EKitMDFeCheckParamsException("Favor informar o conteúdo/caminho do log de envio");
    if (consulta.trimmed().isEmpty())
        throw EKitMDFeCheckParamsException("Favor informar o conteúdo/caminho do log de consulta");
    if (!TKitGovUtils::CompareDigValLogs(envio, consulta))
        throw EKitMDFeCheckParamsException(
            CreateFmt, QString("O digVal encontrado no Xml de Envio %1 difere do digVal de processamento %2 ")
                           .arg(ExtrairValorTag("DigestValue", envio), ExtrairValorTag("digVal", consulta)));
    // The MDF-e is cut out of the text as it came, so that its signature still holds.
    const QString mdfe = ParteComChave(envio, "MDFe", aChaveMDFe);
    if (mdfe.isEmpty())
        throw EKitMDFeGerarXMLDestinatarioException(
            "Erro ao manipular o log de envio. Favor verificar o seu conteúdo.");
    // The protocol is cut out the same way. The authority's replies hold it as their first part with the key; one
    // given alone is taken whole, with its own version.
    const QString resposta = QrCodeEmCData(consulta);
    QString protocolo = ParteComChave(resposta, "protMDFe", aChaveMDFe);
    if (protocolo.isEmpty())
        protocolo = ParteComChave(resposta, "infProt", aChaveMDFe);
    if (protocolo.isEmpty())
        throw EKitMDFeGerarXMLDestinatarioException(
            "Erro ao manipular o log de consulta. Favor verificar o seu conteúdo.");
    const QString declaracao = QString(" xmlns=\"") + NamespaceMDFe + "\"";
    if (const qsizetype posicao = protocolo.indexOf(declaracao); posicao >= 0)
        protocolo.remove(posicao, declaracao.size());
    if (!protocolo.contains("protMDFe", Qt::CaseInsensitive))
        protocolo = Preencher("<protMDFe versao=\"%s\">%s</protMDFe>", {VersaoEsquema(), protocolo});
    const QString resultado = Preencher(LoadTemplate("envioxml_dest.xml"), {VersaoEsquema(), mdfe, protocolo});
    if (!aSalvarComo.isEmpty()) {
        TKitGovUtils::SaveToFileUtf8(resultado, aSalvarComo);
        OnXmlDestinatario(aSalvarComo, resultado, tpEnvio);
    }
    ApagarChaveTemporaria(aChaveMDFe);
    return resultado;
}

QString TKitMDFe::GerarXMLEventoDestinatarioMDFe(const QString& aChaveMDFe, TTipoOperacaoMDFe aTipoEvento,
                                                 const QString& aLogEnv, const QString& aLogRet)
{
    Progress(QString("GerarXMLEventoDestinatarioMDFe: Iniciando geração do XML Destinatario de Eventos. Chave=%1")
                 .arg(aChaveMDFe));
    if (aChaveMDFe.size() != 44)
        throw EKitMDFeCheckParamsException("A chave deve contem exatamente 44 caracteres.");
    const auto destino = std::ranges::find(Destinos, aTipoEvento, &Destino::operacao);
    if (destino == std::end(Destinos))
        throw EKitMDFeCheckParamsException(
            "Tipo de Operação informada incorretamente, informar toCancelamento ou toEncerramento ou toInclusaoDfe ou "
            "toInclusaoCondutor ou toPagamentoOperacao ou toConfirmacaoServico ou toAlteracaoPagamentoServico.");
    const auto texto = [](const QString& log) {
        return TKitGovUtils::CleanXml(EhArquivo(log) ? TKitGovUtils::LoadFromFile(log) : log, false);
    };
    const QString resultado =
        Preencher(LoadTemplate("eventoxml_dest.xml"), {VersaoEsquema(), texto(aLogEnv), texto(aLogRet)});
    RelancarComo<EKitMDFeXMLEventoDestinatarioException>(
        "Não foi possível gerar o XML destinatário do evento: ", {}, [&] {
            QString pasta = DiretorioXmlDestinatario();
            IncluirBarraFinal(pasta);
            const QString arquivo = pasta + aChaveMDFe + destino->sufixo;
            Progress(QString("GerarXMLEventoDestinatarioMDFe: Gerando XML destinatario. Arquivo=%1").arg(arquivo));
            TKitGovUtils::SaveToFileUtf8(resultado, arquivo);
            OnXmlDestinatario(arquivo, resultado, destino->tipo);
        });
    Progress(QString("GerarXMLEventoDestinatarioMDFe: Terminando geração do XML Destinatario de Evento. Chave=%1")
                 .arg(aChaveMDFe));
    return resultado;
}

} // namespace mdfe
