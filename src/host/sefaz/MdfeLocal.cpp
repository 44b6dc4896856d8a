/*
 * Plays the MDF-e authority, with one handler for each request root and replies built as text.
 * Protocolar stores the protocol of an authorised manifest and puts its key among the open ones; a
 * cancelling or closing event takes it out again through Registrar. The event checks, the
 * situation query and the query of open manifests read that state. Authorisations, receipts and
 * events are also noted in the record, which Guardar replays. Instalar prepares an issuer's folder
 * whose server lists lead back to this object.
 */
#include "host/sefaz/MdfeLocal.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/resources.h"
#include "host/loopback/Certificates.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSchema.h"

#include <QFile>

namespace {

const QString NS = "http://www.portalfiscal.inf.br/mdfe";

/// The element of the reply to each request and the service whose description names it.
const QMap<QString, std::pair<QString, QString>> Resultados{
    {"consStatServMDFe", {"mdfeStatusServicoMDFResult", "MDFeStatusServico"}},
    {"consSitMDFe", {"mdfeConsultaMDFResult", "MDFeConsulta"}},
    {"MDFe", {"mdfeRecepcaoResult", "MDFeRecepcaoSinc"}},
    {"enviMDFe", {"mdfeRecepcaoLoteResult", "MDFeRecepcao"}},
    {"consReciMDFe", {"mdfeRetRecepcaoResult", "MDFeRetRecepcao"}},
    {"consMDFeNaoEnc", {"mdfeConsNaoEncResult", "MDFeConsNaoEnc"}},
    {"eventoMDFe", {"mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento"}},
    {"distDFeInt", {"mdfeDistDFeInteresseResult", "MDFeDistribuicaoDFe"}},
};

/// The detail that each kind of event carries, and its schema.
const QMap<QString, std::pair<QString, QString>> DetalheDoEvento{
    {"110111", {"evCancMDFe", "evCancMDFe_v3.00.xsd"}},
    {"110112", {"evEncMDFe", "evEncMDFe_v3.00.xsd"}},
    {"110114", {"evIncCondutorMDFe", "evIncCondutorMDFe_v3.00.xsd"}},
    {"110115", {"evIncDFeMDFe", "evInclusaoDFeMDFe_v3.00.xsd"}},
    {"110116", {"evPagtoOperMDFe", "evPagtoOperMDFe_v3.00.xsd"}},
    {"110117", {"evConfirmaServMDFe", "evConfirmaServMDFe_v3.00.xsd"}},
    {"110118", {"evAlteracaoPagtoServMDFe", "evAlteracaoPagtoServMDFe_v3.00.xsd"}},
};

QString Agora(const QString& tag)
{
    return MontarTag(tag, AutoridadeLocal::Carimbo());
}

// The version is fixed at 3.00, so Distribuir, whose layout is 1.00, writes its own root. The
// content is not escaped here, and a "%1" inside it is left alone because one arg call puts in the
// three values in a single pass.
QString Raiz(const QString& nome, const QString& conteudo)
{
    return QString("<%1 xmlns=\"%2\" versao=\"3.00\">%3</%1>").arg(nome, NS, conteudo);
}

// Only the reason is escaped, as it may be free text from Julgar; the code must hold no markup.
QString Campos(const MdfeLocal::Status& status)
{
    return MontarTag("cStat", status.cStat) + MontarTag("xMotivo", XmlEscape(status.xMotivo));
}

// The environment is echoed from whatever text is given: the queries pass the whole request,
// ReceberEvento only the infEvento.
QString Inicio(const QString& pedido)
{
    return ExtrairElemento("tpAmb", pedido) + MontarTag("verAplic", "LOCAL");
}

} // namespace

// Instalar writes one address for each of these names. The handler is chosen by the request's root
// and version, so a name added here needs no handler of its own, and a new root needs its Atender
// below.
const QStringList MdfeLocal::Servicos{
    "MDFeRecepcao",       "MDFeRetRecepcao",           "MDFeRecepcaoSinc", "MDFeConsulta",      "MDFeStatusServico",
    "MDFeRecepcaoEvento", "MDFeConsultaNaoEncerradas", "MDFeConsultaDFe",  "MDFeConsultaQrCode"};

// The handlers keep the pointer to this object, so it must stay where it was built. The requests
// other than the distribution's name a schema, so these handlers can count on the elements that
// their schema demands.
MdfeLocal::MdfeLocal(const QString& esquemas)
    : esquemas(esquemas),
      autoridade({"mdfeDadosMsg",
                  [](const QString& raiz, const QString&) {
                      // A root without an entry falls back on mdfeResultMsg and "MDFe". For "MDFe"
                      // itself the pair is mdfeRecepcaoResult and the namespace ending in
                      // "/wsdl/MDFeRecepcaoSinc".
                      const auto [elemento, servico] = Resultados.value(raiz, {"mdfeResultMsg", "MDFe"});
                      return std::pair{elemento, NS + "/wsdl/" + servico};
                  }},
                 esquemas)
{
    autoridade.Atender("consStatServMDFe", "3.00", "consStatServMDFe_v3.00.xsd", [](const QString& pedido) {
        return Raiz("retConsStatServMDFe", Inicio(pedido) + Campos({"107", "Serviço em Operação"}) +
                                               MontarTag("cUF", "41") + Agora("dhRecbto") + MontarTag("tMed", "1"));
    });
    autoridade.Atender("consSitMDFe", "3.00", "consSitMDFe_v3.00.xsd",
                       std::bind_front(&MdfeLocal::ConsultarSituacao, this));
    // The version is left open here and the schema decides on the document.
    autoridade.Atender("MDFe", "", "mdfe_v3.00.xsd", std::bind_front(&MdfeLocal::Receber, this));
    autoridade.Atender("enviMDFe", "3.00", "enviMDFe_v3.00.xsd", std::bind_front(&MdfeLocal::ReceberLote, this));
    autoridade.Atender("consReciMDFe", "3.00", "consReciMDFe_v3.00.xsd",
                       std::bind_front(&MdfeLocal::ConsultarRecibo, this));
    autoridade.Atender("consMDFeNaoEnc", "3.00", "consMDFeNaoEnc_v3.00.xsd",
                       std::bind_front(&MdfeLocal::NaoEncerrados, this));
    autoridade.Atender("eventoMDFe", "3.00", "eventoMDFe_v3.00.xsd", std::bind_front(&MdfeLocal::ReceberEvento, this));
    // The package holds no schema of the distribution's request: it is answered once it is well formed.
    autoridade.Atender("distDFeInt", "1.00", {}, std::bind_front(&MdfeLocal::Distribuir, this));
    autoridade.Conferir = std::bind_front(&MdfeLocal::Conferir, this);
}

// Replays the record into the state, and the order of its entries matters: an "mdfe" entry opens a
// key that a later "evento" may close. In another order, closed manifests would be listed as open.
// Each count of fields must match the Anotar calls below.
void MdfeLocal::Guardar(const QString& arquivo)
{
    registro.Abrir(arquivo, "mdfe",
                   {{"mdfe",
                     {2,
                      [this](const QStringList& v) {
                          protocoloDaChave[v[0]] = v[1];
                          // Without this, the query of open manifests would forget those
                          // authorised in an earlier run.
                          emAberto << v[0];
                      }}},
                    {"recibo", {2, [this](const QStringList& v) { protocolosDoRecibo[v[0]] = v[1]; }}},
                    {"emissao", {2, [this](const QStringList& v) { emissaoDaChave[v[0]] = v[1]; }}},
                    {"evento", {4, [this](const QStringList& v) { Registrar(v[0], v[1], v[2], v[3]); }}}},
                   sequencia);
}

// The prefix "941" and 25 from the record give "941000000000025". Manifests, events and receipts
// draw on the same counter, so the numbers of one prefix may have gaps.
QString MdfeLocal::NovoNumero(const QString& prefixo)
{
    return prefixo + PadLeft(IntToStr(registro.Numerar(sequencia)), 12, '0');
}

// The part that a new event and a replayed one share. It judges nothing, so it must be called only
// for accepted events, and it notes nothing, so a replay does not write the event again.
void MdfeLocal::Registrar(const QString& tipo, const QString& chave, const QString& detalhe, const QString& processado)
{
    Eventos << Evento{tipo, chave, detalhe};
    // A cancelled or closed manifest is no longer open, and the consult hands back the event that ended it.
    if (tipo == "110111" || tipo == "110112") {
        emAberto.removeAll(chave);
        // Events add up: a manifest closed and then cancelled keeps both. Other kinds, such as
        // 110114, stay in Eventos alone, so the situation query does not hand them out.
        eventosDaChave[chave] << processado;
    }
}

// Asked about each request that its schema accepted, so roots other than eventoMDFe must pass.
std::optional<QString> MdfeLocal::Conferir(const QString& pedido) const
{
    if (XmlDocument::Parse(pedido).Root().LocalName() != "eventoMDFe")
        return std::nullopt;
    // The envelope leaves the detail open: it is checked against the schema of its kind of event.
    const auto [elemento, esquema] = DetalheDoEvento.value(ExtrairValorTag("tpEvento", pedido));
    // The schema's name cannot be derived from the element's: 110115 carries evIncDFeMDFe but is
    // checked against evInclusaoDFeMDFe_v3.00.xsd. For a kind that the table lacks both come out
    // empty, and an empty element stands for an unknown kind, which is refused.
    return autoridade.ConferirDetalheDoEvento(pedido, elemento, esquema);
}

// Neither the protocol nor a dhEmi is noted in the record, so the call must be repeated in each
// run, and events of this key are not held against the issue. Guardar's replay of a closing event
// takes the key off the open list again only if this call came before it.
void MdfeLocal::Autorizado(const QString& chave, const QString& nProt, TDateTime autorizacao, const QString& tpAmb)
{
    protocoloDaChave[chave] = "<protMDFe versao=\"3.00\"><infProt>" + MontarTag("tpAmb", tpAmb) +
                              MontarTag("verAplic", "LOCAL") + MontarTag("chMDFe", chave) +
                              MontarTag("dhRecbto", AutoridadeLocal::Carimbo(autorizacao)) + MontarTag("nProt", nProt) +
                              Campos({"100", "Autorizado o uso do MDF-e"}) + "</infProt></protMDFe>";
    // The key may be known already, from the record or an earlier call, and would otherwise be
    // listed twice.
    if (!emAberto.contains(chave))
        emAberto << chave;
}

// Judges one manifest and returns its protocol, also when it is refused; `status` carries the
// verdict back for the caller's own reply. As only authorised manifests are stored, a refused one
// can come again under the same key.
QString MdfeLocal::Protocolar(const QString& mdfe, Status& status)
{
    const QString infMDFe = ExtrairElementoComAtributos("infMDFe", mdfe);
    // The Id is "MDFe" followed by the key, so four characters are dropped.
    const QString chave = ExtrairAtributo("infMDFe", "Id", mdfe).mid(4);
    // Julgar is asked only when the signature holds, the key is new and the issue is not in the
    // future; before that, the first reason that applies is the answer.
    status = !AutoridadeLocal::BemAssinado(mdfe) ? Status{"297", "Rejeição: Assinatura difere do calculado"}
             : protocoloDaChave.contains(chave)  ? Status{"204", "Rejeição: Duplicidade de MDF-e"}
             : AutoridadeLocal::EmitidoDepois(ExtrairValorTag("dhEmi", infMDFe))
                 ? Status{"212", "Rejeição: Data de emissão do MDF-e posterior a data de recebimento"}
                 : Julgar(infMDFe);
    // A code other than 100 means no nProt, no number drawn and nothing stored; the protocol then
    // only tells the reason.
    const bool autorizado = status.cStat == "100";
    const QString protocolo = "<protMDFe versao=\"3.00\"><infProt>" + ExtrairElemento("tpAmb", infMDFe) +
                              MontarTag("verAplic", "LOCAL") + MontarTag("chMDFe", chave) + Agora("dhRecbto") +
                              (autorizado ? MontarTag("nProt", NovoNumero("941")) : QString()) +
                              MontarTag("digVal", ExtrairValorTag("DigestValue", mdfe)) + Campos(status) +
                              "</infProt></protMDFe>";
    if (autorizado) {
        protocoloDaChave[chave] = protocolo;
        emissaoDaChave[chave] = ExtrairValorTag("dhEmi", infMDFe);
        // No test for a double is needed here: a key already stored has been answered with 204
        // above.
        emAberto << chave;
        registro.Anotar("mdfe", sequencia, {chave, protocolo});
        // Kept apart from the protocol so that, after a restart, ReceberEvento can still refuse an
        // event dated before the issue.
        registro.Anotar("emissao", sequencia, {chave, emissaoDaChave[chave]});
    }
    return protocolo;
}

QString MdfeLocal::Receber(const QString& mdfe)
{
    Status status;
    const QString infMDFe = ExtrairElementoComAtributos("infMDFe", mdfe);
    // Has to come before the reply is built, because it sets the status that Campos puts there.
    // The same verdict stands again inside the protocol.
    const QString protocolo = Protocolar(mdfe, status);
    return Raiz("retMDFe", ExtrairElemento("tpAmb", infMDFe) + MontarTag("cUF", ExtrairValorTag("cUF", infMDFe)) +
                               MontarTag("verAplic", "LOCAL") + Campos(status) + protocolo);
}

// Judges the manifests at once and files their protocols under the receipt, where ConsultarRecibo
// finds them. The answer is 103 even if each manifest was refused.
QString MdfeLocal::ReceberLote(const QString& lote)
{
    QString protocolos;
    // Each manifest is stored before the next is judged, so a second one of the same key gets 204
    // after the first was authorised.
    for (const QString& mdfe : ExtrairElementos("MDFe", lote)) {
        Status status;
        protocolos += Protocolar(mdfe, status);
    }
    const QString recibo = NovoNumero("411");
    protocolosDoRecibo[recibo] = protocolos;
    registro.Anotar("recibo", sequencia, {recibo, protocolos});
    const QString infMDFe = ExtrairElementoComAtributos("infMDFe", lote);
    return Raiz("retEnviMDFe",
                ExtrairElemento("tpAmb", infMDFe) + MontarTag("cUF", ExtrairValorTag("cUF", infMDFe)) +
                    MontarTag("verAplic", "LOCAL") + Campos({"103", "Arquivo recebido com sucesso"}) +
                    MontarTag("infRec", MontarTag("nRec", recibo) + Agora("dhRecbto") + MontarTag("tMed", "1")));
}

QString MdfeLocal::ConsultarRecibo(const QString& pedido) const
{
    const QString recibo = ExtrairValorTag("nRec", pedido);
    // The receipt's presence counts, not its protocols: a batch in which no manifest was found is
    // still processed, 104. The entry stays, so the query can be repeated.
    const bool conhecido = protocolosDoRecibo.contains(recibo);
    return Raiz("retConsReciMDFe",
                Inicio(pedido) + MontarTag("nRec", recibo) +
                    Campos(conhecido ? Status{"104", "Arquivo processado"} : Status{"106", "Arquivo não localizado"}) +
                    MontarTag("cUF", "41") + protocolosDoRecibo.value(recibo));
}

QString MdfeLocal::ConsultarSituacao(const QString& pedido) const
{
    const QString chave = ExtrairValorTag("chMDFe", pedido);
    // An unknown key gives an empty text, which the status below takes for 217; a stored protocol
    // is never empty.
    const QString protocolo = protocoloDaChave.value(chave);
    const QStringList eventos = eventosDaChave.value(chave);
    // Looks for a kind among the processed events that Registrar kept. The cancellation is asked
    // for before the closing, so a manifest with both events is answered with 101 and not 132.
    const auto registrado = [&eventos](const QString& tipo) {
        return std::ranges::any_of(eventos,
                                   [&tipo](const QString& e) { return ExtrairValorTag("tpEvento", e) == tipo; });
    };
    // A cancelled or closed manifest is said so, with the events that made it.
    const Status status = protocolo.isEmpty() ? Status{"217", "Rejeição: MDF-e não consta na base de dados da SEFAZ"}
                          : registrado("110111") ? Status{"101", "Cancelamento de MDF-e homologado"}
                          : registrado("110112")
                              ? Status{"132", "Encerramento de MDF-e homologado"}
                              : Status{ExtrairValorTag("cStat", protocolo), ExtrairValorTag("xMotivo", protocolo)};
    // The protocol goes out as it was authorised, followed by the kept events in the order of
    // their registration.
    return Raiz("retConsSitMDFe",
                Inicio(pedido) + Campos(status) + MontarTag("cUF", "41") + protocolo + eventos.join(QString()));
}

QString MdfeLocal::NaoEncerrados(const QString& pedido) const
{
    QString documentos;
    // Keys stand in the order in which they were opened. In this const method the map's index
    // operator gives a value and adds no entry.
    for (const QString& chave : emAberto)
        documentos += MontarTag("infMDFe", MontarTag("chMDFe", chave) +
                                               MontarTag("nProt", ExtrairValorTag("nProt", protocoloDaChave[chave])));
    return Raiz("retConsMDFeNaoEnc",
                Inicio(pedido) +
                    Campos(documentos.isEmpty() ? Status{"112", "Rejeição: Não existe MDF-e não encerrado"}
                                                : Status{"111", "Consulta não encerrados localizou MDF-e"}) +
                    MontarTag("cUF", "41") + documentos);
}

// Judges the event, builds the reply and only then registers, because what is kept for the
// situation query includes the reply. A refused event is answered with its reason and leaves the
// state as it was.
QString MdfeLocal::ReceberEvento(const QString& pedido)
{
    const QString inf = ExtrairElementoComAtributos("infEvento", pedido);
    const QString tipo = ExtrairValorTag("tpEvento", inf);
    const QString chave = ExtrairValorTag("chMDFe", inf);
    // An event that names the authorisation must name the one given.
    const QString protocolo = ExtrairValorTag("nProt", ExtrairElemento("detEvento", inf));
    // Worked out ahead, but used only once signature, key and protocol have passed. For a key told
    // by Autorizado the dhEmi is empty, and the event is held only against the present.
    const std::optional<Status> data =
        AutoridadeLocal::RecusaDaDataDoEvento(ExtrairValorTag("dhEvento", inf), emissaoDaChave.value(chave), "MDF-e");
    // The first reason that holds decides. An event without an nProt in its detail skips the
    // comparison; one that names a number must name the stored one, or it gets 222.
    const Status status =
        !AutoridadeLocal::BemAssinado(pedido) ? Status{"297", "Rejeição: Assinatura difere do calculado"}
        : !protocoloDaChave.contains(chave)   ? Status{"217", "Rejeição: MDF-e não consta na base de dados da SEFAZ"}
        : !protocolo.isEmpty() && protocolo != ExtrairValorTag("nProt", protocoloDaChave.value(chave))
            ? Status{"222", "Rejeição: Protocolo de Autorização de Uso difere do cadastrado"}
        : data ? *data
               : Status{"135", "Evento registrado e vinculado a MDF-e"};
    const bool registrado = status.cStat == "135";
    // The number is drawn while the reply is built, and only for a registered event, so a refusal
    // uses up none.
    const QString resposta =
        Raiz("retEventoMDFe", "<infEvento>" + Inicio(inf) + ExtrairElemento("cOrgao", inf) + Campos(status) +
                                  MontarTag("chMDFe", chave) + MontarTag("tpEvento", tipo) +
                                  MontarTag("xEvento", XmlEscape(ExtrairValorTag("descEvento", inf))) +
                                  ExtrairElemento("nSeqEvento", inf) + Agora("dhRegEvento") +
                                  (registrado ? MontarTag("nProt", NovoNumero("941")) : QString()) + "</infEvento>");
    if (registrado) {
        // The signed event with its reply, as the situation query hands it out.
        const QString processado = Raiz("procEventoMDFe", ExtrairElementoComAtributos("eventoMDFe", pedido) + resposta);
        const QString detalhe = ExtrairElemento("detEvento", inf);
        Registrar(tipo, chave, detalhe, processado);
        // The same four fields, in the order in which Guardar hands them to Registrar.
        registro.Anotar("evento", sequencia, {tipo, chave, detalhe, processado});
    }
    // Comes after the registration: a replaced reply reaches the client alone, and the processed
    // event keeps the one built above.
    return ResponderEvento(resposta);
}

QString MdfeLocal::Distribuir(const QString& pedido) const
{
    QString numero;
    // Sets `numero` too, so it must run before the reply is put together.
    const QString documentos =
        AutoridadeLocal::DocumentosDistribuidos(Distribuidos, pedido, "procMDFe_v3.00.xsd", numero);
    const Status status =
        documentos.isEmpty() ? Status{"137", "Nenhum documento localizado"} : Status{"138", "Documento localizado"};
    // Both NSU carry the last number there is, also when the request asked for a single document.
    // If none was found, the reply has no loteDistDFeInt at all.
    return QString("<retDistDFeInt xmlns=\"%1\" versao=\"1.00\">").arg(NS) + Inicio(pedido) + Campos(status) +
           Agora("dhResp") + MontarTag("ultNSU", numero) + MontarTag("maxNSU", numero) +
           (documentos.isEmpty() ? QString() : MontarTag("loteDistDFeInt", documentos)) + "</retDistDFeInt>";
}

// The lists hold the addresses of this object's own peer, so a client can use the folder only
// while this authority is there to answer.
QString MdfeLocal::Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const
{
    // The folder bears the same edition, 3.00b, as VersaoManual in the ini below.
    const QString versao = JoinPath(pasta, "Esquemas/3.00b/");
    ForceDirectories(versao);
    // Links and not copies: the schemas must stay in their folder. An existing file is not
    // replaced by QFile::link, so a second run keeps the earlier links.
    for (const QString& esquema : ListFiles(esquemas, "*.xsd"))
        QFile::link(JoinPath(esquemas, esquema), versao + esquema);
    // The engine's own files: its mappings and the schema of the distribution's request beside the package, the
    // DAMDFE's models in the templates' folder.
    ForceDirectories(JoinPath(pasta, "Templates"));
    for (const Resource& proprio : componentes_mdfe_resources()) {
        const QString caminho = proprio.path;
        // The resource's path decides: one under "Templates/" keeps its place below the
        // installation's folder, and another lands beside the linked schemas.
        const QString destino = caminho.startsWith("Templates/") ? JoinPath(pasta, caminho) : versao + caminho;
        ForceDirectories(ExtractFilePath(destino));
        WriteTextFile(destino, proprio.Text(), Encoding::Utf8);
    }
    // The authority demands a client certificate, and this is the one for the given CNPJ. The
    // password that locks it goes into the ini below, encrypted.
    WriteFile(JoinPath(pasta, "certificado.pfx"), Certificate::Issue("EMITENTE:" + cnpj).Pkcs12(senha));

    TIniFile config(JoinPath(pasta, "mdfeConfig.ini"));
    for (const QString ambiente : {"Hom", "Prod"}) {
        const QString nome = "mdfeServidores" + ambiente + ".ini";
        TIniFile lista(JoinPath(pasta, nome));
        // A genuine list names the national portal.
        lista.WriteString("PORTAL", "endereco",
                          Setting("Kit", ambiente == QString("Prod") ? "PortalMDFeProducao" : "PortalMDFeHomologacao",
                                  "https://dfe-portal.svrs.rs.gov.br/mdfe/Servicos"));
        // The services stand in the state's section alone, each at a path such as
        // "/PR/MDFeConsulta" for the state "PR". Both environments lead to the same peer.
        for (const QString& servico : Servicos)
            lista.WriteString(uf, servico, autoridade.Url('/' + uf + '/' + servico));
        lista.Save();
        config.WriteString("MDFE", "ArquivoServidores" + ambiente, JoinPath(pasta, nome));
    }
    // Names the folders without creating them; of these, only Esquemas and Templates exist by now.
    for (const QString subpasta : {"Log", "LogErro", "XmlDestinatario", "Esquemas", "Templates", "Temp"})
        config.WriteString("MDFE", "Diretorio" + subpasta, JoinPath(pasta, subpasta));
    config.WriteString("MDFE", "CNPJ", cnpj);
    config.WriteString("MDFE", "UF", uf);
    config.WriteString("MDFE", "VersaoManual", "3.00b");
    config.WriteString("MDFE", "AtualizarArquivoServidores", "0");
    config.WriteString("MDFE", "CaminhoCertificado", JoinPath(pasta, "certificado.pfx"));
    config.WriteString("MDFE", "SenhaCertificado", TKitGovUtils::Encrypt(senha));
    // Both paths lie in the Templates folder, which the resources filled above.
    config.WriteString("DAMDFE", "ModeloRetrato", JoinPath(pasta, "Templates/Damdfe/Retrato.rtm"));
    config.WriteString("DAMDFE", "ModeloPaisagem", JoinPath(pasta, "Templates/Damdfe/Paisagem.rtm"));
    config.Save();
    return JoinPath(pasta, "mdfeConfig.ini");
}
