#include "componentes/cte/CTeTemplates.h"

#include <QStringList>

namespace cte {

namespace {

constexpr char Declaracao[] = "<?xml version=\"1.0\"?>";
constexpr char DeclaracaoUtf8[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr char DeclaracaoUTF8[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const QString NS = "http://www.portalfiscal.inf.br/cte";

const QStringList Estados{"ac", "al", "ap", "am", "ba", "ce", "df", "es", "go", "ma", "mt", "ms", "mg", "pa",
                          "pb", "pr", "pe", "pi", "rj", "rn", "rs", "ro", "rr", "sc", "sp", "se", "to"};

enum Versoes { V300 = 1, V300a = 2, V400 = 4, Todas = V300 | V300a | V400, Ate300a = V300 | V300a };

int Versao(const QString& texto)
{
    return texto == "3.00" ? V300 : texto == "3.00a" ? V300a : texto == "4.00" ? V400 : 0;
}

/// A request or a document: the same text in the folders of every state.
struct Documento {
    const char* nome;
    int versoes;
    /// "%v" is the version of the documents, "3.00" or "4.00".
    QString texto;
};

const QString Ns = " xmlns=\"" + NS + "\"";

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
};

/// A SOAP 1.2 envelope: its service in 3.00 and 3.00a, with the header, and in 4.00, without.
struct Envelope {
    const char* nome;
    const char* servico300;
    const char* servico400;
    const char* declaracao = DeclaracaoUtf8;
    /// Where it exists: 3.00a and 4.00 only, or only in one state's folder.
    int versoes = Todas;
    const char* estado = nullptr;
};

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
    if (!soap)
        return "<distDFeInt" + Ns +
               " versao=\"1.00\"><tpAmb>%s</tpAmb><cUFAutor>%s</cUFAutor><CNPJ>%s</CNPJ><CPF>%s</CPF><distNSU>"
               "<ultNSU>%s</ultNSU></distNSU><consNSU><NSU>%s</NSU></consNSU></distDFeInt>";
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
    const QStringList partes = chave.toLower().split('\\');
    if (partes.size() < 2 || partes.size() > 3)
        return std::nullopt;
    const int versao = Versao(partes.front());
    const QString pasta = partes.size() == 3 ? partes[1] : QString();
    const QString nome = partes.back();
    if (!versao)
        return std::nullopt;
    if (nome == "consultadfe.xml" || nome == "consultadfe_soap.xml")
        return (pasta.isEmpty() || Estados.contains(pasta)) ? std::optional(ConsultaDFe(nome.contains("soap")))
                                                            : std::nullopt;
    if (!Estados.contains(pasta))
        return std::nullopt;
    for (const Documento& documento : Documentos)
        if (nome == documento.nome && (documento.versoes & versao))
            return QString(documento.texto).replace("%v", versao == V400 ? "4.00" : "3.00");
    for (const Envelope& envelope : Envelopes)
        if (nome == envelope.nome && (envelope.versoes & versao) && (!envelope.estado || pasta == envelope.estado))
            return Soap12(envelope, versao);
    return std::nullopt;
}

} // namespace cte
