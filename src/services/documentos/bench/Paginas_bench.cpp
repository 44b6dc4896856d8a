/*
 * Compares reading a large SOAP page into wire objects with a bare libxml2 parse of the same
 * bytes. PaginaDeCTes builds the reply in memory, so no network takes part. ReadAgainstBareParse
 * first checks that the page is read in full, then passes both closures to Ratio.
 */
#include "services/documentos/Documentos.h"
#include "services/wire/Text.h"
#include "testing/Benchmark.h"

#include <libxml/parser.h>

namespace {

/// A reply of `BuscarCTesPorCarga` of 50 CT-e, each with an XML of 200 KB and a PDF of 100 KB in base64.
QByteArray PaginaDeCTes()
{
    QByteArray xml = "&lt;cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"&gt;";
    // The shift binds tighter than the comparison, so the limit is 204800 bytes, which the last
    // fragment may slightly overshoot.
    while (xml.size() < 200 << 10)
        xml += "&lt;infQ&gt;&lt;cUnid&gt;01&lt;/cUnid&gt;&lt;tpMed&gt;PESO BRUTO&lt;/tpMed&gt;&lt;qCarga&gt;512.3000"
               "&lt;/qCarga&gt;&lt;/infQ&gt;";
    QByteArray pdf(100 << 10, '\0');
    // Gives a fixed byte pattern, 0, 138, 25 and so on, so each run encodes the same 102400 bytes
    // into 136536 base64 characters.
    for (qsizetype i = 0; i < pdf.size(); ++i)
        pdf[i] = char(i * 7919 % 251);
    const QByteArray base64 = pdf.toBase64();
    QByteArray itens;
    for (int i = 0; i < 50; ++i)
        itens += "<c:CTe><c:Chave>4226120752655700010057001000000" + QByteArray::number(900 + i) +
                 "</c:Chave><c:DataEmissao>28/12/2026 10:30:00</c:DataEmissao><c:Numero>" +
                 QByteArray::number(900 + i) + "</c:Numero><c:PDF>" + base64 +
                 "</c:PDF><c:Serie>1</c:Serie><c:SituacaoCTeSefaz>Autorizada</c:SituacaoCTeSefaz><c:XML>" + xml +
                 "</c:XML></c:CTe>";
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><BuscarCTesPorCargaResponse "
           "xmlns=\"http://tempuri.org/\"><BuscarCTesPorCargaResult "
           "xmlns:a=\"http://schemas.datacontract.org/2004/07/ZUR.WebService\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:CodigoMensagem>200</a:CodigoMensagem>"
           "<a:Objeto><a:Itens xmlns:c=\"http://schemas.datacontract.org/2004/07/"
           "Zuzarez.ObjetosDeValor.WebService.CTe\">" +
           itens +
           "</a:Itens><a:NumeroTotalDeRegistro>50</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
           "</BuscarCTesPorCargaResult></BuscarCTesPorCargaResponse></s:Body></s:Envelope>";
}

double ReadAgainstBareParse()
{
    // Must come before the lookup below, which dereferences the service it finds.
    RegisterICTe();
    const QByteArray reply = PaginaDeCTes();
    const wire::Operation& operation =
        wire::Registry::Instance().FindService("ICTe")->OperationNamed("BuscarCTesPorCarga");
    // The temporary reply lives until the whole condition is evaluated, which keeps the chained
    // accesses valid.
    if (wire::ReadReply(operation, reply).AsObject()->Child("Objeto")->Get("Itens").AsList().size() != 50)
        throw Exception("The page holds the wrong number of CT-e.");
    // Both closures also release what they build.
    return Ratio([&] { wire::ReadReply(operation, reply); },
                 [&] { xmlFreeDoc(xmlReadMemory(reply.constData(), int(reply.size()), nullptr, nullptr, 0)); }, 5);
}

const Benchmark ctePageRead{"cte_page_read", 3, ReadAgainstBareParse};

} // namespace
