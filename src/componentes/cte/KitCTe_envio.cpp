#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitVinculoLote.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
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

/// The QR code's address as a CDATA section. Its text is unescaped as it goes in, so that its value stays the same.
QString QrCodeEmCData(QString xml)
{
    const qsizetype inicio = xml.indexOf("<qrCodCTe>");
    const qsizetype fim = xml.indexOf("</qrCodCTe>", inicio);
    if (inicio < 0 || fim < 0 || xml.contains("<qrCodCTe><![CDATA["))
        return xml;
    const qsizetype valor = inicio + 10;
    return xml.replace(valor, fim - valor, "<![CDATA[" + XmlUnescape(xml.mid(valor, fim - valor)) + "]]>");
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
    if (SalvarLogsEmDisco) {
        const TKitVinculoLote vinculo{DiretorioXmlTomadorServico(), DiretorioLog()};
        for (const QString& infCte : ExtrairElementos("infCte", aXML))
            if (const qsizetype id = infCte.indexOf("Id=\"CTe"); id >= 0)
                vinculo.Salvar(infCte.mid(id + 7, 44), logEnvio);
    }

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
    // The signed CT-e as it was sent: its text is not touched, or its signature would no longer hold.
    const QString envio = QrCodeEmCData(TKitGovUtils::LoadFromFile(logEnvio));
    const QString assinado = VersaoManual() == vm400 ? RemoveHeaderXml(envio) : [&] {
        for (const QString& raiz : {"CTe", "CTeSimp"})
            for (const QString& cte : ExtrairElementos(raiz, envio))
                if (cte.contains(chave))
                    return cte;
        return QString();
    }();
    if (assinado.isEmpty())
        throw EKitCTeXmlTomadorServico(Preencher("CTe Id: %s não encontrada no Log : %s ", {chave, logEnvio}),
                                       DiretorioLogErro());
    const QString consulta = TKitGovUtils::LoadFromFile(DiretorioLog() + logConsulta);
    QString protocolo;
    for (const QString& prot : ExtrairElementos("protCTe", consulta))
        if (ExtrairValorTag("chCTe", prot) == chave)
            protocolo = prot;
    if (protocolo.isEmpty())
        throw EKitCTeXmlTomadorServico(Preencher("CTe Id: %s não encontrada no Log : %s ", {chave, logConsulta}),
                                       DiretorioLogErro());
    if (ExtrairValorTag("cStat", protocolo) != "100")
        return;
    QString campos;
    for (const char* tag : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
        campos += MontarTag(tag, ExtrairValorTag(tag, protocolo));
    const QString versao = ExtrairAtributo("protCTe", "versao", protocolo);
    protocolo = QString("<protCTe versao=\"%1\"><infProt Id=\"CTe%2\">%3</infProt></protCTe>")
                    .arg(versao.isEmpty() ? "4.00" : versao, ExtrairValorTag("nProt", protocolo), campos);

    QString arquivo = DiretorioXmlTomadorServico() + chave + "-cte.xml";
    QString texto;
    if (TKitCTEUtils::CompareDigValLogsCTe(assinado, protocolo))
        texto = Preencher(LoadTemplate(simplificado ? "envioxml_dest_simp.xml" : "envioxml_dest.xml"),
                          {assinado, protocolo});
    else {
        arquivo = DiretorioXmlTomadorServico() + "Erro-" + chave;
        texto = Preencher("O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s ",
                          {ExtrairValorTag("DigestValue", assinado), ExtrairValorTag("digVal", protocolo)});
    }
    TKitGovUtils::SaveToFileUtf8(texto, arquivo);
    OnGenerateXMLTomadorServico(arquivo, texto);
    vinculo.Apagar(numero);
}

} // namespace cte
