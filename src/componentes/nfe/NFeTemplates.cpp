#include "componentes/nfe/NFeTemplates.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace {

struct Documento {
    const char* nome;
    /// "{ns}" declares the NF-e namespace; "{versao}" is the layout version of the manual.
    const char* texto;
};

constexpr char LoteDeEventos[] = R"(<envEvento {ns} versao="1.00"><idLote>%s</idLote>%s</envEvento>)";
constexpr char EventoProcessado[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><procEventoNFe {ns} versao="1.00">%s%s</procEventoNFe>)";

constexpr Documento Documentos[] = {
    {"assinar_nota.xml", "<NFe {ns}>%s%s</NFe>"},
    {"pedido_enviarnota.xml",
     R"(<enviNFe {ns} versao="{versao}"><idLote>%s</idLote><indSinc>0</indSinc>%s%s</enviNFe>)"},
    {"pedido_consultarecibo.xml",
     R"(<consReciNFe {ns} versao="{versao}"><tpAmb>%s</tpAmb><nRec>%s</nRec></consReciNFe>)"},
    {"pedido_status.xml",
     R"(<consStatServ {ns} versao="{versao}"><tpAmb>%s</tpAmb><cUF>%s</cUF><xServ>STATUS</xServ></consStatServ>)"},
    {"pedido_consultanf.xml",
     R"(<consSitNFe {ns} versao="{versao}"><tpAmb>%s</tpAmb><xServ>CONSULTAR</xServ><chNFe>%s</chNFe></consSitNFe>)"},
    {"pedido_consultacadastro.xml",
     R"(<ConsCad {ns} versao="2.00"><infCons><xServ>CONS-CAD</xServ><UF>%s</UF>%s</infCons></ConsCad>)"},
    {"consulta_gtin.xml", R"(<consGTIN {ns} versao="1.00"><GTIN>%s</GTIN></consGTIN>)"},
    {"infinut_inutilizarnf.xml",
     R"(<infInut Id="%s"><tpAmb>%s</tpAmb><xServ>INUTILIZAR</xServ><cUF>%s</cUF><ano>%s</ano>{autor})"
     "<mod>%s</mod><serie>%s</serie><nNFIni>%s</nNFIni><nNFFin>%s</nNFFin><xJust>%s</xJust></infInut>"},
    {"assinar_inutilizacao.xml", R"(<inutNFe {ns} versao="{versao}">%s%s</inutNFe>)"},
    {"pedido_inutilizarnf.xml", "%s"},
    {"pedido_cancelarnf.xml", "%s"},
    {"envioxml_dest.xml", R"(<?xml version="1.0" encoding="UTF-8"?><nfeProc {ns} versao="{versao}">%s%s</nfeProc>)"},
    {"inutxml_dest.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?><ProcInutNFe {ns} versao="{versao}">%s%s</ProcInutNFe>)"},
    {"cancxml_dest.xml", R"(<?xml version="1.0" encoding="UTF-8"?><procCancNFe {ns} versao="2.00">%s%s</procCancNFe>)"},

    {"assinarEvento.xml", R"(<evento {ns} versao="1.00">%s</evento>)"},
    {"evento_envio.xml", LoteDeEventos},
    {"evento_enviocancelar.xml", LoteDeEventos},
    {"envioCCe.xml", LoteDeEventos},
    {"envio_manifestacaodestinatario.xml", LoteDeEventos},
    {"eventoxml_dest.xml", EventoProcessado},
    {"manxmlevento_dest.xml", EventoProcessado},
};

struct EnvelopeSoap {
    const char* nome;
    /// The service's name in its WSDL, under manual 5.0a and under manual 6.0.
    const char* servico50a;
    const char* servico60;
    const char* versaoDados = "3.10";
    const char* corpo = "<nfeDadosMsg {wsdl}>%s</nfeDadosMsg>";
};

constexpr EnvelopeSoap Envelopes[] = {
    {"pedido_status.soap", "NfeStatusServico2", "NFeStatusServico4"},
    {"pedido_consultanf.soap", "NfeConsulta2", "NFeConsultaProtocolo4"},
    {"pedido_inutilizarnf.soap", "NfeInutilizacao2", "NFeInutilizacao4"},
    {"pedido_cancelarnf.soap", "NfeCancelamento2", "NfeCancelamento2", "2.00"},
    {"pedido_enviarnfe.soap", "NfeAutorizacao", "NFeAutorizacao4"},
    {"pedido_enviarnfezip.soap", "NfeAutorizacao", "NFeAutorizacao4", "3.10",
     "<nfeDadosMsgZip {wsdl}>%s</nfeDadosMsgZip>"},
    {"pedido_consultarecibo.soap", "NfeRetAutorizacao", "NFeRetAutorizacao4"},
    {"pedido_consultacadastro.soap", "CadConsultaCadastro2", "CadConsultaCadastro4", "2.00"},
    {"consulta_gtin.soap", "ccgConsGtin", "ccgConsGtin", "1.00",
     "<ccgConsGTIN {wsdl}><nfeDadosMsg>%s</nfeDadosMsg></ccgConsGTIN>"},
    {"evento_recepcao.soap", "RecepcaoEvento", "NFeRecepcaoEvento4", "1.00"},
    {"consulta_distribuicaodfe.soap", "NFeDistribuicaoDFe", "NFeDistribuicaoDFe", "1.01",
     "<nfeDistDFeInteresse {wsdl}><nfeDadosMsg>%s</nfeDadosMsg></nfeDistDFeInteresse>"},
    {"consulta_nfdestinadas.soap", "NfeConsultaDest", "NfeConsultaDest", "1.01"},
    {"evento_downloadNFe.soap", "NfeDownloadNF", "NfeDownloadNF", "1.00"},
};

QString TextoDe(const Documento& documento, TVersaoManual manual)
{
    return QString(documento.texto)
        .replace("{ns}", QString("xmlns=\"%1\"").arg(NamespaceNFe))
        .replace("{versao}", manual == vm60 ? "4.00" : "3.10")
        // Manual 6.0 admits a CPF, so there the caller brings the element.
        .replace("{autor}", manual == vm60 ? "%s" : "<CNPJ>%s</CNPJ>");
}

QString TextoDe(const EnvelopeSoap& envelope, TVersaoManual manual)
{
    QString partes = MontarTag("soap12:Body", envelope.corpo);
    if (manual < vm60)
        partes.prepend(MontarTag("soap12:Header", "<nfeCabecMsg {wsdl}><cUF>%s</cUF>" +
                                                      MontarTag("versaoDados", envelope.versaoDados) +
                                                      "</nfeCabecMsg>"));
    const QString servico = manual == vm60 ? envelope.servico60 : envelope.servico50a;
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<soap12:Envelope xmlns:soap12="http://www.w3.org/2003/05/soap-envelope">)" +
           partes.replace("{wsdl}", QString("xmlns=\"%1/wsdl/%2\"").arg(NamespaceNFe, servico)) + "</soap12:Envelope>";
}

} // namespace

QString TKitNFeTemplates::LoadTemplate(const QString& nome) const
{
    QString procurado = nome;
    if (Manual < vm50a) {
        procurado = JoinPath(JoinPath(DiretorioTemplates, UF), nome);
        if (FileExists(procurado))
            return TKitGovUtils::RemoveAccents(TKitGovUtils::LoadFromFile(procurado));
    } else {
        for (const Documento& documento : Documentos)
            if (SameText(documento.nome, nome))
                return TextoDe(documento, Manual);
        for (const EnvelopeSoap& envelope : Envelopes)
            if (SameText(envelope.nome, nome))
                return TextoDe(envelope, Manual);
    }
    throw EKitTemplateNotFoundException(Preencher("Arquivo de template não encontrado: %s", {procurado}),
                                        DiretorioLogErro);
}

QString TKitNFeTemplates::Preenchido(const QString& nome, const QStringList& valores) const
{
    return Preencher(LoadTemplate(nome), valores);
}

QString TKitNFeTemplates::Envelope(const QString& nome, const QString& corpo) const
{
    return Manual == vm60 ? Preenchido(nome, {corpo}) : Preenchido(nome, {CodigoIbgeUF(UF), corpo});
}
