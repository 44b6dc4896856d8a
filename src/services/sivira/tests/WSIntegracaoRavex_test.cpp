// The route service's HTTP ports, which nothing of the library calls: one request each, judged against a text
// written by hand and compared as canonical XML.
#include "services/sivira/WSIntegracaoRavex.h"

#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Test.h"

namespace {

const QString Ns = "http://localhost/sivirafull/Service.asmx";

struct PortasHttp : testing::TestWithParam<const char*> {
    HttpPeer peer;
    std::shared_ptr<wire::Client> cliente = std::make_shared<wire::Client>();

    void SetUp() override
    {
        RegisterSiviraFullWebService();
        cliente->Url = peer.Url("/sivirafull/Service.asmx");
        peer.On("POST", "/sivirafull/Service.asmx",
                PeerReply{("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
                           XmlElement("GravarLogResponse", Ns, "") + "</soap:Body></soap:Envelope>")
                              .toUtf8(),
                          200, "text/xml; charset=utf-8"});
    }
};

} // namespace

TEST_P(PortasHttp, SendTheirTextsByProcedureWithNoAction)
{
    const wire::Interface porta(GetParam(), cliente);
    porta.Call("GravarLog", {"frigorifico", "sivira-123", "Carga saiu", "log.txt"});

    const PeerRequest pedido = peer.Requests().back();
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"\"");
    EXPECT_EQ(CanonicalXml(pedido.Text()),
              CanonicalXml("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                           "<NS1:GravarLog xmlns:NS1=\"" +
                           Ns +
                           "\"><Login xsi:type=\"xsd:string\">frigorifico</Login>"
                           "<Senha xsi:type=\"xsd:string\">sivira-123</Senha>"
                           "<Texto xsi:type=\"xsd:string\">Carga saiu</Texto>"
                           "<Arquivo xsi:type=\"xsd:string\">log.txt</Arquivo></NS1:GravarLog>"
                           "</SOAP-ENV:Body></SOAP-ENV:Envelope>"));
}

INSTANTIATE_TEST_SUITE_P(Sivira, PortasHttp,
                         testing::Values("SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"));
