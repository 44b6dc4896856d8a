#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/xml/Xml.h"

#include <QRegularExpression>

namespace cte {

/// One request to a service of the authority.
struct TKitCTe::Chamada {
    QString pedido;
    QString comando;    ///< of the schema check
    QString envelope;   ///< template
    QString servico300; ///< entry of the server list before 4.00
    QString servico400;
    QString acao;
    QString resultado;
    QString alvo; ///< namespace
    QString logPedido;
    QString logResposta;
    QString id;
    /// The reply log's file name; one of the utility's when empty.
    QString arquivoResposta = {};
};

namespace {

/// Whether the accent removal of the default list leaves the text as it is.
bool SemAcentos(const QString& texto)
{
    return TKitGovUtils::DynamicRemoveAccents(texto, TKitComponente::AcentosPadrao) == texto;
}

/// Without the XML declaration and the line breaks of the templates.
QString Limpo(QString xml)
{
    return xml.remove("<?xml version=\"1.0\"?>").remove('\r').remove('\n');
}

} // namespace

QString TKitCTe::LoadTemplate(const QString& nome) const
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        return TKitCustomCTe::LoadTemplate(GetVersaoManualStr() + '\\' + Local() + '\\' + nome);
    });
}

QString TKitCTe::GetWSAddress(const QString& servico)
{
    QString secao;
    switch (ModoOperacao()) {
    case moNormal:
    case moEPEC:
        secao = Local();
        break;
    case moSVCRS:
        secao = "SVCRS";
        break;
    case moSVCSP:
        secao = "SVCSP";
        break;
    case moFSDA:
    case moNFF:
        break;
    }
    const QString endereco = secao.isEmpty() ? QString() : GetServersIni().ReadString(secao, servico);
    if (endereco.isEmpty())
        throw EKitCTeAddressException(
            Preencher("Servidor para %s não definido no arquivo: %s", {servico, ArquivoServidores()}),
            DiretorioLogErro());
    return endereco;
}

void TKitCTe::UpdateIniServidores()
{
    RenovarListasDeServidores(
        {"/ini-servidores/cte/cteServidoresProd.zip",
         Setting("Kit", "PortalCTeProducao", "https://www.cte.fazenda.gov.br/portal/webServices.aspx")},
        {"/ini-servidores/cte/cteServidoresHom.zip",
         Setting("Kit", "PortalCTeHomologacao", "https://hom.cte.fazenda.gov.br/portal/webServices.aspx")});
}

QString TKitCTe::Chamar(const Chamada& chamada)
{
    const QString pedido = Limpo(chamada.pedido);
    ValidarEsquemaComando(pedido, chamada.comando);
    const QString versaoXml = TKitCTEUtils::GetVersaoManualXML(VersaoManual());
    const QString modelo = LoadTemplate(chamada.envelope);
    // Before 4.00 the envelope's header names the state and the version of the data.
    const QString envelope = Limpo(VersaoManual() == vm400 ? Preencher(modelo, {pedido})
                                                           : Preencher(modelo, {GetLocalCode(), versaoXml, pedido}));
    Log(envelope, chamada.logPedido, chamada.id);
    const QString endereco = GetWSAddress(VersaoManual() == vm400 ? chamada.servico400 : chamada.servico300);
    TKitGovX& gov = GetGov();
    gov.FamilyNamespace = NamespaceCTe;
    const QString resposta =
        DesenveloparSoap(gov.PostSOAP(endereco, envelope, chamada.acao, chamada.resultado, chamada.alvo));
    Log(resposta, chamada.logResposta, chamada.id, chamada.arquivoResposta);
    return resposta;
}

QString TKitCTe::ConsultarCT(const QString& aChave)
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        UpdateIniServidores();
        ChecarCertificado();
        if (!SemAcentos(aChave))
            throw EKitCTeCheckParams(Preencher("ID da Chave não pode conter acentos: %s", {aChave}),
                                     DiretorioLogErro());
        const QString pedido = Preencher(LoadTemplate("consultaprotocolo.xml"),
                                         {TKitCTEUtils::GetVersaoManualXML(VersaoManual()), GetTpAmb(), aChave});
        const QString log = GerarNomeArquivoLog("sit", aChave);
        const QString resposta = Chamar({pedido, "CONSULTACT", "consultaprotocolo_soap.xml", "CTeConsultaProtocolo",
                                         "CTeConsultaProtocoloV4", "/wsdl/CteConsulta/cteConsultaCT",
                                         "cteConsultaCTResult", "/wsdl/CteConsulta", "ped-sit", "sit", aChave, log});
        if (ObterValorTag("cStat", resposta) == "100")
            GerarXmlTomadorAposAutorizacao(true, aChave, false, log, {});
        return resposta;
    });
}

QString TKitCTe::StatusDoServico()
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        UpdateIniServidores();
        ChecarCertificado();
        const QString versaoXml = TKitCTEUtils::GetVersaoManualXML(VersaoManual());
        const QString pedido = VersaoManual() == vm400
                                   ? Preencher(LoadTemplate("status.xml"), {versaoXml, GetTpAmb(), GetLocalCode()})
                                   : Preencher(LoadTemplate("status.xml"), {versaoXml, GetTpAmb()});
        return Chamar({pedido,
                       "STATUS",
                       "status_soap.xml",
                       "CteStatusServico",
                       "CteStatusServicoV4",
                       "/wsdl/CteStatusServico/cteStatusServicoCT",
                       "cteStatusServicoCTResult",
                       "/wsdl/CteStatusServico",
                       "ped-sta",
                       "sta",
                       {}});
    });
}

QString TKitCTe::ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                          TNSUKind aTipoNSU)
{
    ChecarCertificado();
    const QString ultimo = aTipoNSU == nkUltimo ? aNSU : QString();
    const QString especifico = aTipoNSU == nkEspecifico ? aNSU : QString();
    const QString cnpj = aCNPJCPF.size() == 14 ? aCNPJCPF : QString();
    const QString cpf = aCNPJCPF.size() == 11 ? aCNPJCPF : QString();
    QString pedido = Preencher(LoadTemplate("consultadfe.xml"), {GetTpAmb(), aCodigoUF, cnpj, cpf, ultimo, especifico});
    for (const char* vazio :
         {"<CPF></CPF>", "<CNPJ></CNPJ>", "<distNSU><ultNSU></ultNSU></distNSU>", "<consNSU><NSU></NSU></consNSU>"})
        pedido.remove(vazio);
    ValidarEsquemaComando(pedido, "CONSULTADFE");
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // The distribution's request bears no signature: it goes out as it is.
        const QString envelope = Preencher(LoadTemplate("consultadfe_soap.xml"), {pedido});
        Log(pedido, "envi-dfe", aCNPJCPF);
        const QString endereco = GetWSAddress("CTeDistribuicaoDFe");
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        // The result element stands in the service's namespace, of which the action is a name.
        const QString servico = QString(NamespaceCTe) + "/wsdl/CTeDistribuicaoDFe";
        const QString resposta = DesenveloparSoap(
            gov.PostSOAP(endereco, envelope, servico + "/cteDistDFeInteresse", "cteDistDFeInteresseResult", servico));
        Log(resposta, "ret-dfe", aCNPJCPF, GerarNomeArquivoLog("ret-dfe", aCNPJCPF));
        return resposta;
    });
}

void TKitCTe::TratarXMLRetornoDFe(const QString& aXML, const QString& aDiretorio)
{
    if (ObterValorTag("cStat", aXML) != "138")
        return;
    QString pasta = DiretorioXmlTomadorServico();
    if (!aDiretorio.isEmpty()) {
        pasta = ExpandirPasta(aDiretorio);
        GarantirPasta(pasta);
    }
    for (const QString& compactado : TKitGovUtils::XPathSelectNodes(aXML, "//*[local-name()=\"docZip\"]", true)) {
        const QString documento = DescompactarXMLZip(compactado);
        const std::optional<QString> id = TKitGovUtils::XPathSelectSingleNode(documento, "(//@Id)[1]", true);
        // The Id comes from the authority and names the file: one that could lead elsewhere is no Id.
        static const QRegularExpression SoLetrasEDigitos("^[A-Za-z0-9]+$");
        if (!id || !SoLetrasEDigitos.match(*id).hasMatch())
            throw EKitCTeException("Campo Id não encontrado para nota fiscal", DiretorioLogErro());
        TKitGovUtils::SaveToFileUtf8(TKitGovUtils::CompressXml(documento), pasta + *id + "-DFe.xml");
    }
}

QString TKitCTe::DescompactarXMLZip(const QString& aXML) const
{
    QString xml;
    try {
        xml = TKitGovUtils::DecompressBase64Gz(aXML.trimmed());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitCteDescompactarXMLException("Ocorreu um erro ao descompactar o XML: " + erro.Message(),
                                              DiretorioLogErro());
    }
    if (xml.isEmpty())
        throw EKitCteDescompactarXMLException("Verifique se o conteúdo informado é um xml compactado válido",
                                              DiretorioLogErro());
    return xml;
}

QString TKitCTe::InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                              const QString& aCTIni, const QString& aCTFin, const QString& aJustificativa)
{
    const TDateTime corte = Ambiente == akHomologacao ? EncodeDate(2023, 4, 24) : EncodeDate(2023, 6, 26);
    if (Today() >= corte)
        throw EKitCTeException(
            "Serviço de inutilização desativado pela SEFAZ devido à implantação da nota técnica 2023.001",
            DiretorioLogErro());
    const QString digitos = GetLocalCode() + aCNPJ + aModelo + TKitCTEUtils::Czro(aSerie, 3) +
                            TKitCTEUtils::Czro(aCTIni, 9) + TKitCTEUtils::Czro(aCTFin, 9);
    ChecarCertificado();
    for (const auto& [valor, mensagem] : {std::pair{digitos, "Chave do CTe não pode conter acento(s): %s"},
                                          {aAno, "Ano não pode conter acento: %s"},
                                          {aCNPJ, "CNPJ não pode conter acento: %s"},
                                          {aModelo, "Modelo não pode conter acento: %s"},
                                          {aSerie, "Série não pode conter acento: %s"},
                                          {aJustificativa, "Justificativa não pode conter acento: %s"}})
        if (!SemAcentos(valor))
            throw EKitCTeCheckParams(Preencher(mensagem, {valor}), DiretorioLogErro());
    bool numero = false;
    const int ano = aAno.toInt(&numero);
    if (!numero)
        throw EKitCTeCheckParams(Preencher("Ano não é um número: %s", {aAno}), DiretorioLogErro());
    const QString anoAtual = FormatDateTime("yy", Today());
    if (ano < 6 || ano > anoAtual.toInt())
        throw EKitCTeCheckParams(Preencher("Ano deve ser entre %s e %s", {"06", anoAtual}), DiretorioLogErro());
    if (aJustificativa.size() <= 14)
        throw EKitCTeCheckParams(Preencher("Justificativa deve conter no mínimo 15 caracteres: %s", {aJustificativa}),
                                 DiretorioLogErro());

    const QString infInut =
        Preencher(LoadTemplate("inutilizarct.xml"), {"ID" + digitos, GetTpAmb(), GetLocalCode(), aAno, aCNPJ, aModelo,
                                                     aSerie, aCTIni, aCTFin, XmlEscape(aJustificativa)});
    QString assinado;
    try {
        assinado = Limpo(GetGov().SignXmlById(Limpo(Preencher(LoadTemplate("assinar_inutilizacao.xml"), {infInut, {}})),
                                              "ID" + digitos));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeSignatureException(erro.Message(), DiretorioLogErro());
    }
    ValidarEsquemaComando(assinado, "INUTILIZACAO");
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        const QString modelo = LoadTemplate("inutilizarct_soap.xml");
        const QString envelope = Limpo(
            VersaoManual() == vm400
                ? Preencher(modelo, {assinado})
                : Preencher(modelo, {GetLocalCode(), TKitCTEUtils::GetVersaoManualXML(VersaoManual()), assinado}));
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        const QString resposta = DesenveloparSoap(gov.PostSOAP(GetWSAddress("CTeInutilizacao"), envelope,
                                                               "/wsdl/CteInutilizacao/cteInutilizacaoCT",
                                                               "cteInutilizacaoCTResult", "/wsdl/CteInutilizacao"));
        if (SalvarLogsEmDisco && ObterValorTag("cStat", resposta) == "102") {
            try {
                TKitGovUtils::SaveToFileUtf8(
                    Preencher(LoadTemplate("inutxml_dest.xml"), {ExtrairElemento("inutCTe", envelope), resposta}),
                    DiretorioXmlTomadorServico() + digitos + "-inut.xml");
            } catch (const Exception&) {
                // The voiding was granted all the same: the authority's answer goes back to the caller.
            }
        }
        Log(assinado, "ped-inu", digitos);
        Log(resposta, "inu", digitos);
        return resposta;
    });
}

QString TKitCTe::CancelarCT(const QString&, const QString&, const QString&)
{
    throw EKitCTeDeprecatedException("O método CancelarCT está obsoleto. Utilize: CancelarCTEvento",
                                     DiretorioLogErro());
}

QString TKitCTe::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                              const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                              const QString& aCodigo) const
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        return TKitCTEUtils::CalculaChave(aUF, aDtEmissao, aCNPJ, aModelo, aSerie, aNRCTe, aCodigo, DiretorioLogErro());
    });
}

QString TKitCTe::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                              const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                              const QString& aTipoEmissao, const QString& aCodigo) const
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        return TKitCTEUtils::CalculaChave(aUF, aDtEmissao, aCNPJ, aModelo, aSerie, aNRCTe, aTipoEmissao, aCodigo,
                                          DiretorioLogErro());
    });
}

int TKitCTe::ObterCodigoUF(const QString& aUF) const
{
    bool numero = false;
    const int codigo = LocalList.IndexOfName(aUF) < 0 ? 0 : LocalList.Value(aUF).toInt(&numero);
    if (!numero)
        throw EKitCTeException("UF não encontrada", DiretorioLogErro());
    return codigo;
}

void TKitCTe::ChecarAssinatura(const QString& aXml) const
{
    if (!XmlBemFormado(aXml))
        throw EKitCTeXMLInvalidoException("XML inválido", DiretorioLogErro());
    if (!PossuiAssinatura(aXml))
        throw EKitCTeSignatureException("O conhecimento de transporte não possui assinatura", DiretorioLogErro());
}

bool TKitCTe::ValidarArquivoXmlDestinatario(const QString& aXml, QStringList* aErrorList) const
{
    QStringList erros;
    try {
        ChecarAssinatura(aXml);
    } catch (const EKitCTeException& erro) {
        erros << erro.Message();
    }
    if (!TKitCTEUtils::CompareDigValLogsCTe(ExtrairElemento("SignedInfo", aXml), ExtrairElemento("infProt", aXml)))
        erros << "O DigestValue da nota assinada, difere do digVal do protocolo processado";
    if (aErrorList)
        *aErrorList = erros;
    return erros.isEmpty();
}

void TKitCTe::ValidarTamanhoArquivoEnvio(const QString& aLote) const
{
    const double tamanho = aLote.size() / 1000.0;
    if (tamanho > MaxSizeLoteEnvio)
        throw EKitCTeMaxSizeException(
            Preencher("O Lote de CTes possui %s KB ultrapassando o limite de %s KB.",
                      {FormatoBrasileiro().toString(tamanho, 'f', 3).remove(QRegularExpression("0+$")),
                       QString::number(MaxSizeLoteEnvio)}),
            DiretorioLogErro());
}

QString TKitCTe::ChecarNumeroLote(const QString& aNumeroLote, const QString& aLote)
{
    if (!SemAcentos(aNumeroLote))
        throw EKitCTeCheckParams(Preencher("Número do Lote não pode conter acento: %s", {aNumeroLote}),
                                 DiretorioLogErro());
    return TKitGovUtils::DynamicRemoveAccents(aLote, CaracteresRemoverAcentos);
}

} // namespace cte
