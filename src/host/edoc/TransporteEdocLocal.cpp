/*
 * Turns TX2 texts into signed CT-e and MDF-e, wraps them with a protocol and draws them as PDF.
 * AssinaCTe and AssinaMDFe filter the text, convert it, sign it and strip the XML declaration;
 * their result goes to ProcessoCTe or ProcessoMDFe, whose output is what Dacte and Damdfe draw.
 * The two engines are loaded once by the constructor and shared by the calls that follow, while
 * the Processo methods need no engine.
 */
#include "host/edoc/TransporteEdocLocal.h"

#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "platform/core/Files.h"

#include <QRegularExpression>

namespace {

/// A document without the XML declaration in front, to be placed inside another.
QString SemDeclaracao(const QString& xml)
{
    static const QRegularExpression Declaracao(R"(^\s*<\?xml[^>]*\?>\s*)");
    return QString(xml).remove(Declaracao);
}

/// The text without the lines that the server reads for itself, such as whom it mails the document to, which are no
/// field of the document.
QString SoDoDocumento(const QString& tx2)
{
    // Compared with the name before the first "=", trimmed and in lower case, so
    // "EmailDestinatario=a" is dropped. The entries here must therefore be in lower case.
    static const QStringList DoServidor{"emaildestinatario", "emailcco", "assunto", "texto", "anexapdf", "impressora"};
    QStringList linhas;
    for (const QString& linha : tx2.split("\r\n"))
        if (!DoServidor.contains(linha.section('=', 0, 0).trimmed().toLower()))
            linhas << linha;
    return "Formato=tx2\r\n" + linhas.join("\r\n");
}

/// The authority's protocol of a signed document, whose digest it repeats.
QString InfProt(const QString& tagChave, const QString& assinado, const TransporteEdocLocal::Protocolo& p)
{
    // Environment and digest are read from the signed document itself, so the protocol agrees with
    // it. The reason is free text and is escaped, since a "&" or "<" in it would break the XML.
    return "<infProt>" + MontarTag("tpAmb", ExtrairValorTag("tpAmb", assinado)) + MontarTag("verAplic", "LOCAL") +
           MontarTag(tagChave, p.chave) + MontarTag("dhRecbto", p.recebimento) + MontarTag("nProt", p.numero) +
           MontarTag("digVal", ExtrairValorTag("DigestValue", assinado)) + MontarTag("cStat", p.cstat) +
           MontarTag("xMotivo", XmlEscape(p.motivo)) + "</infProt>";
}

} // namespace

TransporteEdocLocal::TransporteEdocLocal(const QString& pasta)
    : cte(std::make_unique<cte::TKitCTe>()), mdfe(std::make_unique<mdfe::TKitMDFe>())
{
    cte->LoadConfig(JoinPath(pasta, "cteConfig.ini"));
    mdfe->LoadConfig(JoinPath(pasta, "mdfeConfig.ini"));
}

// Defined here, where the engines' types are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
TransporteEdocLocal::~TransporteEdocLocal() = default;

QString TransporteEdocLocal::AssinaCTe(const QString& tx2)
{
    QString xml = cte->GerarXMLporTX2(SoDoDocumento(tx2));
    return SemDeclaracao(cte->AssinarCT(xml));
}

QString TransporteEdocLocal::ProcessoCTe(const QString& assinado, const Protocolo& protocolo)
{
    // The wrapper and the digest both use this one element, leaving out anything around it.
    const QString documento = ExtrairElementoComAtributos("CTe", assinado);
    return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" + documento +
           "<protCTe versao=\"4.00\">" + InfProt("chCTe", documento, protocolo) + "</protCTe></cteProc>";
}

void TransporteEdocLocal::Dacte(const QString& processo, const QString& cancelamento, const QString& pdf)
{
    // The cancellation follows the processed document in the same text; an empty one leaves a
    // DACTE without it.
    cte->ExportarDACTEParaPDF(processo + cancelamento, {}, pdf, 1);
}

QString TransporteEdocLocal::AssinaMDFe(const QString& tx2)
{
    return SemDeclaracao(mdfe->AssinarMDFe(mdfe->ConverterTx2ParaXml(SoDoDocumento(tx2))));
}

QString TransporteEdocLocal::ProcessoMDFe(const QString& assinado, const Protocolo& protocolo)
{
    const QString documento = ExtrairElementoComAtributos("MDFe", assinado);
    return "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">" + documento +
           "<protMDFe versao=\"3.00\">" + InfProt("chMDFe", documento, protocolo) + "</protMDFe></mdfeProc>";
}

void TransporteEdocLocal::Damdfe(const QString& processo, const QString& evento, const QString& pdf)
{
    // The stamp comes from the event that follows the manifest, which names its key.
    const QString chave = ExtrairValorTag("chMDFe", ExtrairElemento("protMDFe", processo));
    // A minimal event with just the key and the type: "110111" or "110112". An empty type adds
    // nothing, and the manifest is drawn without a stamp.
    const QString fim = evento.isEmpty() ? QString()
                                         : "<procEventoMDFe versao=\"3.00\"><eventoMDFe versao=\"3.00\"><infEvento>" +
                                               MontarTag("chMDFe", chave) + MontarTag("tpEvento", evento) +
                                               "</infEvento></eventoMDFe></procEventoMDFe>";
    mdfe->ExportarMDFe(processo + fim, {}, 1, pdf);
}
