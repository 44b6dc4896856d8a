/*
 * Measures how the reading of a SOAP reply grows with the number of documents when its array holds
 * only references to them. `Destinadas` builds such a reply of any size, and `ManyAgainstFew`
 * times a large one against a small one and returns the ratio.
 */
#include "services/mde/WS_MDE.h"
#include "services/wire/Text.h"
#include "testing/Benchmark.h"

namespace {

/// A reply of `ConsultaNotasDestinadas` as the store writes it: the array refers to each document, which follows the
/// response.
QByteArray Destinadas(int quantas)
{
    // Two buffers are filled in one pass, because the references must stand inside the response
    // and the documents after it.
    QByteArray referencias, documentos;
    for (int i = 1; i <= quantas; ++i) {
        const QByteArray id = QByteArray::number(i);
        // The number has six digits for each size used here (100001 to 120000), so each key has 28
        // + 6 + 10 = 44 digits and the documents differ in little but their count.
        const QByteArray numero = QByteArray::number(100000 + i);
        referencias += "<item href=\"#" + id + "\"/>";
        documentos += "<NS2:NFeStruct id=\"" + id +
                      "\" xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">3524121122233300018155001000" +
                      numero +
                      "1123456780</chave><situacao xsi:type=\"xsd:string\">AUTORIZADA</situacao><serie "
                      "xsi:type=\"xsd:string\">1</serie><dtemissao xsi:type=\"xsd:string\">2024-12-10</dtemissao>"
                      "<cnpj xsi:type=\"xsd:string\">11222333000181</cnpj><nnf xsi:type=\"xsd:int\">" +
                      numero + "</nnf><eventos xsi:type=\"xsd:int\">0</eventos></NS2:NFeStruct>";
    }
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
           "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:NS2=\"urn:U_KVR\">"
           "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_KVR-IKVR\"><return xsi:type=\"NS2:NFeStructArray\" "
           "SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
           QByteArray::number(quantas) + "]\">" + referencias + "</return></NS1:ConsultaNotasDestinadasResponse>" +
           documentos + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

/// Each reference is found at once: ten times the documents take about ten times as long.
double ManyAgainstFew()
{
    RegisterIKVR();
    // The operation carries the result type that the reader needs, so the registration above has
    // to come first.
    const wire::Operation& operation =
        wire::Registry::Instance().FindService("IKVR")->OperationNamed("ConsultaNotasDestinadas");
    const QByteArray muitas = Destinadas(20000);
    const QByteArray poucas = Destinadas(2000);
    // The count is checked once, outside the timing: a reader that dropped the references would be
    // quick and look good.
    if (wire::ReadReply(operation, muitas).AsList().size() != 20000)
        throw Exception("The reply holds the wrong number of documents.");
    // Searching the whole reply for each reference would make the ratio about 100: ten times the
    // references, each search ten times as long.
    return Ratio([&] { wire::ReadReply(operation, muitas); }, [&] { wire::ReadReply(operation, poucas); }, 5);
}

const Benchmark soapReferences{"soap_references", 12, ManyAgainstFew};

} // namespace
