/*
 * Answers the NF-e web services from memory. The constructor ties each request's root element to a
 * schema and a handler, and autoridade calls the handler. Notes and events are judged as they
 * arrive, and the accepted ones go into maps keyed by access key, which the queries, the
 * distribution and the downloads read. Accepted notes, receipts, events and cancellations are also
 * written to registro, and Guardar gives it the handlers that put them back. Conhecer, Autorizada
 * and Destinar fill the same maps for notes that did not arrive by a request, without writing them
 * there. Instalar prepares a client's folder with its settings pointing at autoridade.
 */
#include "host/sefaz/SefazLocal.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/resources.h"
#include "host/loopback/Certificates.h"
#include "host/sefaz/DocumentosTerceiros.h"
#include "host/sefaz/RegrasNFe.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/xml/XmlSchema.h"
#include "platform/xml/XmlSignature.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using Status = SefazLocal::Status;

// Shared by notes, events and number voiding, each of which tests the signature before it looks at
// anything else.
const Status AssinaturaInvalida{"297", "Rejeição: Assinatura difere do calculado"};
const QString Aplicativo = MontarTag("verAplic", "LOCAL");
// The replies built with this carry 35 whatever state the request names; the service status reply
// copies the request's cUF instead.
const QString CodigoUF = MontarTag("cUF", "35");

QString Agora(const QString& tag)
{
    return MontarTag(tag, AutoridadeLocal::Carimbo());
}

// Gives the element with its own tags, ready to paste into a reply, where ExtrairValorTag gives
// just the text inside.
QString Copiado(const QString& tag, const QString& pedido)
{
    return ExtrairElemento(tag, pedido);
}

// Escapes the reason, so a status must hold plain text. A reason read back from XML has to be
// unescaped first, as ConsultarSituacao does.
QString Campos(const Status& status)
{
    return MontarTag("cStat", status.cStat) + MontarTag("xMotivo", XmlEscape(status.xMotivo));
}

QString Raiz(const QString& nome, const QString& versao, const QString& conteudo)
{
    // The four values go in through a single arg call, which replaces all the markers in one pass;
    // chained calls would also replace a %1 or %2 that happened to stand inside the content.
    return QString("<%1 xmlns=\"%2\" versao=\"%3\">%4</%1>").arg(nome, QString(NamespaceNFe), versao, conteudo);
}

bool BemAssinado(const QString& documento)
{
    return AutoridadeLocal::BemAssinado(documento);
}

// Reads a text from the resources built into the program, below their "instalacao/" folder.
QString Instalavel(const QString& arquivo)
{
    return componentes_nfe_resources().Get("instalacao/" + arquivo).Text();
}

} // namespace

// Builds the authority with its SOAP wrapping and schema folder, then registers the services. The
// handlers bound below hold this object's address, so it must stay where it was built for as long
// as autoridade may call them.
SefazLocal::SefazLocal(const QString& esquemas)
    : esquemas(esquemas),
      autoridade({"nfeDadosMsg",
                  [](const QString&, const QString&) {
                      // The same result element and namespace wrap the replies of all the
                      // services, so both arguments go unused.
                      return std::pair{QString("nfeResultMsg"), QString(NamespaceNFe) + "/wsdl"};
                  }},
                 esquemas)
{
    // Adds a check that the batch schema cannot make: the details of each event against the schema
    // of its type.
    autoridade.Conferir = std::bind_front(&SefazLocal::ConferirEventos, this);
    Atender("consStatServ", "consStatServ_v4.00.xsd", [](const QString& pedido) {
        return Retorno("retConsStatServ", "4.00", pedido, {"107", "Serviço em Operação"},
                       Copiado("cUF", pedido) + Agora("dhRecbto"));
    });
    // Finds any GTIN that the schema lets through, echoing the number without product data. It
    // uses Raiz because this reply carries no tpAmb, which Retorno would put first.
    Atender("consGTIN", "consGTIN_v1.00.xsd", [](const QString& pedido) {
        return Raiz("retConsGTIN", "1.00",
                    Aplicativo + Campos({"9490", "Consulta realizada com sucesso"}) + Agora("dhResp") +
                        Copiado("GTIN", pedido));
    });
    Atender("enviNFe", "enviNFe_v4.00.xsd", std::bind_front(&SefazLocal::ReceberLote, this));
    Atender("consReciNFe", "consReciNFe_v4.00.xsd", std::bind_front(&SefazLocal::ConsultarRecibo, this));
    Atender("consSitNFe", "consSitNFe_v4.00.xsd", std::bind_front(&SefazLocal::ConsultarSituacao, this));
    Atender("inutNFe", "inutNFe_v4.00.xsd", std::bind_front(&SefazLocal::Inutilizar, this));
    Atender("ConsCad", "consCad_v2.00.xsd", std::bind_front(&SefazLocal::ConsultarCadastro, this));
    Atender("envEvento", "envEvento_v1.00.xsd", std::bind_front(&SefazLocal::ReceberEventos, this));
    Atender("distDFeInt", "distDFeInt_v1.01.xsd", std::bind_front(&SefazLocal::Distribuir, this));
    // Finds no document for any recipient; notes for a recipient are handed out by Distribuir.
    Atender("consNFeDest", "consNFeDest_v1.01.xsd", [](const QString& pedido) {
        return Retorno("retConsNFeDest", "1.01", pedido, {"137", "Nenhum documento localizado para o destinatário"},
                       Agora("dhResp") + MontarTag("indCont", "0"));
    });
    Atender("downloadNFe", "downloadNFe_v1.00.xsd", std::bind_front(&SefazLocal::BaixarNotas, this));
}

// Fills pasta with what a client needs to talk to this authority and returns the path of the
// settings file. The server lists hold the address that autoridade.Url gives at this moment, so
// they serve for as long as that address does.
QString SefazLocal::Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const
{
    const QString pastaDosEsquemas = JoinPath(pasta, "Esquemas/vm60/");
    // The EPEC has a package of its own, beside those of the manuals.
    for (const QString& destino : {pastaDosEsquemas, JoinPath(pasta, "Esquemas/epec/")}) {
        ForceDirectories(destino);
        // The schemas are linked, not copied, so the source folder must outlive the installation.
        // QFile::link does not overwrite: a name that is already there stays as it is when the
        // same folder is installed again.
        for (const QString& esquema : ListFiles(esquemas, "*.xsd"))
            QFile::link(JoinPath(esquemas, esquema), destino + esquema);
    }
    WriteTextFile(pastaDosEsquemas + "Mapping.txt", Instalavel("Esquemas/vm60/Mapping.txt"));
    for (const Resource& recurso : componentes_nfe_resources())
        if (const QString caminho = recurso.path; caminho.startsWith("instalacao/Templates/")) {
            // Drops just the "instalacao/" prefix, so the resource instalacao/Templates/a/b.txt
            // lands in pasta as Templates/a/b.txt. The subfolder has to exist before the file is
            // written.
            const QString destino = JoinPath(pasta, caminho.mid(QString("instalacao/").size()));
            ForceDirectories(QFileInfo(destino).path());
            WriteFile(destino, recurso.Bytes());
        }
    WriteFile(JoinPath(pasta, "certificado.pfx"), Certificate::Issue("EMITENTE:" + cnpj).Pkcs12(senha));

    TIniFile config(JoinPath(pasta, "nfeConfig.ini"));
    for (const QString ambiente : {"Hom", "Prod"}) {
        const QString nome = "nfeServidores" + ambiente + ".ini";
        // The embedded list is written for the section [SP]; renaming that section makes the same
        // servers answer for the state asked for.
        TIniFile lista = TIniFile::FromText(Instalavel(nome).replace("[SP]", '[' + uf + ']'));
        // A key with nothing after its equals sign is a service waiting for its address, and gets
        // a path made of section and key: with uf MG, a line "Servico=" under [MG] receives the
        // address of /MG/Servico. Keys that already have a value keep it.
        for (const QString& secao : lista.Sections())
            for (const QString& linha : lista.SectionValues(secao))
                if (linha.endsWith('='))
                    lista.WriteString(secao, linha.chopped(1), autoridade.Url('/' + secao + '/' + linha.chopped(1)));
        WriteTextFile(JoinPath(pasta, nome), lista.Text());
        config.WriteString("NFE", "ArquivoServidores" + ambiente, JoinPath(pasta, nome));
    }
    for (const QString subpasta : {"Log", "LogErro", "XmlDestinatario", "Downloads", "Esquemas", "Templates"})
        config.WriteString("NFE", "Diretorio" + subpasta, JoinPath(pasta, subpasta));
    config.WriteString("NFE", "CNPJ", cnpj);
    config.WriteString("NFE", "UF", uf);
    config.WriteString("NFE", "CaminhoCertificado", JoinPath(pasta, "certificado.pfx"));
    // The settings hold the password in the form that Encrypt gives, while the certificate file
    // was closed with senha itself; both must come from the same password or the client cannot
    // open the certificate.
    config.WriteString("NFE", "SenhaCertificado", TKitGovUtils::Encrypt(senha));
    config.Save();
    return JoinPath(pasta, "nfeConfig.ini");
}

void SefazLocal::Atender(const QString& raiz, const QString& esquema, Servico servico)
{
    autoridade.Atender(raiz, {}, esquema, std::move(servico));
}

// Builds a reply whose layout opens with environment, application, code and reason, in that order.
// Replies that put something between these, such as the receipt number in ConsultarRecibo, are
// built with Raiz directly.
QString SefazLocal::Retorno(const QString& raiz, const QString& versao, const QString& pedido, const Status& status,
                            const QString& resto)
{
    return Raiz(raiz, versao, Copiado("tpAmb", pedido) + Aplicativo + Campos(status) + resto);
}

// Makes another issuer's note known by its key alone, with a fresh protocol number and the digest
// it was given. Calling it again for the same key replaces the number and the digest, and sets or
// clears the cancellation to match.
void SefazLocal::Conhecer(const QString& chave, bool cancelada, const QString& digVal)
{
    deTerceiros[chave] = NovoNumero();
    digestoDeTerceiros[chave] = digVal;
    if (cancelada)
        canceladas << chave;
    else
        canceladas.remove(chave);
}

// Enters an authorised protocol without the note's XML. The situation query then finds the key and
// a new note with that key is refused as a duplicate, but BaixarNotas answers 653 because
// notaDaChave has nothing for it.
void SefazLocal::Autorizada(const QString& chave, const QString& nProt, TDateTime autorizacao, const QString& tpAmb,
                            bool cancelada)
{
    protocoloDaChave[chave] = "<protNFe versao=\"4.00\"><infProt>" + MontarTag("tpAmb", tpAmb) + Aplicativo +
                              MontarTag("chNFe", chave) + MontarTag("dhRecbto", AutoridadeLocal::Carimbo(autorizacao)) +
                              MontarTag("nProt", nProt) + Campos({"100", "Autorizado o uso da NF-e"}) +
                              "</infProt></protNFe>";
    if (cancelada)
        canceladas << chave;
}

// Takes a note already joined to its protocol, since key and digest are read from inside protNFe.
// The note joins the distribution, reserved for its recipient, and becomes known to the situation
// query and to the event checks.
void SefazLocal::Destinar(const QString& nota)
{
    const QString chave = ExtrairValorTagFilho("protNFe", "chNFe", nota);
    const QString destinatario = ExtrairElemento("dest", nota);
    // A recipient has either a CNPJ or a CPF, and the absent one adds nothing, so joining them
    // gives the one that is there. Distribuir builds the requester's number in the same way, which
    // lets the two be compared.
    destinatarios[chave] = ExtrairValorTag("CNPJ", destinatario) + ExtrairValorTag("CPF", destinatario);
    destinadas[chave] = nota;
    Distribuidos << nota;
    Conhecer(chave, false, ExtrairValorTagFilho("protNFe", "digVal", nota));
}

// Pairs each kind of record with its number of fields and the handler that restores it. Count and
// order must match the lists given to Anotar: a "nota" is key, protocol and note. The handlers
// touch memory alone and never call Anotar, so restoring a record does not write it again.
void SefazLocal::Guardar(const QString& arquivo)
{
    registro.Abrir(arquivo, "nfe",
                   {{"nota", {3, [this](const QStringList& v) { Registrar(v[0], v[1], v[2]); }}},
                    {"recibo", {2, [this](const QStringList& v) { protocolosDoRecibo[v[0]] = v[1]; }}},
                    {"evento", {1, [this](const QStringList& v) { eventosRegistrados << v[0]; }}},
                    {"cancelamento", {2, [this](const QStringList& v) { Cancelar(v[0], v[1]); }}}},
                   sequencia);
}

// Used both for a note just accepted and for one restored from registro, so it must not write
// there itself. The note's place in Distribuidos becomes its NSU.
void SefazLocal::Registrar(const QString& chave, const QString& protocolo, const QString& nota)
{
    protocoloDaChave[chave] = protocolo;
    notaDaChave[chave] = nota;
    Distribuidos << Raiz("nfeProc", "4.00", nota + protocolo);
}

// Keeps two things apart: the mark that turns the situation into 101, and the processed event that
// goes out with it. Keys cancelled through Conhecer or Autorizada have the mark without an event.
void SefazLocal::Cancelar(const QString& chave, const QString& evento)
{
    canceladas << chave;
    eventosCancelamento[chave] = evento;
}

// Protocols and receipts draw on one sequence. The number has 15 digits: 135, two of the year and
// ten of the sequence, so 42 drawn in 2025 gives 135250000000042.
QString SefazLocal::NovoNumero()
{
    return "135" + FormatDateTime("yy", AutoridadeLocal::Agora()) +
           PadLeft(IntToStr(registro.Numerar(sequencia)), 10, '0');
}

std::optional<QString> SefazLocal::ConferirEventos(const QString& pedido) const
{
    // Each event's own details have a schema of their own.
    for (const QString& detalhe : ExtrairElementos("detEvento", pedido)) {
        // The type is part of the file name: 110111 is checked against e110111_v1.00.xsd. A type
        // without such a file passes with its details unchecked.
        const QString esquema = JoinPath(esquemas, "e" + ExtrairValorTag("tpEvento", pedido) + "_v1.00.xsd");
        if (!FileExists(esquema))
            continue;
        // Cut out of the request, the element loses the namespace it inherited from its ancestors,
        // and the schema would not recognise it; the declaration is put back on the element
        // itself.
        const QString xml =
            QString(detalhe).replace("<detEvento ", QString("<detEvento xmlns=\"%1\" ").arg(NamespaceNFe));
        if (const auto erros = XmlSchema::Load(esquema).Validate(XmlDocument::Parse(xml)); !erros.empty())
            return "Falha no schema XML: " + erros.front().message;
    }
    return std::nullopt;
}

// Judges an event against what is known of its note, from the cheapest question to the dates: does
// the key exist, does a cancellation quote the right protocol, does the date fit. An empty result
// means no objection here; signature and duplicates are left to ReceberEventos.
std::optional<Status> SefazLocal::RecusaDoEvento(const QString& evento) const
{
    const QString chave = ExtrairValorTag("chNFe", evento);
    const QString tipo = ExtrairValorTag("tpEvento", evento);
    // An EPEC stands for a note that the authority has not seen yet.
    if (tipo == "110140")
        return std::nullopt;
    if (!protocoloDaChave.contains(chave) && !deTerceiros.contains(chave))
        return Status{"494", "Rejeição: Chave de Acesso inexistente"};
    // The protocol is read inside detEvento, where the event quotes it. It is compared only for
    // cancellations (110111) of notes held in protocoloDaChave; the number that Conhecer gave to
    // another issuer's note is not compared.
    const QString protocolo = ExtrairValorTag("nProt", ExtrairElemento("detEvento", evento));
    if (tipo == "110111" && protocoloDaChave.contains(chave) &&
        protocolo != ExtrairValorTag("nProt", protocoloDaChave[chave]))
        return Status{"222", "Rejeição: Protocolo de Autorização de Uso difere do cadastrado"};
    // The note's issue and authorisation, as far as the authority knows them: its own notes', or those of the other
    // issuers' notes it was given whole. The key's issue form tells a note issued in contingency, which may be
    // authorised after its events.
    const QString nota = notaDaChave.contains(chave) ? notaDaChave[chave] : destinadas.value(chave);
    const QString autorizacao = ExtrairValorTag(
        "dhRecbto", protocoloDaChave.contains(chave) ? protocoloDaChave[chave] : ExtrairElemento("protNFe", nota));
    using Data = AutoridadeLocal::DataDoEvento;
    // Position 34 of the key is the form of issue, after state (2), year and month (4), CNPJ (14),
    // model (2), series (3) and number (9). For any form but 1 the authorisation goes in empty, so
    // that it is not held against the event.
    switch (AutoridadeLocal::JulgarDataDoEvento(ExtrairValorTag("dhEvento", evento), ExtrairValorTag("dhEmi", nota),
                                                chave.mid(34, 1) == "1" ? autorizacao : QString())) {
    case Data::AntesDaEmissao:
        return Status{"577", "Rejeição: A data do evento não pode ser menor que a data de emissão da NF-e"};
    case Data::AntesDaAutorizacao:
        return Status{"579", "Rejeição: A data do evento não pode ser menor que a data de autorização para NF-e não "
                             "emitida em contingência"};
    case Data::DepoisDoProcessamento:
        return Status{"578", "Rejeição: A data do evento não pode ser maior que a data do processamento"};
    case Data::Aceita:
        break;
    }
    return std::nullopt;
}

// Judges the whole batch at once, whether or not the sender wants to wait. With indSinc 1 the
// protocols go back in this reply; otherwise they are kept under a receipt for ConsultarRecibo to
// hand out.
QString SefazLocal::ReceberLote(const QString& pedido)
{
    QString protocolos;
    for (const QString& nota : ExtrairElementos("NFe", pedido))
        protocolos += Protocolar(nota);
    const QString recebimento = CodigoUF + Agora("dhRecbto");
    if (ExtrairValorTag("indSinc", pedido) == "1")
        return Retorno("retEnviNFe", "4.00", pedido, {"104", "Lote processado"}, recebimento + protocolos);

    const QString recibo = NovoNumero();
    protocolosDoRecibo[recibo] = protocolos;
    // Written down so that a receipt handed out before a restart can still be answered after it.
    registro.Anotar("recibo", sequencia, {recibo, protocolos});
    return Retorno("retEnviNFe", "4.00", pedido, {"103", "Lote recebido com sucesso"},
                   recebimento + MontarTag("infRec", MontarTag("nRec", recibo) + MontarTag("tMed", "1")));
}

QString SefazLocal::Protocolar(const QString& nota)
{
    const QString chave = ExtrairChaveNFe(nota);
    // What the schema leaves to the authority is judged before the verdict, on every road that brings a note.
    const std::optional<Status> recusa = RecusaDaNFe(nota);
    // The order decides which refusal wins when a note has several faults: signature, duplicate
    // key, issue date, the rules of RecusaDaNFe, and last Julgar, which sees only notes that
    // passed the rest. A note sent twice is thus answered 204 even if it also breaks a rule.
    const Status status = !BemAssinado(nota)                 ? AssinaturaInvalida
                          : protocoloDaChave.contains(chave) ? Status{"204", "Rejeição: Duplicidade de NF-e"}
                          : AutoridadeLocal::EmitidoDepois(ExtrairValorTag("dhEmi", nota))
                              ? Status{"703", "Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"}
                          : recusa ? *recusa
                                   : Julgar(ExtrairElemento("infNFe", nota));
    // A denied note counts as registered too: it takes a protocol number and occupies its key. A
    // rejected one leaves no trace, so it can be corrected and sent again under the same key.
    const bool registrada = StatusAutorizado(status.cStat) || StatusDenegado(status.cStat);
    const QString protocolo =
        "<protNFe versao=\"4.00\"><infProt>" + Copiado("tpAmb", nota) + Aplicativo + MontarTag("chNFe", chave) +
        Agora("dhRecbto") + (registrada ? MontarTag("nProt", NovoNumero()) : QString()) +
        MontarTag("digVal", ExtrairValorTag("DigestValue", nota)) + Campos(status) + "</infProt></protNFe>";
    if (registrada) {
        Registrar(chave, protocolo, nota);
        registro.Anotar("nota", sequencia, {chave, protocolo, nota});
    }
    return protocolo;
}

// An unknown receipt yields an empty text, which is what tells 106 from 104. The verdict on each
// note is inside its protocol; 104 says just that the batch was processed.
QString SefazLocal::ConsultarRecibo(const QString& pedido) const
{
    const QString protocolos = protocolosDoRecibo.value(ExtrairNumeroRecibo(pedido));
    const Status status =
        protocolos.isEmpty() ? Status{"106", "Lote não localizado"} : Status{"104", "Lote processado"};
    return Raiz("retConsReciNFe", "4.00",
                Copiado("tpAmb", pedido) + Aplicativo + Copiado("nRec", pedido) + Campos(status) + CodigoUF +
                    Agora("dhRecbto") + protocolos);
}

// Looks for the key in turn among the notes held here, those it was told of, the distributed
// documents and DocumentosTerceiros. A protocol held here is returned as it stands; for a note
// merely known by number, one is put together on the spot.
QString SefazLocal::ConsultarSituacao(const QString& pedido) const
{
    const QString chave = ExtrairValorTag("chNFe", pedido);
    QString protocolo = protocoloDaChave.value(chave);
    // Another issuer's note is known by what it was told, or by the note that its distribution hands out.
    QString deTerceiro = deTerceiros.value(chave), digVal = digestoDeTerceiros.value(chave);
    // Fills only what is still empty, so the number and digest given to Conhecer prevail over
    // those in the document.
    for (const QString& documento : Distribuidos)
        if (ExtrairValorTagFilho("protNFe", "chNFe", documento) == chave) {
            if (deTerceiro.isEmpty())
                deTerceiro = ExtrairValorTagFilho("protNFe", "nProt", documento);
            if (digVal.isEmpty())
                digVal = ExtrairValorTagFilho("protNFe", "digVal", documento);
        }
    if (digVal.isEmpty())
        digVal = ExtrairValorTagFilho("infProt", "digVal", DocumentosTerceiros::Protocolo("NFE", chave));
    // The authority names the signature that it authorised, where it was told of it.
    if (protocolo.isEmpty() && deTerceiro.isEmpty())
        protocolo = DocumentosTerceiros::Protocolo("NFE", chave);
    else if (protocolo.isEmpty())
        protocolo = "<protNFe versao=\"4.00\"><infProt>" + Copiado("tpAmb", pedido) + Aplicativo +
                    MontarTag("chNFe", chave) + Agora("dhRecbto") + MontarTag("nProt", deTerceiro) +
                    (digVal.isEmpty() ? QString() : MontarTag("digVal", digVal)) +
                    Campos({"100", "Autorizado o uso da NF-e"}) + "</infProt></protNFe>";
    // The protocol's own code and reason become the reply's. The reason is unescaped because
    // Campos escapes it again; otherwise an &amp; would leave as &amp;amp;.
    Status status{ExtrairValorTag("cStat", protocolo), XmlUnescape(ExtrairValorTag("xMotivo", protocolo))};
    // A missing protocol is tested before the cancellation, so a key marked as cancelled but found
    // nowhere still answers 217. A cancelled note keeps its original protocol in the reply, and
    // just the outer status changes to 101.
    if (protocolo.isEmpty())
        status = {"217", "Rejeição: NF-e não consta na base de dados da SEFAZ"};
    else if (canceladas.contains(chave))
        status = {"101", "Cancelamento de NF-e homologado"};
    return Retorno("retConsSitNFe", "4.00", pedido, status,
                   CodigoUF + Agora("dhRecbto") + Copiado("chNFe", pedido) + protocolo +
                       eventosCancelamento.value(chave));
}

// Accepts any range whose request is properly signed and echoes it back. The range is not stored,
// and a refused request uses up no protocol number.
QString SefazLocal::Inutilizar(const QString& pedido)
{
    const bool aceita = BemAssinado(pedido);
    QString conteudo = Copiado("tpAmb", pedido) + Aplicativo +
                       Campos(aceita ? Status{"102", "Inutilização de número homologado"} : AssinaturaInvalida);
    // These follow the order of the reply's layout, between the reason and the time of receipt.
    for (const char* tag : {"cUF", "ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"})
        conteudo += Copiado(tag, pedido);
    conteudo += Agora("dhRecbto") + (aceita ? MontarTag("nProt", NovoNumero()) : QString());
    return Raiz("retInutNFe", "4.00", MontarTag("infInut", conteudo));
}

QString SefazLocal::ConsultarCadastro(const QString& pedido) const
{
    const QString uf = Copiado("UF", pedido);
    const QString documento = Copiado("CNPJ", pedido) + Copiado("CPF", pedido) + Copiado("IE", pedido);
    QString cadastros;
    for (const Contribuinte& contribuinte : Cadastro) {
        const QString numeros = MontarTag("IE", contribuinte.IE) + MontarTagCNPJCPF(true, contribuinte.CNPJ);
        // Both sides are whole elements, tags included, so a number matches only in full and under
        // its own tag: part of a CNPJ finds nothing, nor does an IE whose digits stand in a CNPJ.
        if (numeros.contains(documento))
            cadastros += MontarTag("infCad", numeros + uf + MontarTag("cSit", contribuinte.habilitado ? "1" : "0") +
                                                 MontarTag("indCredNFe", "1") + MontarTag("indCredCTe", "4") +
                                                 MontarTag("xNome", XmlEscape(contribuinte.xNome)));
    }
    const Status status = cadastros.isEmpty()
                              ? Status{"259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"}
                              : Status{"111", "Consulta cadastro com uma ocorrência"};
    return Raiz(
        "retConsCad", "2.00",
        MontarTag("infCons", Aplicativo + Campos(status) + uf + documento + Agora("dhCons") + CodigoUF + cadastros));
}

// Judges the events one by one, in the order sent, so a repeated event is caught within the same
// batch as well. The batch itself is answered 128 whatever its events got; their verdicts are in
// the retEvento elements.
QString SefazLocal::ReceberEventos(const QString& pedido)
{
    const auto cabecalho = [](const QString& origem) {
        return Copiado("tpAmb", origem) + Aplicativo + Copiado("cOrgao", origem);
    };
    QString retornos;
    for (const QString& evento : ExtrairElementos("evento", pedido)) {
        // Key, type and sequence identify an event, as in key|210200|1. Distribuir builds the same
        // text to look for the recipient's statements, so the format must change in both places.
        const QString marca = ExtrairValorTag("chNFe", evento) + '|' + ExtrairValorTag("tpEvento", evento) + '|' +
                              ExtrairValorTag("nSeqEvento", evento);
        const std::optional<Status> recusa = RecusaDoEvento(evento);
        const Status status = !BemAssinado(evento)                 ? AssinaturaInvalida
                              : eventosRegistrados.contains(marca) ? Status{"573", "Rejeição: Duplicidade de evento"}
                              : recusa                             ? *recusa
                                                                   : JulgarEvento(ExtrairElemento("infEvento", evento));
        // These codes count as accepted. Any other leaves the mark unset, so the event may be sent
        // again with the same sequence number.
        const bool registrado = IsOneOf(status.cStat, {"135", "136", "155"});
        if (registrado) {
            eventosRegistrados << marca;
            registro.Anotar("evento", sequencia, {marca});
        }
        const QString retorno = "<retEvento versao=\"1.00\"><infEvento>" + cabecalho(evento) + Campos(status) +
                                Copiado("chNFe", evento) + Copiado("tpEvento", evento) + Copiado("nSeqEvento", evento) +
                                Agora("dhRegEvento") + (registrado ? MontarTag("nProt", NovoNumero()) : QString()) +
                                "</infEvento></retEvento>";
        if (registrado && ExtrairValorTag("tpEvento", evento) == "110111") {
            const QString chave = ExtrairValorTag("chNFe", evento);
            // The situation query hands the processed event out with the note's protocol.
            const QString processado = "<procEventoNFe versao=\"1.00\">" + evento + retorno + "</procEventoNFe>";
            Cancelar(chave, processado);
            registro.Anotar("cancelamento", sequencia, {chave, processado});
        }
        retornos += retorno;
    }
    return Raiz("retEnvEvento", "1.00",
                Copiado("idLote", pedido) + cabecalho(pedido) + Campos({"128", "Lote de Evento Processado"}) +
                    retornos);
}

// Reduces a processed note to the summary its recipient sees at first. The values pass from one
// XML to the other still escaped, so they must not be escaped again. The situation is 3 for a
// cancelled note and 1 otherwise, as it stands at the time of the query.
QString SefazLocal::Resumo(const QString& nota) const
{
    const QString emitente = ExtrairElemento("emit", nota);
    const QString protocolo = ExtrairElemento("infProt", nota);
    const QString chave = ExtrairValorTag("chNFe", protocolo);
    QString resumo = MontarTag("chNFe", chave) + MontarTagCNPJCPF(true, ExtrairValorTag("CNPJ", emitente));
    resumo += MontarTag("xNome", ExtrairValorTag("xNome", emitente)) +
              MontarTag("IE", ExtrairValorTag("IE", emitente)) + MontarTag("dhEmi", ExtrairValorTag("dhEmi", nota)) +
              MontarTag("tpNF", ExtrairValorTag("tpNF", nota)) + MontarTag("vNF", ExtrairValorTag("vNF", nota)) +
              MontarTag("digVal", ExtrairValorTag("digVal", protocolo)) +
              MontarTag("dhRecbto", ExtrairValorTag("dhRecbto", protocolo)) +
              MontarTag("nProt", ExtrairValorTag("nProt", protocolo)) +
              MontarTag("cSitNFe", canceladas.contains(chave) ? "3" : "1");
    return Raiz("resNFe", "1.01", resumo);
}

// Hands out documents by key or by everything after the last NSU. The NSU is the document's
// position in Distribuidos, counted from 1, so removing or inserting one before others would
// renumber what clients have already received.
QString SefazLocal::Distribuir(const QString& pedido) const
{
    const QString chave = ExtrairValorTagFilho("consChNFe", "chNFe", pedido);
    const qint64 ultimo = ExtrairValorTag("ultNSU", pedido).toLongLong();
    const QString interessado = ExtrairValorTag("CNPJ", pedido) + ExtrairValorTag("CPF", pedido);
    QString documentos;
    qint64 nsu = 0;
    for (QString documento : Distribuidos) {
        // Counted before the filters, so a document that is passed over still uses its number.
        // With five documents and ultNSU 2, the first two are skipped and the rest are considered
        // as 3, 4 and 5.
        ++nsu;
        if (chave.isEmpty() ? nsu <= ultimo : ExtrairValorTag("chNFe", documento) != chave)
            continue;
        // Only notes that came through Destinar have a recipient on record; other documents go
        // whole to whoever asks.
        if (const auto destinatario = destinatarios.constFind(ExtrairValorTagFilho("protNFe", "chNFe", documento));
            destinatario != destinatarios.cend()) {
            if (*destinatario != interessado)
                continue;
            // The recipient sees the whole note once it has told the authority that it knows of it.
            const QString marca = destinatario.key() + '|';
            if (!eventosRegistrados.contains(marca + "210200|1") && !eventosRegistrados.contains(marca + "210210|1"))
                documento = Resumo(documento);
        }
        // Read after the possible swap for the summary, since the root names the schema: a full
        // nfeProc goes with procNFe_v4.00.xsd, its summary with resNFe_v1.01.xsd.
        const QString raiz = XmlDocument::Parse(documento).Root().LocalName();
        const QString esquema = raiz == "nfeProc"         ? "procNFe_v4.00.xsd"
                                : raiz == "procEventoNFe" ? "procEventoNFe_v1.00.xsd"
                                                          : raiz + "_v1.01.xsd";
        documentos += QString("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
                          .arg(PadLeft(IntToStr(nsu), 15, '0'), esquema, TKitGovUtils::CompressBase64Gz(documento));
    }
    const Status status =
        documentos.isEmpty() ? Status{"137", "Nenhum documento localizado"} : Status{"138", "Documento localizado"};
    // One reply carries everything there is, so the last and the highest NSU are the same. A
    // client that sends this number back gets 137 until another document is added.
    const QString numero =
        MontarTag("ultNSU", PadLeft(IntToStr(nsu), 15, '0')) + MontarTag("maxNSU", PadLeft(IntToStr(nsu), 15, '0'));
    return Retorno("retDistDFeInt", "1.01", pedido, status,
                   Agora("dhResp") + numero +
                       (documentos.isEmpty() ? QString() : MontarTag("loteDistDFeInt", documentos)));
}

// Serves the notes held in notaDaChave, joined again with their protocols. Keys known in other
// ways get 653 on their own line, while the request as a whole is answered 139.
QString SefazLocal::BaixarNotas(const QString& pedido) const
{
    QString notas;
    for (const QString& chave : ExtrairElementos("chNFe", pedido)) {
        // The list holds whole chNFe elements, so the number still has to be taken out of its
        // tags.
        const QString numero = ExtrairValorTag("chNFe", chave);
        const QString nota = notaDaChave.value(numero);
        const Status status =
            nota.isEmpty() ? Status{"653", "Rejeição: NF-e inexistente"} : Status{"140", "Download disponibilizado"};
        notas += "<retNFe>" + MontarTag("chNFe", numero) + Campos(status) +
                 (nota.isEmpty() ? QString()
                                 : "<procNFe schema=\"procNFe_v4.00.xsd\">" +
                                       Raiz("nfeProc", "4.00", nota + protocoloDaChave[numero]) + "</procNFe>") +
                 "</retNFe>";
    }
    return Retorno("retDownloadNFe", "1.00", pedido, {"139", "Pedido de download processado"}, Agora("dhResp") + notas);
}
