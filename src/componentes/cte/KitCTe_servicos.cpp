#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/IniFile.h"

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
};

namespace {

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
    Log(resposta, chamada.logResposta, chamada.id);
    return resposta;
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

} // namespace cte
