/*
 * Builds and sends the events of an authorised CT-e, and e-mails the document to its service
 * taker. Each event built here checks its arguments, fills a template with its detail, has that
 * detail checked against a schema and passes it with an event code to the object from GetEventos,
 * which sends it; the correction letter, multimodal and EPEC calls go straight to that object. The
 * e-mail side gathers the CT-e, its event files and, if asked, a PDF of the DACTE in the temporary
 * folder, sends them and clears up the CT-e and PDF copies whatever the outcome.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace cte {

namespace {

// Shared by the events that exist from 4.00 on; each puts its own operation in front.
constexpr char Desde400[] = "Evento disponível na versão Manual 4.00 ou superior";

/// Optional elements go only with a value; blanks are none.
QString Opcional(const char* tag, const QString& valor)
{
    // A blank value yields no text at all, not an empty element, so the template's slot simply
    // vanishes.
    return IsBlank(valor) ? QString() : MontarTag(tag, valor);
}

} // namespace

// Takes pairs of name and pointer, so the values are not copied; the pointers need to live just
// for the call. The first blank in the order of the list is the one reported.
void TKitCTe::ExigirArgumentos(std::initializer_list<std::pair<const char*, const QString*>> argumentos) const
{
    for (const auto& [nome, valor] : argumentos)
        if (IsBlank(*valor))
            throw EKitCTeCheckParams(QString("O parâmetro %1 está vazio.").arg(nome), DiretorioLogErro());
}

// The template is cleaned before it is filled, so the cleaning cannot touch the values. Those go
// in by position, in the order of the template's slots, and free text has to arrive already
// escaped. The detail is checked by itself here, before the event is built around it.
QString TKitCTe::DetalheDoEvento(const QString& modelo, const QStringList& valores, const QString& comando)
{
    const QString detalhe = Preencher(TKitCTeXmlUtils::LimparXML(LoadTemplate(modelo)), valores);
    ValidarEsquemaComando(detalhe, comando);
    return detalhe;
}

// Hashes the key followed by the image in Base64, the two joined without a separator. An argument
// that names no existing file is taken as the image already encoded.
QString TKitCTe::CalcularHashEntrega(const QString& aChaveCTe, const QString& aImagem) const
{
    // The image is encoded from its bytes as they stand: read as text of a code page first, an image's bytes above
    // 127 would reach the authority as other bytes, and its hash would not be that of the picture sent.
    const QString dados = FileExists(aImagem) ? CodificarBase64(ReadFile(aImagem)) : aImagem;
    return TKitGovUtils::HashSha1Base64(aChaveCTe + dados);
}

QString TKitCTe::MontarListaInfEntrega(const QString& aListaChavesNFe)
{
    // A key has 44 characters, so the one at index 44 is whatever the caller used between the
    // first two: with "key1,key2" in full length it is the comma. A single key has nothing there,
    // and ";" merely leaves it whole.
    const QString separador = aListaChavesNFe.size() > 44 ? aListaChavesNFe.mid(44, 1) : ";";
    QString lista;
    for (const QString& chave : TKitGovUtils::ParseString(aListaChavesNFe, separador))
        lista += "<infEntrega><chNFe>" + chave + "</chNFe></infEntrega>";
    return lista;
}

QString TKitCTe::EnviarCCe(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aXmlEvento,
                           const QString& aSequenciaEvento)
{
    // The event object takes the sequence before the XML, the reverse of this method. All four are
    // strings, so a swap would compile unnoticed.
    return GetEventos().EnviarCCe(aChaveCTe, aDataHoraEvento, aSequenciaEvento, aXmlEvento);
}

QString TKitCTe::EnviarCCe(const QString& aXmlEvento)
{
    // The event's whole XML comes from the caller here, so key, time and sequence are not passed
    // separately.
    return GetEventos().EnviarCCe(aXmlEvento);
}

QString TKitCTe::GerarXMLEventoMultimodal(const QString& aChaveCTe, const QString& aRegistro,
                                          const QString& aNumDocumento, const QString& aDataHoraEvento,
                                          const QString& aSequenciaEvento)
{
    return GetEventos().GerarXMLEventoMultimodal(aChaveCTe, aRegistro, aNumDocumento, aDataHoraEvento,
                                                 aSequenciaEvento);
}

QString TKitCTe::EnviarEventoMultimodal(const QString& aXmlMultimodal)
{
    return GetEventos().EnvioMultimodalEvento(aXmlMultimodal);
}

QString TKitCTe::MontarEPEC(const QString& aLoteCTeNormal, const QString& aDataHoraEvento,
                            const QString& aJustificativaEvento)
{
    return GetEventos().MontarEPEC(aLoteCTeNormal, aDataHoraEvento, aJustificativaEvento);
}

// Whatever goes wrong while signing is raised as a signature error, so callers have one type to
// catch for this step.
QString TKitCTe::AssinarEPEC(const QString& aXMLEpec)
{
    return FalhandoComo<EKitCTeSignatureException>({}, DiretorioLogErro(),
                                                   [&] { return GetEventos().AssinarEPEC(aXMLEpec); });
}

QString TKitCTe::EnviarEPEC(const QString& aEPECAssinado)
{
    return GetEventos().EnviarEPEC(aEPECAssinado);
}

// Tells the authority that the taker disputes the service. The limits are inclusive: 15 and 255
// characters pass, 14 and 256 are refused.
QString TKitCTe::EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                                 const QString& aSequenciaEvento)
{
    // The length is the user's text; what goes into the event is that text escaped, so that it stays text.
    if (aObservacao.size() < 15 || aObservacao.size() > 255)
        throw EKitCTeException("Campo observação deve conter no mínimo 15 e no máximo 255 caracteres",
                               DiretorioLogErro());
    TKitCTeEventos& eventos = GetEventos();
    // The three values fill the template's slots in this order. The observation is the one that
    // the user writes freely, hence the one escaped.
    const QString detalhe = DetalheDoEvento(
        "desacordo.xml", {"Prestacao do Servico em Desacordo", "1", TratarCaracteresEspeciaisXml(aObservacao)},
        "DESACORDO");
    return eventos.EnviarDesacordo(aChaveCTe, aDataHoraEvento, aSequenciaEvento, detalhe);
}

// Withdraws a dispute; aNumProtocolo goes into the detail to name the event being withdrawn.
QString TKitCTe::CancelarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                   const QString& aNumProtocolo, const QString& aSequenciaEvento)
{
    // The version is tested before the arguments, so under another manual the caller learns that
    // first, even with parameters missing.
    if (VersaoManual() != vm400)
        throw EKitCTeException(QString("Erro ao Cancelar Prestacao do Servico em Desacordo: ") + Desde400 + '.',
                               DiretorioLogErro());
    ExigirArgumentos({{"aChaveCTe", &aChaveCTe},
                      {"aDataHoraEvento", &aDataHoraEvento},
                      {"aNumProtocolo", &aNumProtocolo},
                      {"aSequenciaEvento", &aSequenciaEvento}});
    TKitCTeEventos& eventos = GetEventos();
    const QString detalhe =
        DetalheDoEvento("cancelamentodesacordo.xml", {"Cancelamento Prestacao do Servico em Desacordo", aNumProtocolo},
                        "CANCELAMENTO_DESACORDO");
    // Event code, template and schema command belong together: changing one without the others
    // would send a detail under the wrong event.
    return eventos.EnviarEvento(aChaveCTe, aDataHoraEvento, "610111", aSequenciaEvento, detalhe);
}

// Reports a failed delivery attempt, with a hash of its picture and the NF-e concerned. Under a
// manual other than 4.00 it is refused before any argument is looked at.
QString TKitCTe::EnviarInsucessoEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                        const QString& aNumProtocolo, const QString& aDataHoraTentativa,
                                        const QString& aNumTentativas, const QString& aTpMotivo,
                                        const QString& aJustMotivo, const QString& aLatitude, const QString& aLongitude,
                                        const QString& aPathImagemTentativaEntrega, const QString& aListaChavesNFe,
                                        const QString& aSequenciaEvento)
{
    if (VersaoManual() != vm400)
        throw EKitCTeException(QString("Erro ao Enviar Insucesso de Entrega: ") + Desde400, DiretorioLogErro());
    // Latitude, longitude and the justification are left out of this list because they may be
    // absent: the first two drop out when blank, the last depends on the reason.
    ExigirArgumentos({{"aChaveCTe", &aChaveCTe},
                      {"aDataHoraEvento", &aDataHoraEvento},
                      {"aNumProtocolo", &aNumProtocolo},
                      {"aDataHoraTentativa", &aDataHoraTentativa},
                      {"aTpMotivo", &aTpMotivo},
                      {"aSequenciaEvento", &aSequenciaEvento}});
    TKitCTeEventos& eventos = GetEventos();
    // Reason "4" is the one that carries a written justification. For the others the text is
    // dropped, even if the caller gave one.
    const QString justificativa =
        aTpMotivo == "4" ? MontarTag("xJustMotivo", TratarCaracteresEspeciaisXml(aJustMotivo)) : QString();
    // The picture itself does not travel in the event, just the hash of key and picture, followed
    // by the moment of that hash.
    const QString detalhe =
        DetalheDoEvento("insucessoentrega.xml",
                        {"Insucesso na Entrega do CT-e", aNumProtocolo, aDataHoraTentativa, aNumTentativas, aTpMotivo,
                         justificativa, Opcional("latitude", aLatitude), Opcional("longitude", aLongitude),
                         CalcularHashEntrega(aChaveCTe, aPathImagemTentativaEntrega),
                         // The moment is told on the Brasília offset that it is marked with, whatever the zone of
                         // this machine's clock: the offset alone pasted on another zone's time would misstate it.
                         TKitGovUtils::DataHoraNoFuso(Now(), "-03:00"), MontarListaInfEntrega(aListaChavesNFe)},
                        "INSUCESSO_ENTREGA");
    const QString retorno = eventos.EnviarEvento(aChaveCTe, aDataHoraEvento, "110190", aSequenciaEvento, detalhe);
    // The log names are copied from the event object so that the caller can read them on this
    // component. This happens after the sending returns: when it throws, the earlier names remain.
    UltimoLogEnvio = eventos.UltimoLogEnvio;
    UltimoLogRetorno = eventos.UltimoLogRetorno;
    return retorno;
}

// Undoes a reported failed delivery. Two protocols are needed, and their order follows the
// template's slots: aNumProtocolo first, then aNumProtocoloCancelamentoIe.
QString TKitCTe::CancelarInsucessoEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                          const QString& aNumProtocolo, const QString& aNumProtocoloCancelamentoIe,
                                          const QString& aSequenciaEvento)
{
    if (VersaoManual() != vm400)
        throw EKitCTeException(QString("Erro ao Cancelar Insucesso de Entrega: ") + Desde400 + '.', DiretorioLogErro());
    ExigirArgumentos({{"aChaveCTe", &aChaveCTe},
                      {"aDataHoraEvento", &aDataHoraEvento},
                      {"aNumProtocolo", &aNumProtocolo},
                      {"aNumProtocoloCancelamentoIe", &aNumProtocoloCancelamentoIe},
                      {"aSequenciaEvento", &aSequenciaEvento}});
    TKitCTeEventos& eventos = GetEventos();
    const QString detalhe =
        DetalheDoEvento("cancelamentoinsucessoentrega.xml",
                        {"Cancelamento do Insucesso de Entrega do CT-e", aNumProtocolo, aNumProtocoloCancelamentoIe},
                        "CANCELAMENTO_INSUCESSO_ENTREGA");
    // The reporting event uses 110190 and this one 110191; each goes with its own template.
    return eventos.EnviarEvento(aChaveCTe, aDataHoraEvento, "110191", aSequenciaEvento, detalhe);
}

// Reports a completed delivery, with who received it and a hash of the proof's picture. It shares
// the hash and NF-e list helpers with EnviarInsucessoEntrega but has no test of the manual's
// version.
QString TKitCTe::EnviarComprovanteEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                          const QString& aNumProtocolo, const QString& aDataHoraEntrega,
                                          const QString& aDocumentoPessoa, const QString& aNomePessoa,
                                          const QString& aLatitude, const QString& aLongitude,
                                          const QString& aPathImagemEntrega, const QString& aListaChavesNFe,
                                          const QString& aSequenciaEvento)
{
    ExigirArgumentos({{"aChaveCTe", &aChaveCTe},
                      {"aDataHoraEvento", &aDataHoraEvento},
                      {"aNumProtocolo", &aNumProtocolo},
                      {"aDataHoraEntrega", &aDataHoraEntrega},
                      {"aDocumentoPessoa", &aDocumentoPessoa},
                      {"aNomePessoa", &aNomePessoa},
                      {"aSequenciaEvento", &aSequenciaEvento}});
    TKitCTeEventos& eventos = GetEventos();
    // Document and name are typed by people and are escaped. The moment of the hash is the event's
    // own time, where EnviarInsucessoEntrega takes the clock.
    const QString detalhe = DetalheDoEvento(
        "comprovanteEntrega.xml",
        {"Comprovante de Entrega do CT-e", aNumProtocolo, aDataHoraEntrega,
         TratarCaracteresEspeciaisXml(aDocumentoPessoa), TratarCaracteresEspeciaisXml(aNomePessoa),
         Opcional("latitude", aLatitude), Opcional("longitude", aLongitude),
         CalcularHashEntrega(aChaveCTe, aPathImagemEntrega), aDataHoraEvento, MontarListaInfEntrega(aListaChavesNFe)},
        "COMPROVANTE_ENTREGA");
    const QString retorno = eventos.EnviarEvento(aChaveCTe, aDataHoraEvento, "110180", aSequenciaEvento, detalhe);
    // Copied after the sending, as in EnviarInsucessoEntrega, so a failure leaves the previous
    // names in place.
    UltimoLogEnvio = eventos.UltimoLogEnvio;
    UltimoLogRetorno = eventos.UltimoLogRetorno;
    return retorno;
}

// Undoes a proof of delivery: aNumProtocolo fills the slot before aNumProtocoloCE, and both are
// required.
QString TKitCTe::CancelarComprovanteEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                            const QString& aNumProtocolo, const QString& aNumProtocoloCE,
                                            const QString& aSequenciaEvento)
{
    ExigirArgumentos({{"aChaveCTe", &aChaveCTe},
                      {"aDataHoraEvento", &aDataHoraEvento},
                      {"aNumProtocolo", &aNumProtocolo},
                      {"aNumProtocoloCE", &aNumProtocoloCE},
                      {"aSequenciaEvento", &aSequenciaEvento}});
    TKitCTeEventos& eventos = GetEventos();
    const QString detalhe =
        DetalheDoEvento("cancelamentoComprovanteEntrega.xml",
                        {"Cancelamento do Comprovante de Entrega do CT-e", aNumProtocolo, aNumProtocoloCE},
                        "CANCELAMENTO_COMPROVANTE_ENTREGA");
    return eventos.EnviarEvento(aChaveCTe, aDataHoraEvento, "110181", aSequenciaEvento, detalhe);
}

} // namespace cte

namespace cte {

namespace {

/// The event files that go with a CT-e to its service taker, in the order of the e-mail.
constexpr const char* ArquivosDeEvento[] = {"-can.xml", "-cce.xml", "-epec.xml", "-mult.xml"};

} // namespace

QString TKitCTe::GerarXmlEventoDestinatario(const QString& aIDCTe, const QString& aLogEnvio, const QString& aLogRetorno,
                                            TEventoKind aTpEvento, const QString& aSalvarComo)
{
    return GetEventos().GerarXMLEventoDestinatario(aIDCTe, aLogEnvio, aLogRetorno, aTpEvento, aSalvarComo);
}

// Sends to the address configured in EmailSettings at the time of the call. Failures come out as
// EKitCTeEnvioEmail, the type that EnviarConhecimentoTomadorAnexos catches to answer false.
void TKitCTe::EnviarEmailTomador(const QStringList& anexos)
{
    FalhandoComo<EKitCTeEnvioEmail>("Erro ao enviar email ao Tomador: ", DiretorioLogErro(),
                                    [&] { GetGov().SendEmail(EmailSettings.EmailDestinatario, anexos); });
}

// Works on copies in the temporary folder: the CT-e is either built from the logs given or copied
// from the taker's folder, the events and PDF are added, and all go out as attachments. Returns
// true or throws.
bool TKitCTe::EnviarConhecimentoTomador(const QString& aIdCTe, const QString& aLogEnvLote,
                                        const QString& aLogConsRecibo)
{
    const QString chave = aIdCTe.trimmed();
    if (chave.isEmpty())
        throw EKitCTeCheckParams("É necessário informar o parâmetro aIdCTe", DiretorioLogErro());
    const QString origem = DiretorioXmlTomadorServico();
    const QString temporaria = DiretorioTemporario();
    const QString cteTemporario = temporaria + aIdCTe + "-cte.xml";
    const QString pdf = temporaria + aIdCTe + ".pdf";
    // Each e-mail carries the event files as they are now: a copy left by an earlier e-mail gives way. They are taken
    // also for a CT-e built from its logs, which would otherwise go out with whatever copies an earlier e-mail left.
    const auto copiarEventos = [&] {
        // A kind of event without a file in the taker's folder is skipped, so its temporary copy
        // is neither replaced nor deleted.
        for (const char* sufixo : ArquivosDeEvento)
            if (FileExists(origem + aIdCTe + sufixo)) {
                // CopiarArquivo leaves an existing target alone, so without this deletion the old
                // copy would be sent again.
                DeleteFile(temporaria + aIdCTe + sufixo);
                CopiarArquivo(origem + aIdCTe + sufixo, temporaria + aIdCTe + sufixo);
            }
    };
    // Covers the CT-e and the PDF; the event copies stay until a later call replaces them.
    const auto limpar = [&] {
        DeleteFile(cteTemporario);
        DeleteFile(pdf);
    };
    try {
        // One log is enough to choose this road, but GerarXMLEnvioTomadorServico demands both and
        // raises when the other is blank.
        if (!aLogEnvLote.isEmpty() || !aLogConsRecibo.isEmpty()) {
            GerarXMLEnvioTomadorServico(aIdCTe, aLogEnvLote, aLogConsRecibo, cteTemporario);
            copiarEventos();
        } else {
            // The plain ".xml" name has precedence; "-cte.xml", the name given after an
            // authorisation, is the second choice.
            QString documento = origem + aIdCTe + ".xml";
            if (!FileExists(documento))
                documento = origem + aIdCTe + "-cte.xml";
            if (!FileExists(documento))
                throw EKitCTeException(Preencher("Xml do CTe: %s na pasta XMLTomadorServico não encontrado.", {aIdCTe}),
                                       DiretorioLogErro());
            // Makes room for the copy, which would not replace a file left here.
            DeleteFile(cteTemporario);
            CopiarArquivo(documento, cteTemporario);
            copiarEventos();
        }
        // Checked for both roads, since CopiarArquivo gives no sign when it copies nothing.
        if (!FileExists(cteTemporario))
            throw EKitCTeFileNotFoundException(Preencher("Arquivo não Encontrado: %s ", {cteTemporario}),
                                               DiretorioLogErro());
        // The CT-e comes first, then the events in the table's order and the PDF last.
        QStringList anexos{cteTemporario};
        for (const char* sufixo : ArquivosDeEvento)
            if (FileExists(temporaria + aIdCTe + sufixo))
                anexos << temporaria + aIdCTe + sufixo;
        if (AnexarDactePDF) {
            const QString xml = TKitGovUtils::LoadFromFile(cteTemporario);
            const TDacteSettings& d = DacteSettings;
            // Value 1 of tpImp means portrait; anything else, a missing tag included, is printed
            // in landscape.
            const bool retrato = ObterValorTag("tpImp", xml) == "1";
            // Two choices give four models: a simplified portrait CT-e takes
            // ModeloRetratoSimplificado, a normal landscape one ModeloPaisagem.
            const QString modelo = TKitCTEUtils::isXMlSimplificado(xml)
                                       ? (retrato ? d.ModeloRetratoSimplificado : d.ModeloPaisagemSimplificado)
                                       : (retrato ? d.ModeloRetrato : d.ModeloPaisagem);
            ExportarDACTEParaPDF(
                xml, d.ObterNomeCompletoArquivoDACTE(retrato ? "modelo Retrato" : "modelo Paisagem", modelo), pdf, 1);
            // The file is looked for before it is attached, so that the e-mail does not leave
            // without the PDF the settings ask for.
            if (!FileExists(pdf))
                throw EKitCTeFileNotFoundException(Preencher("Arquivo não Encontrado: %s ", {pdf}), DiretorioLogErro());
            anexos << pdf;
        }
        EnviarEmailTomador(anexos);
    } catch (...) {
        // Clears up and passes the same exception on, so the caller still sees its original type.
        limpar();
        throw;
    }
    limpar();
    return true;
}

// Sends files chosen by the caller, straight from where they are, with no temporary copies.
bool TKitCTe::EnviarConhecimentoTomadorAnexos(const QString& aCaminhoXML, const QString& aCaminhoPDF,
                                              const QString& aAnexos)
{
    // The extra files, separated by commas, are checked before the two main ones. One missing file
    // stops the whole e-mail.
    const QStringList demais = TKitGovUtils::ParseString(aAnexos, ",");
    for (const QString& arquivo : demais)
        if (!FileExists(arquivo))
            throw EKitCTeCheckParams(Preencher("Arquivo %s não encontrado para anexar ao email.", {arquivo}),
                                     DiretorioLogErro());
    // Extra files alone are not enough: the PDF or the XML must be there.
    if (IsBlank(aCaminhoPDF) && IsBlank(aCaminhoXML))
        throw EKitCTeCheckParams("É necessário informar pelo menos um arquivo para Anexar no Email",
                                 DiretorioLogErro());
    QStringList anexos;
    // Each path is paired with its own message. The PDF is attached before the XML, and a blank
    // one is passed over.
    for (const auto& [arquivo, ausente] : {std::pair{aCaminhoPDF, "Arquivo: [%s] PDF do DACTE não foi encontrado"},
                                           std::pair{aCaminhoXML, "Arquivo: [%s] XML do CTe não foi encontrado"}}) {
        if (IsBlank(arquivo))
            continue;
        if (!FileExists(arquivo))
            throw EKitCTeFileNotFoundException(Preencher(ausente, {arquivo}), DiretorioLogErro());
        anexos << arquivo;
    }
    try {
        EnviarEmailTomador(anexos + demais);
    } catch (const EKitCTeEnvioEmail&) {
        // This road answers a failed sending with false, not with the error, as its callers expect; its checks of the
        // files above still raise.
        return false;
    }
    return true;
}

} // namespace cte
