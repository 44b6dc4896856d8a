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

    {"eventoCCe.xml",
     R"(<infEvento Id="%s"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb>%s<chNFe>%s</chNFe><dhEvento>%s</dhEvento>)"
     R"(<tpEvento>110110</tpEvento><nSeqEvento>%s</nSeqEvento><verEvento>1.00</verEvento><detEvento versao="1.00">)"
     "<descEvento>Carta de Correcao</descEvento><xCorrecao>%s</xCorrecao><xCondUso>A Carta de Correcao e disciplinada "
     "pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser utilizada para "
     "regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja relacionado com: I - "
     "as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
     "quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que implique mudanca do "
     "remetente ou do destinatario; III - a data de emissao ou de saida.</xCondUso></detEvento></infEvento>"},
    {"evento_cancelar.xml", "{evento}<descEvento>Cancelamento</descEvento><nProt>%s</nProt><xJust>%s</xJust>{/evento}"},
    // A manifestation names the recipient in the issuer's place.
    {"evento_manifestacaodestinatariocnpj.xml",
     R"(<infEvento Id="%s"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb><CNPJ>%s</CNPJ>{manifestacao})"},
    {"evento_manifestacaodestinatariocpf.xml",
     R"(<infEvento Id="%s"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb><CPF>%s</CPF>{manifestacao})"},
    {"evento_pedidoprorrogacao.xml",
     "{evento}<descEvento>Pedido de Prorrogacao</descEvento><nProt>%s</nProt>%s{/evento}"},
    {"evento_cancelarpedidoprorrogacao.xml", "{evento}<descEvento>Cancelamento de Pedido de Prorrogacao</descEvento>"
                                             "<idPedidoCancelado>%s</idPedidoCancelado><nProt>%s</nProt>{/evento}"},
    {"evento_enviocomprovanteentrega.xml",
     "{evento}<descEvento>Comprovante de Entrega da NF-e</descEvento><cOrgaoAutor>%s</cOrgaoAutor>"
     "<tpAutor>%s</tpAutor><verAplic>%s</verAplic><dhEntrega>%s</dhEntrega><nDoc>%s</nDoc><xNome>%s</xNome>%s%s"
     "<hashComprovante>%s</hashComprovante><dhHashComprovante>%s</dhHashComprovante>{/evento}"},
    {"evento_cancelacomprovanteentrega.xml",
     "{evento}<descEvento>Cancelamento Comprovante de Entrega da NF-e</descEvento><cOrgaoAutor>%s</cOrgaoAutor>"
     "<tpAutor>%s</tpAutor><verAplic>%s</verAplic><nProtEvento>%s</nProtEvento>{/evento}"},
    {"evento_insucessoentrega.xml",
     "{evento}<descEvento>Insucesso na Entrega da NF-e</descEvento><cOrgaoAutor>%s</cOrgaoAutor>"
     "<verAplic>%s</verAplic><dhTentativaEntrega>%s</dhTentativaEntrega>%s<tpMotivo>%s</tpMotivo>%s%s%s"
     "<hashTentativaEntrega>%s</hashTentativaEntrega><dhHashTentativaEntrega>%s</dhHashTentativaEntrega>{/evento}"},
    {"evento_cancelainsucessoentrega.xml",
     "{evento}<descEvento>Cancelamento Insucesso na Entrega da NF-e</descEvento><cOrgaoAutor>%s</cOrgaoAutor>"
     "<verAplic>%s</verAplic><nProtEvento>%s</nProtEvento>{/evento}"},
    {"evento_conciliacaofinanceira.xml",
     "{evento}<descEvento>ECONF</descEvento><verAplic>%s</verAplic><detPag>%s</detPag>{/evento}"},
    {"evento_cancelaconciliacaofinanceira.xml",
     "{evento}<descEvento>Cancelamento Conciliação Financeira</descEvento><verAplic>%s</verAplic>"
     "<nProtEvento>%s</nProtEvento>{/evento}"},
    {"evento_envioatorinteressado.xml",
     R"(<evento {ns} versao="1.00">{evento}<descEvento>Ator interessado na NF-e</descEvento>)"
     "<cOrgaoAutor>%s</cOrgaoAutor><tpAutor>%s</tpAutor><verAplic>%s</verAplic><autXML>{autor}</autXML>"
     "<tpAutorizacao>%s</tpAutorizacao>%s{/evento}</evento>"},
    {"evento_epec.xml",
     R"(<evento {ns} versao="1.00"><infEvento Id="%s"><cOrgao>91</cOrgao><tpAmb>%s</tpAmb>%s<chNFe>%s</chNFe>)"
     R"(<dhEvento>%s</dhEvento><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>)"
     R"(<detEvento versao="1.00"><descEvento>EPEC</descEvento><cOrgaoAutor>%s</cOrgaoAutor><tpAutor>1</tpAutor>)"
     "<verAplic>1</verAplic><dhEmi>%s</dhEmi><tpNF>%s</tpNF><IE>%s</IE><dest><UF>%s</UF>%s%s<vNF>%s</vNF>"
     "<vICMS>%s</vICMS><vST>%s</vST></dest></detEvento></infEvento>"
     R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"/></evento>)"},

    {"consulta_distribuicaodfe.xml",
     R"(<distDFeInt {ns} versao="1.01"><tpAmb>%s</tpAmb><cUFAutor>%s</cUFAutor>%s%s</distDFeInt>)"},
    {"consulta_nfdestinadas.xml",
     R"(<consNFeDest {ns} versao="1.01"><tpAmb>%s</tpAmb><xServ>CONSULTAR NFE DEST</xServ>{autor})"
     "<indNFe>%s</indNFe><indEmi>%s</indEmi><ultNSU>%s</ultNSU></consNFeDest>"},
    {"evento_downloadNFe.xml",
     R"(<downloadNFe {ns} versao="1.00"><tpAmb>%s</tpAmb><xServ>DOWNLOAD NFE</xServ>{autor}%s</downloadNFe>)"},
    {"resposta_eventoDownloadNFe.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?><nfeProc {ns} versao="{versao}">%s%s</nfeProc>)"},
};

/// The head that every event of the component's own shares, up to the event's own details.
constexpr char CabecaDoEvento[] =
    R"(<infEvento Id="%s"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb>{autor}<chNFe>%s</chNFe><dhEvento>%s</dhEvento>)"
    R"(<tpEvento>%s</tpEvento><nSeqEvento>%s</nSeqEvento><verEvento>1.00</verEvento><detEvento versao="1.00">)";
constexpr char RestoDaManifestacao[] =
    R"(<chNFe>%s</chNFe><dhEvento>%s</dhEvento><tpEvento>%s</tpEvento><nSeqEvento>%s</nSeqEvento>)"
    R"(<verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>%s</descEvento><xJust>%s</xJust>)"
    "</detEvento></infEvento>";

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
        .replace("{manifestacao}", RestoDaManifestacao)
        .replace("{evento}", CabecaDoEvento)
        .replace("{/evento}", "</detEvento></infEvento>")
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
