/*
 * Turns a key such as "4.00\sp\status.xml" into the text of an XML template held in memory,
 * without reading a file. TemplateCTe splits the key into version, optional folder and name, and
 * looks the name up first in a table of fixed documents, then among the builders whose text
 * changes with version or folder. "%v" is resolved here, while each "%s" stays in the returned
 * text, so the order of the placeholders is part of what callers rely on. A key that matches
 * nothing gives nullopt rather than an empty text.
 */
#include "componentes/cte/CTeTemplates.h"

#include <QStringList>

namespace cte {

namespace {

// The three declarations differ in the encoding attribute and in its letter case. XML parsers read
// both cases alike, but the resulting bytes differ.
constexpr char Declaracao[] = "<?xml version=\"1.0\"?>";
constexpr char DeclaracaoUtf8[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr char DeclaracaoUTF8[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Built at program start, and Ns and the document table below are built from it, so the three must
// keep this order in the file.
const QString NS = "http://www.portalfiscal.inf.br/cte";

// Lower case is required: the key is lowered before the lookup, and contains() compares case by
// case.
const QStringList Estados{"ac", "al", "ap", "am", "ba", "ce", "df", "es", "go", "ma", "mt", "ms", "mg", "pa",
                          "pb", "pr", "pe", "pi", "rj", "rn", "rs", "ro", "rr", "sc", "sp", "se", "to"};

// One bit per version, so a single & tests an entry. Ate300a is 3 and Todas is 7; for "4.00",
// which is 4, 3 & 4 is 0 and the entry is passed over.
enum Versoes { V300 = 1, V300a = 2, V400 = 4, Todas = V300 | V300a | V400, Ate300a = V300 | V300a };
/// Where an entry stands: in the folder of every state, in "epec", directly under the version.
enum Pastas { DosEstados = 1, Epec = 2, NaVersao = 4 };

// Exact match on text already in lower case; 0 means unknown, and "3.0" gives 0 as well.
int Versao(const QString& texto)
{
    return texto == "3.00" ? V300 : texto == "3.00a" ? V300a : texto == "4.00" ? V400 : 0;
}

/// A request or a document: the same text in the folders of every state.
struct Documento {
    // Must be in lower case, or the lowered key would never equal it.
    const char* nome;
    // A name may stand twice when the masks do not overlap, as "status.xml" does; where they
    // overlap, the first entry wins.
    int versoes;
    /// "%v" is the version of the documents, "3.00" or "4.00".
    QString texto;
    // Entries that leave this out exist in the states' folders only; the values of Pastas are
    // joined with | for more places.
    int pastas = DosEstados;
};

// Starts with a space so that it can follow an element's name directly. It is the whole attribute,
// while NS is the bare namespace.
const QString Ns = " xmlns=\"" + NS + "\"";

// Changing the order or number of the "%s" in an entry changes what its callers must supply.
// "versao=\"%s\"" is left to the caller, but "%v" is filled on lookup. The last field opens
// further places: "insucessoentrega.xml" answers under "4.00\sp\", "4.00\epec\" and directly under
// "4.00\".
const Documento Documentos[] = {
    {"status.xml", Ate300a,
     "<consStatServCte" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><xServ>STATUS</xServ></consStatServCte>"},
    {"status.xml", V400,
     "<consStatServCTe" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><cUF>%s</cUF><xServ>STATUS</xServ></consStatServCTe>"},
    {"consultaprotocolo.xml", Todas,
     "<consSitCTe" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><xServ>CONSULTAR</xServ><chCTe>%s</chCTe></consSitCTe>"},
    {"consultarecibo.xml", Todas,
     "<consReciCTe" + Ns + " versao=\"%v\"><tpAmb>%s</tpAmb><nRec>%s</nRec></consReciCTe>"},
    {"inutilizarct.xml", Todas,
     "<infInut Id=\"%s\"><tpAmb>%s</tpAmb><xServ>INUTILIZAR</xServ><cUF>%s</cUF><ano>%s</ano><CNPJ>%s</CNPJ>"
     "<mod>%s</mod><serie>%s</serie><nCTIni>%s</nCTIni><nCTFin>%s</nCTFin><xJust>%s</xJust></infInut>"},
    {"assinar_ct.xml", Todas, QString(Declaracao) + "<CTe" + Ns + ">%s%s</CTe>"},
    {"assinar_ct_simp.xml", V400, QString(Declaracao) + "<CTeSimp" + Ns + ">%s%s</CTeSimp>"},
    {"assinar_inutilizacao.xml", Todas, QString(Declaracao) + "<inutCTe" + Ns + " versao=\"%v\">%s%s</inutCTe>"},
    {"envioxml_dest.xml", Todas, QString(DeclaracaoUtf8) + "<cteProc versao=\"%v\"" + Ns + ">%s%s</cteProc>"},
    {"envioxml_dest_simp.xml", V400,
     QString(DeclaracaoUtf8) + "<cteSimpProc versao=\"4.00\"" + Ns + ">%s%s</cteSimpProc>"},
    {"inutxml_dest.xml", Todas, QString(DeclaracaoUTF8) + "<procInutCTe" + Ns + " versao=\"%v\">%s%s</procInutCTe>"},
    {"cancelarct.xml", Todas,
     "<infCanc Id=\"%s\"><tpAmb>%s</tpAmb><xServ>CANCELAR</xServ><chCTe>%s</chCTe><nProt>%s</nProt><xJust>%s"
     "</xJust></infCanc>"},
    {"assinar_cancelamento.xml", Todas, QString(Declaracao) + "<cancCTe" + Ns + " versao=\"%v\">%s%s</cancCTe>"},
    {"assinarevento.xml", Todas, "<eventoCTe" + Ns + " versao=\"%s\">%s%s</eventoCTe>"},
    {"assinarepec.xml", Todas, "<eventoCTe" + Ns + " versao=\"%s\">%s%s</eventoCTe>", Epec},
    {"envioevento.xml", Todas,
     "<infEvento Id=\"%s\"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb><CNPJ>%s</CNPJ><chCTe>%s</chCTe><dhEvento>%s"
     "</dhEvento><tpEvento>%s</tpEvento><nSeqEvento>%s</nSeqEvento><detEvento versaoEvento=\"%s\">%s</detEvento>"
     "</infEvento>",
     DosEstados | Epec},
    {"enviocancelamentoevento.xml", Todas,
     "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>%s</nProt><xJust>%s</xJust></evCancCTe>"},
    {"enviomultimodalevento.xml", Todas,
     "<evRegMultimodal" + Ns +
         "><descEvento>Registro Multimodal</descEvento><xRegistro>%s</xRegistro><nDoc>%s</nDoc></evRegMultimodal>"},
    {"cancelamentodesacordo.xml", V400,
     "<evCancPrestDesacordo" + Ns +
         "><descEvento>%s</descEvento><nProtEvPrestDes>%s</nProtEvPrestDes></evCancPrestDesacordo>"},
    {"comprovanteentrega.xml", Todas,
     "<evCECTe" + Ns +
         "><descEvento>%s</descEvento><nProt>%s</nProt><dhEntrega>%s</dhEntrega><nDoc>%s</nDoc><xNome>%s</xNome>%s%s"
         "<hashEntrega>%s</hashEntrega><dhHashEntrega>%s</dhHashEntrega>%s</evCECTe>"},
    {"cancelamentocomprovanteentrega.xml", Todas,
     "<evCancCECTe" + Ns + "><descEvento>%s</descEvento><nProt>%s</nProt><nProtCE>%s</nProtCE></evCancCECTe>"},
    {"insucessoentrega.xml", V400,
     "<evIECTe" + Ns +
         "><descEvento>%s</descEvento><nProt>%s</nProt><dhTentativaEntrega>%s</dhTentativaEntrega><nTentativa>%s"
         "</nTentativa><tpMotivo>%s</tpMotivo>%s%s%s<hashTentativaEntrega>%s</hashTentativaEntrega>"
         "<dhHashTentativaEntrega>%s</dhHashTentativaEntrega>%s</evIECTe>",
     DosEstados | Epec | NaVersao},
    {"cancelamentoinsucessoentrega.xml", V400,
     "<evCancIECTe" + Ns + "><descEvento>%s</descEvento><nProt>%s</nProt><nProtIE>%s</nProtIE></evCancIECTe>",
     DosEstados | Epec | NaVersao},
    {"envioxml_epec.xml", Todas,
     "<evEPECCTe><descEvento>EPEC</descEvento><xJust>%s</xJust><vICMS>%s</vICMS><vTPrest>%s</vTPrest><vCarga>%s"
     "</vCarga><toma4><toma>%s</toma><UF>%s</UF>%s<IE>%s</IE></toma4><modal>%s</modal><UFIni>%s</UFIni><UFFim>%s"
     "</UFFim><tpCTe>%s</tpCTe><dhEmi>%s</dhEmi></evEPECCTe>",
     Epec},
    {"envioepec_cnpj.xml", Todas, "<CNPJ>%s</CNPJ>", Epec},
    {"envioepec_cpf.xml", Todas, "<CPF>%s</CPF>", Epec},
    {"evxml_dest.xml", Todas, QString(DeclaracaoUtf8) + "<procEventoCTe versao=\"%v\"" + Ns + ">%s%s</procEventoCTe>"},
    {"cancxml_dest.xml", Todas, QString(DeclaracaoUTF8) + "<procCancCTe" + Ns + " versao=\"%v\">%s%s</procCancCTe>"},
    {"signature_info.xml", Todas,
     "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
     "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
     "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"%s\"><Transforms><Transform "
     "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
     "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
     "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference></SignedInfo>"
     "<SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
     "</Signature>"},
};

/// The service disagreement: in São Paulo's folder of 3.00 and in Goiás' folders of 3.00a and 4.00 the event's detail
/// bears no namespace of its own.
QString Desacordo(int versao, const QString& pasta)
{
    // The exception does not carry over between versions: "sp" loses the namespace in 3.00 but
    // keeps it in 4.00, where "go" loses it. Without the attribute, the element takes the default
    // namespace of the element it is put into.
    const bool semNamespace = versao == V300 ? pasta == "sp" : pasta == "go";
    const QString ns = semNamespace ? QString() : Ns;
    return "<evPrestDesacordo" + ns +
           "><descEvento>%s</descEvento><indDesacordoOper>%s</indDesacordoOper><xObs>%s</xObs></evPrestDesacordo>";
}

/// The events' envelope, whose service namespace is bound to the prefix "cter"; Mato Grosso's writes its envelope
/// with "soap12" and its header without prefix.
QString EnvelopeDeEvento(int versao, const QString& pasta)
{
    const bool mt = pasta == "mt";
    // Without the header, 4.00 has one "%s", the message; the earlier versions have three, with
    // cUF and versaoDados first.
    const bool cabecalho = versao != V400;
    const QString soap = mt ? "soap12" : "soap";
    const QString servico = NS + (cabecalho ? "/wsdl/CteRecepcaoEvento" : "/wsdl/CTeRecepcaoEventoV4");
    // With the empty prefix, the header's elements need the xmlns that is added to cteCabecMsg
    // below. The body keeps "cter:" in both forms, so that prefix stays declared for Mato Grosso
    // too.
    const QString c = mt ? QString() : "cter:";
    // arg() replaces each "%1", "%2" and "%3" but leaves "%s" alone, so the callers' placeholders
    // survive. With "cter:" the header reads "<cter:cUF>%s</cter:cUF>", and with the empty prefix
    // "<cUF>%s</cUF>".
    return QString("<%1:Envelope xmlns:%1=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:cter=\"%2\">")
               .arg(soap, servico) +
           (cabecalho ? QString("<%1:Header><%2cteCabecMsg%3><%2cUF>%s</%2cUF><%2versaoDados>%s</%2versaoDados></"
                                "%2cteCabecMsg></%1:Header>")
                            .arg(soap, c, mt ? " xmlns=\"" + servico + "\"" : QString())
                      : QString()) +
           QString("<%1:Body><cter:cteDadosMsg>%s</cter:cteDadosMsg></%1:Body></%1:Envelope>").arg(soap);
}

/// The EPEC's request, written over several lines, with the "xsi" prefix bound to the CT-e namespace.
QString EnvelopeDoEpec(int versao)
{
    // As in the events' envelope, this decides between three placeholders and one.
    const bool cabecalho = versao != V400;
    const QString servico = NS + (cabecalho ? "/wsdl/CteRecepcaoEvento" : "/wsdl/CTeRecepcaoEventoV4");
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<soap12:Envelope xmlns:xsi=\"" + NS +
           "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">\r\n" +
           (cabecalho
                ? "  <soap12:Header>\r\n    <cteCabecMsg xmlns=\"" + servico +
                      "\">\r\n      <cUF>%s</cUF>\r\n      <versaoDados>%s</versaoDados>\r\n    </cteCabecMsg>\r\n"
                      "  </soap12:Header>\r\n"
                : QString()) +
           "  <soap12:Body>\r\n    <cteDadosMsg xmlns=\"" + servico +
           "\">%s</cteDadosMsg>\r\n  </soap12:Body>\r\n</soap12:Envelope>";
}

/// A SOAP 1.2 envelope: its service in 3.00 and 3.00a, with the header, and in 4.00, without.
struct Envelope {
    const char* nome;
    // Last part of the service's namespace, used for 3.00a too. It may be empty only where versoes
    // leaves out both of those versions.
    const char* servico300;
    const char* servico400;
    const char* declaracao = DeclaracaoUtf8;
    /// Where it exists: 3.00a and 4.00 only, or only in one state's folder.
    int versoes = Todas;
    // Null admits every state's folder.
    const char* estado = nullptr;
};

// "enviarctsinc_soap.xml" has the mask 6: for "3.00" 6 & 1 is 0, so there is no such template,
// while "3.00a" finds it with 6 & 2.
const Envelope Envelopes[] = {
    {"status_soap.xml", "CteStatusServico", "CTeStatusServicoV4"},
    {"consultaprotocolo_soap.xml", "CteConsulta", "CTeConsultaV4"},
    {"consultarecibo_soap.xml", "CteRetRecepcao", "CteRetRecepcao"},
    {"inutilizarct_soap.xml", "CteInutilizacao", "CteInutilizacao"},
    {"cancelarct_soap.xml", "CteCancelamento", "CteCancelamento"},
    {"enviarct_soap.xml", "CteRecepcao", "CTeRecepcao"},
    {"enviarctsinc_soap.xml", "CteRecepcaoSinc", "CTeRecepcaoSincV4", DeclaracaoUTF8, V300a | V400},
    {"enviarctsinc_simp_soap.xml", "", "CTeRecepcaoSimpV4", DeclaracaoUTF8, V400, "pr"},
};

// The same service name goes into the namespaces of header and body, so the two cannot drift
// apart. For "status_soap.xml" in 4.00 it ends in "/wsdl/CTeStatusServicoV4".
QString Soap12(const Envelope& envelope, int versao)
{
    const bool cabecalho = versao != V400;
    const QString servico = NS + "/wsdl/" + (cabecalho ? envelope.servico300 : envelope.servico400);
    return QString(envelope.declaracao) +
           "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">" +
           (cabecalho ? "<soap12:Header><cteCabecMsg xmlns=\"" + servico +
                            "\"><cUF>%s</cUF><versaoDados>%s</versaoDados></cteCabecMsg></soap12:Header>"
                      : QString()) +
           "<soap12:Body><cteDadosMsg xmlns=\"" + servico + "\">%s</cteDadosMsg></soap12:Body></soap12:Envelope>";
}

/// The distribution's, the same for every version and folder, and also directly under the version.
QString ConsultaDFe(bool soap)
{
    // The version 1.00 is the distribution's own and does not follow the key's. CNPJ and CPF, and
    // distNSU and consNSU, all come back together; nothing is removed here.
    if (!soap)
        return "<distDFeInt" + Ns +
               " versao=\"1.00\"><tpAmb>%s</tpAmb><cUFAutor>%s</cUFAutor><CNPJ>%s</CNPJ><CPF>%s</CPF><distNSU>"
               "<ultNSU>%s</ultNSU></distNSU><consNSU><NSU>%s</NSU></consNSU></distDFeInt>";
    // Unlike the other envelopes, this one uses the SOAP 1.1 namespace, has no header and wraps
    // cteDadosMsg in an element that carries the service's namespace.
    return QString(DeclaracaoUtf8) +
           "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><cteDistDFeInteresse xmlns=\"" +
           NS +
           "/wsdl/CTeDistribuicaoDFe\"><cteDadosMsg>%s</cteDadosMsg></cteDistDFeInteresse></soap:Body>"
           "</soap:Envelope>";
}

} // namespace

std::optional<QString> TemplateCTe(const QString& chave)
{
    // Only the backslash separates: a key written with "/" stays in one piece and is refused.
    // Letter case does not matter.
    const QStringList partes = chave.toLower().split('\\');
    if (partes.size() < 2 || partes.size() > 3)
        return std::nullopt;
    const int versao = Versao(partes.front());
    // Empty both for a key of two parts and for one with a doubled backslash; either way the name
    // is sought directly under the version.
    const QString pasta = partes.size() == 3 ? partes[1] : QString();
    const QString nome = partes.back();
    if (!versao)
        return std::nullopt;
    // Answered before the place is worked out, because the text is the same everywhere. The "epec"
    // folder and unknown folders are refused.
    if (nome == "consultadfe.xml" || nome == "consultadfe_soap.xml")
        return (pasta.isEmpty() || Estados.contains(pasta)) ? std::optional(ConsultaDFe(nome.contains("soap")))
                                                            : std::nullopt;
    // An unknown folder gives 0, which matches no mask in the table and is turned away further
    // down.
    const int lugar = pasta.isEmpty() ? NaVersao : pasta == "epec" ? Epec : Estados.contains(pasta) ? DosEstados : 0;
    // replace() works in place, hence the copy: the table's text must keep its "%v". For "3.00a"
    // the text gets "3.00", not "3.00a".
    for (const Documento& documento : Documentos)
        if (nome == documento.nome && (documento.versoes & versao) && (documento.pastas & lugar))
            return QString(documento.texto).replace("%v", versao == V400 ? "4.00" : "3.00");
    // Has to come before the next check, which turns "epec" away.
    if (lugar == Epec && nome == "pedido_enviarepeccte.soap")
        return EnvelopeDoEpec(versao);
    // What follows depends on the state's folder, so from here on pasta is one of Estados.
    if (lugar != DosEstados)
        return std::nullopt;
    if (nome == "desacordo.xml")
        return Desacordo(versao, pasta);
    if (nome == "envioeventoct_soap.xml")
        return EnvelopeDeEvento(versao, pasta);
    // The state is compared as text, since the left side is a QString.
    // "4.00\pr\enviarctsinc_simp_soap.xml" is found, the same name under "sp" is not.
    for (const Envelope& envelope : Envelopes)
        if (nome == envelope.nome && (envelope.versoes & versao) && (!envelope.estado || pasta == envelope.estado))
            return Soap12(envelope, versao);
    // Also reached by a known name in the wrong version, such as "3.00\sp\insucessoentrega.xml".
    return std::nullopt;
}

} // namespace cte
