// An MDF-e or event XML by e-mail, with the DAMDFE and the other files named, and the test of the mail settings.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace mdfe {

namespace {

// Sends an MDF-e or event XML by e-mail, with an optional DAMDFE PDF and further files given by
// name. One entry point takes the XML as a path or as text, the other builds it from the send and
// return logs. Both check the XML, name the files after the key it carries and hand over to one
// common sender, which writes the attachments, mails them and deletes the temporary ones. The mail
// settings supply the default recipient and decide whether a PDF goes along.
QString Aspas(const QString& texto)
{
    return '"' + texto + '"';
}

} // namespace

// Returns the attachments in the order caller's files, XML, PDF. The XML and the PDF are created
// here, under the names that Enviar later deletes.
QStringList TKitMDFe::ProcessarAnexos(bool comPdf, const QString& aOutros, const QString& arquivoPdf,
                                      const QString& arquivoXml, const QString& xml)
{
    Progress("Processando anexos");
    QStringList anexos;
    // Blank items are dropped, so "a.pdf, ,b.pdf" gives two attachments, and an empty aOutros
    // gives none.
    for (const QString& item : TKitGovUtils::ParseString(aOutros.trimmed(), ","))
        if (!item.trimmed().isEmpty())
            anexos << item.trimmed();
    // The caller's files are checked before the XML is written, so a wrong name stops the work
    // before this method creates anything.
    for (const QString& anexo : anexos)
        if (!FileExists(anexo))
            throw EKitMDFeArquivoNaoEncontradoException("O arquivo " + Aspas(anexo) +
                                                        " informado nos anexos não foi encontrado");
    Progress("Anexando XML");
    Sleep(1);
    Progress("Nome do arquivo temporário de XML = " + Aspas(arquivoXml));
    anexos << arquivoXml;
    TKitGovUtils::SaveToFileUtf8(xml, arquivoXml);
    if (comPdf) {
        Progress("Anexando DAMDFE PDF");
        Sleep(1);
        Progress("Nome do arquivo temporário de DAMDFE PDF = " + Aspas(arquivoPdf));
        ExportarMDFe(xml, {}, 1, arquivoPdf);
        anexos << arquivoPdf;
    }
    return anexos;
}

void TKitMDFe::Enviar(const QString& xml, const QString& arquivoXml, const QString& arquivoPdf, bool comPdf,
                      const QString& aOutros, const QString& aEmailDestinatario, const QStringList& temporarios)
{
    // A recipient given in the call wins over the one in the settings.
    const QString destinatario = IsBlank(aEmailDestinatario) ? EmailSettings.EmailDestinatario : aEmailDestinatario;
    Progress("Email destinatário escolhido = " + Aspas(destinatario));
    const QStringList anexos = ProcessarAnexos(comPdf, aOutros, arquivoPdf, arquivoXml, xml);
    Progress(Preencher("Anexos processados = %s", {anexos.join("\r\n")}));
    // Runs when the method is left, also when SendEmail throws. The files from aOutros belong to
    // the caller and are not in the list; the PDF's name is there even when no PDF was made.
    const Finally apagar([&] {
        Progress("Apagando arquivos temporários");
        for (const QString& arquivo : QStringList{arquivoXml, arquivoPdf} + temporarios)
            DeleteFile(arquivo);
    });
    Gov().SendEmail(destinatario, anexos);
}

QString TKitMDFe::ChaveParaEmail(const QString& xml) const
{
    // An event's Id ends with its sequence: its key is the one that it names.
    if (const QString evento = ExtrairElementoComAtributos("infEvento", xml); !evento.isEmpty())
        return ExtrairValorTag("chMDFe", evento).trimmed();
    // An MDF-e's Id is "MDFe" and the 44 digits of the key, 48 characters in all, so the last 44
    // are the key.
    return ExtrairAtributo("infMDFe", "Id", xml).right(44);
}

void TKitMDFe::EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aOutros, const QString& aEmailDestinatario)
{
    Progress("Iniciando envio de email com os seguintes parâmetros: aArquivoXml=" + Aspas(aArquivoXML) +
             ", aOutros=" + Aspas(aOutros) + ", aEmailDestinatario=" + Aspas(aEmailDestinatario));
    // From here on it makes no difference whether the caller gave a path or the XML itself.
    const QString xml = EhArquivo(aArquivoXML) ? TKitGovUtils::LoadFromFile(aArquivoXML) : aArquivoXML;
    if (!TKitGovUtils::IsValidXml(xml))
        throw EKitMDFeXMLInvalidoException("O xml informado é inválido");
    // An Id on infEvento is what marks an event; without one the text must have an Id on infMDFe.
    // This choice also rules out the PDF, which is made for an MDF-e only.
    const bool evento = !ExtrairAtributo("infEvento", "Id", xml).isEmpty();
    if (!evento && ExtrairAtributo("infMDFe", "Id", xml).isEmpty())
        throw EKitMDFeXMLInvalidoException(
            "O xml informado é inválido pois não contém a tag infEvento nem a tag infMDFe");
    const QString chave = ChaveParaEmail(xml);
    QString pasta = DiretorioTemporario();
    // Changes pasta in place, so that the file names can simply be appended to it.
    IncluirBarraFinal(pasta);
    QString arquivoXml = pasta + chave + "-mdfe.xml";
    const QString tipo = ExtrairValorTag("tpEvento", xml);
    // An event without tpEvento keeps the "-mdfe.xml" name set above.
    if (evento && !tipo.isEmpty())
        arquivoXml = pasta + chave + (tipo == "110111" ? "-can.xml" : "-enc.xml");
    Enviar(xml, arquivoXml, pasta + chave + ".pdf", !evento && EmailSettings.AnexarDAMDFEPDF, aOutros,
           aEmailDestinatario, {});
}

void TKitMDFe::EnviaEmailXMLMDFe(const QString& aChave, TTipoOperacaoMDFe aTipoOperacao, const QString& aLogEnvio,
                                 const QString& aLogRetorno, const QString& aOutros, const QString& aEmailDestinatario)
{
    Progress("Iniciando envio de email com os seguintes parâmetros: aChave=" + Aspas(aChave) +
             ", aTipoOperacao=" + Aspas(TipoOperacaoMDFeToStr(aTipoOperacao)) + ", aOutros=" + Aspas(aOutros) +
             ", aEmailDestinatario=" + Aspas(aEmailDestinatario));
    // Each log may be a path or the content itself. FileExists only picks the progress text here;
    // LoadLog receives the argument as it came in both cases.
    const auto ler = [&](const QString& log, const char* informado, const char* emConteudo, const char* invalido) {
        Progress(FileExists(log) ? informado + Aspas(log) : emConteudo);
        const QString texto = TKitGovUtils::LoadLog(log);
        if (!TKitGovUtils::IsValidXml(texto))
            throw EKitMDFeXMLInvalidoException(invalido);
        return texto;
    };
    const bool comPdf = EmailSettings.AnexarDAMDFEPDF;
    const QString envio = ler(aLogEnvio, "Log de envio informado = ", "Log de envio informado em conteúdo",
                              "Xml do log de envio é inválido");
    const QString retorno = ler(aLogRetorno, "Log de retorno informado = ", "Log de retorno informado em conteúdo",
                                "Xml do log de retorno é inválido");
    QString pasta = DiretorioTemporario();
    IncluirBarraFinal(pasta);
    QString xml;
    QStringList temporarios;
    switch (aTipoOperacao) {
    case toEnvio:
        xml = GerarXMLDestinatarioMDFe(aChave, envio, retorno, pasta + "temp.xml");
        // GerarXMLDestinatarioMDFe is given this file to work with, so Enviar must delete it along
        // with the attachments.
        temporarios << pasta + "temp.xml";
        break;
    case toCancelamento:
    case toEncerramento:
        xml = GerarXMLEventoDestinatarioMDFe(aChave, aTipoOperacao, envio, retorno);
        break;
    case toConsultaRecibo:
    case toConsultaSituacao:
    case toStatus:
        throw EKitMDFeTipoOperacaoXMLDestinatarioException(
            "Operação não suportada para este método. Operações suportadas:(toEnvio,toCancelamento,toEncerramento)");
    default:
        // The remaining operations, such as toInclusaoCondutor, leave xml empty. Empty text has no
        // infEvento Id, so the checks below refuse it before any mail is sent.
        break;
    }
    if (!TKitGovUtils::IsValidXml(xml))
        throw EKitMDFeXMLInvalidoException("O xml montado é inválido");
    const bool evento = aTipoOperacao != toEnvio;
    if (evento && ExtrairAtributo("infEvento", "Id", xml).isEmpty())
        throw EKitMDFeXMLInvalidoException("Campo Id do Evento não encontrado.");
    if (!evento && ExtrairAtributo("infMDFe", "Id", xml).isEmpty())
        throw EKitMDFeXMLInvalidoException("Campo Id não encontrado na MDF-e");
    const QString chave = ChaveParaEmail(xml);
    const QString sufixo = aTipoOperacao == toCancelamento   ? "-can.xml"
                           : aTipoOperacao == toEncerramento ? "-enc.xml"
                                                             : "-mdfe.xml";
    // The operation, not the XML, settles the suffix and the PDF here: a cancellation goes as
    // "-can.xml" without a DAMDFE, even when the settings ask for one.
    Enviar(xml, pasta + chave + sufixo, pasta + chave + ".pdf", comPdf && !evento, aOutros, aEmailDestinatario,
           temporarios);
}

QString TKitMDFe::TestarEmailConfig()
{
    // Only the check of the settings and the text that names this component are supplied here; the
    // test itself is TestarEmail's work.
    return TestarEmail([&] { ValidarConfiguracaoEmail(); }, "Teste de configuração de e-mail do Componente MDFe");
}

} // namespace mdfe
