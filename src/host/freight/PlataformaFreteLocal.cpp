/*
 * Answers the SOAP services of a freight platform (loads, NF-e, CT-e and MDF-e), keeping its state
 * in members. A request goes from its path's handler through `Operacao`, which checks envelope,
 * token and action, to one operation run under `mutex`; the reply is then recast if the request
 * spoke SOAP 1.2. A client adds a load's orders, uploads invoice files in exchange for tokens and
 * integrates those tokens. That last step issues the order's CT-e and, once the load is closed and
 * complete, its MDF-e, which the search operations return in pages.
 */
#include "host/freight/PlataformaFreteLocal.h"

#include "host/edoc/TransporteEdocLocal.h"

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <tuple>

namespace {

// Prefix of the actions that `Descricao` publishes; with an operation's name after it, it is the
// action that `Operacao` accepts for `ICargas`.
constexpr const char* Acao = "http://tempuri.org/ICargas/";
constexpr const char* Soap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* Soap12 = "http://www.w3.org/2003/05/soap-envelope";
// Serves twice: a content type that starts with it marks a SOAP 1.2 request, and its length is
// what `Operacao` cuts off to reach the action. It must therefore end right at `action=`, with the
// quoted action next.
constexpr const char* TipoSoap12 = "application/soap+xml; charset=utf-8; action=";
constexpr const char* NsCTe = "http://schemas.datacontract.org/2004/07/Zuzarez.ObjetosDeValor.WebService.CTe";
constexpr const char* NsMDFe = "http://schemas.datacontract.org/2004/07/Zuzarez.ObjetosDeValor.WebService.MDFe";
// Bound to the prefix `a` by `Resposta`, so the `a:` elements that `Envelope` and the operations
// write are valid only inside a reply built there.
constexpr const char* Retorno = "http://schemas.datacontract.org/2004/07/ZUR.WebService";
constexpr const char* NsCarga = "http://schemas.datacontract.org/2004/07/Zuzarez.ObjetosDeValor.WebService.Carga";
constexpr const char* Arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
constexpr const char* Enumeradores =
    "http://schemas.datacontract.org/2004/07/Zuzarez.ObjetosDeValor.Embarcador.Enumeradores";

/// The platform keeps Brasília's clock, whatever the machine's zone.
QString Agora()
{
    // In this pattern `mm` is the month and `nn` the minute; swapping them would still give a
    // plausible but wrong text.
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(BrasiliaUtcOffsetMinutes));
}

/// The members of a result envelope; `objeto` is the element `a:Objeto` whole, or empty.
QString Envelope(int codigo, const QString& mensagem, const QString& objeto)
{
    // The members stand in alphabetical order, the default of the .NET data contracts whose
    // namespaces the replies use. `Status` follows from the code alone: 200 gives true, while 300
    // and 500 give false. A refusal of this kind still travels in an HTTP 200 reply, unlike a
    // `Falha`. The message is escaped here, but `objeto` goes in as it is and must be XML already.
    return QString("<a:CodigoMensagem>%1</a:CodigoMensagem><a:DataRetorno>%2</a:DataRetorno>%3%4"
                   "<a:Status>%5</a:Status>")
        .arg(codigo)
        .arg(Agora())
        .arg(mensagem.isEmpty() ? "<a:Mensagem i:nil=\"true\"/>"
                                : "<a:Mensagem>" + XmlEscape(mensagem) + "</a:Mensagem>")
        .arg(objeto)
        .arg(codigo >= 200 && codigo <= 299 ? "true" : "false");
}

// Reads a child element as a number. A missing, blank or non-numeric one gives 0, which callers
// treat like any other value: as a protocol it is simply looked up, as a page limit it selects
// nothing.
int Inteiro(const XmlNode& operacao, const char* parametro)
{
    return operacao.Child(parametro).Text().trimmed().toInt();
}

/// What the platform reads of an uploaded NF-e: its access key (its authorisation's, else its identifier's; empty for a
/// file that is no NF-e), its total and the description of its first product.
struct NotaLida {
    // An empty key makes `EmiteDocumentos` pass the file over; a filled one also serves to
    // recognise the same invoice sent twice.
    QString chave;
    // Stays 0 when the file has no readable total, so it adds nothing to the value of the cargo.
    double valor = 0;
    QString produto;
    /// Its recipient as a CT-e names one, and the recipient's town; empty when the NF-e has none.
    QString destinatario;
    // Read together with `destinatario` and copied together with it, so that the town where a CT-e
    // ends is its recipient's.
    QString cMun, xMun, uf;
    /// Its issuer, who sends the goods.
    std::optional<ParteDoFrete> emitente;
};

/// The state of a town by the first two digits of its IBGE code.
QString UfDoMunicipio(const QString& codigo)
{
    // Keys are the two leading digits of the seven-digit town code: "3550308" gives "35" and so
    // "SP". An unknown or empty code gives an empty state, on which `Firma` rejects the firm.
    static const std::map<QString, QString> Estados{
        {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
        {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
        {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
        {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
    const auto estado = Estados.find(codigo.left(2));
    return estado != Estados.end() ? estado->second : QString();
}

// Strips the punctuation of formatted numbers, so "12345-678" becomes "12345678"; `Firma` can then
// judge a registration by its length alone.
QString Digitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

/// A firm as the shipper names it in a load (its carrier, or itself as the sender): its name, address and, of a
/// carrier, its road-carrier registration. None when it names no firm that a CT-e could carry.
std::optional<ParteDoFrete> Firma(const XmlNode& empresa)
{
    const XmlNode endereco = empresa.Child("Endereco");
    const QString cMun = endereco.Child("Cidade").Child("IBGE").Text().trimmed();
    // The state registration may come with the address or with the firm itself; the address is
    // asked first and the firm's `RGIE` fills in when that holds no digits.
    QString inscricao = Digitos(endereco.Child("InscricaoEstadual").Text());
    if (inscricao.isEmpty())
        inscricao = Digitos(empresa.Child("RGIE").Text());
    // The firm's number is taken from `CNPJ` or `CPFCNPJ`, whichever is filled: joining the two
    // texts gives the filled one, since an absent one adds nothing.
    ParteDoFrete parte{Digitos(empresa.Child("CNPJ").Text() + empresa.Child("CPFCNPJ").Text()),
                       inscricao,
                       empresa.Child("RazaoSocial").Text().trimmed(),
                       endereco.Child("Logradouro").Text().trimmed(),
                       endereco.Child("Numero").Text().trimmed(),
                       endereco.Child("Bairro").Text().trimmed(),
                       cMun,
                       endereco.Child("Cidade").Child("Descricao").Text().trimmed(),
                       Digitos(endereco.Child("CEP").Text()),
                       UfDoMunicipio(cMun),
                       Digitos(empresa.Child("RNTRC").Text())};
    // A firm is taken whole or not at all. It needs a 14-digit CNPJ, a name and a 7-digit town
    // code of a known state; the 11 digits of a CPF are not enough. On `nullopt`, `Adiciona`
    // leaves the load's earlier firm untouched.
    if (parte.cnpj.size() != 14 || parte.nome.isEmpty() || cMun.size() != 7 || parte.uf.isEmpty())
        return std::nullopt;
    return parte;
}

/// The issuer of an NF-e as a CT-e names its sender.
std::optional<ParteDoFrete> Emitente(const XmlNode& emit)
{
    // The texts are taken as the invoice writes them, without `Digitos`, because an NF-e already
    // holds its numbers unformatted. The last member, the road-carrier registration, stays empty:
    // an invoice's issuer has none to give here.
    const XmlNode endereco = emit.Child("enderEmit");
    const auto texto = [](const XmlNode& de, const char* nome) { return de.Child(nome).Text().trimmed(); };
    ParteDoFrete parte{texto(emit, "CNPJ"),
                       texto(emit, "IE"),
                       texto(emit, "xNome"),
                       texto(endereco, "xLgr"),
                       texto(endereco, "nro"),
                       texto(endereco, "xBairro"),
                       texto(endereco, "cMun"),
                       texto(endereco, "xMun"),
                       texto(endereco, "CEP"),
                       texto(endereco, "UF"),
                       {}};
    // Unlike `Firma`, this asks just that the CNPJ, town code and state be present. An issuer
    // identified by a CPF has no CNPJ and so gives none.
    if (parte.cnpj.isEmpty() || parte.cMun.isEmpty() || parte.uf.isEmpty())
        return std::nullopt;
    return parte;
}

/// The CT-e's `dest` of an NF-e's, whose members it keeps in the CT-e's order.
QString Destinatario(const XmlNode& dest)
{
    // Leaves an empty member out instead of writing an empty element, and escapes the text again,
    // as reading the node has already undone the invoice's own escaping.
    const auto campo = [&](const XmlNode& de, const char* nome) {
        const QString texto = de.Child(nome).Text().trimmed();
        return texto.isEmpty() ? QString() : QString("<%1>%2</%1>").arg(nome, XmlEscape(texto));
    };
    const XmlNode endereco = dest.Child("enderDest");
    QString xml = campo(dest, "CNPJ") + campo(dest, "CPF") + campo(dest, "IE") + campo(dest, "xNome") + "<enderDest>";
    // The order of this list is the order of the output, and the schema of a CT-e is a sequence,
    // so a member added here must go in its place.
    for (const char* nome : {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF"})
        xml += campo(endereco, nome);
    return "<dest>" + xml + "</enderDest></dest>";
}

/// The shipper's client sends the text in UTF-16 without a byte-order mark; other clients send the file's own bytes.
NotaLida LeNota(const QByteArray& bytes)
{
    // In little-endian UTF-16 an ASCII character has a zero second byte, so a text opening with
    // "<" starts with the bytes 3C 00. A UTF-8 file has the next character there. The even size is
    // needed because the conversion counts units of two bytes: 200 bytes are 100 units.
    const bool utf16 = bytes.size() % 2 == 0 && bytes.size() > 1 && bytes[1] == '\0';
    const QString texto =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
              : QString::fromUtf8(bytes);
    const std::optional<XmlDocument> nota = XmlDocument::TryParse(texto);
    // A file that is not XML gives an empty `NotaLida`, whose empty key tells the caller to skip
    // it.
    if (!nota || !nota->Root())
        return {};
    NotaLida lida;
    // The key of the authorisation is preferred and must have its full 44 characters. Failing
    // that, the identifier of `infNFe` serves: "NFe" and 44 characters make 47, and dropping the
    // first three leaves the key. With neither, the key stays empty though the other fields may be
    // filled.
    if (const XmlNode autorizada = nota->Root().Find("chNFe"); autorizada && autorizada.Text().trimmed().size() == 44)
        lida.chave = autorizada.Text().trimmed();
    else if (const QString id = nota->Root().Find("infNFe").Attribute("Id"); id.startsWith("NFe") && id.size() == 47)
        lida.chave = id.mid(3);
    lida.valor = nota->Root().Find("vNF").Text().trimmed().toDouble();
    lida.produto = nota->Root().Find("xProd").Text().trimmed();
    // The recipient is taken only with its address, since the CT-e needs the town and state where
    // the carriage ends.
    if (const XmlNode dest = nota->Root().Find("dest"); dest && dest.Child("enderDest")) {
        lida.destinatario = Destinatario(dest);
        lida.cMun = dest.Child("enderDest").Child("cMun").Text().trimmed();
        lida.xMun = dest.Child("enderDest").Child("xMun").Text().trimmed();
        lida.uf = dest.Child("enderDest").Child("UF").Text().trimmed();
    }
    if (const XmlNode emit = nota->Root().Find("emit"))
        lida.emitente = Emitente(emit);
    return lida;
}

} // namespace

// Each service path gets a handler that runs its operation first and then hands the reply to
// `NaVersaoDoPedido`, so the operations write SOAP 1.1 alone. The handlers capture `this`, so the
// object must stay at its address for as long as `peer` may call them.
PlataformaFreteLocal::PlataformaFreteLocal()
{
    peer.On("", CaminhoCargas, [this](const PeerRequest& pedido) { return NaVersaoDoPedido(pedido, Atende(pedido)); });
    peer.On("", CaminhoNFe, [this](const PeerRequest& pedido) { return NaVersaoDoPedido(pedido, AtendeNFe(pedido)); });
    peer.On("", CaminhoCTe, [this](const PeerRequest& pedido) { return NaVersaoDoPedido(pedido, AtendeCTe(pedido)); });
    peer.On("", CaminhoMDFe,
            [this](const PeerRequest& pedido) { return NaVersaoDoPedido(pedido, AtendeMDFe(pedido)); });
}

// Turns a SOAP 1.1 reply into SOAP 1.2 by text replacement when the request came as 1.2. Replies
// to other requests, and the plain-text refusals 405 and 415, pass unchanged. The HTTP status is
// kept in both cases.
PeerReply PlataformaFreteLocal::NaVersaoDoPedido(const PeerRequest& pedido, PeerReply resposta)
{
    if (!pedido.headers.Value("Content-Type").startsWith(TipoSoap12) || !resposta.contentType.startsWith("text/xml"))
        return resposta;
    QString texto = QString::fromUtf8(resposta.body);
    texto.replace(Soap11, Soap12);
    // The two patterns depend on the exact layout that `Falha` writes, so a change there must be
    // followed here. This one must run first: the general pattern below also matches `s:Client`
    // and would turn it into a subcode, whereas after this replacement no `faultcode` is left for
    // it to find.
    static const QRegularExpression falha(R"(<faultcode>s:Client</faultcode><faultstring ([^>]*)>(.*)</faultstring>)");
    texto.replace(falha, R"(<s:Code><s:Value>s:Sender</s:Value></s:Code><s:Reason><s:Text \1>\2</s:Text></s:Reason>)");
    static const QRegularExpression subcodigo(R"(<faultcode>(.*)</faultcode><faultstring ([^>]*)>(.*)</faultstring>)");
    // A specific code becomes a subcode under `s:Sender`: `a:InvalidSecurity` ends as `s:Subcode`
    // with the value `a:InvalidSecurity`. The attributes of `faultstring`, its language, move to
    // `s:Text`.
    texto.replace(subcodigo, R"(<s:Code><s:Value>s:Sender</s:Value><s:Subcode><s:Value>\1</s:Value></s:Subcode>)"
                             R"(</s:Code><s:Reason><s:Text \2>\3</s:Text></s:Reason>)");
    resposta.body = texto.toUtf8();
    resposta.contentType = "application/soap+xml; charset=utf-8";
    return resposta;
}

// Defaulted here, where the include makes `TransporteEdocLocal` a complete type, as a `unique_ptr`
// must know the whole type to destroy its object.
PlataformaFreteLocal::~PlataformaFreteLocal() = default;

// From this call on, issued documents get a PDF; those issued before keep what they had. The
// engine is built before the lock is taken, so requests wait only for the exchange of the pointer.
void PlataformaFreteLocal::DesenharCom(const QString& pasta)
{
    auto engines = std::make_unique<TransporteEdocLocal>(pasta);
    const std::scoped_lock lock(mutex);
    desenho = std::move(engines);
}

// Fills the document's `pdf` by having the engine draw its XML into a scratch file, which is read
// back and removed. `EmiteDocumentos` calls it with `mutex` already held, so it takes no lock
// itself. Without an engine the document is left as it is and remains valid without a PDF.
void PlataformaFreteLocal::Desenha(Documento& documento, bool cte) const
{
    if (!desenho)
        return;
    // Only the file's name comes from the key, so that no key writes outside the scratch folder.
    const QString arquivo = TempFolder() + QFileInfo("plataforma-" + documento.chave + ".pdf").fileName();
    const QString xml = QString::fromUtf8(documento.xml);
    if (cte)
        desenho->Dacte(xml, {}, arquivo);
    else
        desenho->Damdfe(xml, {}, arquivo);
    documento.pdf = ReadFile(arquivo);
    QFile::remove(arquivo);
}

// Returns a copy made under the lock, so the caller can go through it while requests keep adding
// files. `NotasIntegradas`, `Cargas` and `MDFes` work the same way.
std::map<QString, QByteArray> PlataformaFreteLocal::Arquivos() const
{
    const std::scoped_lock lock(mutex);
    return arquivos;
}

std::vector<PlataformaFreteLocal::NotaIntegrada> PlataformaFreteLocal::NotasIntegradas() const
{
    const std::scoped_lock lock(mutex);
    return notas;
}

// Places a ready-made CT-e in a load. The counter rises to its number if that is higher, so that
// numbers given later do not repeat it: with the counter at 5, a CT-e numbered 12 makes the next
// one 13, and one numbered 3 leaves the next at 6. The number must be read before the document is
// moved into the map.
void PlataformaFreteLocal::EmiteCTe(int protocoloCarga, Documento cte)
{
    const std::scoped_lock lock(mutex);
    ultimoNumeroCTe = std::max(ultimoNumeroCTe, cte.numero);
    ctes.emplace(protocoloCarga, std::move(cte));
}

// Removes a load's CT-e and MDF-e together but leaves both counters, so their numbers are not
// given out again. The integrated invoices stay too, hence the next integration for an order finds
// no CT-e and issues one anew.
void PlataformaFreteLocal::RetiraDocumentos(int protocoloCarga)
{
    const std::scoped_lock lock(mutex);
    ctes.erase(protocoloCarga);
    mdfes.erase(protocoloCarga);
}

// Keeps the counter of the manifests ahead as `EmiteCTe` does for its own. A manifest placed here
// also stops `EmiteDocumentos` from issuing others for the load, as that checks whether the load
// has one.
void PlataformaFreteLocal::EmiteMDFe(int protocoloCarga, Documento mdfe)
{
    const std::scoped_lock lock(mutex);
    ultimoNumeroMDFe = std::max(ultimoNumeroMDFe, mdfe.numero);
    mdfes.emplace(protocoloCarga, std::move(mdfe));
}

std::vector<PlataformaFreteLocal::Documento> PlataformaFreteLocal::MDFes(int protocoloCarga) const
{
    const std::scoped_lock lock(mutex);
    std::vector<Documento> emitidos;
    // Documents with the same load protocol keep the order in which they were inserted, so the
    // copies come out in order of issue.
    for (auto [mdfe, fim] = mdfes.equal_range(protocoloCarga); mdfe != fim; ++mdfe)
        emitidos.push_back(mdfe->second);
    return emitidos;
}

// Sets the token that later requests must carry in their SOAP header; an empty one turns the check
// off.
void PlataformaFreteLocal::ExigeToken(const QString& exigido)
{
    const std::scoped_lock lock(mutex);
    token = exigido;
}

// Sets the date that `DetalhesCancelamento` reports for every load in place of its own; `nullopt`
// brings the loads' own dates back. It changes no load, so whether a cancellation was requested
// still depends on the load's date.
void PlataformaFreteLocal::DataDoCancelamento(const std::optional<QString>& data)
{
    const std::scoped_lock lock(mutex);
    dataCancelamentoDada = data;
}

// Sets the platform's decision for requests still to come and applies it to those already made: a
// load with a cancellation date becomes "Cancelada" if that is the decision. Any other decision
// changes no load's situation, so one that is cancelled already stays so. The decision and the
// reason are shared by all loads, not kept for each.
void PlataformaFreteLocal::DecideCancelamento(const QString& situacao, const QString& motivo)
{
    const std::scoped_lock lock(mutex);
    decisaoCancelamento = situacao;
    motivoRejeicao = motivo;
    for (Carga& carga : cargas)
        if (!carga.dataCancelamento.isEmpty() && situacao == "Cancelada")
            carga.situacao = "Cancelada";
}

std::vector<std::pair<QString, QString>> PlataformaFreteLocal::Configuracao() const
{
    // The authority is the host with its port, without scheme or path, so a client configured with
    // it has to add the service path itself.
    return {{"Host", QUrl(peer.Url()).authority()}};
}

std::vector<PlataformaFreteLocal::Carga> PlataformaFreteLocal::Cargas() const
{
    const std::scoped_lock lock(mutex);
    return cargas;
}

// Builds a SOAP 1.1 fault with HTTP status 500, for requests refused before or instead of an
// operation. The text is escaped, the code is not, so the latter must be a plain qualified name.
// `NaVersaoDoPedido` finds the pieces by this exact layout.
PeerReply PlataformaFreteLocal::Falha(const QString& texto, const QString& codigo)
{
    return {("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>" + codigo +
             "</faultcode><faultstring xml:lang=\"pt-BR\">" + XmlEscape(texto) +
             "</faultstring></s:Fault></s:Body></s:Envelope>")
                .toUtf8(),
            500, "text/xml; charset=utf-8"};
}

// Wraps the members from `Envelope` in the response and result elements named after the operation,
// and declares the prefixes `a` and `i` that they use. All three values go in with a single `arg`
// call, so a "%1" inside the content is not taken for a placeholder.
PeerReply PlataformaFreteLocal::Resposta(const QString& operacao, const QString& conteudo)
{
    return {QString("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response "
                    "xmlns=\"http://tempuri.org/\"><%1Result xmlns:a=\"%2\" "
                    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">%3</%1Result></%1Response></s:Body>"
                    "</s:Envelope>")
                .arg(operacao, Retorno, conteudo)
                .toUtf8(),
            200, "text/xml; charset=utf-8"};
}

PeerReply PlataformaFreteLocal::Descricao() const
{
    const QString operacoes = [] {
        QString texto;
        // This list has to match the operations that `Atende` dispatches: a client that builds its
        // calls from the description sees just these names.
        for (const char* nome : {"AdicionarCarga", "BuscarSituacaoCarga", "SolicitarCancelamentoDaCarga",
                                 "ConsultarDetalhesCancelamentoDaCarga"})
            texto += QString("<wsdl:operation name=\"%1\"><soap:operation soapAction=\"%2%1\" style=\"document\"/>"
                             "<wsdl:input><soap:body use=\"literal\"/></wsdl:input>"
                             "<wsdl:output><soap:body use=\"literal\"/></wsdl:output></wsdl:operation>")
                         .arg(nome, Acao);
        return texto;
    }();
    return {QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><wsdl:definitions name=\"Cargas\" "
                    "targetNamespace=\"http://tempuri.org/\" xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                    "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:tns=\"http://tempuri.org/\">"
                    "<wsdl:binding name=\"BasicHttpBinding_ICargas\" type=\"tns:ICargas\">"
                    "<soap:binding transport=\"http://schemas.xmlsoap.org/soap/http\"/>%1</wsdl:binding>"
                    "<wsdl:service name=\"Cargas\"><wsdl:port name=\"BasicHttpBinding_ICargas\" "
                    "binding=\"tns:BasicHttpBinding_ICargas\"><soap:address location=\"%2\"/></wsdl:port>"
                    "</wsdl:service></wsdl:definitions>")
                .arg(operacoes, XmlEscape(UrlCargas()))
                .toUtf8(),
            200, "text/xml; charset=utf-8"};
}

// Checks a request in fixed order (method, content type, envelope, token, action) and returns
// either the operation's element or the ready refusal. The parsed document is left in the caller's
// `documento`, which must live as long as the node is used. Call it without holding `mutex`, since
// it locks that itself.
std::variant<XmlNode, PeerReply> PlataformaFreteLocal::Operacao(const PeerRequest& pedido, const QString& interface,
                                                                std::optional<XmlDocument>& documento) const
{
    if (pedido.verb != "POST")
        return PeerReply{"Method not allowed", 405, "text/plain"};
    // SOAP 1.1 names its action in a header of its own; SOAP 1.2 as a parameter of the content type.
    const QString tipo = pedido.headers.Value("Content-Type");
    const bool soap12 = tipo.startsWith(TipoSoap12);
    // The SOAP 1.1 type must match to the letter, charset included, while the 1.2 type is matched
    // by its beginning because the action follows it.
    if (tipo != "text/xml; charset=utf-8" && !soap12)
        return PeerReply{"Cannot process the message because the content type '" + tipo.toUtf8() +
                             "' was not the expected type 'application/soap+xml; charset=utf-8'.",
                         415, "text/plain"};
    const QString acao = soap12 ? tipo.mid(QString(TipoSoap12).size()) : pedido.headers.Value("SOAPAction");

    documento = XmlDocument::TryParse(pedido.Text());
    const XmlNode operacao = documento ? documento->Root().Child("Body").Children().front() : XmlNode();
    // The envelope's namespace must agree with the version that the content type announced; a 1.2
    // content type around a 1.1 envelope is refused.
    if (!operacao || documento->Root().NamespaceUri() != (soap12 ? Soap12 : Soap11))
        return Falha("A mensagem não é um envelope SOAP.");
    {
        // The lock covers just the token check. The caller takes the same mutex after this method
        // returns, so the two holds do not overlap.
        const std::scoped_lock lock(mutex);
        if (!token.isEmpty()) {
            QString recebido;
            // The token is an element `Token` in a namespace also called "Token". If the header
            // has several, the last one counts; with none, the text stays empty and does not equal
            // the required token.
            for (const XmlNode& elemento : documento->Root().Child("Header").Children())
                if (elemento.LocalName() == "Token" && elemento.NamespaceUri() == "Token")
                    recebido = elemento.Text();
            if (recebido != token)
                return Falha("Token de acesso inválido.", "a:InvalidSecurity");
        }
    }
    if (acao != "\"http://tempuri.org/" + interface + '/' + operacao.LocalName() + '"' ||
        operacao.NamespaceUri() != "http://tempuri.org/")
        return Falha("A ação '" + acao + "' não corresponde a nenhuma operação.", "a:ActionNotSupported");
    return operacao;
}

PeerReply PlataformaFreteLocal::Atende(const PeerRequest& pedido)
{
    // Must come before `Operacao`, which answers any method other than POST with 405. The
    // description thus needs no token.
    if (pedido.verb == "GET" && pedido.query.compare("wsdl", Qt::CaseInsensitive) == 0)
        return Descricao();
    std::optional<XmlDocument> documento;
    auto checada = Operacao(pedido, "ICargas", documento);
    if (auto* recusa = std::get_if<PeerReply>(&checada))
        return *recusa;
    const XmlNode operacao = std::get<XmlNode>(checada);
    const QString nome = operacao.LocalName();

    // Held until the reply is built. The operations below and `Encontra` rely on it and do not
    // lock for themselves.
    const std::scoped_lock lock(mutex);
    if (nome == "AdicionarCarga")
        return Adiciona(operacao);
    if (nome == "BuscarSituacaoCarga")
        return Situacao(operacao);
    if (nome == "SolicitarCancelamentoDaCarga")
        return Cancela(operacao);
    if (nome == "ConsultarDetalhesCancelamentoDaCarga")
        return DetalhesCancelamento(operacao);
    return Falha("A operação " + nome + " não está disponível neste ambiente.");
}

// Gives a pointer into the vector `cargas`, or null for an unknown protocol. The caller must hold
// `mutex` and must not keep the pointer past a new load, as growth of the vector can move its
// elements.
PlataformaFreteLocal::Carga* PlataformaFreteLocal::Encontra(int protocolo)
{
    const auto carga = std::ranges::find(cargas, protocolo, &Carga::protocoloCarga);
    return carga != cargas.end() ? &*carga : nullptr;
}

// Adds one order to the load with the given number, creating the load at its first order. The load
// gathers data over several calls: a later order that names a truck, firm or driver replaces the
// earlier one, and one that leaves it out keeps it.
PeerReply PlataformaFreteLocal::Adiciona(const XmlNode& operacao)
{
    const XmlNode integracao = operacao.Child("cargaIntegracao");
    const QString numero = integracao.Child("NumeroCarga").Text();
    if (numero.isEmpty())
        return Resposta("AdicionarCarga", Envelope(300, "O número da carga não foi informado.", {}));

    // Each invoice of a load comes as one more order of the same load; a cancelled load is not added to again.
    auto carga = std::ranges::find_if(
        cargas, [&](const Carga& c) { return c.numeroCarga == numero && c.situacao != "Cancelada"; });
    // A new load gets the next protocol. The iterator has to be taken again after `push_back`,
    // which invalidates the old end. As cancelled loads are not matched, sending the number of a
    // cancelled load again opens a second load with a protocol of its own.
    if (carga == cargas.end()) {
        cargas.push_back({numero, ++ultimoProtocoloCarga});
        carga = cargas.end() - 1;
    }
    // Captures `carga` by reference, so the load's protocol is read when the reply is built. The
    // success and the repeated order share this form and differ in code, message and order
    // protocol.
    const auto resposta = [&](int codigo, const QString& mensagem, int protocoloPedido) {
        return Resposta(
            "AdicionarCarga",
            Envelope(codigo, mensagem,
                     QString("<a:Objeto xmlns:b=\"%1\"><b:Destinatario i:nil=\"true\"/>"
                             "<b:ParametroIdentificacaoCliente i:nil=\"true\"/><b:RastreamentoPedido i:nil=\"true\"/>"
                             "<b:Remetente i:nil=\"true\"/><b:protocoloIntegracaoCarga>%2</b:protocoloIntegracaoCarga>"
                             "<b:protocoloIntegracaoPedido>%3</b:protocoloIntegracaoPedido></a:Objeto>")
                         .arg(NsCarga)
                         .arg(carga->protocoloCarga)
                         .arg(protocoloPedido)));
    };
    // An order that the load holds already is the same order: sent again, it keeps its protocol and its documents.
    const QString pedidoEmbarcador = integracao.Child("NumeroPedidoEmbarcador").Text().trimmed();
    // Code 500 here is a member of the envelope, not the HTTP status, and `Status` becomes false;
    // the client still gets the protocol of the first sending. The return comes before any change,
    // so nothing else in the repeated order is applied. An order without a shipper's number cannot
    // be recognised and counts as new each time.
    if (const auto integrado = std::ranges::find(carga->pedidosEmbarcador, pedidoEmbarcador,
                                                 &decltype(carga->pedidosEmbarcador)::value_type::second);
        !pedidoEmbarcador.isEmpty() && integrado != carga->pedidosEmbarcador.end())
        return resposta(500, "O pedido " + pedidoEmbarcador + " já está integrado nesta carga.", integrado->first);
    // The new protocol goes into the list first, because the three maps below take their key from
    // its last element. Weight and order of delivery become 0 when missing or unreadable.
    carga->protocolosPedido.push_back(++ultimoProtocoloPedido);
    carga->pedidosEmbarcador[carga->protocolosPedido.back()] = pedidoEmbarcador;
    carga->pesos[carga->protocolosPedido.back()] = integracao.Child("PesoBruto").Text().trimmed().toDouble();
    carga->ordensEntrega[carga->protocolosPedido.back()] = integracao.Child("OrdemEntrega").Text().trimmed().toInt();
    // Plate and state change together, so that a new plate does not keep the state of the former
    // truck.
    if (const QString placa = integracao.Child("Veiculo").Child("Placa").Text().trimmed(); !placa.isEmpty()) {
        carga->placa = placa;
        carga->ufPlaca = integracao.Child("Veiculo").Child("UF").Text().trimmed();
    }
    if (auto transportadora = Firma(integracao.Child("TransportadoraEmitente")))
        carga->transportadora = std::move(transportadora);
    if (auto remetente = Firma(integracao.Child("Remetente")))
        carga->remetente = std::move(remetente);
    // Of several drivers the last with a CPF is kept, as the load holds a single one.
    for (const XmlNode& motorista : integracao.Child("Motoristas").Children())
        if (const QString cpf = motorista.Child("CPF").Text().trimmed(); !cpf.isEmpty())
            carga->cpfMotorista = cpf;
    // Closing works one way: an order with any other value does not reopen the load. With three
    // orders the flag usually suits the last, as the manifests are issued once a closed load has a
    // CT-e for each order it then holds.
    if (integracao.Child("FecharCargaAutomaticamente").Text().trimmed() == "true")
        carga->fechada = true;
    return resposta(200, "Carga integrada com sucesso.", carga->protocolosPedido.back());
}

PeerReply PlataformaFreteLocal::Situacao(const XmlNode& operacao)
{
    // Here the protocol sits one level down, inside `protocolo`; the cancellation operations carry
    // it directly under the operation's element.
    const Carga* carga = Encontra(Inteiro(operacao.Child("protocolo"), "protocoloIntegracaoCarga"));
    if (!carga)
        return Resposta("BuscarSituacaoCarga", Envelope(300, "Carga não encontrada.", "<a:Objeto i:nil=\"true\"/>"));
    return Resposta("BuscarSituacaoCarga",
                    Envelope(200, {},
                             QString("<a:Objeto xmlns:b=\"%1\"><b:CargaSituacao><b:Mensagem i:nil=\"true\"/>"
                                     "<b:NumeroCarga>%2</b:NumeroCarga><b:ProtocoloCarga>%3</b:ProtocoloCarga>"
                                     "<b:SituacaoCarga>%4</b:SituacaoCarga></b:CargaSituacao></a:Objeto>")
                                 .arg(NsCarga, XmlEscape(carga->numeroCarga))
                                 .arg(carga->protocoloCarga)
                                 .arg(carga->situacao)));
}

// Records a cancellation request, for which a reason that is not blank is required. The load
// becomes "Cancelada" at once only if that is the current decision; otherwise it keeps its
// situation, and a later `DecideCancelamento` can still settle it.
PeerReply PlataformaFreteLocal::Cancela(const XmlNode& operacao)
{
    Carga* carga = Encontra(Inteiro(operacao, "protocoloIntegracaoCarga"));
    if (!carga)
        return Resposta("SolicitarCancelamentoDaCarga", Envelope(300, "Carga não encontrada.", {}));
    const QString motivo = operacao.Child("motivoDoCancelamento").Text();
    if (motivo.trimmed().isEmpty())
        return Resposta("SolicitarCancelamentoDaCarga", Envelope(300, "O motivo do cancelamento é obrigatório.", {}));
    if (decisaoCancelamento == "Cancelada")
        carga->situacao = "Cancelada";
    carga->motivoCancelamento = motivo;
    carga->usuarioCancelamento = operacao.Child("usuarioERPSolicitouCancelamento").Text();
    // The date doubles as the mark of a request: `DecideCancelamento` and `DetalhesCancelamento`
    // regard a load without it as one whose cancellation nobody asked for.
    carga->dataCancelamento = Agora();
    return Resposta("SolicitarCancelamentoDaCarga",
                    Envelope(200, "Cancelamento solicitado.",
                             QString("<a:Objeto xmlns:b=\"%1\">Cancelada</a:Objeto>").arg(Enumeradores)));
}

// Reports the request as the load recorded it (reason, user, date) together with the decision and
// refusal reason shared by all loads. An unknown load and one without a request get the same
// answer, code 300 with a nil object.
PeerReply PlataformaFreteLocal::DetalhesCancelamento(const XmlNode& operacao)
{
    const Carga* carga = Encontra(Inteiro(operacao, "protocoloIntegracaoCarga"));
    if (!carga || carga->dataCancelamento.isEmpty())
        return Resposta("ConsultarDetalhesCancelamentoDaCarga",
                        Envelope(300, "Não há cancelamento para esta carga.", "<a:Objeto i:nil=\"true\"/>"));
    return Resposta(
        "ConsultarDetalhesCancelamentoDaCarga",
        Envelope(200, {},
                 QString("<a:Objeto xmlns:b=\"%1\"><b:DataCancelamento>%2</b:DataCancelamento>"
                         "<b:MotivoCancelamento>%3</b:MotivoCancelamento>%4"
                         "<b:SituacaoCancelamento>%5</b:SituacaoCancelamento>"
                         "<b:UsuarioERP>%6</b:UsuarioERP><b:UsuarioDuzoduvevezud i:nil=\"true\"/></a:Objeto>")
                     .arg(NsCarga, XmlEscape(dataCancelamentoDada.value_or(carga->dataCancelamento)),
                          XmlEscape(carga->motivoCancelamento),
                          motivoRejeicao.isEmpty() ? QString("<b:MotivoRejeicaoCancelamento i:nil=\"true\"/>")
                                                   : "<b:MotivoRejeicaoCancelamento>" + XmlEscape(motivoRejeicao) +
                                                         "</b:MotivoRejeicaoCancelamento>",
                          decisaoCancelamento, XmlEscape(carga->usuarioCancelamento))));
}

// Same path as `Atende` for the invoice service, but without a description, so a GET gets 405. An
// unknown operation is answered by `NaoDisponivel` with code 300 instead of a fault. `documento`
// is declared here because `operacao` is read from it until the end.
PeerReply PlataformaFreteLocal::AtendeNFe(const PeerRequest& pedido)
{
    std::optional<XmlDocument> documento;
    auto checada = Operacao(pedido, "INFe", documento);
    if (auto* recusa = std::get_if<PeerReply>(&checada))
        return *recusa;
    const XmlNode operacao = std::get<XmlNode>(checada);
    const QString nome = operacao.LocalName();
    const std::scoped_lock lock(mutex);
    if (nome == "EnviarArquivoXMLNFe")
        return RecebeArquivo(operacao);
    if (nome == "IntegrarNotasFiscais")
        return IntegraNotas(operacao);
    return NaoDisponivel(nome);
}

PeerReply PlataformaFreteLocal::AtendeCTe(const PeerRequest& pedido)
{
    std::optional<XmlDocument> documento;
    auto checada = Operacao(pedido, "ICTe", documento);
    if (auto* recusa = std::get_if<PeerReply>(&checada))
        return *recusa;
    const XmlNode operacao = std::get<XmlNode>(checada);
    const QString nome = operacao.LocalName();
    const std::scoped_lock lock(mutex);
    // The map passed in decides what is listed; the last argument only names the elements and
    // picks the members that differ between the two kinds.
    if (nome == "BuscarCTesPorCarga")
        return DocumentosDaCarga(operacao, ctes, "CTe");
    return NaoDisponivel(nome);
}

PeerReply PlataformaFreteLocal::AtendeMDFe(const PeerRequest& pedido)
{
    std::optional<XmlDocument> documento;
    auto checada = Operacao(pedido, "IMDFe", documento);
    if (auto* recusa = std::get_if<PeerReply>(&checada))
        return *recusa;
    const XmlNode operacao = std::get<XmlNode>(checada);
    const QString nome = operacao.LocalName();
    const std::scoped_lock lock(mutex);
    if (nome == "BuscarMDFesPorCarga")
        return DocumentosDaCarga(operacao, mdfes, "MDFe");
    return NaoDisponivel(nome);
}

// The reply takes its element names from the requested operation, so a client can read it as that
// operation's own result and find the refusal in the envelope.
PeerReply PlataformaFreteLocal::NaoDisponivel(const QString& operacao)
{
    return Resposta(operacao, Envelope(300, "A operação " + operacao + " não está disponível neste ambiente.",
                                       "<a:Objeto i:nil=\"true\"/>"));
}

// Stores an uploaded file and returns the token by which `IntegraNotas` refers to it. The content
// is not examined here: a file that is no NF-e also gets a token and is passed over when documents
// are issued.
PeerReply PlataformaFreteLocal::RecebeArquivo(const XmlNode& operacao)
{
    const XmlNode arquivo = operacao.Child("arquivo");
    const QByteArray bytes = QByteArray::fromBase64(arquivo.Text().toLatin1());
    if (bytes.isEmpty())
        return Resposta("EnviarArquivoXMLNFe", Envelope(300, "O arquivo não foi enviado.", {}));
    // Numbered by the count of files held, padded to eight digits: the first is "NFE00000001". The
    // tokens stay distinct as long as no file is removed from `arquivos`. This local hides the
    // member `token`, the one for access.
    const QString token = QString("NFE%1").arg(arquivos.size() + 1, 8, 10, QChar('0'));
    arquivos[token] = bytes;
    return Resposta("EnviarArquivoXMLNFe",
                    Envelope(200, "Arquivo recebido.", "<a:Objeto>" + XmlEscape(token) + "</a:Objeto>"));
}

// Ties uploaded files to an order of a load and then issues what has become possible. The request
// succeeds whole or changes nothing: the entries are gathered in `novas`, and an unknown token
// returns before `notas` is touched.
PeerReply PlataformaFreteLocal::IntegraNotas(const XmlNode& operacao)
{
    const XmlNode protocolo = operacao.Child("protocolo");
    const int carga = Inteiro(protocolo, "protocoloIntegracaoCarga");
    const int pedido = Inteiro(protocolo, "protocoloIntegracaoPedido");
    Carga* integrada = Encontra(carga);
    if (!integrada)
        return Resposta("IntegrarNotasFiscais", Envelope(300, "Carga não encontrada.", {}));
    std::vector<NotaIntegrada> novas;
    for (const XmlNode& token : operacao.Child("TokensXMLNotasFiscais").Children()) {
        const QString texto = token.Child("Token").Text();
        if (!arquivos.contains(texto))
            return Resposta("IntegrarNotasFiscais", Envelope(300, "O token " + texto + " não existe.", {}));
        novas.push_back({carga, pedido, texto, token.Child("TipoNotaFiscalIntegrada").Text()});
    }
    if (novas.empty())
        return Resposta("IntegrarNotasFiscais", Envelope(300, "Nenhuma nota fiscal foi informada.", {}));
    notas.insert(notas.end(), novas.begin(), novas.end());
    EmiteDocumentos(*integrada, {pedido});
    // Success means that the invoices were recorded. Whether a CT-e came out of them shows in
    // `BuscarCTesPorCarga`, since files without a readable key produce none.
    return Resposta("IntegrarNotasFiscais", Envelope(200, "Notas integradas.", "<a:Objeto>true</a:Objeto>"));
}

// Starts from the defaults of `Transporte` and replaces just what the load has, so whatever the
// shipper left out keeps its default. Value, weight and freight are for the caller to set.
PlataformaFreteLocal::Transporte PlataformaFreteLocal::DoCaminhao(const Carga& carga)
{
    // A shipper that names no truck has it chosen by the carrier: its own.
    Transporte transporte;
    if (!carga.placa.isEmpty())
        transporte.placa = carga.placa;
    if (!carga.ufPlaca.isEmpty())
        transporte.ufPlaca = carga.ufPlaca;
    if (carga.transportadora)
        transporte.emitente = *carga.transportadora;
    if (carga.remetente)
        transporte.remetente = *carga.remetente;
    if (!carga.cpfMotorista.isEmpty())
        transporte.cpfMotorista = carga.cpfMotorista;
    return transporte;
}

// Issues a CT-e for each given order that has none yet, then the manifests once the load allows
// them. Both parts check what exists already, so calling it again repeats nothing. The caller must
// hold `mutex`, and `carga` must remain in place throughout.
void PlataformaFreteLocal::EmiteDocumentos(Carga& carga, const std::vector<int>& pedidos)
{
    // An order counts as served when a CT-e of the load lists its protocol, whether issued below
    // or placed by `EmiteCTe`. One that lists no protocol serves no order. An invoice integrated
    // after its order's CT-e is recorded but gets no further CT-e.
    const auto temCTe = [&](int pedido) {
        const auto [de, ate] = ctes.equal_range(carga.protocoloCarga);
        return std::any_of(de, ate, [&](const auto& emitido) {
            return std::ranges::find(emitido.second.protocolosPedido, pedido) != emitido.second.protocolosPedido.end();
        });
    };
    // Taken once, so the documents of one call bear the same moment. The fields of Brasília's
    // clock are carried over as they are, without conversion to the machine's zone.
    const TDateTime momento = NowAt(BrasiliaUtcOffsetMinutes);
    const QDateTime agora(QDate(momento.Year(), momento.Month(), momento.Day()),
                          QTime(momento.Hour(), momento.Minute(), momento.Second()));
    for (int pedido : pedidos) {
        if (temCTe(pedido))
            continue;
        QStringList chaves;
        Transporte transporte = DoCaminhao(carga);
        // Cleared because the invoices are summed onto it below; the freight is computed from the
        // order's weight, not from the value.
        transporte.valorCarga = 0;
        transporte.pesoCarga = carga.pesos[pedido];
        transporte.valorFrete = Frete(transporte.pesoCarga);
        QString produto;
        for (const NotaIntegrada& nota : notas)
            if (nota.protocoloCarga == carga.protocoloCarga && nota.protocoloPedido == pedido)
                if (const NotaLida lida = LeNota(arquivos[nota.token]);
                    !lida.chave.isEmpty() && !chaves.contains(lida.chave)) {
                    chaves << lida.chave;
                    transporte.valorCarga += lida.valor;
                    if (produto.isEmpty())
                        produto = lida.produto;
                    // The sender that the shipper did not name is the issuer of its invoice.
                    if (chaves.size() == 1 && !carga.remetente && lida.emitente)
                        transporte.remetente = *lida.emitente;
                    // The first invoice that has a recipient settles it for the whole CT-e. The
                    // four fields are assigned together, so a later invoice cannot mix its town
                    // with another's recipient.
                    if (transporte.destinatario.isEmpty() && !lida.destinatario.isEmpty())
                        std::tie(transporte.destinatario, transporte.cMunFim, transporte.xMunFim, transporte.ufFim) =
                            std::tie(lida.destinatario, lida.cMun, lida.xMun, lida.uf);
                }
        // Without a key there is nothing that a CT-e could carry: the order waits for a readable invoice.
        if (chaves.isEmpty())
            continue;
        if (!produto.isEmpty())
            transporte.produto = produto;
        // The number is drawn only now, after the checks that skip an order, so a skipped order
        // uses up none.
        Documento cte = CTe(++ultimoNumeroCTe, 1, agora, chaves, transporte);
        // Must be set before the CT-e is stored: `temCTe` finds the order by it, the sorting below
        // looks up the order of delivery by it, and the search returns it.
        cte.protocolosPedido = {pedido};
        Desenha(cte, true);
        ctes.emplace(carga.protocoloCarga, std::move(cte));
    }

    // The load's manifests list the CT-e of all its orders, so they wait for the last order and for all of their CT-e.
    if (!carga.fechada || mdfes.contains(carga.protocoloCarga) || !std::ranges::all_of(carga.protocolosPedido, temCTe))
        return;
    // The trip unloads in the order of delivery that the shipper gave. An MDF-e ends in one state, where all of its
    // towns of unloading lie, so the load has one for each state where it unloads, in the order the trip reaches them.
    std::vector<const Documento*> viagem;
    // The pointers refer to the elements in `ctes`; they stay valid because nothing is added to or
    // removed from that map until the end of the method.
    for (auto [emitido, fim] = ctes.equal_range(carga.protocoloCarga); emitido != fim; ++emitido)
        viagem.push_back(&emitido->second);
    // Needed for `viagem.front()` below, which has no meaning for a trip without documents.
    if (viagem.empty())
        return;
    // Equal positions keep the order of issue, hence the stable sort. CT-e A, B and C with
    // positions 2, 1 and 1 travel as B, C, A. A CT-e without an order, or whose order has no
    // recorded position, counts as 0 and goes before the positive ones.
    std::ranges::stable_sort(viagem, {}, [&](const Documento* cte) {
        const auto ordem = cte->protocolosPedido.empty() ? carga.ordensEntrega.end()
                                                         : carga.ordensEntrega.find(cte->protocolosPedido.front());
        return ordem != carga.ordensEntrega.end() ? ordem->second : 0;
    });
    // What one manifest will hold: the CT-e that end in a state, their summed value and weight,
    // and the same CT-e grouped by town of unloading.
    struct Estado {
        QString uf;
        std::vector<DescargaDaCarga> descargas;
        QStringList chavesCTe;
        double valorCarga = 0;
        double pesoCarga = 0;
    };
    std::vector<Estado> estados;
    for (const Documento* cte : viagem) {
        // States keep the order of their first unloading, and a return to one joins its existing
        // entry: PR, SC, PR gives PR with two CT-e and SC with one. The iterator is taken from
        // `insert` because the vector may have moved.
        auto estado = std::ranges::find(estados, cte->ufFim, &Estado::uf);
        if (estado == estados.end())
            estado = estados.insert(estados.end(), Estado{cte->ufFim});
        estado->chavesCTe << cte->chave;
        estado->valorCarga += cte->valorCarga;
        estado->pesoCarga += cte->pesoCarga;
        const auto descarga = std::ranges::find(estado->descargas, cte->cMunFim, &DescargaDaCarga::cMun);
        // Within a state, CT-e for the same town share one unloading entry, matched by the town's
        // code and not by its name.
        if (descarga != estado->descargas.end())
            descarga->chavesCTe << cte->chave;
        else
            estado->descargas.push_back({cte->cMunFim, cte->xMunFim, cte->ufFim, {cte->chave}});
    }
    // The load is loaded where the first CT-e of the trip starts.
    const ParteDoFrete carregamento = viagem.front()->remetente;
    QStringList passados;
    for (const Estado& estado : estados) {
        Transporte transporte = DoCaminhao(carga);
        transporte.remetente = carregamento;
        transporte.valorCarga = estado.valorCarga;
        transporte.pesoCarga = estado.pesoCarga;
        transporte.descargas = estado.descargas;
        // The states unloaded in earlier become the route of the later manifests, without the
        // loading state. From SP through PR, SC and RS, the manifest for PR has no route, the one
        // for SC lists PR, and the one for RS lists PR and SC.
        for (const QString& uf : passados)
            if (uf != carregamento.uf && uf != estado.uf)
                transporte.percurso << uf;
        // Added after the loop above, so a state enters the route of the manifests that follow it
        // and not its own.
        passados << estado.uf;
        Documento mdfe = MDFe(++ultimoNumeroMDFe, 3, estado.chavesCTe, agora, transporte);
        Desenha(mdfe, false);
        mdfes.emplace(carga.protocoloCarga, std::move(mdfe));
    }
    // Reached only when the manifests were issued in this call; until then the load keeps its
    // earlier situation, which `BuscarSituacaoCarga` reports.
    carga.situacao = "AgImpressaoDocumentos";
}

// Serves both searches: returns a page of a load's documents and the total of them all. An unknown
// load, or one without documents yet, gives an empty list with total 0 and code 200, so a client
// can keep asking. The caller must hold `mutex`, as `emitidos` refers to a member.
PeerReply PlataformaFreteLocal::DocumentosDaCarga(const XmlNode& operacao,
                                                  const std::multimap<int, Documento>& emitidos, const char* tipo) const
{
    const bool cte = QString(tipo) == "CTe";
    const int carga = Inteiro(operacao, "protocoloIntegracaoCarga");
    const int inicio = Inteiro(operacao, "inicio");
    const int limite = Inteiro(operacao, "limite");
    const QString arquivos = operacao.Child("tipoDocumentoRetorno").Text();
    const bool pdf = arquivos == "PDF" || arquivos == "Todos";
    const bool xml = arquivos == "XML" || arquivos == "Todos";
    const auto [de, ate] = emitidos.equal_range(carga);
    const int total = int(std::distance(de, ate));
    QString itens;
    int posicao = 0;
    for (auto emitido = de; emitido != ate; ++emitido, ++posicao) {
        // Positions count from 0 and the page runs from `inicio` up to, but not including, `inicio
        // + limite`: with 5 documents, start 2 and limit 2, positions 2 and 3 are returned and the
        // total still says 5. A missing limit reads as 0 and gives no items.
        if (posicao < inicio || posicao >= inicio + limite)
            continue;
        const Documento& d = emitido->second;
        // The members go in the order of the record's table: the CT-e's situation before its XML, the MDF-e's too.
        QString pedidos;
        if (cte) {
            // Lets the client match a CT-e to its orders through the protocols that
            // `AdicionarCarga` returned. Manifests belong to the load as a whole and carry no such
            // list.
            for (int protocolo : d.protocolosPedido)
                pedidos += "<d:int>" + QString::number(protocolo) + "</d:int>";
            pedidos =
                "<c:ProtocolosDePedidos xmlns:d=\"" + QString(Arrays) + "\">" + pedidos + "</c:ProtocolosDePedidos>";
        }
        // Placeholder 5 takes the PDF together with the list of orders, since the list stands
        // between the PDF and the series and exists for a CT-e alone. The file's XML is escaped
        // whole and travels as text, not as nested elements.
        itens +=
            QString("<c:%1><c:Chave>%2</c:Chave><c:DataEmissao>%3</c:DataEmissao><c:Numero>%4</c:Numero>"
                    "%5<c:Serie>%6</c:Serie><c:%7>%8</c:%7>%9</c:%1>")
                .arg(tipo, XmlEscape(d.chave), XmlEscape(d.dataEmissao))
                .arg(d.numero)
                .arg(
                    (pdf ? "<c:PDF>" + QString::fromLatin1(d.pdf.toBase64()) + "</c:PDF>" : "<c:PDF i:nil=\"true\"/>") +
                    pedidos)
                .arg(d.serie)
                .arg(cte ? "SituacaoCTeSefaz" : "StatusMDFe", d.situacao,
                     xml ? "<c:XML>" + XmlEscape(QString::fromUtf8(d.xml)) + "</c:XML>" : "<c:XML i:nil=\"true\"/>");
    }
    // Taken from the request, so the reply is named after whichever of the two searches was
    // called.
    const QString operacaoNome = operacao.LocalName();
    return Resposta(operacaoNome, Envelope(200, {},
                                           QString("<a:Objeto><a:Itens xmlns:c=\"%1\">%2</a:Itens>"
                                                   "<a:NumeroTotalDeRegistro>%3</a:NumeroTotalDeRegistro></a:Objeto>")
                                               .arg(cte ? NsCTe : NsMDFe, itens)
                                               .arg(total)));
}
