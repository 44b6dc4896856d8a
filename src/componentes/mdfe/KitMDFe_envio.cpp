// Signing an MDF-e with its QR code, the checks of a batch, the sends and the access key.
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace mdfe {

namespace {

// Prepares and signs an MDF-e, checks the batch, sends it and computes access keys. Signing cleans
// the text, wraps it in the batch structure when that is absent, adds the QR code and signs last,
// since a later change to the signed element would break the signature. Both sends take a text
// that is already signed, validate it, log it and only then post it; the asynchronous one brings a
// receipt number that is queried separately. A reply whose protocol has status 100 leads to the
// recipient's XML, except in the asynchronous send, where that waits for the receipt query.
bool TemElemento(const QString& xml, const QString& nomeLocal)
{
    // The optional group accepts a namespace prefix. The character after the name must end it, so
    // a search for infMDFe does not stop at infMDFeSupl.
    return xml.contains(QRegularExpression("<([\\w.-]+:)?" + nomeLocal + "[\\s>/]"));
}

/// The date after which the authority takes no more batches.
bool EnvioAssincronoDesativado()
{
    // The comparison is strict: the limit day itself still passes, and the day after is the first
    // to be refused.
    return Today() > EncodeDate(2024, 6, 30);
}

} // namespace

// Shared by AssinarMDFe and AssinarEventoMDFe: raiz is the element that must enclose the text, and
// estrutura the template that supplies it when it is absent. The result carries no signature and
// is ready to be signed.
QString TKitMDFe::Preparar(const QString& xml, const QString& raiz, const QString& estrutura)
{
    // Accents and special characters are dealt with before signing, because the signature's digest
    // covers the exact content.
    QString texto = TKitGovUtils::CompressXml(
        TKitGovUtils::Escape(TKitGovUtils::DynamicRemoveAccents(xml, CaracteresRemoverAcentos)));
    if (!TemElemento(texto, raiz)) {
        // An XML header may not stand inside another document, so it goes before the wrapping. The
        // trim lets the anchored expression below match from the first character to the last.
        texto = RemoveHeaderXml(texto).trimmed();
        // A bare MDFe goes into the batch's own.
        static const QRegularExpression MDFe("^<MDFe(\\s[^>]*)?>(.*)</MDFe>$",
                                             QRegularExpression::DotMatchesEverythingOption);
        // Group 2 is the content without its outer tags: from <MDFe xmlns="x"><infMDFe/></MDFe>
        // only <infMDFe/> is kept. Events skip this and are wrapped whole.
        if (const auto achado = MDFe.match(texto); raiz == "enviMDFe" && achado.hasMatch())
            texto = achado.captured(2);
        Progress(raiz == "enviMDFe" ? "AssinarMDFe: Adicionando estrutura de envio"
                                    : "AssinarEventoMDFe: Adicionando a estrutura do XML para assinar.");
        texto = Preencher(LoadTemplate(estrutura), {VersaoEsquema(), texto});
    }
    // A text signed before may be signed again; its old signature would otherwise stay beside the
    // new one.
    if (TemElemento(texto, "Signature")) {
        Progress("AssinarMDFe: Removendo assinatura já existente");
        for (const QString& assinatura : ExtrairElementos("Signature", texto))
            texto.remove(assinatura, Qt::CaseInsensitive);
    }
    return texto;
}

QString TKitMDFe::AssinarMDFe(const QString& aXmlMDFe)
{
    CheckConfig();
    if (aXmlMDFe.trimmed().isEmpty())
        throw EKitMDFeCheckParamsException("Favor informar o XML para assinatura");
    CheckCertificate();
    Progress("AssinarMDFe: Iniciando assinatura do XML");
    Progress("AssinarMDFe: Configurando signer da GOV");
    // The signer is told which element to sign. AssinarEventoMDFe sets it to infEvento, so each
    // signing method has to set its own before it signs.
    ConfigurarAssinador("infMDFe");
    QString texto = Preparar(aXmlMDFe, "enviMDFe", "estruturaEnvio.txt");
    Progress("AssinarMDFe: Validando quantidade de notas");
    // Counts opening tags only. An infMDFe followed by its infMDFeSupl counts as one, because the
    // name must end in a space or a closing bracket.
    const int quantidade = texto.count(QRegularExpression("<([\\w.-]+:)?infMDFe[\\s>]"));
    if (quantidade > 1)
        throw EKitMDFeTamanhoMaximoException("O Lote não pode possuir mais de 1 nota.");
    if (quantidade == 0)
        throw EKitMDFeTamanhoMinimoException("Não foi encontrada nenhuma MDF-e no arquivo");
    Progress("AssinarMDFe: Assinando XML");
    // The QR code goes in while the text is still unsigned. It stands after infMDFe, outside the
    // element whose Id is given to the signer.
    InserirQrCode(texto);
    const QString id = ExtrairAtributo("infMDFe", "Id", texto);
    if (id.isEmpty())
        throw EKitMDFeXMLInvalidoException("Campo Id não encontrado na MDF-e");
    const QString assinado = Gov().SignXmlById(texto, id);
    Progress("AssinarMDFe: Assinatura concluída");
    return assinado;
}

void TKitMDFe::InserirQrCode(QString& xml)
{
    // Removes every earlier supplement, so that signing twice does not leave two QR codes. An
    // unclosed one ends the loop, which would otherwise find it for ever.
    for (qsizetype inicio; (inicio = xml.indexOf("<infMDFeSupl>")) >= 0;) {
        const qsizetype fim = xml.indexOf("</infMDFeSupl>", inicio);
        if (fim < 0)
            break;
        // The closing tag has 14 characters: with the opening at 100 and the closing at 180, 94
        // characters are removed.
        xml.remove(inicio, fim + int(strlen("</infMDFeSupl>")) - inicio);
    }
    // Only these two versions get a QR code; for the others an old supplement has still been taken
    // out.
    if (VersaoManual != vm30a && VersaoManual != vm30b)
        return;
    const QString chave = ExtrairAtributo("infMDFe", "Id", xml).remove("mdfe", Qt::CaseInsensitive);
    QString parametros = "chMDFe=" + chave + "&tpAmb=" + TpAmb();
    // With this emission type the address also carries the key signed with the certificate.
    if (ExtrairValorTag("tpEmis", xml) == "2")
        parametros += "&sign=" + Gov().SignMessageRsaSha1Base64(chave);
    const qsizetype fim = xml.indexOf("</infMDFe>", 0, Qt::CaseInsensitive);
    if (fim < 0)
        return;
    // CDATA lets the ampersands between the parameters stand as they are.
    xml.insert(fim + int(strlen("</infMDFe>")),
               Preencher("<infMDFeSupl><qrCodMDFe><![CDATA[%s?%s]]></qrCodMDFe></infMDFeSupl>",
                         {GetWSAddress("MDFeConsultaQrCode"), parametros}));
}

// The certificate, the size and the signature are checked on every send; the schemas only when
// ValidarEsquemaAntesEnvio is on.
void TKitMDFe::ValidarLoteParaEnvio(const QString& aXmlLote)
{
    CheckCertificate();
    ValidarTamanhoArquivoEnvio(aXmlLote);
    ValidarAssinatura(aXmlLote);
    if (!ValidarEsquemaAntesEnvio)
        return;
    ValidarEsquemaComando(aXmlLote, "ENVIO");
    // The transport detail has a schema of its own, named by the tag in capitals: rodo is checked
    // as RODO. The search ends at the first one found, and a batch with none passes this step.
    for (const char* modal : {"rodo", "aereo", "aquav", "ferrov"})
        if (const QString elemento = ExtrairElemento(modal, aXmlLote); !elemento.isEmpty()) {
            ValidarEsquemaComando(NoNamespaceMDFe(elemento), QString(modal).toUpper());
            break;
        }
}

QString TKitMDFe::EnviarMDFeSincrono(const QString& aXmlMDFe)
{
    // Relies on the versions being declared in ascending order.
    if (VersaoManual < vm30a)
        throw EKitMDFeException("Só é possível fazer o envio síncrono de MDF-e com versão manual 3.00a ou superior.");
    if (IsBlank(aXmlMDFe))
        throw EKitMDFeCheckParamsException("Favor preencher o parâmetro aXmlMDFe");
    CheckConfig();
    UpdateIniServidores();
    // The 8 skips Id="MDFe: two letters, the equals sign, the quote and the four letters of the
    // prefix. The 44 digits that follow are the key.
    const QString chave = aXmlMDFe.mid(aXmlMDFe.indexOf("Id") + 8, 44);
    Progress("EnviarMDFeSincrono: Chave = " + chave);
    // What is checked and logged is what goes: the recipient's file is made from the log, and a signed text changed
    // on the way would no longer verify.
    Progress("EnviarMDFeSincrono: Iniciando validação do lote");
    ValidarLoteParaEnvio(aXmlMDFe);
    const QString log = SalvarLog(aXmlMDFe, "env-lot", chave, TKitGovUtils::GetLogFileName("env-lot", chave));
    GravarChaveTemporaria(log);
    // Only failures from here on are raised again as EKitMDFeEnviarMDFeException; those of the
    // checks above keep their own classes.
    return RelancarComo<EKitMDFeEnviarMDFeException>({}, {}, [&] {
        // This service receives the MDFe element alone, without the batch around it, compressed
        // and in Base64.
        const QString envelope = MontarEnvelopeSoap(
            TKitGovUtils::CompressBase64Gz(NoNamespaceMDFe(ExtrairElemento("MDFe", aXmlMDFe))), "envioSinc.soap");
        SalvarLog(envelope, "env-lot-sinc", chave, TKitGovUtils::GetLogFileName("env-lot-sinc", chave));
        Progress("EnviarMDFeSincrono: Iniciando comunicação");
        const QString resposta = Postar("MDFeRecepcaoSinc", "MDFeRecepcaoSinc", "mdfeRecepcao", envelope);
        Logar(resposta, "ret-env-lot-sinc", chave);
        Progress("EnviarMDFeSincrono: Comunicação realizada");
        // The status is read inside infProt, since the reply may have another cStat of its own
        // outside it.
        if (ExtrairValorTag("cStat", ExtrairValorTag("infProt", resposta)) == "100") {
            Progress("EnviarMDFeSincrono: Iniciando geração do XML Destinatário");
            GerarXMLDestinatarioMDFe(chave, toConsultaSituacao, resposta);
        }
        return resposta;
    });
}

QString TKitMDFe::EnviarMDFe(const QString& aNumLote, const QString& aXmlMDFe)
{
    if (EnvioAssincronoDesativado())
        throw EKitMDFeException("Envio assíncrono desativado pela SEFAZ devido implantação da nota técnica 2024.001");
    if (IsBlank(aXmlMDFe))
        throw EKitMDFeCheckParamsException("Favor preencher o parâmetro aXmlMDFe");
    if (!TKitGovUtils::IsNumber(aNumLote))
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("Número de lote deve ter somente números: %1").arg(aNumLote));
    CheckConfig();
    UpdateIniServidores();
    Progress("EnviarMDFe: aNumLote = " + aNumLote);
    QString lote = aXmlMDFe;
    // A number already in the batch is kept, even when it differs from aNumLote; only an empty or
    // zero one is replaced. With aNumLote 25, <idLote>0</idLote> becomes <idLote>25</idLote>.
    if (const QString atual = ExtrairValorTag("idLote", lote); atual.isEmpty() || atual == "0") {
        lote.replace(lote.indexOf("<idLote>" + atual + "</idLote>"), int(("<idLote>" + atual + "</idLote>").size()),
                     "<idLote>" + aNumLote + "</idLote>");
        Progress("EnviarMDFe: Valor atribuido à tag idLote: " + aNumLote);
    }
    lote = TKitGovUtils::DynamicRemoveAccents(lote, CaracteresRemoverAcentos);
    Progress("EnviarMDFe: Iniciando validação do lote");
    ValidarLoteParaEnvio(lote);
    const QString log = SalvarLog(lote, "env-lot", aNumLote, TKitGovUtils::GetLogFileName("env-lot", aNumLote));
    // The log is recorded before the post. Once a receipt arrives, it is recorded again under that
    // number.
    GravarChaveTemporaria(log);
    return RelancarComo<EKitMDFeEnviarMDFeException>({}, {}, [&] {
        const QString envelope = TKitGovUtils::CompressXml(MontarEnvelopeSoap(lote, "envio.soap"));
        Progress("EnviarMDFe: Iniciando comunicação");
        const QString resposta = Postar("MDFeRecepcao", "MDFeRecepcao", "mdfeRecepcaoLote", envelope);
        Logar(resposta, "rec", aNumLote);
        Progress("EnviarMDFe: Comunicação realizada");
        // The receipt names a file: only one made of digits may.
        if (const QString recibo = ExtrairValorTag("nRec", resposta); !recibo.isEmpty() && SomenteDigitos(recibo))
            GravarChaveTemporaria(recibo, log);
        return resposta;
    });
}

QString TKitMDFe::ConsultarReciboMDFe(const QString& aNumRecibo)
{
    if (EnvioAssincronoDesativado())
        throw EKitMDFeException(
            "Consulta resposta do Lote desativado pela SEFAZ devido implantação da nota técnica 2024.001");
    Progress("ConsultarReciboMDFe: aNumRecibo = " + aNumRecibo);
    CheckConfig();
    UpdateIniServidores();
    // Length and digits are tested apart to give each its own message: "12345" fails here,
    // fourteen digits and an X fail at the next test.
    if (aNumRecibo.size() != 15)
        throw EKitMDFeCheckParamsException(
            CreateFmt, QString("Número do Recibo deve ter exatamente 15 dígitos: %1").arg(aNumRecibo));
    if (!TKitGovUtils::IsNumber(aNumRecibo))
        throw EKitMDFeCheckParamsException(CreateFmt,
                                           QString("Número do Recibo deve ter somente números: %1").arg(aNumRecibo));
    CheckCertificate();
    const QString pedido = Preencher(LoadTemplate("pedido_consultarecibo.xml"), {VersaoEsquema(), TpAmb(), aNumRecibo});
    // Logged before the schema check, so a refused request can still be read in the log.
    Logar(pedido, "ped-rec", aNumRecibo);
    Progress("ConsultarReciboMDFe: Iniciando validação do esquema");
    ValidarEsquemaComando(pedido, "CONSULTARECIBO");
    Progress("ConsultarReciboMDFe: Iniciando comunicação");
    const QString resposta = Postar("MDFeRetRecepcao", "MDFeRetRecepcao", "mdfeRetRecepcao",
                                    EnvelopeConsulta(pedido, "pedido_consultarecibo"));
    Logar(resposta, "pro-rec", aNumRecibo);
    Progress("ConsultarReciboMDFe: Comunicação realizada");
    if (ExtrairValorTag("cStat", ExtrairValorTag("infProt", resposta)) == "100") {
        Progress("ConsultarReciboMDFe: Iniciando geração do XML Destinatário");
        // The first argument goes with the operation: the receipt number here, the access key in
        // EnviarMDFeSincrono.
        GerarXMLDestinatarioMDFe(aNumRecibo, toConsultaRecibo, resposta);
    }
    return resposta;
}

QString TKitMDFe::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                               const QString& aModelo, const QString& aSerie, const QString& aNumMDFe,
                               const QString& aTipoEmissao, const QString& aCodMDFe) const
{
    // The key has 14 places for the issuer, so an 11-digit CPF gets three leading zeros. Version
    // 1.0 receives the number as passed.
    const QString emitente = aCNPJ.size() == 11 && VersaoManual != vm10 ? "000" + aCNPJ : aCNPJ;
    return MontarChaveMDFe(aUF, aDtEmissao, emitente, aModelo, aSerie, aNumMDFe, aTipoEmissao, aCodMDFe);
}

} // namespace mdfe
