/*
 * Plays the CT-e authority: the constructor ties a handler to each request root, and a handler
 * reads its fields from the request's text and builds the reply as text. Protocolar stores what it
 * authorises in maps by access key, where the duplicate check, the events and the situation query
 * find it. Protocols, receipts, events and cancellations are also noted in the record, from which
 * Guardar refills the same state. Instalar prepares an issuer's folder whose server lists lead
 * back to this object.
 */
#include "host/sefaz/CteLocal.h"

#include "componentes/cte/resources.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/loopback/Certificates.h"
#include "host/sefaz/DocumentosTerceiros.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSchema.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Namespace of each reply's root, and the base to which the paths in Resultados are joined: the
// answer to "CTe" is wrapped in this one with "/wsdl/CteRecepcaoSinc" after it.
const QString NS = "http://www.portalfiscal.inf.br/cte";

/// The element of the reply to each request, as the services' descriptions name it.
const QMap<QString, std::pair<QString, QString>> Resultados{
    {"consStatServCTe", {"cteStatusServicoCTResult", "/wsdl/CteStatusServico"}},
    {"consStatServCte", {"cteStatusServicoCTResult", "/wsdl/CteStatusServico"}},
    {"consSitCTe", {"cteConsultaCTResult", "/wsdl/CteConsulta"}},
    {"distDFeInt", {"cteDistDFeInteresseResult", "/wsdl/CTeDistribuicaoDFe"}},
    {"inutCTe", {"cteInutilizacaoCTResult", "/wsdl/CteInutilizacao"}},
    {"CTe", {"cteRecepcaoResult", "/wsdl/CteRecepcaoSinc"}},
    {"CTeSimp", {"cteRecepcaoSimpResult", "/wsdl/CTeRecepcaoSimpV4"}},
    {"enviCTe", {"cteRecepcaoLoteResult", "/wsdl/CteRecepcao"}},
    {"consReciCTe", {"cteRetRecepcaoResult", "/wsdl/CteRetRecepcao"}},
    {"eventoCTe", {"cteRecepcaoEventoResult", "/wsdl/CTeRecepcaoEventoV4"}},
};

/// The detail that each kind of event carries, whose schema is the detail's name with the layout's version.
const QMap<QString, QString> DetalheDoEvento{
    {"110110", "evCCeCTe"},         {"110111", "evCancCTe"},
    {"110113", "evEPECCTe"},        {"110160", "evRegMultimodal"},
    {"110180", "evCECTe"},          {"110181", "evCancCECTe"},
    {"110190", "evIECTe"},          {"110191", "evCancIECTe"},
    {"610110", "evPrestDesacordo"}, {"610111", "evCancPrestDesacordo"},
};

QString Agora(const QString& tag)
{
    return MontarTag(tag, AutoridadeLocal::Carimbo());
}

// The content goes in as it stands, so callers escape free text first. A single arg call puts in
// the four values in one pass, so a "%1" inside the content is left alone; chained calls would
// replace it.
QString Raiz(const QString& nome, const QString& versao, const QString& conteudo)
{
    return QString("<%1 xmlns=\"%2\" versao=\"%3\">%4</%1>").arg(nome, NS, versao, conteudo);
}

// The reason is escaped because Julgar and JulgarEvento can be replaced and may return any text;
// the code is not, so it must hold no markup.
QString Campos(const CteLocal::Status& status)
{
    return MontarTag("cStat", status.cStat) + MontarTag("xMotivo", XmlEscape(status.xMotivo));
}

} // namespace

// Instalar writes an address for each of these names in each state or contingency section, so a
// name left out here has no address there. They play no part in choosing the handler, which goes
// by the request's root and version.
const QStringList CteLocal::Servicos{"CteStatusServico",
                                     "CteStatusServicoV4",
                                     "CTeConsultaProtocolo",
                                     "CTeConsultaProtocoloV4",
                                     "CTeInutilizacao",
                                     "CTeDistribuicaoDFe",
                                     "CteRecepcao",
                                     "CteRetRecepcao",
                                     "CteRecepcaoSinc",
                                     "CTeRecepcaoSincV4",
                                     "CTeRecepcaoSimpV4",
                                     "CTeRecepcaoEvento",
                                     "CTeRecepcaoEventoV4",
                                     "CTeRecepcaoEventoEPEC",
                                     "CTeRecepcaoEventoEPECV4",
                                     "CTeConsultaQrCode"};

// The handlers keep the pointer to this object, so it must stay at the address where it was built.
CteLocal::CteLocal(const QString& esquemas)
    : esquemas(esquemas),
      autoridade({"cteDadosMsg",
                  [](const QString& raiz, const QString&) {
                      // A root without an entry still gets an element and a namespace,
                      // cteResultMsg under "/wsdl".
                      const auto [elemento, caminho] = Resultados.value(raiz, {"cteResultMsg", "/wsdl"});
                      return std::pair{elemento, NS + caminho};
                  }},
                 esquemas)
{
    // Makes the status handler of one layout. Root and version are captured by value, as the
    // arguments are gone by the time a request comes.
    const auto status = [](const QString& raiz, const QString& versao) {
        return [raiz, versao](const QString& pedido) {
            return Raiz(raiz, versao,
                        ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL") +
                            Campos({"107", "Serviço em Operação"}) + MontarTag("cUF", "35") + Agora("dhRecbto") +
                            MontarTag("tMed", "1"));
        };
    };
    autoridade.Atender("consStatServCTe", "4.00", "consStatServCTe_v4.00.xsd", status("retConsStatServCTe", "4.00"));
    // The package holds no schema of the 3.00 layout: its requests are answered once they are well formed.
    autoridade.Atender("consStatServCte", "3.00", {}, status("retConsStatServCte", "3.00"));
    // Nor of the distribution's request, nor of the voiding.
    autoridade.Atender("distDFeInt", "1.00", {}, std::bind_front(&CteLocal::Distribuir, this));
    // Registered for any version: Inutilizar reads the version from the request and answers in the
    // same one.
    autoridade.Atender("inutCTe", {}, {}, std::bind_front(&CteLocal::Inutilizar, this));
    // One method serves both this root and CTeSimp: the bound argument names the reply's root, and
    // the request arrives as the second one.
    autoridade.Atender("CTe", "", "cte_v4.00.xsd", std::bind_front(&CteLocal::Receber, this, "retCTe"));
    autoridade.Atender("CTeSimp", "", "cteSimp_v4.00.xsd", std::bind_front(&CteLocal::Receber, this, "retCTeSimp"));
    autoridade.Atender("consSitCTe", "4.00", "consSitCTe_v4.00.xsd",
                       std::bind_front(&CteLocal::ConsultarSituacao, this));
    // The batch of layout 3.00 gets a receipt, and the CT-e are judged when the receipt is asked for.
    autoridade.Atender("enviCTe", "3.00", {}, std::bind_front(&CteLocal::ReceberLote, this));
    autoridade.Atender("consReciCTe", "3.00", {}, std::bind_front(&CteLocal::ConsultarRecibo, this));
    autoridade.Atender("eventoCTe", "4.00", "eventoCTe_v4.00.xsd", std::bind_front(&CteLocal::ReceberEvento, this));
    autoridade.Conferir = std::bind_front(&CteLocal::ConferirEvento, this);
}

// Each kind of entry gives its number of fields and how to replay them. Name, count and order must
// match the Anotar calls below, or entries end up in the wrong places. The replay writes straight
// to the state and notes nothing, so the entries read are not noted a second time.
void CteLocal::Guardar(const QString& arquivo)
{
    registro.Abrir(arquivo, "cte",
                   {{"cte", {2, [this](const QStringList& v) { protocoloDaChave[v[0]] = v[1]; }}},
                    {"recibo", {2, [this](const QStringList& v) { protocolosDoRecibo[v[0]] = v[1]; }}},
                    {"cancelamento", {2, [this](const QStringList& v) { cancelamentoDaChave[v[0]] = v[1]; }}},
                    {"emissao", {2, [this](const QStringList& v) { emissaoDaChave[v[0]] = v[1]; }}},
                    {"evento",
                     {3,
                      [this](const QStringList& v) {
                          // Kind, key and detail, in the order in which ReceberEvento notes them.
                          // No verdict is asked for again, since only registered events are noted.
                          Eventos << Evento{v[0], v[1], v[2]};
                      }}}},
                   sequencia);
}

// Builds a protocol like Protocolar's, but without a digVal. Nothing is noted in the record, so
// the call must be repeated in each run. No dhEmi is stored either, so events of this key are not
// held against the issue. Sending a CT-e of this key afterwards is answered with 204.
void CteLocal::Autorizado(const QString& chave, const QString& nProt, TDateTime autorizacao, const QString& tpAmb)
{
    protocoloDaChave[chave] = "<protCTe versao=\"4.00\"><infProt>" + MontarTag("tpAmb", tpAmb) +
                              MontarTag("verAplic", "LOCAL") + MontarTag("chCTe", chave) +
                              MontarTag("dhRecbto", AutoridadeLocal::Carimbo(autorizacao)) + MontarTag("nProt", nProt) +
                              Campos({"100", "Autorizado o uso do CT-e"}) + "</infProt></protCTe>";
}

// With the prefix "135" and 7 from the record the number is "135000000000007". CT-e, events,
// voidings and receipts share one counter, so the numbers of one prefix may have gaps.
QString CteLocal::NovoNumero(const QString& prefixo)
{
    return prefixo + PadLeft(IntToStr(registro.Numerar(sequencia)), 12, '0');
}

// Asked through Conferir before the handler runs, so ReceberEvento meets only events whose detail
// fits their kind. Other roots must pass here, as Conferir is asked about them too.
std::optional<QString> CteLocal::ConferirEvento(const QString& pedido) const
{
    if (XmlDocument::Parse(pedido).Root().LocalName() != "eventoCTe")
        return std::nullopt;
    // The envelope leaves the detail open: it is checked against the schema of its kind of event.
    const QString detalhe = DetalheDoEvento.value(ExtrairValorTag("tpEvento", pedido));
    // For 110111 this demands evCancCTe, valid against evCancCTe_v4.00.xsd. A kind that the table
    // lacks gives an empty name, which stands for an unknown kind and is refused.
    return autoridade.ConferirDetalheDoEvento(pedido, detalhe, detalhe + "_v4.00.xsd");
}

// A refused event still gets a full reply with its reason, but changes nothing in the state or in
// the record.
QString CteLocal::ReceberEvento(const QString& pedido)
{
    const QString inf = ExtrairElementoComAtributos("infEvento", pedido);
    const QString tipo = ExtrairValorTag("tpEvento", inf);
    const QString chave = ExtrairValorTag("chCTe", inf);
    // An EPEC stands for a CT-e that the authority has not seen yet.
    const bool epec = tipo == "110113";
    // An EPEC has no stored dhEmi to compare with, so its moment is not judged at all, not even
    // against the present. For a key told by Autorizado the dhEmi is empty, and only the present
    // counts.
    const std::optional<Status> data = epec
                                           ? std::nullopt
                                           : AutoridadeLocal::RecusaDaDataDoEvento(ExtrairValorTag("dhEvento", inf),
                                                                                   emissaoDaChave.value(chave), "CT-e");
    // The first reason that holds decides: signature, unknown key, moment. JulgarEvento is asked
    // last, so it can count on a signed event that belongs to a known CT-e or is an EPEC.
    const Status status = !AutoridadeLocal::BemAssinado(pedido)
                              ? Status{"297", "Rejeição: Assinatura difere do calculado"}
                          : !epec && !protocoloDaChave.contains(chave)
                              ? Status{"217", "Rejeição: CT-e não consta na base de dados da SEFAZ"}
                          : data ? *data
                                 : JulgarEvento(inf);
    // Both codes count as registered; 136 is what JulgarEvento gives an EPEC unless replaced. With
    // another code the event is refused.
    const bool registrado = status.cStat == "135" || status.cStat == "136";
    Evento evento{tipo, chave, ExtrairElemento("detEvento", inf)};
    if (registrado) {
        Eventos << evento;
        registro.Anotar("evento", sequencia, {evento.tpEvento, evento.chCTe, evento.detEvento});
    }
    // A number is drawn only for a registered event, so refusals use up none.
    const QString retorno =
        "<retEventoCTe xmlns=\"" + NS + "\" versao=\"4.00\"><infEvento>" + ExtrairElemento("tpAmb", inf) +
        MontarTag("verAplic", "LOCAL") + ExtrairElemento("cOrgao", inf) + Campos(status) + MontarTag("chCTe", chave) +
        MontarTag("tpEvento", tipo) + MontarTag("xEvento", XmlEscape(ExtrairValorTag("descEvento", inf))) +
        ExtrairElemento("nSeqEvento", inf) + Agora("dhRegEvento") +
        (registrado ? MontarTag("nProt", NovoNumero("135")) : QString()) + "</infEvento></retEventoCTe>";
    if (registrado && tipo == "110111") {
        // The situation query hands the processed event out with the CT-e's protocol.
        const QString processado =
            Raiz("procEventoCTe", "4.00", ExtrairElementoComAtributos("eventoCTe", pedido) + retorno);
        // This entry alone turns the situation query's answer to 101. A second cancellation of the
        // same key takes the place of the first.
        cancelamentoDaChave[chave] = processado;
        registro.Anotar("cancelamento", sequencia, {chave, processado});
    }
    // Called last, when all is stored: a replaced reply changes what the client reads, while the
    // kept cancellation holds the reply as built above.
    return ResponderEvento(retorno);
}

// Looks for the protocol among this authority's own CT-e first, then among those told to
// DocumentosTerceiros. A key unknown to both gets 217, with neither protocol nor event.
QString CteLocal::ConsultarSituacao(const QString& pedido) const
{
    const QString chave = ExtrairValorTag("chCTe", pedido);
    // Another issuer's CT-e is known by what it was told.
    const QString protocolo =
        protocoloDaChave.contains(chave) ? protocoloDaChave.value(chave) : DocumentosTerceiros::Protocolo("CTE", chave);
    const QString cancelamento = protocolo.isEmpty() ? QString() : cancelamentoDaChave.value(chave);
    // A cancelled CT-e is said so, with the event that cancelled it.
    const Status status = protocolo.isEmpty() ? Status{"217", "Rejeição: CT-e não consta na base de dados da SEFAZ"}
                          : cancelamento.isEmpty()
                              ? Status{ExtrairValorTag("cStat", protocolo), ExtrairValorTag("xMotivo", protocolo)}
                              : Status{"101", "Cancelamento de CT-e homologado"};
    // A cancelled CT-e goes out with its protocol unchanged: the 101 stands in the reply's own
    // cStat, and the protocol inside still tells of the authorisation.
    return Raiz("retConsSitCTe", "4.00",
                ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL") + Campos(status) +
                    MontarTag("cUF", "35") + protocolo + cancelamento);
}

// Returns a protocol also for a refused CT-e, and hands the verdict back through `status` for the
// caller's own reply. Only authorised CT-e are stored, so a refused one can be sent again under
// the same key.
QString CteLocal::Protocolar(const QString& cte, const QString& versao, Status& status)
{
    const QString infCte = ExtrairElementoComAtributos("infCte", cte);
    // The Id is "CTe" followed by the key, so dropping three characters leaves the key by which
    // the maps are read.
    const QString chave = ExtrairAtributo("infCte", "Id", cte).mid(3);
    // The first reason that holds decides. Julgar comes last and so sees only CT-e that are
    // signed, new and not dated in the future.
    status = !AutoridadeLocal::BemAssinado(cte) ? Status{"297", "Rejeição: Assinatura difere do calculado"}
             : protocoloDaChave.contains(chave) ? Status{"204", "Rejeição: Duplicidade de CT-e"}
             : AutoridadeLocal::EmitidoDepois(ExtrairValorTag("dhEmi", infCte))
                 ? Status{"212", "Rejeição: Data de emissão CT-e posterior a data de recebimento"}
                 : Julgar(infCte);
    // Only 100 authorises. With another code from Julgar the protocol lacks the nProt, no number
    // is drawn and nothing is stored.
    const bool autorizado = status.cStat == "100";
    // The version is the caller's: 4.00 for a single CT-e, 3.00 within a batch. The digVal repeats
    // the signature's DigestValue, which ties the protocol to the document that was sent.
    const QString protocolo = "<protCTe versao=\"" + versao + "\"><infProt>" + ExtrairElemento("tpAmb", infCte) +
                              MontarTag("verAplic", "LOCAL") + MontarTag("chCTe", chave) + Agora("dhRecbto") +
                              (autorizado ? MontarTag("nProt", NovoNumero("135")) : QString()) +
                              MontarTag("digVal", ExtrairValorTag("DigestValue", cte)) + Campos(status) +
                              "</infProt></protCTe>";
    if (autorizado) {
        protocoloDaChave[chave] = protocolo;
        emissaoDaChave[chave] = ExtrairValorTag("dhEmi", infCte);
        registro.Anotar("cte", sequencia, {chave, protocolo});
        // An entry apart from the protocol's: without it, events would no longer be held against
        // the issue after a restart.
        registro.Anotar("emissao", sequencia, {chave, emissaoDaChave[chave]});
    }
    return protocolo;
}

QString CteLocal::Receber(const QString& retorno, const QString& cte)
{
    const QString infCte = ExtrairElementoComAtributos("infCte", cte);
    Status status;
    // Must run before the reply is put together, since it fills the status that Campos writes
    // there. The verdict thus stands twice, in the reply and inside the protocol.
    const QString protocolo = Protocolar(cte, "4.00", status);
    return Raiz(retorno, "4.00",
                ExtrairElemento("tpAmb", infCte) + MontarTag("cUF", ExtrairValorTag("cUF", infCte)) +
                    MontarTag("verAplic", "LOCAL") + Campos(status) + protocolo);
}

// The CT-e are judged and stored here, and the receipt only leads to the protocols made now. The
// batch itself is answered with 103 whatever the verdicts are.
QString CteLocal::ReceberLote(const QString& lote)
{
    QString protocolos;
    // A refused CT-e does not stop the others. If the same one comes twice, the first, once
    // authorised, is stored at once and the second gets 204.
    for (const QString& cte : ExtrairElementos("CTe", lote)) {
        Status status;
        protocolos += Protocolar(cte, "3.00", status);
    }
    const QString recibo = NovoNumero("351");
    protocolosDoRecibo[recibo] = protocolos;
    registro.Anotar("recibo", sequencia, {recibo, protocolos});
    const QString infCte = ExtrairElementoComAtributos("infCte", lote);
    return Raiz("retEnviCte", "3.00",
                ExtrairElemento("tpAmb", infCte) + MontarTag("cUF", ExtrairValorTag("cUF", infCte)) +
                    MontarTag("verAplic", "LOCAL") + Campos({"103", "Lote recebido com sucesso"}) +
                    MontarTag("infRec", MontarTag("nRec", recibo) + Agora("dhRecbto") + MontarTag("tMed", "1")));
}

QString CteLocal::ConsultarRecibo(const QString& pedido) const
{
    const QString recibo = ExtrairValorTag("nRec", pedido);
    // Goes by the receipt's presence and not by the text kept, so a batch in which no CT-e was
    // found is still 104. Nothing is removed, and asking again gives the same protocols.
    const bool conhecido = protocolosDoRecibo.contains(recibo);
    return Raiz("retConsReciCTe", "3.00",
                ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL") + MontarTag("nRec", recibo) +
                    Campos(conhecido ? Status{"104", "Lote processado"} : Status{"106", "Lote não localizado"}) +
                    MontarTag("cUF", "35") + protocolosDoRecibo.value(recibo));
}

QString CteLocal::Distribuir(const QString& pedido) const
{
    QString numero;
    // Fills `numero` as well, so it has to run before the reply is built.
    const QString documentos =
        AutoridadeLocal::DocumentosDistribuidos(Distribuidos, pedido, "procCTe_v4.00.xsd", numero);
    const Status status =
        documentos.isEmpty() ? Status{"137", "Nenhum documento localizado"} : Status{"138", "Documento localizado"};
    // Both NSU carry the last number there is, so the client learns that nothing further waits.
    // With three documents and a request for those after 1, the second and third go out and both
    // fields stand at the third. Without a find, loteDistDFeInt is left out altogether.
    return Raiz("retDistDFeInt", "1.00",
                ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL") + Campos(status) + Agora("dhResp") +
                    MontarTag("ultNSU", numero) + MontarTag("maxNSU", numero) +
                    (documentos.isEmpty() ? QString() : MontarTag("loteDistDFeInt", documentos)));
}

// Grants each voiding that reaches it, with a new number. The range is echoed but not stored, so
// Protocolar does not take it into account.
QString CteLocal::Inutilizar(const QString& pedido)
{
    QString conteudo = ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL") +
                       Campos({"102", "Inutilização de número homologado"});
    for (const char* tag : {"cUF", "ano", "CNPJ", "mod", "serie", "nCTIni", "nCTFin"})
        conteudo += ExtrairElemento(tag, pedido);
    conteudo += Agora("dhRecbto") + MontarTag("nProt", NovoNumero("135"));
    return Raiz("retInutCTe", ExtrairAtributo("inutCTe", "versao", pedido), MontarTag("infInut", conteudo));
}

// The server addresses are those of this object's own peer, so the folder serves a client only
// while this authority is there to answer.
QString CteLocal::Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const
{
    // Each folder gets all the schemas and its own mapping. Both mappings are written under the
    // name MappingCTe.txt, though they come from different resources.
    for (const auto& [destino, mapeamento] : {std::pair{QString("Esquemas/4.00/"), QString("MappingCTe.txt")},
                                              {QString("Esquemas/4.00/SIMP/"), QString("SIMP/MappingCTe.txt")}}) {
        ForceDirectories(JoinPath(pasta, destino));
        // The schemas are linked and not copied, so they must stay where they are. QFile::link
        // does not replace an existing file, so links from an earlier run remain.
        for (const QString& esquema : ListFiles(esquemas, "*.xsd"))
            QFile::link(JoinPath(esquemas, esquema), JoinPath(pasta, destino + esquema));
        WriteTextFile(JoinPath(pasta, destino + "MappingCTe.txt"), componentes_cte_resources().Get(mapeamento).Text());
        WriteTextFile(JoinPath(pasta, destino + "MappingCCeCTe.txt"),
                      componentes_cte_resources().Get("MappingCCeCTe.txt").Text());
    }
    ForceDirectories(JoinPath(pasta, "Templates"));
    // The DACTE's models serve the editions 3.00 and 3.00a too; the correction letter's are of every version.
    for (const Resource& recurso : componentes_cte_resources())
        if (const QString caminho = recurso.path; caminho.startsWith("Templates/")) {
            // A model at "Templates/4.00/X" is written three times, under 4.00, 3.00 and 3.00a;
            // the others go only to their own path.
            QStringList destinos{caminho};
            if (caminho.startsWith("Templates/4.00/"))
                for (const QString versao : {"3.00", "3.00a"})
                    destinos << QString(caminho).replace("/4.00/", "/" + versao + "/");
            for (const QString& destino : destinos) {
                ForceDirectories(QFileInfo(JoinPath(pasta, destino)).path());
                WriteFile(JoinPath(pasta, destino), recurso.Bytes());
            }
        }
    WriteFile(JoinPath(pasta, "certificado.pfx"), Certificate::Issue("EMITENTE:" + cnpj).Pkcs12(senha));

    TIniFile config(JoinPath(pasta, "cteConfig.ini"));
    // Each environment has its own list, yet the services in both lead to the same peer.
    for (const QString ambiente : {"Hom", "Prod"}) {
        const QString nome = "cteServidores" + ambiente + ".ini";
        TIniFile lista(JoinPath(pasta, nome));
        // A genuine list names the national portal of its environment.
        lista.WriteString(
            "PORTAL", "endereco",
            ambiente == QString("Prod")
                ? Setting("Kit", "PortalCTeProducao", "https://www.cte.fazenda.gov.br/portal/webServices.aspx")
                : Setting("Kit", "PortalCTeHomologacao", "https://hom.cte.fazenda.gov.br/portal/webServices.aspx"));
        // The three sections differ only in the path, as in "/SVCRS/CTeInutilizacao"; the same
        // handlers answer behind them.
        for (const QString& secao : {uf, QString("SVCRS"), QString("SVCSP")})
            for (const QString& servico : Servicos)
                lista.WriteString(secao, servico, autoridade.Url('/' + secao + '/' + servico));
        lista.Save();
        config.WriteString("CTE", "ArquivoServidores" + ambiente, JoinPath(pasta, nome));
    }
    // Only Esquemas and Templates have been made above; the other folders are named here but not
    // created.
    for (const QString subpasta : {"Log", "LogErro", "XmlTomadorServico", "Esquemas", "Templates"})
        config.WriteString("CTE", "Diretorio" + subpasta, JoinPath(pasta, subpasta));
    config.WriteString("CTE", "CNPJ", cnpj);
    config.WriteString("CTE", "UF", uf);
    // The synchronous send, which the consoles use, needs the layout 4.00.
    config.WriteString("CTE", "VersaoManual", "4.00");
    config.WriteString("CTE", "AtualizarArquivoServidores", "0");
    config.WriteString("CTE", "CaminhoCertificado", JoinPath(pasta, "certificado.pfx"));
    // The password that locks certificado.pfx above; the two must agree, or the certificate cannot
    // be opened.
    config.WriteString("CTE", "SenhaCertificado", TKitGovUtils::Encrypt(senha));
    config.Save();
    return JoinPath(pasta, "cteConfig.ini");
}
