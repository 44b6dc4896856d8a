// The read-only exchanges with the authority: the service's status, an MDF-e's situation, the issuer's MDF-e not yet
// closed, and the distribution of documents of interest.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

namespace mdfe {

QString TKitMDFe::StatusDoServicoMDFe()
{
    Progress("StatusDoServicoMDFe: Iniciando consulta de status");
    CheckConfig();
    UpdateIniServidores();
    CheckCertificate();
    const QString pedido = Preencher(LoadTemplate("pedido_status.xml"), {VersaoEsquema(), TpAmb()});
    Logar(pedido, "ped-sta", {});
    Progress("StatusDoServicoMDFe: Validando esquema");
    ValidarEsquemaComando(pedido, "STATUS");
    Progress("StatusDoServicoMDFe: Iniciando comunicação");
    const QString resposta = Postar("MDFeStatusServico", "MDFeStatusServico", "mdfeStatusServicoMDF",
                                    EnvelopeConsulta(pedido, "pedido_status"));
    Logar(resposta, "sta", {});
    Progress("StatusDoServicoMDFe: Comunicação realizada");
    return resposta;
}

QString TKitMDFe::ConsultarMDFe(const QString& aChaveMDFe)
{
    Progress("ConsultarMDFe: aChaveMDFe = " + aChaveMDFe);
    CheckConfig();
    UpdateIniServidores();
    if (!TKitGovUtils::IsNumber(aChaveMDFe))
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("Chave da MDFe deve ter somente números: %1").arg(aChaveMDFe));
    if (aChaveMDFe.size() != 44)
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("ID da MDFe deve conter exatamente 44 dígitos: %1").arg(aChaveMDFe));
    CheckCertificate();
    const QString pedido = Preencher(LoadTemplate("pedido_consultasit.xml"), {VersaoEsquema(), TpAmb(), aChaveMDFe});
    Logar(pedido, "ped-sit", aChaveMDFe);
    Progress("ConsultarMDFe: Iniciando validação do esquema");
    ValidarEsquemaComando(pedido, "CONSULTAMDFE");
    Progress("ConsultarMDFe: Iniciando comunicação");
    const QString resposta = Postar("MDFeConsulta", "MDFeConsulta", "mdfeConsultaMDF",
                                    TKitGovUtils::CompressXml(EnvelopeConsulta(pedido, "pedido_consultasit")));
    const QString log = Logar(resposta, "sit", aChaveMDFe);
    Progress("ConsultarMDFe: Comunicação realizada");
    // The second cStat is the protocol's: a reply without a protocol files nothing.
    const QString situacao = TKitGovUtils::GetValueTag("cStat", resposta, 1);
    if (situacao == "100" || situacao == "132" || situacao == "101") {
        Progress("ConsultarMDFe: Iniciando geração do XML Destinatário");
        GerarXMLDestinatarioMDFe(aChaveMDFe, toConsultaSituacao, resposta);
    }
    return resposta;
}

QString TKitMDFe::ConsultarNaoEncerradas()
{
    const QString pedido = Preencher(LoadTemplate("pedido_consultanaoencerradas.xml"),
                                     {VersaoEsquema(), TpAmb(), "CONSULTAR N&#195;O ENCERRADOS", TagEmitente()});
    Logar(pedido, "ped-naoenc", {});
    Progress("ConsultarNaoEncerradas: Iniciando validação do esquema");
    ValidarEsquemaComando(pedido, "CONSULTANAOENCERRADAS");
    Progress("ConsultarNaoEncerradas: Iniciando comunicação");
    const QString resposta = Postar("MDFeConsultaNaoEncerradas", "MDFeConsNaoEnc", "mdfeConsNaoEnc",
                                    EnvelopeConsulta(pedido, "pedido_consultanaoencerradas"));
    Logar(resposta, "ret-naoenc", {});
    Progress("ConsultarNaoEncerradas: Comunicação realizada");
    return resposta;
}

QString TKitMDFe::ConsultarDistribuicaoDFe(const QString& aCNPJCPF, const QString& aNSU, TNSUKind aTipoNSU)
{
    CheckConfig();
    return RelancarComo<EKitMDFeEventosException>(
        "Um problema foi encontrado durante a Consulta de Distribuição DF-e: \"", "\"", [&] {
            if (aNSU != "0") {
                if (aNSU.size() != 15)
                    throw EKitMDFeDFeNSUInvalidaException("NSU deve conter 15 dígitos.");
                if (!SomenteDigitos(aNSU))
                    throw EKitMDFeDFeNSUInvalidaException("NSU deve conter somente números.");
            }
            if (aCNPJCPF.size() != 11 && aCNPJCPF.size() != 14)
                throw EKitMDFeDFeCNPJInvalidoException("Para CNPJ utilize 14 dígitos, para CPF utilize 11 dígitos.");
            if (aCNPJCPF.size() == 11 && !TKitGovUtils::ValidateCPF(aCNPJCPF))
                throw EKitMDFeDFeCPFInvalidoException("CPF é inválido.");
            if (aCNPJCPF.size() == 14 && !TKitGovUtils::ValidateCNPJ(aCNPJCPF))
                throw EKitMDFeDFeCNPJInvalidoException("CNPJ é inválido.");
            const QString nsu = aTipoNSU == nkEspecifico ? "<consNSU><NSU>" + aNSU + "</NSU></consNSU>"
                                                         : "<distNSU><ultNSU>" + aNSU + "</ultNSU></distNSU>";
            const QString pedido =
                Preencher(LoadTemplate("consulta_distribuicaodfe.xml"),
                          {TpAmb(), MontarTag(aCNPJCPF.size() == 11 ? "CPF" : "CNPJ", aCNPJCPF), nsu})
                    .trimmed();
            CheckCertificate();
            ValidarEsquemaComando(pedido, "DISTRIBUICAODFE");
            SalvarLog(pedido, "env-dfe", "1", TKitGovUtils::GetLogFileName("env-dfe", "1"));
            const QString envelope = TKitGovUtils::CleanXml(
                Preencher(LoadTemplate("consulta_dfe_300a.soap"), {SiglaUFParaCodigo(UF()), "1.00", pedido}), false);
            const QString alvo = NamespaceWsdl("MDFeDistribuicaoDFe");
            const QString resposta =
                Gov().PostSOAP(GetWSAddress("MDFeConsultaDFe"), envelope, alvo, "mdfeDistDFeInteresseResult", alvo);
            Progress("Iniciando a comunicação da consulta DFe");
            Logar(resposta, "ret-dfe", {});
            return resposta;
        });
}

void TKitMDFe::TratarXMLRetornoDFe(const QString& aXML, const QString& aDiretorio)
{
    if (ExtrairValorTag("cStat", aXML) != "138")
        return;
    QString pasta = aDiretorio.trimmed().isEmpty() ? DiretorioXmlDestinatario() + "DFe/" : ExpandirPasta(aDiretorio);
    GarantirPasta(pasta);
    pasta = ExpandirPasta(pasta);
    static const QMap<QString, QString> Sufixos{{"110111", "-can.xml"},     {"110112", "-enc.xml"},
                                                {"110114", "-inccond.xml"}, {"110115", "-incdfe.xml"},
                                                {"110116", "-pagtoop.xml"}, {"110118", "-alteracaopagserv.xml"}};
    const auto documento = XmlDocument::Parse(RemoveHeaderXml(aXML));
    for (const XmlNode& zip : documento.Root().FindAll("docZip")) {
        const QString xml = DescompactarXMLZip(zip.Text());
        const QString chave = ExtrairValorTag("chMDFe", xml).trimmed();
        // The names come from the server: only a key and an event code made of digits make one.
        if (chave.size() != 44 || !SomenteDigitos(chave))
            continue;
        QString nome = chave + "-mdfe.xml";
        if (xml.contains("<procEventoMDFe ", Qt::CaseInsensitive)) {
            const QString tipo = ExtrairValorTag("tpEvento", xml);
            if (tipo.size() != 6 || !SomenteDigitos(tipo))
                continue;
            nome = chave + Sufixos.value(tipo, "-" + tipo + ".xml");
        }
        TKitGovUtils::SaveToFileUtf8(xml, pasta + nome);
    }
}

QString TKitMDFe::DescompactarXMLZip(const QString& aXML) const
{
    return RelancarComo<EKitMDFeDescompactarXMLException>("Ocorreu um erro ao descompactar o XML: ", {}, [&] {
        const QString xml = TKitGovUtils::DecompressBase64Gz(aXML.trimmed());
        if (xml.isEmpty())
            throw EKitMDFeDescompactarXMLException("Verifique se o conteúdo informado é um xml compactado válido");
        return xml;
    });
}

} // namespace mdfe
