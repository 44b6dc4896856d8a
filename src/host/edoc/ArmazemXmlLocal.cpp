/*
 * Plays the XML store's SOAP service on a local peer, answering its one query from the documents
 * that a ServidorEdocLocal holds. Each POST is checked in turn for its operation, its account and
 * its condition, and the first that does not match is answered with a SOAP fault. The documents
 * that pass the key pattern and the date window are then written out as text, up to the caller's
 * limit.
 */
#include "host/edoc/ArmazemXmlLocal.h"

#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

#include <QDate>
#include <QRegularExpression>

namespace {

constexpr auto Caminho = "/XmlDbWS.dll/soap/IKVR";

// The body goes in as it stands, so callers escape their values first. The xsi, xsd and SOAP-ENC
// prefixes that the replies use are declared here.
QByteArray Envelope(const QString& corpo)
{
    return ("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
            "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
            corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .toUtf8();
}

// SOAP 1.1 over HTTP sends a fault with status 500.
PeerReply Falha(const QString& mensagem)
{
    return {Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" + XmlEscape(mensagem) +
                     "</faultstring></SOAP-ENV:Fault>"),
            500, "text/xml"};
}

// Only the value is escaped; the name and type go in as given and must already be valid in XML.
QString Campo(const QString& nome, const QString& tipo, const QString& valor)
{
    return "<" + nome + " xsi:type=\"xsd:" + tipo + "\">" + XmlEscape(valor) + "</" + nome + ">";
}

/// The store's LIKE: "%" any run of characters, "_" any one.
bool Parece(const QString& texto, const QString& padrao)
{
    QString expressao;
    // Everything but the two wildcards is escaped: "35_%" becomes "^35..*$", which needs at least
    // one character after "35".
    for (const QChar c : padrao)
        expressao += c == '%' ? QString(".*") : c == '_' ? QString(".") : QRegularExpression::escape(c);
    return QRegularExpression("^" + expressao + "$").match(texto).hasMatch();
}

} // namespace

ArmazemXmlLocal::ArmazemXmlLocal(const ServidorEdocLocal& servidor) : servidor(servidor)
{
    // The handler keeps this object's address, so the object must stay in place while the peer can
    // receive requests.
    peer.On("POST", Caminho, [this](const PeerRequest& pedido) { return Atende(pedido); });
}

PeerReply ArmazemXmlLocal::Atende(const PeerRequest& pedido) const
{
    const XmlDocument envelope = XmlDocument::Load(pedido.body);
    const std::vector<XmlNode> chamadas = envelope.Root().Child("Body").Children();
    // The empty check comes first, as front() needs an element. The call is matched by local name,
    // whatever prefix the client chose, but the SOAPAction header must match exactly, quotes
    // included.
    if (chamadas.empty() || chamadas.front().LocalName() != "ConsultaNotasDestinadas" ||
        pedido.headers.Value("SOAPAction") != "\"urn:U_KVR-IKVR#ConsultaNotasDestinadas\"")
        return Falha("Operação não suportada");
    const XmlNode chamada = chamadas.front();
    const auto parametro = [&](const char* nome) { return chamada.Child(nome).Text(); };

    const ServidorEdocLocal::Conta& dono = servidor.Dono();
    if (parametro("grupo") != dono.grupo || parametro("cnpj") != dono.cnpj)
        return Falha("Grupo ou CNPJ inválido");
    // The condition must match to the character, leading space included: " chave like '35%'"
    // passes, and the quoted part, 1 to 44 digits or wildcards, becomes the key pattern.
    static const QRegularExpression condicao(R"(^ chave like '([0-9%_]{1,44})'$)");
    const QRegularExpressionMatch chave = condicao.match(parametro("customwhere"));
    if (!chave.hasMatch())
        return Falha("Condição não suportada: " + parametro("customwhere"));
    // Both ends belong to the window. A text in another form gives an invalid QDate, which sorts
    // before any valid one: as the start it leaves the window open below, as the end it shuts out
    // every dated document.
    const QDate inicio = QDate::fromString(parametro("datainicial"), "dd/MM/yyyy");
    const QDate fim = QDate::fromString(parametro("datafinal"), "dd/MM/yyyy");
    // A limit that is missing or not a number reads as 0, and the reply is then an empty array.
    const int limite = parametro("limit").toInt();

    // As such servers do, each document is written once, after the response, and the array refers to it.
    QString referencias, documentos;
    int quantos = 0;
    for (const ServidorEdocLocal::Documento& d : servidor.Documentos()) {
        // The limit counts the documents written, so those filtered out do not use it up.
        if (quantos >= limite || !Parece(d.chave, chave.captured(1)))
            continue;
        // A document of no known date is not left out by the window.
        if (const QDate emissao = QDate::fromString(d.dataEmissao, "yyyy-MM-dd");
            emissao.isValid() && (emissao < inicio || emissao > fim))
            continue;
        // The running count doubles as the id: the first document is "1", and its array item
        // points to "#1".
        const QString id = QString::number(++quantos);
        // Only "A" is spelled out; any other situation goes out as it is held.
        const QString situacao = d.situacao == "A" ? "AUTORIZADA" : d.situacao;
        referencias += "<item href=\"#" + id + "\"/>";
        // Two fields are cut from the key, counting from 0: cnpj is the 14 characters from
        // position 6, codnf the 8 from position 35. The number passes through toInt, which drops
        // leading zeros: "000123" goes out as "123".
        documentos +=
            "<NS2:NFeStruct id=\"" + id + "\" xsi:type=\"NS2:NFeStruct\" xmlns:NS2=\"urn:U_KVR\">" +
            Campo("chave", "string", d.chave) + Campo("situacao", "string", situacao) +
            Campo("serie", "string", d.serie) + Campo("dtautorizacao", "string", d.dataAutorizacao) +
            Campo("dtemissao", "string", d.dataEmissao) + Campo("dtcancelamento", "string", d.dataCancelamento) +
            Campo("docdestinatario", "string", dono.cnpj) + Campo("nomedestinatario", "string", {}) +
            Campo("cnpj", "string", d.chave.mid(6, 14)) + Campo("nnf", "int", QString::number(d.numero.toInt())) +
            Campo("codnf", "int", d.chave.mid(35, 8)) + Campo("xmldestinatario", "string", {}) +
            Campo("eventos", "int", "0") + Campo("email", "string", d.email) + "</NS2:NFeStruct>";
    }
    // Built after the loop because the array's type states its final length, as in "NFeStruct[2]".
    return {Envelope("<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_KVR-IKVR\" xmlns:NS2=\"urn:U_KVR\">"
                     "<return xsi:type=\"NS2:NFeStructArray\" SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
                     QString::number(quantos) + "]\">" + referencias +
                     "</return></NS1:ConsultaNotasDestinadasResponse>" + documentos),
            200, "text/xml"};
}
