/*
 * Turns CT-e events (correction letter, cancellation, disagreement, EPEC, multimodal record or a
 * caller's own detail) into signed XML, posts them and handles the reply. The path is
 * MontarInfEvento, AssinarXmlEvento, PostarEvento, then unwrapping and logging; EnviarAssinando
 * joins the steps after building, while cancellation, EPEC and multimodal add a schema check and
 * run the steps themselves. EPEC and multimodal are split over public calls, so the caller must
 * build before sending, and sign an EPEC in between. Local and VersaoManualCustom choose
 * templates, address and id length, so they must not change between building and posting.
 */
#include "componentes/cte/KitCTeEventos.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

namespace cte {

namespace {

// These codes are compared and inserted as text, and the event id is built from them, so they stay
// strings and not numbers.
constexpr char CodigoCancelamento[] = "110111";
constexpr char CodigoCCe[] = "110110";
constexpr char CodigoEpec[] = "110113";
constexpr char CodigoDesacordo[] = "610110";

// Compares the text with its accent-free copy, so an empty text passes. Used where an accent must
// be refused instead of silently replaced.
bool SemAcentos(const QString& texto)
{
    return RemoverAcentos(texto) == texto;
}

/// In the folders of these states the details below are written without a namespace of their own.
const QStringList EstadosSemNamespace{"SP", "AP", "PE", "RR"};
// Event code and the name of its detail element. MontarInfEvento looks for that element's opening
// tag only when the event's code matches, so a new event needs its own pair here to lose its
// namespace.
const std::pair<const char*, const char*> DetalhesSemNamespace[] = {
    {"110180", "evCECTe"},
    {"610110", "evPrestDesacordo"},
    {"110181", "evCancCECTe"},
    {"610111", "evCancPrestDesacordo"},
};

/// The word of a recipient file's name. The delivery failure and its cancellation have none in the general list,
/// so that both would be named "<key>-.xml": they take their event's short name.
QString PalavraDoArquivo(TEventoKind tipo)
{
    switch (tipo) {
    case ekInsucessoEntrega:
        return TKitCTEUtils::TpEventoToStr(110190, true);
    case ekCancelamentoInsucessoEntrega:
        return TKitCTEUtils::TpEventoToStr(110191, true);
    default:
        return TKitCTEUtils::TipoEventoToStr(tipo);
    }
}

} // namespace

// vm400 is the starting version. It selects the "V4" service names, the envelope with a single
// place and the 55-character event id, so changing it moves all three together.
TKitCTeEventos::TKitCTeEventos()
{
    PreencherLocais();
    VersaoManualCustom = vm400;
    SetMappingFileName("MappingCTe.txt");
}

QString TKitCTeEventos::CodigoUFParaSigla(const QString& aCodigo)
{
    // These two codes are answered before the search, so they give DF whatever the table holds.
    if (aCodigo == "90" || aCodigo == "91")
        return "DF";
    // Each line has the form "SP=35": the part after the sign is compared and the part before it
    // returned, so "35" gives "SP".
    for (const QString& linha : EstadosIBGE())
        if (linha.section('=', 1) == aCodigo)
            return linha.section('=', 0, 0);
    return {};
}

QString TKitCTeEventos::CarregarTemplate(const QString& nome, bool compactado) const
{
    // Only the two dots are dropped, and the backslash after them stays as the separator:
    // "..\\EPEC\\envioEvento.xml" becomes the version followed by "\\EPEC\\envioEvento.xml", with
    // no state folder. A plain name gets both the version and Local.
    const QString chave =
        nome.startsWith("..") ? VersaoManualStr() + nome.mid(2) : VersaoManualStr() + '\\' + Local() + '\\' + nome;
    const QString texto = LoadTemplate(chave);
    return compactado ? TKitCTeXmlUtils::CompressXML(texto) : texto;
}

// Run before anything is built or sent. The caller passes the message because its wording differs
// between events.
void TKitCTeEventos::ChecarChave(const QString& aChave, const char* mensagem) const
{
    if (aChave.size() != 44 || !TKitEventosXMLUtils::SomenteDigitos(aChave))
        throw EKitCTeCheckParams(mensagem, DiretorioLogErro());
    if (!SemAcentos(aChave))
        throw EKitCTeCheckParams(Preencher("A chave do CTe não pode conter acento(s): %s", {aChave}),
                                 DiretorioLogErro());
}

QString TKitCTeEventos::MontarInfEvento(const QString& aLote, const QString& aDetalhe, const QString& aChave,
                                        const QString& aTpEvento, const QString& aDataHora, const QString& aSequencia)
{
    // An EPEC is built from the whole CT-e, so its key and the issuer's CNPJ are read from aLote
    // and aChave is ignored; MontarEPEC passes it empty. For the other events aLote is empty and
    // the component's CNPJ is used.
    const bool epec = aTpEvento == CodigoEpec;
    const QString chave = epec ? ObterIdCTe(aLote) : aChave;
    QString orgao;
    if (epec) {
        static const QStringList AutorizadosPorSaoPaulo{"AP", "MG", "PR", "PE", "RS", "RR"};
        // The EPEC's authority code does not come from the issuer's own state: MG, being in the
        // list, gives "35", while a state outside it gives "43" if its "state=code" line is in the
        // table. With no such line the code stays empty.
        orgao = AutorizadosPorSaoPaulo.contains(Local())                 ? "35"
                : EstadosIBGE().contains(Local() + '=' + GetLocalCode()) ? "43"
                                                                         : QString();
    } else if (aTpEvento == "610111")
        orgao = aChave.trimmed().left(2);
    else
        orgao = GetLocalCode();
    // The values fill the template's places by position, so their order is part of the contract
    // with envioEvento.xml. The detail goes last, already escaped by whoever built it.
    QString inf = Preencher(CarregarTemplate(epec ? "..\\EPEC\\envioEvento.xml" : "envioEvento.xml"),
                            {GerarIdEvento(chave, aTpEvento, aSequencia), orgao, GetTpAmb(),
                             epec ? ObterValorTagAninhada("emit", "CNPJ", aLote) : CNPJ, chave,
                             TKitEventosXMLUtils::FormataDataHoraEventoV300(aDataHora, DiretorioLogErro()), aTpEvento,
                             aSequencia, TKitCTEUtils::GetVersaoManualXML(VersaoManualCustom), aDetalhe.trimmed()});
    // Done before signing, so that the signature is computed over the text without the namespace.
    if (EstadosSemNamespace.contains(Local().toUpper())) {
        const QString ns = QString(" xmlns=\"%1\"").arg(NamespaceCTe);
        for (const auto& [codigo, detalhe] : DetalhesSemNamespace)
            if (const QString abertura = QString('<') + detalhe; aTpEvento == codigo)
                if (const qsizetype onde = inf.indexOf(abertura + ns + '>'); onde >= 0)
                    inf.remove(onde + abertura.size(), ns.size());
        // For these two codes no element name is looked for: the first occurrence of the namespace
        // in the whole infEvento is removed.
        if (aTpEvento == "110190" || aTpEvento == "110191")
            if (const qsizetype onde = inf.indexOf(ns); onde >= 0)
                inf.remove(onde, ns.size());
    }
    return inf;
}

// Wraps the infEvento in the template aModelo and signs the element that its Id names. The accent
// choice matters here because text altered after signing would no longer match the signature.
QString TKitCTeEventos::AssinarXmlEvento(const QString& aInfEvento, const QString& aModelo, bool aRemoverAcentos)
{
    CheckCertificate();
    const QString inf = aRemoverAcentos ? RemoverAcentos(aInfEvento) : aInfEvento;
    const QString xml = Escape(
        Preencher(CarregarTemplate(aModelo), {TKitCTEUtils::GetVersaoManualXML(VersaoManualCustom), inf, QString()}));
    const QString marca = "<infEvento Id=";
    const qsizetype onde = xml.indexOf(marca);
    if (onde < 0)
        throw EKitCTeAssinarEventoException("Campo Id não encontrado para o Evento", DiretorioLogErro());
    // The +1 skips the opening quote. The id is cut by length and not by its closing quote, so the
    // 55 or 54 must agree with what GerarIdEvento makes for the version: too long takes in the
    // quote, too short names an element that does not exist.
    const QString id = xml.mid(onde + marca.size() + 1, VersaoManualCustom == vm400 ? 55 : 54);
    QString assinado;
    try {
        assinado = GetGov().SignXmlById(xml, id);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeSignatureException(erro.Message(), DiretorioLogErro());
    }
    return TKitCTeXmlUtils::CompressXML(LimparXmlAssinado(assinado));
}

// Tests only that a Signature element with content is present; no signature value is computed. XML
// that the tag reader cannot read is reported as invalid, apart from one that is merely unsigned.
void TKitCTeEventos::VerificarAssinatura(const QString& aXml) const
{
    QString assinatura;
    try {
        assinatura = TKitGovUtils::GetValueTag("Signature", aXml);
    } catch (const Exception&) {
        throw EKitCTeXMLInvalidoException("XML inválido", DiretorioLogErro());
    }
    if (assinatura.isEmpty())
        throw EKitCTeSignatureException("O conhecimento de transporte não possui assinatura", DiretorioLogErro());
}

// Returns the service's raw answer, which the callers unwrap. Before version 4 the envelope has
// places for the state code and version ahead of the signed event; the version 4 one has a place
// for the event alone.
QString TKitCTeEventos::PostarEvento(const QString& aAssinado, const QString& aEnvelope, const QString& aServico)
{
    const bool v4 = VersaoManualCustom == vm400;
    const QString envelope =
        v4 ? Preencher(aEnvelope, {aAssinado})
           : Preencher(aEnvelope, {TKitEventosXMLUtils::GetCodeUF(Local()),
                                   TKitCTEUtils::GetVersaoManualXML(VersaoManualCustom), aAssinado});
    // "CTeRecepcaoEvento" is looked up as "CTeRecepcaoEventoV4" in version 4. The SOAP action
    // below depends on the version only, so the EPEC service, which has its own address name,
    // shares it.
    const QString endereco = GetWSAddress(v4 ? aServico + "V4" : aServico);
    TKitGovX& gov = GetGov();
    gov.FamilyNamespace = NamespaceCTe;
    const QString acao = QString(NamespaceCTe) + (v4 ? "/wsdl/CteRecepcaoEventoV4" : "/wsdl/CteRecepcaoEvento");
    return gov.PostSOAP(endereco, envelope, acao, "cteRecepcaoEventoResult", NamespaceCTe);
}

void TKitCTeEventos::ValidarEsquemaEvento(const QString& aXml)
{
    ValidarEsquemaComando(aXml, "EVENTO");
}

// Shared by EnviarEvento, both EnviarCCe and EnviarDesacordo; it makes no schema check. aTipo
// serves only to name the recipient's file.
QString TKitCTeEventos::EnviarAssinando(const QString& aInfEvento, const QString& aChave, bool aRemoverAcentos,
                                        TEventoKind aTipo, bool aDesenvelopadoAntes)
{
    const QString assinado = AssinarXmlEvento(aInfEvento, "assinarEvento.xml", aRemoverAcentos);
    VerificarAssinatura(assinado);
    Log(assinado, "ped-eve", aChave);
    const QString resposta =
        PostarEvento(assinado, CarregarTemplate("envioEventoCT_soap.xml", false), "CTeRecepcaoEvento");
    const QString retorno = TKitEventosXMLUtils::Eventos_DesenveloparSOAP(resposta);
    // The flag chooses whether the status is read from the unwrapped reply or from the whole SOAP
    // answer. The whole answer can be handed on for filing, because GerarXMLEventoDestinatario
    // finds the retEventoCTe inside it. Nothing is filed when saving logs is off or the status is
    // not 135.
    if (SalvarLogsEmDisco && ObterValorTag("cStat", aDesenvelopadoAntes ? retorno : resposta) == "135")
        GerarXMLEventoDestinatario(aChave, assinado, resposta, aTipo, {});
    Log(retorno, "eve", aChave);
    return retorno;
}

QString TKitCTeEventos::EnviarEvento(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aTpEvento,
                                     const QString& aNumSeqEvento, const QString& aXmlEvento, const QString&,
                                     const QString&)
{
    ChecarChave(aChaveCTe, "A chave do CTe deve possuir exatamente 44 números");
    if (aTpEvento.size() != 6 || !TKitEventosXMLUtils::SomenteDigitos(aTpEvento))
        throw EKitCTeCheckParams("O Tipo do Evento deve possuir exatamente 6 números", DiretorioLogErro());
    CheckCertificate();
    const QString inf = MontarInfEvento({}, aXmlEvento, aChaveCTe, aTpEvento, aDataHoraEvento, aNumSeqEvento);
    // The six-digit check above lets the code be turned into a number here, from which the event
    // kind is found.
    return EnviarAssinando(inf, aChaveCTe, true, TKitCTEUtils::TpEventoToKind(aTpEvento.toInt()), false);
}

QString TKitCTeEventos::EnviarCCe(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                  const QString& aNumSeqEvento, const QString& aXmlEvento, const QString&,
                                  const QString&)
{
    ChecarChave(aChaveCTe, "A chave do CTe deve possuir exatamente 44 números");
    CheckCertificate();
    const QString inf = MontarInfEvento({}, aXmlEvento, aChaveCTe, CodigoCCe, aDataHoraEvento, aNumSeqEvento);
    return EnviarAssinando(inf, aChaveCTe, true, ekCCe, false);
}

QString TKitCTeEventos::EnviarCCe(const QString& aXmlEvento)
{
    // No key argument and no format check: the key is read from chCTe and serves for the log and
    // the recipient file's name. The infEvento is used as given, with accents removed when it is
    // signed.
    return EnviarAssinando(aXmlEvento, ObterValorTag("chCTe", aXmlEvento), true, ekCCe, true);
}

QString TKitCTeEventos::EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                        const QString& aNumSeqEvento, const QString& aXmlEvento, const QString&,
                                        const QString&)
{
    ChecarChave(aChaveCTe, "A chave do CTe deve possuir exatamente 44 números");
    CheckCertificate();
    // The disagreement goes to the authority of the CT-e's state: its templates, its code and its address.
    const QString anterior = Local();
    // The switch must come before the event is built, because the templates, the authority code
    // and the address all read Local. A key that starts with "35" moves it to "SP".
    GuardarUF(CodigoUFParaSigla(aChaveCTe.left(2)));
    try {
        const QString inf = MontarInfEvento({}, aXmlEvento, aChaveCTe, CodigoDesacordo, aDataHoraEvento, aNumSeqEvento);
        // False keeps the accents in the text, unlike the other events here, which have them
        // removed before signing.
        const QString retorno = EnviarAssinando(inf, aChaveCTe, false, ekDesacordo, false);
        GuardarUF(anterior);
        return retorno;
    } catch (...) {
        // Restored on failure too; otherwise later events from this object would go to the other
        // state.
        GuardarUF(anterior);
        throw;
    }
}

QString TKitCTeEventos::CancelarCTEvento(const QString& aChave, const QString& aNumProtocolo,
                                         const QString& aJustificativa, const QString& aDataHoraEvento,
                                         const QString& aSequenciaEvento, QString& aLogEnvio, QString& aLogRetorno)
{
    ChecarChave(aChave, "A chave do CTe deve possuir exatamente 44 digitos");
    if (aNumProtocolo.size() != 15 || !TKitEventosXMLUtils::SomenteDigitos(aNumProtocolo))
        throw EKitCTeCheckParams("Número do protocolo deve conter exatamente 15 digitos", DiretorioLogErro());
    if (!SemAcentos(aNumProtocolo))
        throw EKitCTeCheckParams(Preencher("Número do Protocolo não pode conter acentos: %s", {aNumProtocolo}),
                                 DiretorioLogErro());
    // The length is counted on the text as typed, before escaping: an "&" counts as one character
    // although it travels as five.
    if (aJustificativa.size() < 15 || aJustificativa.size() > 255)
        throw EKitCTeCheckParams("A Justificativa deve conter entre 15 e 255 caracteres", DiretorioLogErro());
    if (!SemAcentos(aJustificativa))
        throw EKitCTeCheckParams(Preencher("Justificativa não pode conter acentos: %s", {aJustificativa}),
                                 DiretorioLogErro());

    const QString detalhe =
        Preencher(CarregarTemplate("envioCancelamentoEvento.xml"), {aNumProtocolo, EscaparXml(aJustificativa)});
    const QString inf = MontarInfEvento({}, detalhe, aChave, CodigoCancelamento, aDataHoraEvento, aSequenciaEvento);
    // The steps of EnviarAssinando are written out here so that the schema check falls between
    // signing and sending, and so that the log names can be returned. No recipient file is made on
    // this path.
    const QString assinado = AssinarXmlEvento(inf, "assinarEvento.xml", true);
    ValidarEsquemaEvento(assinado);
    // The name is stored in the caller's argument before posting, so it is known even if the post
    // throws.
    aLogEnvio = GerarNomeArquivoLog("ped-eve", aChave);
    Log(assinado, "ped-eve", aChave, aLogEnvio);
    const QString retorno = TKitEventosXMLUtils::Eventos_DesenveloparSOAP(
        PostarEvento(assinado, CarregarTemplate("envioEventoCT_soap.xml", false), "CTeRecepcaoEvento"));
    aLogRetorno = GerarNomeArquivoLog("eve", aChave);
    Log(retorno, "eve", aChave, aLogRetorno);
    return retorno;
}

QString TKitCTeEventos::MontarEPEC(const QString& aLoteCTeNormal, const QString& aDataHoraEvento,
                                   const QString& aJustificativaEvento)
{
    const QString& lote = aLoteCTeNormal;
    // Tested first, so a CT-e issued in another mode is refused before any other field is read.
    if (ObterValorTag("tpEmis", lote).trimmed() != "4")
        throw EKitCTeEventosTpEmisInvalidException("Para emissão EPEC o campo tpEmis deve ser igual a 4",
                                                   DiretorioLogErro());
    // Counts closing tags: `</infCTe>` contains the searched text, while an opening tag with
    // attributes does not, nor does `</infCTeNorm>`. One CT-e therefore gives 1 and two give 2.
    // Lower case makes the spelling of the tag irrelevant.
    if (lote.toLower().count("infcte>") > 1)
        throw EKitCTeEventosLoteEPECException("Não é possível enviar EPEC em lote", DiretorioLogErro());

    // The taker: the group toma4 where it names one, else the party that the code of toma3 names.
    const QString toma4 = ExtrairValorTag("toma4", lote);
    const bool temToma3 = !ExtrairElemento("toma3", lote).isEmpty();
    // The code is an index into this list: "0" gives the rem group and "3" the dest group. The
    // bounds check keeps a code such as "4" from reading past the end.
    const auto parte = [&] {
        const QString codigo = ExtrairValorTagFilho("toma3", "toma", lote);
        static const QStringList Partes{"rem", "exped", "receb", "dest"};
        const int indice = StrToInt(codigo);
        if (indice < 0 || indice >= Partes.size())
            throw EKitCTeEpecException("Campo inválido para toma03 (campo \"toma_36\")", DiretorioLogErro());
        return ExtrairValorTag(Partes[indice], lote);
    };
    // Search order: CNPJ then CPF in toma4, and only if both are missing, CNPJ then CPF in the
    // party of toma3.
    QString documento = ExtrairValorTag("CNPJ", toma4);
    if (documento.isEmpty())
        documento = ExtrairValorTag("CPF", toma4);
    if (documento.isEmpty()) {
        const QString tomador = parte();
        documento = ExtrairValorTag("CNPJ", tomador);
        if (documento.isEmpty())
            documento = ExtrairValorTag("CPF", tomador);
    }
    QString ie = ExtrairValorTag("IE", toma4);
    // The state registration may stay empty. The guard keeps a toma4 taker without one from being
    // looked up through a toma3 that is not there, which would turn an optional field into an
    // error.
    if (ie.isEmpty() && temToma3)
        ie = ExtrairValorTag("IE", parte());
    QString uf = ExtrairValorTag("UF", toma4);
    if (uf.isEmpty())
        uf = ExtrairValorTag("UF", parte());
    QString toma = ExtrairValorTag("toma", toma4);
    if (toma.isEmpty())
        toma = ExtrairValorTagFilho("toma3", "toma", lote);

    QString elemento;
    // The length decides the template: 14 digits go in as a CNPJ, 11 as a CPF. Anything else,
    // including no document found at all, stops the EPEC here.
    if (documento.size() == 14 && TKitEventosXMLUtils::SomenteDigitos(documento))
        elemento = Preencher(CarregarTemplate("..\\EPEC\\envioEpec_cnpj.xml"), {documento});
    else if (documento.size() == 11 && TKitEventosXMLUtils::SomenteDigitos(documento))
        elemento = Preencher(CarregarTemplate("..\\EPEC\\envioEpec_cpf.xml"), {documento});
    else
        throw EKitCTeEventosCNPJCPFInvalidException("Campo CPF/CNPJ do tomador é inválido ou inexistente.",
                                                    DiretorioLogErro());
    // Searched inside the ICMS group, so that a vICMS elsewhere in the CT-e is not taken. A CT-e
    // without the value sends "0.00" in place of an empty field.
    const QString vICMS = ExtrairValorTag("vICMS", ExtrairValorTag("ICMS", lote)).trimmed();
    // The justification is free text: escaped, so that it stays text in the signed event.
    const QString detalhe =
        Preencher(CarregarTemplate("..\\EPEC\\envioxml_epec.xml"),
                  {EscaparXml(aJustificativaEvento), vICMS.isEmpty() ? "0.00" : vICMS,
                   ExtrairValorTag("vTPrest", ExtrairValorTag("vPrest", lote)),
                   ExtrairValorTag("vCarga", ExtrairValorTag("infCTeNorm", lote)), toma, uf, elemento, ie,
                   ExtrairValorTag("modal", lote), ExtrairValorTag("UFIni", lote), ExtrairValorTag("UFFim", lote),
                   ExtrairValorTag("tpCTe", lote), ExtrairValorTag("dhEmi", lote)});
    // The whole CT-e is passed on because MontarInfEvento takes the key and the issuer's CNPJ from
    // it; the key argument is therefore empty. The sequence is fixed at "01".
    return MontarInfEvento(lote, detalhe, {}, CodigoEpec, aDataHoraEvento, "01");
}

// Signs without sending: the result is what EnviarEPEC expects, which neither signs nor looks for
// a signature itself.
QString TKitCTeEventos::AssinarEPEC(const QString& aXMLEpec)
{
    return AssinarXmlEvento(aXMLEpec, "..\\EPEC\\assinarEpec.xml", true);
}

QString TKitCTeEventos::EnviarEPEC(const QString& aEpecAssinado)
{
    // Validated before logging and posting, so an event that fails the schema leaves no request
    // log and never reaches the service.
    ValidarEsquemaEvento(aEpecAssinado);
    Log(aEpecAssinado, "ped-eve", {});
    const QString retorno = TKitEventosXMLUtils::Eventos_DesenveloparSOAP(PostarEvento(
        aEpecAssinado, CarregarTemplate("..\\EPEC\\pedido_enviarepeccte.soap", false), "CTeRecepcaoEventoEPEC"));
    // The expected status is 136 here, not the 135 of the other events. The key comes from the
    // signed event, since this method receives none.
    if (SalvarLogsEmDisco && ObterValorTag("cStat", retorno) == "136")
        GerarXMLEventoDestinatario(ObterValorTag("chCTe", aEpecAssinado), aEpecAssinado, retorno, ekEPEC, {});
    Log(retorno, "eve", {});
    return retorno;
}

QString TKitCTeEventos::GerarXMLEventoMultimodal(const QString& aChave, const QString& aRegistro,
                                                 const QString& aNumDocumento, const QString& aDataHoraEvento,
                                                 const QString& aSequenciaEvento)
{
    ChecarChave(aChave, "A chave do CTe deve possuir exatamente 44 números");
    if (aRegistro.size() < 15 || aRegistro.size() > 1000)
        throw EKitCTeCheckParams("O campo Registro deve conter entre 15 e 1000 caracteres", DiretorioLogErro());
    if (aNumDocumento.size() > 44)
        throw EKitCTeCheckParams("O campo NumDocumento deve conter entre 1 e 44 digitos", DiretorioLogErro());
    // Only the length is tested: 10 characters of date, the "T", 8 of time and 6 of offset make
    // 25. A text without the offset is therefore refused.
    if (aDataHoraEvento.size() != 25)
        throw EKitCTeCheckParams("O campo Data e Hora do evento deve ter o formato: \"yyyy-mm-dd\"T\"hh:nn:ss-ff:ff\" "
                                 "onde o \"ff:ff\" é o fuso horário",
                                 DiretorioLogErro());
    // The lengths are those of the user's texts; the event carries them escaped.
    const QString detalhe = Preencher(CarregarTemplate("envioMultimodalEvento.xml", false),
                                      {EscaparXml(aRegistro), EscaparXml(aNumDocumento)});
    return MontarInfEvento({}, detalhe, aChave, "110160", aDataHoraEvento, aSequenciaEvento);
}

QString TKitCTeEventos::EnvioMultimodalEvento(const QString& aXml)
{
    const QString assinado = AssinarXmlEvento(aXml, "assinarEvento.xml", true);
    // Logged before the schema check, so a request that fails it has already been passed to the
    // log, in contrast to the cancellation and the EPEC.
    Log(assinado, "ped-eve", {});
    ValidarEsquemaEvento(assinado);
    const QString retorno = TKitEventosXMLUtils::Eventos_DesenveloparSOAP(
        PostarEvento(assinado, CarregarTemplate("envioEventoCT_soap.xml", false), "CTeRecepcaoEvento"));
    if (SalvarLogsEmDisco && ObterValorTag("cStat", retorno) == "135")
        GerarXMLEventoDestinatario(ObterValorTag("chCTe", assinado), assinado, retorno, ekMultiModal, {});
    Log(retorno, "eve", {});
    return retorno;
}

QString TKitCTeEventos::GerarXMLEventoDestinatario(const QString& aIDCTe, const QString& aLogEnv,
                                                   const QString& aLogRet, TEventoKind aTpEvento,
                                                   const QString& aSalvarComo)
{
    const TKitCTeXMLLogs logs(DiretorioLogErro());
    const QString pedido = logs.LoadLog(aLogEnv, DiretorioLog()).trimmed();
    const QString resposta = logs.LoadLog(aLogRet, DiretorioLog());
    // A reply that is no XML fails with the loader's own words, which name the reason and the text.
    TKitCustomXML leitor;
    // Parsing the reply allows either a bare retEventoCTe or one still inside its SOAP envelope.
    // If the element is missing, its place in the result stays empty and no error is raised here.
    leitor.SetXml(resposta);
    const XmlNode retorno = leitor.Document().Find(XmlName("retEventoCTe"));
    const QString xml =
        Preencher(CarregarTemplate("evxml_dest.xml", false), {pedido, retorno ? retorno.Xml() : QString()});
    // An explicit name wins and is written even when logs are off. With no name and logs off,
    // nothing is written and no notification is sent, but the text is still returned.
    QString arquivo = aSalvarComo;
    if (arquivo.isEmpty() && SalvarLogsEmDisco)
        arquivo = DiretorioXmlTomadorServico() + aIDCTe + '-' + PalavraDoArquivo(aTpEvento) + ".xml";
    if (!arquivo.isEmpty()) {
        // Saved before the notification, so the handler can already open the file.
        TKitCTEUtils::SaveToFile(xml, arquivo);
        OnXmlEveDestinatario(arquivo, xml);
    }
    return xml;
}

bool TKitCTeEventos::CheckXmlAutorizado(const QString& aXMLRet) const
{
    // The argument is tried as a file name first and otherwise taken as the XML itself.
    const QString texto = FileExists(aXMLRet) ? TKitCTEUtils::LoadFromFile(aXMLRet) : aXMLRet;
    // A CT-e's reply names its element retEventoCTe, and the tag reader matches exact names.
    const QString situacao = TKitGovUtils::GetValueTag("cStat", texto, 0, "retEventoCTe");
    // Both statuses are accepted whatever the event, since the kind is not known here.
    return situacao == "135" || situacao == "136";
}

// A guard to call before printing: it returns quietly for a registered event and throws for any
// other reply.
void TKitCTeEventos::CheckXmlImpressao(const QString& aXml) const
{
    if (!CheckXmlAutorizado(aXml))
        throw EKitCTeEventosException("A CCe não está Autorizada.", DiretorioLogErro());
}

} // namespace cte
