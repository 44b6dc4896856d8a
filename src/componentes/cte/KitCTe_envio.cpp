/*
 * Sends CT-e to the authority, one at a time or as a numbered batch, and builds the files handed
 * on to the service taker. Both sendings validate first, then log the request, link each key to
 * that log, post the envelope and log the answer. Those links, kept under the service taker
 * folder, are what GerarXmlTomadorAposAutorizacao later looks up to join a request with its
 * authorisation. The order matters: the send log must be on disk before its keys are read back,
 * and the reply log before the taker's file is generated.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeTomador.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitVinculoLote.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <QFile>

namespace cte {

namespace {

/// The modals, each with its command in the mapping; the simplified CT-e knows the first three.
constexpr std::pair<const char*, const char*> Modais[] = {{"rodo", "RODO"},   {"aereo", "AEREO"},
                                                          {"aquav", "AQUAV"}, {"ferrov", "FERROV"},
                                                          {"duto", "DUTO"},   {"multimodal", "MULTIMODAL"}};

/// The text from the start tag of the element to the end of its end tag.
QString ElementoInteiro(const QString& nome, const QString& xml)
{
    // The space after the name keeps "CTe" from matching "<CTeSimp ", so the start tag must carry
    // an attribute. The 3 added at the end counts "</" and ">": for "CTe" the end tag is 3 + 3 = 6
    // characters. Empty when either tag is missing.
    const qsizetype inicio = xml.indexOf('<' + nome + ' ');
    const qsizetype fim = xml.indexOf("</" + nome + '>', inicio);
    return inicio < 0 || fim < 0 ? QString() : xml.mid(inicio, fim - inicio + nome.size() + 3);
}

} // namespace

// Runs every check that needs no network. The accent-free copy serves the size, signature and
// modal checks, while the batch schema is checked on the text as given, which is also what comes
// back to be sent. A changed text would no longer match its signatures.
QString TKitCTe::ValidarLoteParaEnvio(const QString& aNumLote, const QString& aLoteCTs)
{
    FalhandoComo<EKitCTeSchemaValidationException>({}, DiretorioLogErro(), [&] {
        ChecarCertificado();
        const QString copia = ChecarNumeroLote(aNumLote, aLoteCTs);
        ValidarTamanhoArquivoEnvio(copia);
        ChecarAssinatura(copia);
        ValidarEsquemaComando(aLoteCTs, "ENVIO", false);
        // The simplified layout counts from manual 4.00 on; under another version the document is
        // tried against all six modals.
        const bool simplificado = VersaoManual() == vm400 && TKitCTEUtils::isXMlSimplificado(copia);
        for (const auto& [elemento, comando] : std::span(Modais).first(simplificado ? 3 : 6)) {
            const std::optional<QString> modal =
                TKitGovUtils::XPathSelectSingleNode(copia, QString("//*[local-name()=\"%1\"]").arg(elemento), false);
            // Modals are tried in the table's order and the loop ends at the first one found. A
            // document with none of them passes without a modal check.
            if (!modal)
                continue;
            // The namespace goes in right after the element's name: for "<rodo>" the name is at 1
            // and is 4 long, so position 5 gives "<rodo xmlns=...>". Without it the schema would
            // not recognise the fragment.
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

// The document goes out compressed, and the answer already holds the protocol, so no receipt is
// involved. The version is checked before anything is validated, logged or posted.
QString TKitCTe::EnviarCTSincrono(const QString& aXML)
{
    if (VersaoManual() < vm300a)
        throw EKitCTeException("Só é possível fazer o envio síncrono de CT-e com versão manual 3.00a ou superior.",
                               DiretorioLogErro());
    const bool simplificado = TKitCTEUtils::isXMlSimplificado(aXML);
    if (simplificado && VersaoManual() < vm400)
        throw EKitCTeException("Só é possível fazer o envio simplificado de CT-e com versão manual 4.00 ou superior.",
                               DiretorioLogErro());
    if (IsBlank(aXML))
        throw EKitCTeCheckParams("Favor preencher o parâmetro aXML", DiretorioLogErro());
    CheckConfig();
    UpdateIniServidores();
    // Skips 7 characters, Id=" and the prefix CTe, and takes the 44 of the key. This relies on the
    // first "Id" in the text being that of the CT-e.
    const QString chave = aXML.mid(aXML.indexOf("Id") + 7, 44);
    ValidarLoteParaEnvio("1", aXML);

    TKitGovUtils& utils = ObterUtils();
    // The name is made once because GravarReferenciasChaves reopens this very log to find the
    // keys.
    const QString logEnvio = TKitGovUtils::GetLogFileName("env-lot", chave);
    utils.Log(aXML, "env-lot", DiretorioLog(), logEnvio, chave);
    GravarReferenciasChaves(logEnvio);

    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // Cutting out the root element leaves behind an XML declaration or anything else around it
        // before the compression.
        const QString raiz = simplificado ? "CTeSimp" : "CTe";
        const QString corpo = TKitGovUtils::CompressBase64Gz(ElementoInteiro(raiz, aXML));
        const QString modelo = LoadTemplate(simplificado ? "enviarctsinc_simp_soap.xml" : "enviarctsinc_soap.xml");
        const QString envelope = TKitCTeXmlUtils::Cte_EnveloparSoap(corpo, modelo, GetLocalCode(), VersaoManual());
        utils.Log(envelope, "env-lot-sinc", DiretorioLog(), {}, chave);

        const QString servico =
            QString(NamespaceCTe) + (simplificado ? "/wsdl/CTeRecepcaoSimpV4" : "/wsdl/CteRecepcaoSinc");
        // The simplified service was refused below 4.00 further up, so its entry needs no version
        // test; the normal one has separate entries for 4.00 and for earlier manuals.
        const QString endereco = GetWSAddress(simplificado              ? "CTeRecepcaoSimpV4"
                                              : VersaoManual() == vm400 ? "CTeRecepcaoSincV4"
                                                                        : "CTeRecepcaoSinc");
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        const QString resposta = DesenveloparSoap(
            gov.PostSOAP(endereco, envelope, servico + (simplificado ? "/cteRecepcaoSimp" : "/cteRecepcaoSinc"),
                         simplificado ? "cteRecepcaoSimpResult" : "cteRecepcaoResult", servico));
        // This name is passed on below as the query log, so the answer has to be written under it
        // first.
        const QString logResposta = TKitGovUtils::GetLogFileName("ret-env-lot-sinc", chave);
        utils.Log(resposta, "ret-env-lot-sinc", DiretorioLog(), logResposta, chave);
        // The status is read inside infProt because the answer has a cStat of its own outside the
        // protocol, which would be found first.
        if (ExtrairValorTag("cStat", ExtrairElemento("infProt", resposta)) == "100")
            GerarXmlTomadorAposAutorizacao(true, chave, simplificado, logResposta, {});
        return resposta;
    });
}

// Links each CT-e of a send log to that log's name. The keys are read back from the file, so it
// must have been written already; a log with three CT-e gives three links to the same name.
void TKitCTe::GravarReferenciasChaves(const QString& logEnvio)
{
    // Without logs on disk there is no file to read and nothing a link could point to.
    if (!SalvarLogsEmDisco)
        return;
    const TKitVinculoLote vinculo{DiretorioXmlTomadorServico(), DiretorioLog()};
    QStringList documentos;
    TKitCTeXMLLogs(DiretorioLogErro()).ListaChavesLogEnv(DiretorioLog() + logEnvio, documentos);
    for (const QString& infCte : documentos)
        vinculo.Salvar(ObterIdCTe(infCte), logEnvio);
}

// Gives the batch its number when it has none. An empty idLote or "0" is replaced by aNumLote, so
// 0 becomes 15 for batch 15; another value stays and aNumLote is ignored for the text. XML that is
// not valid ends in the same error as a missing idLote.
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

// Sends a batch to the asynchronous service, whose answer brings a receipt to be queried with
// ConsultarRecibo. Refused under 4.00.
QString TKitCTe::EnviarCT(const QString& aNumLote, const QString& aLoteCTs)
{
    if (VersaoManual() == vm400)
        throw EKitCTeException("Serviço de Autorização Assíncrono desativado pela SEFAZ na versão manual 4.00",
                               DiretorioLogErro());
    UpdateIniServidores();
    // The number is put in before the validation, so that the schema check sees the batch exactly
    // as it will be sent.
    const QString lote = ValidarLoteParaEnvio(aNumLote, AjustarIdLote(aNumLote, aLoteCTs));
    // Request log and key links are written before the post, so they remain even when the
    // transmission fails.
    const QString logEnvio = GerarNomeArquivoLog("env-lot", aNumLote);
    Log(lote, "env-lot", aNumLote, logEnvio);
    GravarReferenciasChaves(logEnvio);

    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        const QString envelope =
            TKitCTeXmlUtils::Cte_EnveloparSoap(lote, LoadTemplate("enviarct_soap.xml"), GetLocalCode(), VersaoManual());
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

// Builds the taker's file once an answer shows the outcome. The link is looked up by key or by
// receipt, according to porChave; without one, as for a CT-e not sent from here, nothing is done.
void TKitCTe::GerarXmlTomadorAposAutorizacao(bool porChave, const QString& chave, bool simplificado,
                                             const QString& logConsulta, const QString& recibo)
{
    const QString numero = porChave ? chave : recibo;
    if (!SalvarLogsEmDisco || !TKitVinculoLote{DiretorioXmlTomadorServico(), DiretorioLog()}.Existe(numero))
        return;
    // A caller that knows just the key, such as ConsultarCT, passes false; the send log then tells
    // whether the document was simplified, which decides the template.
    if (!simplificado && porChave)
        simplificado = TKitCTEUtils::possuiLogEnvioSimplificado(chave, DiretorioLog(), DiretorioXmlTomadorServico(),
                                                                VersaoManual());
    TKitCTeXmlTomadorServico tomador(DiretorioLogErro());
    tomador.VersaoManual = VersaoManual();
    tomador.Template = LoadTemplate(simplificado ? "envioxml_dest_simp.xml" : "envioxml_dest.xml");
    tomador.ChaveCTe = chave;
    tomador.DiretorioXmlTomadorServico = DiretorioXmlTomadorServico();
    tomador.DiretorioLog = DiretorioLog();
    // EnviarConhecimentoTomador looks for this same "-cte.xml" name in this folder, so both must
    // change together.
    tomador.SalvarComo = DiretorioXmlTomadorServico() + chave + "-cte.xml";
    // Hands the generator's notification on to this component's own event.
    tomador.OnGenerateXMLTomadorServico = [this](const QString& arquivo, const QString& texto) {
        OnGenerateXMLTomadorServico(arquivo, texto);
    };
    (porChave ? tomador.LogConsChave : tomador.LogConsRec) = DiretorioLog() + logConsulta;
    tomador.GerarXmlTomadorServico(numero);
}

// Builds the taker's file from logs the caller names, without needing a stored link. Each log may
// be a full path, a file name in the log folder or the XML text itself.
QString TKitCTe::GerarXMLEnvioTomadorServico(const QString& aIdCTe, const QString& aLogEnvLote,
                                             const QString& aLogConsReciboOuChave, const QString& aSalvarComo)
{
    if (IsBlank(aLogConsReciboOuChave))
        throw EKitCTeCheckParams("Log de consulta de Recibo não informado", DiretorioLogErro());
    if (aIdCTe.size() != 44)
        throw EKitCTeCheckParams("Chave informada está vazia ou inválida", DiretorioLogErro());
    if (IsBlank(aLogEnvLote))
        throw EKitCTeCheckParams("Log de envio não informado", DiretorioLogErro());
    // A log given with its folder is that file; a bare name is the log folder's, or else the log's text.
    const auto resolver = [this](const QString& log) {
        if (EhCaminhoAbsoluto(log))
            return log;
        // Any relative folder in the argument is dropped: the bare name is looked up in the log
        // folder, and what is not found there passes through unchanged as text.
        const QString naPasta = DiretorioLog() + ExtractFileName(log);
        return FileExists(naPasta) ? naPasta : log;
    };
    const QString envio = resolver(aLogEnvLote);
    const QString consulta = resolver(aLogConsReciboOuChave);
    TKitCTeXmlTomadorServico tomador(DiretorioLogErro());
    tomador.VersaoManual = VersaoManual();
    tomador.Template =
        LoadTemplate(TKitCTEUtils::isXMlSimplificado(envio) ? "envioxml_dest_simp.xml" : "envioxml_dest.xml");
    tomador.ChaveCTe = aIdCTe;
    tomador.DiretorioXmlTomadorServico = DiretorioXmlTomadorServico();
    tomador.DiretorioLog = DiretorioLog();
    tomador.LogEnvio = envio;
    // Upper case makes the search below indifferent to how the authority spells retConsReciCTe or
    // retConsSitCTe.
    const QString texto = (FileExists(consulta) ? TKitGovUtils::LoadFromFile(consulta) : consulta).toUpper();
    // Receipt answers exist below 4.00. At 4.00 a synchronous answer, which holds protCTe but no
    // retConsSitCTe, is treated as a query by key.
    if (VersaoManual() < vm400 ? texto.contains("RETCONSRECICTE") : false)
        tomador.LogConsRec = consulta;
    else if (texto.contains("RETCONSSITCTE") || (VersaoManual() == vm400 && texto.contains("PROTCTE")))
        tomador.LogConsChave = consulta;
    tomador.SalvarComo = aSalvarComo;
    return tomador.GerarXmlTomadorServico();
}

// Joins the logs of a cancellation request and its answer into the taker's file. The text is
// returned in every case, saved or not.
QString TKitCTe::GerarXmlCancelamentoDestinatario(const QString& aIDCTe, const QString& aContentLogPedCanc,
                                                  const QString& aContentLogRetCanc, const QString& aSalvarComo)
{
    TKitCTeXmlCancelamentoDestinatario cancelamento(DiretorioLogErro(), VersaoManual());
    const TKitCTeXMLLogs logs(DiretorioLogErro());
    cancelamento.SetLogPedCanc(logs.LoadLog(aContentLogPedCanc, DiretorioLog()));
    cancelamento.SetLogRetCanc(logs.LoadLog(aContentLogRetCanc, DiretorioLog()));
    // The event code in the request tells a cancellation by event from the older request, which
    // has another template.
    cancelamento.Template =
        LoadTemplate(cancelamento.LogPedCanc().contains("110111") ? "evxml_dest.xml" : "cancxml_dest.xml");
    cancelamento.IdCTe = aIDCTe;
    const QString texto = cancelamento.GerarXmlCancelamentoDestinatario();
    // A given name wins; otherwise the "-can.xml" name is used if logs go to disk. With neither,
    // no file is written and the event does not fire.
    QString arquivo = aSalvarComo;
    if (arquivo.isEmpty() && SalvarLogsEmDisco)
        arquivo = DiretorioXmlTomadorServico() + aIDCTe + "-can.xml";
    if (!arquivo.isEmpty()) {
        TKitGovUtils::SaveToFileUtf8(texto, arquivo);
        OnXmlcanDestinatario(arquivo, texto);
    }
    return texto;
}

QString TKitCTe::MontarXmlInutilizacaoDestinatario(const QString& aResposta, const QString& aPedido) const
{
    // The template takes the request first and the answer second, the reverse of this method's
    // parameters.
    return Preencher(LoadTemplate("inutxml_dest.xml"), {aPedido, aResposta});
}

// Never overwrites: an existing target stays and a missing source is passed over in silence.
// Callers that want a fresh copy delete the target first, as EnviarConhecimentoTomador does.
void TKitCTe::CopiarArquivo(const QString& aOrigem, const QString& aDestino)
{
    if (!FileExists(aDestino) && FileExists(aOrigem))
        CopyFile(aOrigem, aDestino);
}

} // namespace cte
