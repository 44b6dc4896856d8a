/*
 * Builds the table of request, envelope and document templates while the library loads, then
 * answers look-ups by name. Envelope, EnvelopeDistribuicao and Evento compose the repeated parts;
 * the other entries are written out in full. Numbered markers are replaced while the table is
 * built, whereas each %s stays in the text to be filled by position, so adding, dropping or moving
 * one changes what a caller must pass. Ns, Tabela, PorNome and Nomes are initialised in the order
 * they are written, and each later one reads an earlier one, so that order must stay.
 */
#include "componentes/mdfe/MDFeTemplates.h"

#include <QMap>

namespace mdfe {

namespace {

constexpr char Declaracao[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// The prefixes "soap" and "soap12" are both bound to this one namespace; the envelopes differ in
// spelling, not in SOAP version.
constexpr char Soap12[] = "http://www.w3.org/2003/05/soap-envelope";
constexpr char TiposXsd[] = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                            " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
// Starts with a blank so that it can follow an element name or another attribute directly.
const QString Ns = QString(" xmlns=\"") + NamespaceMDFe + "\"";

/// How an envelope names the service's namespace.
enum class Forma {
    Prefixada,    ///< "soap" envelope, the service's elements with the prefix "mdf"
    PrefixadaMdf, ///< the same, with "mdf" declared before "soap"
    PadraoSoap,   ///< "soap" envelope whose default namespace is the service's
    PadraoSoap12, ///< "soap12" envelope, the default namespace declared on the service's elements
};

/// The envelope of a service, with the header's cUF and versaoDados unless `semCabecalho`.
QString Envelope(Forma forma, const QString& servico, bool semCabecalho, const QString& antesDoCabecalho = {})
{
    // Only the numbered markers are replaced in this function. QString::arg leaves %s alone, so a
    // finished envelope asks for cUF, versaoDados and the message, in that order, or for the
    // message alone when it has no header.
    const QString wsdl = NamespaceWsdl(servico);
    QString abre;
    QString prefixo;
    QString soap = "soap";
    QString noElemento;
    switch (forma) {
    case Forma::Prefixada:
        abre = QString(" xmlns:soap=\"%1\" xmlns:mdf=\"%2\"").arg(Soap12, wsdl);
        prefixo = "mdf:";
        break;
    case Forma::PrefixadaMdf:
        abre = QString(" xmlns:mdf=\"%1\" xmlns:soap=\"%2\"").arg(wsdl, Soap12);
        prefixo = "mdf:";
        break;
    // The prefix stays empty, as the service's elements take the default namespace from the
    // envelope. The message placed inside would inherit it too, so it has to declare its own
    // xmlns, as pedido_consultasit.xml does.
    case Forma::PadraoSoap:
        abre = QString(" xmlns:soap=\"%1\" xmlns=\"%2\"").arg(Soap12, wsdl);
        break;
    // The envelope declares no default namespace here, so noElemento repeats it on both
    // mdfeCabecMsg and mdfeDadosMsg; cUF and versaoDados inherit it from the former.
    case Forma::PadraoSoap12:
        abre = QString(TiposXsd) + QString(" xmlns:soap12=\"%1\"").arg(Soap12);
        soap = "soap12";
        noElemento = " xmlns=\"" + wsdl + "\"";
        break;
    }
    // antesDoCabecalho is dropped together with the header, so it has no effect when semCabecalho
    // is set.
    const QString cabecalho =
        semCabecalho ? QString()
                     : antesDoCabecalho +
                           QString("<%1:Header><%2mdfeCabecMsg%3><%2cUF>%s</%2cUF><%2versaoDados>%s</%2versaoDados>"
                                   "</%2mdfeCabecMsg></%1:Header>")
                               .arg(soap, prefixo, noElemento);
    return QString("<%1:Envelope%2>").arg(soap, abre) + cabecalho +
           QString("<%1:Body><%2mdfeDadosMsg%3>%s</%2mdfeDadosMsg></%1:Body></%1:Envelope>")
               .arg(soap, prefixo, noElemento);
}

/// The distribution's envelope is written over several lines, two blanks for each level.
QString EnvelopeDistribuicao(bool semCabecalho)
{
    // The line breaks are CR LF and belong to the text. The message goes directly between the tags
    // of mdfeDadosMsg, with no blanks or breaks around it.
    const QString wsdl = NamespaceWsdl("MDFeDistribuicaoDFe");
    QString texto = QString(Declaracao) + "\r\n<soap12:Envelope" + TiposXsd + " xmlns:soap12=\"" + Soap12 + "\">\r\n";
    if (!semCabecalho)
        texto += "  <soap12:Header>\r\n    <mdfeCabecMsg xmlns=\"" + wsdl +
                 "\">\r\n      <cUF>%s</cUF>\r\n      <versaoDados>%s</versaoDados>\r\n    </mdfeCabecMsg>\r\n"
                 "  </soap12:Header>\r\n";
    return texto + "  <soap12:Body>\r\n    <mdfeDadosMsg xmlns=\"" + wsdl +
           "\">%s</mdfeDadosMsg>\r\n  </soap12:Body>\r\n</soap12:Envelope>";
}

/// An event's infEvento around the content of its detEvento.
QString Evento(const QString& detalhe)
{
    // Nine values come before those of the detail: Id, cOrgao, tpAmb, a whole element, chMDFe,
    // dhEvento, tpEvento, nSeqEvento and versaoEvento. In evento_cancelar.xml, nProt is therefore
    // the tenth and xJust the eleventh. Where the detail is a bare %s, the tenth value is the
    // entire content of detEvento.
    return "<infEvento Id=\"%s\"><cOrgao>%s</cOrgao><tpAmb>%s</tpAmb>%s<chMDFe>%s</chMDFe><dhEvento>%s</dhEvento>"
           "<tpEvento>%s</tpEvento><nSeqEvento>%s</nSeqEvento><detEvento versaoEvento=\"%s\">" +
           detalhe + "</detEvento></infEvento>";
}

/// Built with the library, as its other constant tables, and kept until it is unloaded.
const QList<std::pair<QString, QString>> Tabela{
    {"consulta_dfe_300a.soap", EnvelopeDistribuicao(false)},
    {"consulta_dfe_300b.soap", EnvelopeDistribuicao(true)},
    {"consulta_distribuicaodfe.xml", "<distDFeInt" + Ns + " versao=\"1.00\"><tpAmb>%s</tpAmb>%s%s</distDFeInt>"},
    {"envio.soap", Envelope(Forma::Prefixada, "MDFeRecepcao", false)},
    {"enviosinc.soap", Envelope(Forma::PadraoSoap12, "MDFeRecepcaoSinc", false)},
    {"envioxml_dest.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc versao=\"%s\"" + Ns + ">%s%s</mdfeProc>"},
    {"estruturaenvio.txt", "<enviMDFe" + Ns + " versao=\"%s\"><idLote>0</idLote><MDFe" + Ns + ">%s</MDFe></enviMDFe>"},
    {"estruturaenvioevento.txt", "<eventoMDFe" + Ns + " versao=\"%s\">%s</eventoMDFe>"},
    // The file carries the version of the events that it holds, so that it validates against their schema.
    {"eventoxml_dest.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><procEventoMDFe versao=\"%s\"" + Ns + ">%s%s</procEventoMDFe>"},
    {"evento_cancelar.xml", Evento("<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>%s</nProt>"
                                   "<xJust>%s</xJust></evCancMDFe>")},
    {"evento_confirmar_servico.xml",
     Evento("<evConfirmaServMDFe" + Ns +
            "><descEvento>Confirmacao Servico Transporte</descEvento><nProt>%s</nProt></evConfirmaServMDFe>")},
    {"evento_encerrar.xml", Evento("<evEncMDFe><descEvento>Encerramento</descEvento><nProt>%s</nProt>"
                                   "<dtEnc>%s</dtEnc><cUF>%s</cUF><cMun>%s</cMun>%s</evEncMDFe>")},
    {"evento_envio_300a.soap", Envelope(Forma::PrefixadaMdf, "MDFeRecepcaoEvento", false)},
    {"evento_envio_300b.soap", Envelope(Forma::PrefixadaMdf, "MDFeRecepcaoEvento", true)},
    {"evento_envio.xml", "<eventoMDFe" + Ns + " versao=\"%s\">%s</eventoMDFe>"},
    {"evento_incluir_condutor.xml",
     Evento("<evIncCondutorMDFe><descEvento>Inclusao Condutor</descEvento><condutor><xNome>%s</xNome>"
            "<CPF>%s</CPF></condutor></evIncCondutorMDFe>")},
    {"evento_inclusaodfe.xml",
     Evento("<evIncDFeMDFe" + Ns +
            "><descEvento>Inclusao DF-e</descEvento><nProt>%s</nProt><cMunCarrega>%s</cMunCarrega>"
            "<xMunCarrega>%s</xMunCarrega>%s</evIncDFeMDFe>")},
    {"evento_pagamento_operacao.xml", Evento("%s")},
    {"evento_alteracaopagamento_servico.xml", Evento("%s")},
    {"pedido_consultanaoencerradas_300a.soap",
     Declaracao + Envelope(Forma::PadraoSoap12, "MDFeConsNaoEnc", false, "    ")},
    {"pedido_consultanaoencerradas_300b.soap", Declaracao + Envelope(Forma::PadraoSoap12, "MDFeConsNaoEnc", true)},
    {"pedido_consultanaoencerradas.xml",
     "<consMDFeNaoEnc" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><xServ>%s</xServ>%s</consMDFeNaoEnc>"},
    {"pedido_consultarecibo_300a.soap", Declaracao + Envelope(Forma::Prefixada, "MDFeRetRecepcao", false)},
    {"pedido_consultarecibo_300b.soap", Declaracao + Envelope(Forma::Prefixada, "MDFeRetRecepcao", true)},
    {"pedido_consultarecibo.xml",
     "<consReciMDFe" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><nRec>%s</nRec></consReciMDFe>"},
    {"pedido_consultasit_300a.soap", Declaracao + Envelope(Forma::PadraoSoap, "MDFeConsulta", false)},
    {"pedido_consultasit_300b.soap", Declaracao + Envelope(Forma::PadraoSoap, "MDFeConsulta", true)},
    {"pedido_consultasit.xml",
     "<consSitMDFe versao=\"%s\"" + Ns + "><tpAmb>%s</tpAmb><xServ>CONSULTAR</xServ><chMDFe>%s</chMDFe></consSitMDFe>"},
    {"pedido_status_300a.soap", Declaracao + Envelope(Forma::Prefixada, "MDFeStatusServico", false)},
    {"pedido_status_300b.soap", Declaracao + Envelope(Forma::Prefixada, "MDFeStatusServico", true)},
    {"pedido_status.xml",
     "<consStatServMDFe" + Ns + " versao=\"%s\"><tpAmb>%s</tpAmb><xServ>STATUS</xServ></consStatServMDFe>"},
};

// Look-up by name. The keys go in as the table writes them while TemplateMDFe searches in lower
// case, so a table name with a capital letter would not be found. Of two equal names the later
// text would win.
const QMap<QString, QString> PorNome = [] {
    QMap<QString, QString> mapa;
    for (const auto& [chave, texto] : Tabela)
        mapa.insert(chave, texto);
    return mapa;
}();

// Kept apart from PorNome because a QMap iterates in key order and would lose the order of the
// table.
const QStringList Nomes = [] {
    QStringList lista;
    for (const auto& entrada : Tabela)
        lista << entrada.first;
    return lista;
}();

} // namespace

// Envelope calls this while the table is being initialised; that works because NamespaceMDFe is a
// compile-time constant.
QString NamespaceWsdl(const QString& servico)
{
    return QString(NamespaceMDFe) + "/wsdl/" + servico;
}

// Looks at the first start tag only, and leaves it as it is when it already mentions xmlns. A text
// without ">" comes back unchanged.
QString NoNamespaceMDFe(QString elemento)
{
    const qsizetype fim = elemento.indexOf('>');
    // The attribute goes before the "/" of an empty element: in "<a/>" the ">" is at 3 and the "/"
    // at 2, so the insertion is at 2. Requiring fim > 0 keeps the index fim - 1 valid.
    if (fim > 0 && !elemento.left(fim).contains("xmlns"))
        elemento.insert(elemento[fim - 1] == '/' ? fim - 1 : fim, QString(" xmlns=\"") + NamespaceMDFe + "\"");
    return elemento;
}

// Reads a map filled during static initialisation, so a static initialiser of another source file
// must not rely on it. The caller gets its own copy of the text to fill.
std::optional<QString> TemplateMDFe(const QString& nome)
{
    const auto achado = PorNome.constFind(nome.toLower());
    if (achado == PorNome.cend())
        return std::nullopt;
    return *achado;
}

const QStringList& NomesTemplatesMDFe()
{
    return Nomes;
}

} // namespace mdfe
