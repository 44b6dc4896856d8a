/*
 * Talks to the authority's query and voiding services and prepares CT-e for sending: signing, QR
 * code, checks of size, count, duplicates and contingency. ConsultarCT, StatusDoServico and
 * ConsultarRecibo describe their request in a Chamada, and Chamar cleans it, validates it, logs
 * it, posts it and opens the answer; distribution and voiding go their own way to the same post.
 * Queries that show an outcome lead on to the taker's file, built from the reply log just written.
 * AssinarCT works on a whole batch, cutting each CT-e out, signing it alone and putting it back in
 * its place.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QSet>

namespace cte {

/// One request to a service of the authority.
struct TKitCTe::Chamada {
    // The struct is filled by position in braces and all its fields are strings, so their order is
    // a contract with the callers: a swap would compile. Chamar cleans this text itself.
    QString pedido;
    QString comando;    ///< of the schema check
    QString envelope;   ///< template
    QString servico300; ///< entry of the server list before 4.00
    QString servico400;
    // The SOAP action, handed to PostSOAP as it stands.
    QString acao;
    // Name of the element in the answer that holds the result.
    QString resultado;
    QString alvo; ///< namespace
    // Kind of log for the request; the next field is the kind for the answer.
    QString logPedido;
    QString logResposta;
    // Goes into both logs, such as the key or the receipt; empty where a service has none, as with
    // the status.
    QString id;
    /// The reply log's file name; one of the utility's when empty.
    QString arquivoResposta = {};
};

namespace {

/// Whether the accent removal of the default list leaves the text as it is.
bool SemAcentos(const QString& texto)
{
    // Removes the accents and compares: any difference means there was one. It uses the default
    // list, not the one configured in CaracteresRemoverAcentos.
    return TKitGovUtils::DynamicRemoveAccents(texto, TKitComponente::AcentosPadrao) == texto;
}

} // namespace

// Takes the service's document out of its SOAP envelope. An answer that is not an envelope, has no
// proper body or matches none of the paths comes back untouched, so callers can still log it and
// read its tags; XML that cannot be parsed raises an error.
QString TKitCTe::DesenveloparSoap(const QString& resposta) const
{
    // Below the envelope's body: each service's result element and the document in it.
    static const std::vector<QStringList> Caminhos{
        {"cteRetRecepcaoResult", "retConsReciCTe"},
        {"cteInutilizacaoCTResult", "retInutCTe"},
        {"cteRecepcaoLoteResult", "retEnviCte"},
        {"cteStatusServicoCTResult", "retConsStatServCte"},
        {"cteStatusServicoCTResult", "retConsStatServCTe"},
        {"cteConsultaCTResult", "retConsSitCTe"},
        {"cteDistDFeInteresse", "distDFeInt"},
        {"cteRecepcaoResult", "retCTe"},
        {"cteRecepcaoSincResult", "retCTe"},
        {"cteDistDFeInteresseResponse", "cteDistDFeInteresseResult", "retDistDFeInt"},
        {"cteRecepcaoResult", "retCTeSimp"},
    };
    // Finds the first child element by its local name, whatever its prefix; a null node when there
    // is none.
    const auto filho = [](const XmlNode& pai, const QString& nome) {
        for (XmlNode no = pai.FirstNode(); no; no = no.NextNode())
            if (no.Kind() == XmlKind::Element && no.LocalName() == nome)
                return no;
        return XmlNode();
    };
    try {
        const XmlDocument documento = XmlDocument::Parse(resposta);
        const XmlNode envelope = documento.Root();
        if (envelope.LocalName() != "Envelope")
            return resposta;
        const XmlNode corpo = filho(envelope, "Body");
        // The body must share the envelope's namespace, which holds for each SOAP version without
        // naming any.
        if (!corpo || corpo.NamespaceUri() != envelope.NamespaceUri())
            return resposta;
        // The first path found whole wins. One that breaks off leaves a null node and the next is
        // tried: a simplified answer fails at cteRecepcaoResult/retCTe and is found by the last
        // entry, retCTeSimp.
        for (const QStringList& caminho : Caminhos) {
            XmlNode no = corpo;
            for (const QString& passo : caminho)
                if (no)
                    no = filho(no, passo);
            if (no)
                return no.Xml();
        }
        return resposta;
    } catch (const EAbort&) {
        // An abort keeps its own type and is not turned into an XML error.
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeException(
            Preencher("Não foi possível desenvelopar o XML. Erro: %s  XML: %s", {erro.Message(), resposta}),
            DiretorioLogErro());
    }
}

QString TKitCTe::LoadTemplate(const QString& nome) const
{
    // Templates are kept by manual version and by Local(), so one name leads to different files
    // depending on the configuration.
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        return TKitCustomCTe::LoadTemplate(GetVersaoManualStr() + '\\' + Local() + '\\' + nome);
    });
}

void TKitCTe::UpdateIniServidores()
{
    // Production comes first and homologation second. The portal addresses can be replaced in the
    // settings; those written here are the defaults.
    RenovarListasDeServidores(
        {"/ini-servidores/cte/cteServidoresProd.zip",
         Setting("Kit", "PortalCTeProducao", "https://www.cte.fazenda.gov.br/portal/webServices.aspx")},
        {"/ini-servidores/cte/cteServidoresHom.zip",
         Setting("Kit", "PortalCTeHomologacao", "https://hom.cte.fazenda.gov.br/portal/webServices.aspx")});
}

// The common road of the simple queries. It expects the server list renewed and the certificate
// checked by the caller, and returns the document inside the answer.
QString TKitCTe::Chamar(const Chamada& chamada)
{
    // Cleaned first, so that the text checked, logged and sent is one and the same.
    const QString pedido = TKitCTeXmlUtils::LimparXML(chamada.pedido);
    ValidarEsquemaComando(pedido, chamada.comando);
    const QString envelope =
        TKitCTeXmlUtils::Cte_EnveloparSoap(pedido, LoadTemplate(chamada.envelope), GetLocalCode(), VersaoManual());
    // The request's log holds the request itself, not the envelope that carries it.
    Log(pedido, chamada.logPedido, chamada.id);
    // The service entry depends on the manual; some services carry the same name in both fields,
    // others a V4 one.
    const QString endereco = GetWSAddress(VersaoManual() == vm400 ? chamada.servico400 : chamada.servico300);
    TKitGovX& gov = GetGov();
    gov.FamilyNamespace = NamespaceCTe;
    const QString resposta =
        DesenveloparSoap(gov.PostSOAP(endereco, envelope, chamada.acao, chamada.resultado, chamada.alvo));
    // The request was logged before the post and the answer after it, so a failed call leaves the
    // request alone on disk.
    Log(resposta, chamada.logResposta, chamada.id, chamada.arquivoResposta);
    return resposta;
}

// Asks for the situation of one CT-e by its key and, if it is authorised, builds the taker's file.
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
        // Chosen before the call because two steps share it: Chamar writes the answer there and
        // the taker's file is generated from it.
        const QString log = GerarNomeArquivoLog("sit", aChave);
        const QString resposta = Chamar({pedido, "CONSULTACT", "consultaprotocolo_soap.xml", "CTeConsultaProtocolo",
                                         "CTeConsultaProtocoloV4", "/wsdl/CteConsulta/cteConsultaCT",
                                         "cteConsultaCTResult", "/wsdl/CteConsulta", "ped-sit", "sit", aChave, log});
        // The key alone does not tell whether the CT-e is simplified; false makes the next method
        // look in the send log.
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
        // The 4.00 template has one more slot, for the state's code; the earlier ones have two.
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

// Asks for the documents distributed to a CNPJ or CPF, from the last NSU on or for one specific
// NSU.
QString TKitCTe::ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                          TNSUKind aTipoNSU)
{
    ChecarCertificado();
    // One of the two stays empty according to the kind, and its block is removed from the request
    // below.
    const QString ultimo = aTipoNSU == nkUltimo ? aNSU : QString();
    const QString especifico = aTipoNSU == nkEspecifico ? aNSU : QString();
    // The length tells the kind of document: 14 characters make a CNPJ, 11 a CPF. Any other length
    // fills neither and is left to the schema check.
    const QString cnpj = aCNPJCPF.size() == 14 ? aCNPJCPF : QString();
    const QString cpf = aCNPJCPF.size() == 11 ? aCNPJCPF : QString();
    // The template holds all the alternatives. For a 14-digit CNPJ with nkUltimo, the empty CPF
    // and consNSU are taken out. The match is by literal text, so the template must have no blanks
    // inside these elements, and the removal has to come before the validation.
    QString pedido = Preencher(LoadTemplate("consultadfe.xml"), {GetTpAmb(), aCodigoUF, cnpj, cpf, ultimo, especifico});
    for (const char* vazio :
         {"<CPF></CPF>", "<CNPJ></CNPJ>", "<distNSU><ultNSU></ultNSU></distNSU>", "<consNSU><NSU></NSU></consNSU>"})
        pedido.remove(vazio);
    ValidarEsquemaComando(pedido, "CONSULTADFE");
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // The distribution's request goes out unsigned. Its schema gives distDFeInt no Id attribute and no Signature
        // element, so a signature by the Id "distDFeInt" has nothing to refer to, and a signed request would fail the
        // very schema it was checked against above; the authority knows the sender by the certificate of the TLS
        // connection.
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

// Saves each document of a distribution answer as a file named after its Id. An answer whose
// status is not 138 is ignored without an error.
void TKitCTe::TratarXMLRetornoDFe(const QString& aXML, const QString& aDiretorio)
{
    if (ObterValorTag("cStat", aXML) != "138")
        return;
    QString pasta = DiretorioXmlTomadorServico();
    // A folder given by the caller is expanded and created if needed; otherwise the taker's folder
    // is used.
    if (!aDiretorio.isEmpty()) {
        pasta = ExpandirPasta(aDiretorio);
        GarantirPasta(pasta);
    }
    // Each docZip is one document, compressed and in Base64. They are handled one by one, so an
    // error in the third leaves the first two saved.
    for (const QString& compactado : TKitGovUtils::XPathSelectNodes(aXML, "//*[local-name()=\"docZip\"]", true)) {
        const QString documento = DescompactarXMLZip(compactado);
        // The first Id in document order, on whichever element it stands, since the documents come
        // in several kinds.
        const std::optional<QString> id = TKitGovUtils::XPathSelectSingleNode(documento, "(//@Id)[1]", true);
        // The Id comes from the authority and names the file: one that could lead elsewhere is no Id.
        static const QRegularExpression SoLetrasEDigitos("^[A-Za-z0-9]+$");
        if (!id || !SoLetrasEDigitos.match(*id).hasMatch())
            throw EKitCTeException("Campo Id não encontrado para nota fiscal", DiretorioLogErro());
        TKitGovUtils::SaveToFileUtf8(TKitGovUtils::CompressXml(documento), pasta + *id + "-DFe.xml");
    }
}

// Two failures end in the same exception type: content that cannot be decompressed and content
// that decompresses to nothing. Blanks around the text are cut off first.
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

// Asks the authority to void a range of unused numbers. The request is built and signed, checked
// against its schema, then sent; a granted voiding also leaves a file for the taker's folder.
QString TKitCTe::InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                              const QString& aCTIni, const QString& aCTFin, const QString& aJustificativa)
{
    // Each environment has its own closing day. From that day on, inclusive, the method throws
    // here and nothing below runs.
    const TDateTime corte = Ambiente == akHomologacao ? EncodeDate(2023, 4, 24) : EncodeDate(2023, 6, 26);
    if (Today() >= corte)
        throw EKitCTeException(
            "Serviço de inutilização desativado pela SEFAZ devido à implantação da nota técnica 2023.001",
            DiretorioLogErro());
    // These digits, with "ID" in front, are the request's Id and also name its logs and file.
    // Series and numbers pass through Czro for the Id, while the template gets them as the caller
    // wrote them.
    const QString digitos = GetLocalCode() + aCNPJ + aModelo + TKitCTEUtils::Czro(aSerie, 3) +
                            TKitCTEUtils::Czro(aCTIni, 9) + TKitCTEUtils::Czro(aCTFin, 9);
    ChecarCertificado();
    // Checked in this order, each with its own message; the first value with an accent ends the
    // request.
    for (const auto& [valor, mensagem] : {std::pair{digitos, "Chave do CTe não pode conter acento(s): %s"},
                                          {aAno, "Ano não pode conter acento: %s"},
                                          {aCNPJ, "CNPJ não pode conter acento: %s"},
                                          {aModelo, "Modelo não pode conter acento: %s"},
                                          {aSerie, "Série não pode conter acento: %s"},
                                          {aJustificativa, "Justificativa não pode conter acento: %s"}})
        if (!SemAcentos(valor))
            throw EKitCTeCheckParams(Preencher(mensagem, {valor}), DiretorioLogErro());
    // A year that is no number fails in its conversion, with the platform's words.
    const qint64 ano = StrToInt(aAno);
    const QString anoAtual = FormatDateTime("yy", Today());
    // Two-digit years are compared: 5 is too early, and a full year such as 2022 is too large.
    if (ano < 6 || ano > anoAtual.toInt())
        throw EKitCTeCheckParams(Preencher("Ano deve ser entre %s e %s", {"06", anoAtual}), DiretorioLogErro());
    if (aJustificativa.size() <= 14)
        throw EKitCTeCheckParams(Preencher("Justificativa deve conter no mínimo 15 caracteres: %s", {aJustificativa}),
                                 DiretorioLogErro());

    // The Id given here must equal the one passed to the signer below, which finds the element by
    // it. The justification is free text and goes in escaped.
    const QString infInut =
        Preencher(LoadTemplate("inutilizarct.xml"), {"ID" + digitos, GetTpAmb(), GetLocalCode(), aAno, aCNPJ, aModelo,
                                                     aSerie, aCTIni, aCTFin, XmlEscape(aJustificativa)});
    QString assinado;
    try {
        // The cleaning before the signature matters: a change to the signed element afterwards
        // would break its digest.
        assinado = TKitCTeXmlUtils::LimparXML(GetGov().SignXmlById(
            TKitCTeXmlUtils::LimparXML(Preencher(LoadTemplate("assinar_inutilizacao.xml"), {infInut, {}})),
            "ID" + digitos));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeSignatureException(erro.Message(), DiretorioLogErro());
    }
    ValidarEsquemaComando(assinado, "INUTILIZACAO");
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        const QString modelo = LoadTemplate("inutilizarct_soap.xml");
        const QString envelope = TKitCTeXmlUtils::Cte_EnveloparSoap(assinado, modelo, GetLocalCode(), VersaoManual());
        TKitGovX& gov = GetGov();
        gov.FamilyNamespace = NamespaceCTe;
        const QString resposta = DesenveloparSoap(gov.PostSOAP(GetWSAddress("CTeInutilizacao"), envelope,
                                                               "/wsdl/CteInutilizacao/cteInutilizacaoCT",
                                                               "cteInutilizacaoCTResult", "/wsdl/CteInutilizacao"));
        // The file is made for status 102, out of the answer and the signed request, which is cut
        // back out of the envelope.
        if (SalvarLogsEmDisco && ObterValorTag("cStat", resposta) == "102") {
            try {
                TKitGovUtils::SaveToFileUtf8(
                    MontarXmlInutilizacaoDestinatario(resposta, ExtrairElemento("inutCTe", envelope)),
                    DiretorioXmlTomadorServico() + digitos + "-inut.xml");
            } catch (const Exception&) {
                // The voiding was granted all the same: the authority's answer goes back to the caller.
            }
        }
        // Unlike in Chamar, both logs are written after the answer has arrived.
        Log(assinado, "ped-inu", digitos);
        Log(resposta, "inu", digitos);
        return resposta;
    });
}

// Kept so that old callers get a message naming the replacement; it never sends anything.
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

// Differs from the other overload by the emission type, placed before the code. Seven or eight
// strings decide which one is called.
QString TKitCTe::CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ,
                              const QString& aModelo, const QString& aSerie, const QString& aNRCTe,
                              const QString& aTipoEmissao, const QString& aCodigo) const
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        return TKitCTEUtils::CalculaChave(aUF, aDtEmissao, aCNPJ, aModelo, aSerie, aNRCTe, aTipoEmissao, aCodigo,
                                          DiretorioLogErro());
    });
}

// Turns a state's abbreviation into its numeric code by the local list. A name that is not listed
// and one whose value is no number raise the same error.
int TKitCTe::ObterCodigoUF(const QString& aUF) const
{
    bool numero = false;
    const int codigo = LocalList.IndexOfName(aUF) < 0 ? 0 : LocalList.Value(aUF).toInt(&numero);
    if (!numero)
        throw EKitCTeException("UF não encontrada", DiretorioLogErro());
    return codigo;
}

// Form comes first, because a signature can only be looked for in XML that parses; each failure
// has its own exception type. It tests that a signature is present and does not compute it.
void TKitCTe::ChecarAssinatura(const QString& aXml) const
{
    if (!XmlBemFormado(aXml))
        throw EKitCTeXMLInvalidoException("XML inválido", DiretorioLogErro());
    if (!PossuiAssinatura(aXml))
        throw EKitCTeSignatureException("O conhecimento de transporte não possui assinatura", DiretorioLogErro());
}

// Gathers the errors instead of stopping at the first, so both checks run. The caller's list is
// replaced, not added to, and may be null when the result is enough.
bool TKitCTe::ValidarArquivoXmlDestinatario(const QString& aXml, QStringList* aErrorList) const
{
    QStringList erros;
    try {
        ChecarAssinatura(aXml);
    } catch (const EKitCTeException& erro) {
        erros << erro.Message();
    }
    // Compares the digest in the signature with the one the authority returned in the protocol:
    // equal values tie the protocol to this very document.
    if (!TKitCTEUtils::CompareDigValLogsCTe(ExtrairElemento("SignedInfo", aXml), ExtrairElemento("infProt", aXml)))
        erros << "O DigestValue da nota assinada, difere do digVal do protocolo processado";
    if (aErrorList)
        *aErrorList = erros;
    return erros.isEmpty();
}

void TKitCTe::ValidarTamanhoArquivoEnvio(const QString& aLote) const
{
    // The size is counted in characters, at 1000 to the KB. A batch exactly at the limit passes.
    const double tamanho = aLote.size() / 1000.0;
    // A decimal number as the locale writes one, without grouping: "1234,567", not "1.234,567".
    QLocale formato = FormatoBrasileiro();
    formato.setNumberOptions(QLocale::OmitGroupSeparator);
    // Trailing zeros are cut from the message: 512,500 is shown as "512,5" and 512,000 as "512",
    // the comma going with them.
    if (tamanho > MaxSizeLoteEnvio)
        throw EKitCTeMaxSizeException(Preencher("O Lote de CTes possui %s KB ultrapassando o limite de %s KB.",
                                                {formato.toString(tamanho, 'f', 3).remove(QRegularExpression(",?0+$")),
                                                 QString::number(MaxSizeLoteEnvio)}),
                                      DiretorioLogErro());
}

// Checks the number but returns the batch, freed of accents by the configured list. The number's
// value is not tested here.
QString TKitCTe::ChecarNumeroLote(const QString& aNumeroLote, const QString& aLote)
{
    if (!SemAcentos(aNumeroLote))
        throw EKitCTeCheckParams(Preencher("Número do Lote não pode conter acento: %s", {aNumeroLote}),
                                 DiretorioLogErro());
    return TKitGovUtils::DynamicRemoveAccents(aLote, CaracteresRemoverAcentos);
}

namespace {

/// The value of the text's first Id attribute; empty without one.
QString PrimeiroId(const QString& xml)
{
    // The word boundary keeps names that merely end in "Id" from matching. For Id="CTe123" the
    // result is CTe123, prefix included.
    static const QRegularExpression id(R"re(\bId\s*=\s*"([^"]*)")re");
    return id.match(xml).captured(1);
}

/// Whether the text already carries a signature with content.
bool TemAssinatura(const QString& xml)
{
    // Looks for a child element after the start tag, so the empty pair <Signature></Signature>
    // does not count, nor does an element such as SignatureValue.
    static const QRegularExpression assinatura(R"re(<Signature[\s>][^<]*<(?!/Signature>))re");
    return assinatura.match(xml).hasMatch();
}

/// The value of a tag as a number, or -1.
int ValorInteiro(const QString& tag, const QString& xml)
{
    // A missing tag and one with other text both give -1, which matches no emission type.
    bool numero = false;
    const int valor = ObterValorTag(tag, xml).toInt(&numero);
    return numero ? valor : -1;
}

} // namespace

// Accepts from 1 to 50 CT-e. The blank after infCte makes it count start tags, not end tags.
void TKitCTe::ValidarQuantidadeCTs(const QString& aXML) const
{
    const qsizetype quantidade = aXML.count("<infCte ");
    if (quantidade > 50)
        throw EKitCTeMaxSizeException("O Lote não pode possuir mais de 50 conhecimentos.", DiretorioLogErro());
    if (quantidade == 0)
        throw EKitCTeException("Não foi possível encontrar conhecimentos de transporte no arquivo", DiretorioLogErro());
}

// Compares the Ids, not the contents: two CT-e with the same key are duplicates even if their data
// differ.
void TKitCTe::ValidarCTesDuplicados(const QString& aXML) const
{
    QSet<QString> vistos;
    for (qsizetype inicio = aXML.indexOf(TKitCTeXmlUtils::InicioCTe); inicio >= 0;
         inicio = aXML.indexOf(TKitCTeXmlUtils::InicioCTe, inicio + 1)) {
        const qsizetype id = aXML.indexOf("Id", inicio);
        if (id < 0)
            break;
        // Skips the 4 characters of Id=" and takes 47, the prefix CTe and the 44 digits of the
        // key.
        const QString identificador = aXML.mid(id + 4, 47);
        if (vistos.contains(identificador))
            throw EKitCTeDuplicidadeCTeLote("Não é Possível Assinar um Lote com CTe´s Iguais.", DiretorioLogErro());
        vistos.insert(identificador);
    }
}

// Checks the contingency fields against the emission type for manuals 1.04 and 2.00; other
// versions return at once. AssinarCT calls it for each CT-e before signing.
void TKitCTe::ValidarContingencia(const QString& aXML) const
{
    if (VersaoManual() != vm104 && VersaoManual() != vm200)
        return;
    const bool temJustificativa = aXML.contains("xJust");
    const bool temData = aXML.contains("dhCont");
    const qsizetype justificativa = ObterValorTag("xJust", aXML).size();
    // It throws, so no refused case goes on to the next test.
    const auto recusar = [&](const QString& mensagem) { throw EKitCTeException(mensagem, DiretorioLogErro()); };
    switch (ValorInteiro("tpEmis", aXML)) {
    case 1:
        // Normal emission takes neither field; the presence of one is enough to refuse.
        if (temJustificativa || temData)
            recusar("Rejeição G004a: Se a forma de emissão do CT-e = 1 (Normal): dhCont e xJust não devem ser "
                    "informados");
        break;
    case 4:
        if (temJustificativa && justificativa < 15)
            recusar("Rejeição: Se a forma de emissão do CT-e for 4 (EPEC): a justificativa (xJust) deve existir e ter "
                    "mais de 15 dígitos.");
        break;
    case 5:
        // Both fields are needed. With both present, 14 characters of justification are refused
        // and 15 pass; with one missing, the next test answers.
        if (temJustificativa && temData && justificativa < 15)
            recusar("A justificativa para entrada em contingência deve ter no mínimo 15 dígitos.");
        if (!temJustificativa || !temData)
            recusar("Rejeição G004b: Se a forma de emissão do CT-e for diferente de 1 (Normal): dhCont e xJust devem "
                    "ser informados");
        break;
    // These two types are accepted with no demand on the justification or the date.
    case 7:
    case 8:
        break;
    default:
        recusar("Tipo de Emissão (tag tpEmis) é inválida. Utilize (1 -Normal ou 5 -FSDA)");
    }
}

// Adds the supplement with the QR code's address, changing the text in place. Nothing is inserted
// below 3.00a, without a configured address or without the end of infCte.
void TKitCTe::InserirQrCode(QString& aXML)
{
    if (VersaoManual() < vm300a)
        return;
    const QString endereco = GetServersIni().ReadString(Local(), "CTeConsultaQrCode");
    if (endereco.isEmpty())
        return;
    // The Id without its prefix is the 44-digit key that the address and the signature use.
    const QString chave = PrimeiroId(aXML).remove("CTe", Qt::CaseInsensitive);
    QString consulta = "chCTe=" + chave + "&tpAmb=" + GetTpAmb();
    const int forma = ValorInteiro("tpEmis", aXML);
    // Types 4 and 5 are issued in contingency, so the query also carries the key signed with the
    // certificate.
    if (forma == 4 || forma == 5)
        consulta += "&sign=" + GetGov().SignMessageRsaSha1Base64(chave);
    const qsizetype fim = aXML.indexOf("</infCte>", 0, Qt::CaseInsensitive);
    if (fim < 0)
        return;
    // The 9 is the length of "</infCte>", which puts the supplement right after that element and
    // outside it. CDATA lets the "&" between the parameters stand unescaped.
    aXML.insert(fim + 9,
                Preencher("<infCTeSupl><qrCodCTe><![CDATA[%s?%s]]></qrCodCTe></infCTeSupl>", {endereco, consulta}));
}

void TKitCTe::AssinarXml(QString& aXml)
{
    AssinarXml(aXml, {});
}

// The second parameter is ignored: the Id is read from the text itself. The caller's text is
// replaced after the signing succeeds, so an error leaves it as it was.
void TKitCTe::AssinarXml(QString& aXml, const QString& /*aId*/)
{
    // The platform's signer signs the element that bears the Id, whatever its name.
    aXml = FalhandoComo<EKitCTeSignatureException>({}, DiretorioLogErro(), [&] {
        const QString id = PrimeiroId(aXml);
        if (id.isEmpty())
            throw EKitCTeException("Campo Id não encontrado para nota fiscal", DiretorioLogErro());
        return GetGov().SignXmlById(aXml, id);
    });
}

// Returns the signed text, while aXML itself comes back without accents and compacted but
// unsigned. Below 4.00 the whole batch is returned; from 4.00 on, a single CT-e.
QString TKitCTe::AssinarCT(QString& aXML)
{
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        aXML = TKitGovUtils::DynamicRemoveAccents(aXML, CaracteresRemoverAcentos);
        ChecarCertificado();
        // A text already signed goes no further, so it is not signed twice. Compacting it would
        // also alter what the signature covers.
        if (TemAssinatura(aXML))
            return aXML;
        aXML = CompactarXml(aXML);
        // 21 is the length of this exact declaration; one that also names an encoding does not
        // match and stays.
        if (const qsizetype declaracao = aXML.indexOf("<?xml version=\"1.0\"?>"); declaracao >= 0)
            aXML.remove(declaracao, 21);
        // The CT-e are cut out of the compacted batch, so they are looked for and put back in it as well.
        QString resultado = aXML;
        ValidarQuantidadeCTs(aXML);
        ValidarCTesDuplicados(aXML);
        const bool simplificado = TKitCTEUtils::isXMlSimplificado(aXML);
        const QString modelo =
            TKitCTeXmlUtils::LimparXML(LoadTemplate(simplificado ? "assinar_ct_simp.xml" : "assinar_ct.xml"));
        // The search runs over aXML and the edits are made in resultado, so the positions found
        // here do not shift as CT-e are replaced.
        for (qsizetype inicio = aXML.indexOf(TKitCTeXmlUtils::InicioCTe); inicio >= 0;
             inicio = aXML.indexOf(TKitCTeXmlUtils::InicioCTe, inicio + 1)) {
            const qsizetype fim = aXML.indexOf("</infCte>", inicio);
            const QString cte = fim < 0 ? QString() : aXML.mid(inicio, fim + 9 - inicio);
            // A start without its end tag cannot be cut out and is passed over.
            if (cte.isEmpty())
                continue;
            // From 4.00 on the result is the CT-e last signed, which holds none of the others.
            const bool emLote = VersaoManual() < vm400;
            const qsizetype lugar = resultado.indexOf(cte);
            // A CT-e that cannot be put back in its place would leave the batch to go out unsigned: it fails instead.
            if (lugar < 0 && emLote)
                throw EKitCTeException("CT-e não encontrado no lote: " + PrimeiroId(cte), DiretorioLogErro());
            // Taking the CT-e out leaves its wrapper as <CTe></CTe>, the mark by which the signed
            // one finds its place below.
            if (lugar >= 0)
                resultado.remove(lugar, cte.size());
            // The template wraps the CT-e as a document of its own. The contingency check and the
            // QR code come before the signature, so that the signer receives the complete text.
            QString documento = Preencher(modelo, {Escape(cte), {}});
            ValidarContingencia(documento);
            InserirQrCode(documento);
            try {
                documento = TKitCTeXmlUtils::LimparXML(GetGov().SignXmlById(documento, PrimeiroId(documento)));
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& erro) {
                throw EKitCTeSignatureException(erro.Message(), DiretorioLogErro());
            }
            if (!emLote) {
                resultado = documento;
                continue;
            }
            // The first empty wrapper is the one just emptied, since earlier ones are already
            // filled. With two CT-e, A is removed and its wrapper filled, then B in the same way.
            // The wrapper must have no attributes to be found.
            const qsizetype vazio = resultado.indexOf("<CTe></CTe>");
            if (vazio < 0)
                throw EKitCTeException("Não há elemento CTe vazio no lote para o CT-e " + PrimeiroId(cte),
                                       DiretorioLogErro());
            // 11 is the length of <CTe></CTe>: the signed document brings its own wrapper and
            // takes the whole place.
            resultado.replace(vazio, 11, documento);
        }
        return resultado;
    });
}

// Asks for the outcome of a batch sent with EnviarCT, by its receipt. Under 4.00 there are no
// receipts and the query is refused.
QString TKitCTe::ConsultarRecibo(const QString& aNumRecibo)
{
    if (VersaoManual() == vm400)
        throw EKitCTeException("Consulta recibo descontinuada pela SEFAZ na versão manual 4.00", DiretorioLogErro());
    UpdateIniServidores();
    ChecarCertificado();
    if (aNumRecibo.size() != 15)
        throw EKitCTeCheckParams(Preencher("Número do Recibo deve ter exatamente 15 dígitos: %s", {aNumRecibo}),
                                 DiretorioLogErro());
    static const QString acentos = "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª";
    // Tested before the digits so that an accent gets its own message; any other character that is
    // no digit is caught next.
    if (std::ranges::any_of(aNumRecibo, [](QChar letra) { return acentos.contains(letra); }))
        throw EKitCTeCheckParams(Preencher("Número do Recibo não pode conter acentos: %s", {aNumRecibo}),
                                 DiretorioLogErro());
    // It names the file of the link to the send log, which is read and deleted.
    if (!IsDigits(aNumRecibo))
        throw EKitCTeCheckParams(Preencher("Número do Recibo deve ter exatamente 15 dígitos: %s", {aNumRecibo}),
                                 DiretorioLogErro());
    const QString pedido = Preencher(LoadTemplate("consultarecibo.xml"), {GetTpAmb(), aNumRecibo});
    return FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // Named beforehand, as in ConsultarCT: the answer is written there and read again for the
        // taker's file.
        const QString log = GerarNomeArquivoLog("pro-rec", aNumRecibo);
        const QString resposta =
            Chamar({pedido, "CONSULTARECIBO", "consultarecibo_soap.xml", "CTeRetRecepcao", "CTeRetRecepcao",
                    "/wsdl/CteRetRecepcao/cteRetRecepcao", "cteRetRecepcaoResult", "/wsdl/CteRetRecepcao", "ped-rec",
                    "pro-rec", aNumRecibo, log});
        // With status 105 nothing is generated, so the link to the send log remains for a later
        // query. Otherwise the link is found by the receipt and the key is taken from the answer.
        if (ExtrairValorTag("cStat", resposta) != "105")
            GerarXmlTomadorAposAutorizacao(false, TKitCTeXmlUtils::GetChave(resposta, DiretorioLogErro()), false, log,
                                           aNumRecibo);
        return resposta;
    });
}

// Asks the local updater for another version of the component's files. All paths are checked
// before the request, and each refusal has its own message. True means that the updater gave some
// answer.
bool TKitCTe::AtualizarVersao(const QString& aVersao, TAutoUpdaterCTeOptions aOpcoes)
{
    // Always throws, so each test below ends the method when it fails.
    const auto recusar = [&](const char* motivo, const QString& valor = {}) {
        throw EKitCTeAutoUpdaterException(Preencher(motivo, {valor}), DiretorioLogErro());
    };
    if (aVersao.trimmed().isEmpty())
        recusar("Favor preencher o parâmetro aVersao");
    if (!EnderecoIPValido(aVersao))
        recusar("Parâmetro aVersao com valor inválido.");
    const bool producao = Ambiente == akProducao;
    // Just the server file of the environment in use is required; its folder is what goes to the
    // updater as pastaInis.
    const QString servidores = producao ? ArquivoServidoresProd() : ArquivoServidoresHom();
    if (!FileExists(servidores))
        recusar(producao ? "Caminho do arquivo de servidor de Produção inválido. %s"
                         : "Caminho do arquivo de servidor de Homologação inválido. %s",
                servidores);
    if (!DirectoryExists(DiretorioEsquemas()))
        recusar("Caminho da pasta Esquemas inválido. %s", DiretorioEsquemas());
    if (!DirectoryExists(DiretorioTemplates()))
        recusar("Caminho da pasta Templates inválido. %s", DiretorioTemplates());
    // One name=value pair to a line, with the options written as numbers.
    const QString parametros = JoinLines(
        {"pastaEsquemas=" + DiretorioEsquemas(), "pastaTemplates=" + DiretorioTemplates(),
         "pastaInis=" + ExtractFilePath(servidores), "reiniciarAplicacao=" + IntToStr(aOpcoes.auCTeReiniciarAplicacao),
         "naoAtualizarRTMs=" + IntToStr(aOpcoes.auCTeNaoAtualizarRTMs),
         "naoMostrarProgresso=" + IntToStr(aOpcoes.auCTeNaoMostrarProgresso)});
    return !RequisitarAtualizadorLocal(aVersao, parametros).isEmpty();
}

QString TKitCTe::RequisitarAtualizadorLocal(const QString& aVersao, const QString& aParametros)
{
    // The id of the running process goes along with the request.
    return GetGov().RequestAutoUpdaterLocal(aVersao, "CTE", aParametros, "GET", TKitGovX::AutoUpdaterUrl(), 1000000000,
                                            int(QCoreApplication::applicationPid()));
}

} // namespace cte
