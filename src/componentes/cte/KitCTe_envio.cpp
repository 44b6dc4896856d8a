#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitVinculoLote.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

namespace cte {

namespace {

/// The modals, each with its command in the mapping; the simplified CT-e knows the first three.
constexpr std::pair<const char*, const char*> Modais[] = {{"rodo", "RODO"},   {"aereo", "AEREO"},
                                                          {"aquav", "AQUAV"}, {"ferrov", "FERROV"},
                                                          {"duto", "DUTO"},   {"multimodal", "MULTIMODAL"}};

/// The text from the start tag of the element to the end of its end tag.
QString ElementoInteiro(const QString& nome, const QString& xml)
{
    const qsizetype inicio = xml.indexOf('<' + nome + ' ');
    const qsizetype fim = xml.indexOf("</" + nome + '>', inicio);
    return inicio < 0 || fim < 0 ? QString() : xml.mid(inicio, fim - inicio + nome.size() + 3);
}

} // namespace

QString TKitCTe::ValidarLoteParaEnvio(const QString& aNumLote, const QString& aLoteCTs)
{
    FalhandoComo<EKitCTeSchemaValidationException>({}, DiretorioLogErro(), [&] {
        ChecarCertificado();
        const QString copia = ChecarNumeroLote(aNumLote, aLoteCTs);
        ValidarTamanhoArquivoEnvio(copia);
        ChecarAssinatura(copia);
        ValidarEsquemaComando(aLoteCTs, "ENVIO", false);
        const bool simplificado = VersaoManual() == vm400 && TKitCTEUtils::isXMlSimplificado(copia);
        for (const auto& [elemento, comando] : std::span(Modais).first(simplificado ? 3 : 6)) {
            const std::optional<QString> modal =
                TKitGovUtils::XPathSelectSingleNode(copia, QString("//*[local-name()=\"%1\"]").arg(elemento), false);
            if (!modal)
                continue;
            QString texto = *modal;
            // Taken out of the document, the modal keeps the document's namespace.
            if (!texto.contains("xmlns="))
                texto.insert(texto.indexOf(elemento) + qsizetype(strlen(elemento)),
                             QString(" xmlns=\"%1\"").arg(NamespaceCTe));
            ValidarEsquemaComando(texto, comando, simplificado);
            break;
        }
    });
    return aLoteCTs;
}

QString TKitCTe::EnviarCTSincrono(const QString& aXML)
{
    if (VersaoManual() < vm300a)
        throw EKitCTeException("Só é possível fazer o envio síncrono de CT-e com versão manual 3.00a ou superior.",
                               DiretorioLogErro());
    const bool simplificado = TKitCTEUtils::isXMlSimplificado(aXML);
    if (simplificado && VersaoManual() < vm400)
        throw EKitCTeException("Só é possível fazer o envio simplificado de CT-e com versão manual 4.00 ou superior.",
                               DiretorioLogErro());
    if (aXML.isEmpty())
        throw EKitCTeCheckParams("Favor preencher o parâmetro aXML", DiretorioLogErro());
    CheckConfig();
    UpdateIniServidores();
    const QString chave = aXML.mid(aXML.indexOf("Id") + 7, 44);
    ValidarLoteParaEnvio("1", aXML);

    TKitGovUtils& utils = ObterUtils();
    const QString logEnvio = TKitGovUtils::GetLogFileName("env-lot", chave);
    utils.Log(aXML, "env-lot", DiretorioLog(), logEnvio, chave);
    GravarReferenciasChaves(logEnvio, aXML);

    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        const QString raiz = simplificado ? "CTeSimp" : "CTe";
        const QString corpo = TKitGovUtils::CompressBase64Gz(ElementoInteiro(raiz, aXML));
        const QString modelo = LoadTemplate(simplificado ? "enviarctsinc_simp_soap.xml" : "enviarctsinc_soap.xml");
        const QString envelope =
            VersaoManual() == vm400
                ? Preencher(modelo, {corpo})
                : Preencher(modelo, {GetLocalCode(), TKitCTEUtils::GetVersaoManualXML(VersaoManual()), corpo});
        utils.Log(envelope, "env-lot-sinc", DiretorioLog(), {}, chave);

        const QString servico =
            QString(NamespaceCTe) + (simplificado ? "/wsdl/CTeRecepcaoSimpV4" : "/wsdl/CteRecepcaoSinc");
        const QString endereco = GetWSAddress(simplificado              ? "CTeRecepcaoSimpV4"
                                              : VersaoManual() == vm400 ? "CTeRecepcaoSincV4"
                                                                        : "CTeRecepcaoSinc");
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        const QString resposta = DesenveloparSoap(
            gov.PostSOAP(endereco, envelope, servico + (simplificado ? "/cteRecepcaoSimp" : "/cteRecepcaoSinc"),
                         simplificado ? "cteRecepcaoSimpResult" : "cteRecepcaoResult", servico));
        const QString logResposta = TKitGovUtils::GetLogFileName("ret-env-lot-sinc", chave);
        utils.Log(resposta, "ret-env-lot-sinc", DiretorioLog(), logResposta, chave);
        if (ExtrairValorTag("cStat", ExtrairElemento("infProt", resposta)) == "100")
            GerarXmlTomadorAposAutorizacao(true, chave, simplificado, logResposta, {});
        return resposta;
    });
}

void TKitCTe::GravarReferenciasChaves(const QString& logEnvio, const QString& lote)
{
    if (!SalvarLogsEmDisco)
        return;
    const TKitVinculoLote vinculo{DiretorioXmlTomadorServico(), DiretorioLog()};
    QStringList documentos;
    TKitCTeXMLLogs(DiretorioLogErro()).ListaChavesLogEnv(lote, documentos);
    for (const QString& infCte : documentos)
        if (const qsizetype id = infCte.indexOf("Id=\"CTe"); id >= 0)
            vinculo.Salvar(infCte.mid(id + 7, 44), logEnvio);
}

QString TKitCTe::AjustarIdLote(const QString& aNumLote, const QString& aLote) const
{
    const std::optional<QString> idLote =
        TKitGovUtils::IsValidXml(aLote) ? TKitGovUtils::XPathSelectSingleNode(
                                              aLote, "//*[local-name()=\"enviCTe\"]/*[local-name()=\"idLote\"]", true)
                                        : std::nullopt;
    if (!idLote)
        throw EKitCTeException("XML informado está incompleto (não foi encontrado o nó \"idLote\").",
                               DiretorioLogErro());
    if (!idLote->isEmpty() && *idLote != "0")
        return aLote;
    QString lote = aLote;
    const QString atual = MontarTag("idLote", *idLote);
    return lote.replace(lote.indexOf(atual), atual.size(), MontarTag("idLote", aNumLote));
}

QString TKitCTe::EnviarCT(const QString& aNumLote, const QString& aLoteCTs)
{
    if (VersaoManual() == vm400)
        throw EKitCTeException("Serviço de Autorização Assíncrono desativado pela SEFAZ na versão manual 4.00",
                               DiretorioLogErro());
    UpdateIniServidores();
    const QString lote = ValidarLoteParaEnvio(aNumLote, AjustarIdLote(aNumLote, aLoteCTs));
    const QString logEnvio = GerarNomeArquivoLog("env-lot", aNumLote);
    Log(lote, "env-lot", aNumLote, logEnvio);
    GravarReferenciasChaves(logEnvio, lote);

    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        const QString envelope = Preencher(LoadTemplate("enviarct_soap.xml"),
                                           {GetLocalCode(), TKitCTEUtils::GetVersaoManualXML(VersaoManual()), lote})
                                     .remove("<?xml version=\"1.0\"?>")
                                     .remove('\r')
                                     .remove('\n');
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        const QString resposta =
            DesenveloparSoap(gov.PostSOAP(GetWSAddress("CTeRecepcao"), envelope, "/wsdl/CteRecepcao/cteRecepcaoLote",
                                          "cteRecepcaoLoteResult", "/wsdl/CteRecepcao"));
        Log(resposta, "rec", aNumLote, TKitGovUtils::GetLogFileName("rec", aNumLote));
        // The receipt names the link only when it is made of digits: it comes from outside.
        if (const QString recibo = ExtrairRecibo(resposta); !recibo.isEmpty() && SalvarLogsEmDisco)
            TKitVinculoLote{DiretorioXmlTomadorServico(), DiretorioLog()}.Salvar(recibo, logEnvio);
        return resposta;
    });
}

QString TKitCTe::ExtrairRecibo(const QString& aXML) const
{
    return TKitCTeXmlUtils::GetRecibo(aXML, DiretorioLogErro());
}

QString TKitCTe::ExtrairProtocolo(const QString& aXML) const
{
    return TKitCTeXmlUtils::GetProtocolo(aXML, DiretorioLogErro());
}

QString TKitCTe::MontarCteProc(const QString& chave, const QString& logEnvio, QString protocolo, bool simplificado,
                               QString& arquivo) const
{
    const QString assinado =
        TKitCTeXMLLogs(DiretorioLogErro()).AchaCTeAssinadaLogEnvio(chave, logEnvio, VersaoManual());
    if (assinado.isEmpty())
        throw EKitCTeXmlTomadorServico(Preencher("CTe Id: %s não encontrada no Log : %s ", {chave, logEnvio}),
                                       DiretorioLogErro());
    if (TKitCTEUtils::CompareDigValLogsCTe(assinado, protocolo))
        return Preencher(LoadTemplate(simplificado ? "envioxml_dest_simp.xml" : "envioxml_dest.xml"),
                         {assinado, protocolo});
    arquivo = DiretorioXmlTomadorServico() + "Erro-" + chave;
    return Preencher("O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s ",
                     {ExtrairValorTag("DigestValue", assinado), ExtrairValorTag("digVal", protocolo)});
}

void TKitCTe::SalvarXmlTomador(const QString& arquivo, const QString& texto)
{
    if (arquivo.isEmpty())
        return;
    TKitGovUtils::SaveToFileUtf8(texto, arquivo);
    OnGenerateXMLTomadorServico(arquivo, texto);
}

void TKitCTe::GerarXmlTomadorAposAutorizacao(bool porChave, const QString& chave, bool simplificado,
                                             const QString& logConsulta, const QString& recibo)
{
    const TKitVinculoLote vinculo{DiretorioXmlTomadorServico(), DiretorioLog()};
    const QString numero = porChave ? chave : recibo;
    if (!SalvarLogsEmDisco || !vinculo.Existe(numero))
        return;
    const QString logEnvio = vinculo.LogEnvio(numero);
    if (logEnvio.isEmpty())
        return;
    const TKitCTeXMLLogs logs(DiretorioLogErro());
    const QString consulta = DiretorioLog() + logConsulta;
    const auto arquivar = [&](const QString& chaveCTe, const QString& protocolo) {
        QString arquivo = DiretorioXmlTomadorServico() + chaveCTe + "-cte.xml";
        const QString texto = MontarCteProc(chaveCTe, logEnvio, protocolo, simplificado, arquivo);
        SalvarXmlTomador(arquivo, texto);
        vinculo.Apagar(chaveCTe);
    };

    if (!porChave) {
        QStringList chaves;
        logs.ListaChavesLogRecibo(consulta, 100, chaves);
        for (const QString& autorizada : chaves) {
            const QString protocolo = logs.AchaInfProtLogConsRec(autorizada, consulta);
            if (protocolo.isEmpty())
                throw EKitCTeXmlTomadorServico(
                    Preencher("CTe Id: %s não encontrada no Log : %s ", {autorizada, logConsulta}), DiretorioLogErro());
            arquivar(autorizada, protocolo);
        }
        if (!chaves.isEmpty())
            vinculo.Apagar(recibo);
        return;
    }

    QString protocolo = logs.AchaInfProtLogConsCT(chave, consulta);
    if (protocolo.isEmpty())
        throw EKitCTeXmlTomadorServico(Preencher("CTe Id: %s não encontrada no Log : %s ", {chave, logConsulta}),
                                       DiretorioLogErro());
    if (ExtrairValorTag("cStat", protocolo) != "100")
        return;
    // The protocol is rebuilt from its values, as the authority's schema orders them.
    QString campos;
    for (const char* tag : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
        campos += MontarTag(tag, ExtrairValorTag(tag, protocolo));
    const QString versao = ExtrairAtributo("protCTe", "versao", protocolo);
    protocolo = QString("<protCTe versao=\"%1\"><infProt Id=\"CTe%2\">%3</infProt></protCTe>")
                    .arg(versao.isEmpty() ? "4.00" : versao, ExtrairValorTag("nProt", protocolo), campos);
    arquivar(chave, protocolo);
}

} // namespace cte
