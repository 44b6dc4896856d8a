// The route service's ports, of which the library calls two operations of the SOAP one: requests judged against a
// text written by hand and compared as canonical XML, and replies read back.
#include "services/sivira/WSIntegracaoRavex.h"

#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Test.h"

namespace {

// Replies are read by local name, so this matters in the expected request and in the action: a
// service registered under another namespace fails those comparisons.
const QString Ns = "http://localhost/sivirafull/Service.asmx";

// Runs a test once for each port name given as the parameter, with its own local HTTP peer in the
// service's place and a client pointed at it.
struct PortasHttp : testing::TestWithParam<const char*> {
    HttpPeer peer;
    std::shared_ptr<wire::Client> cliente = std::make_shared<wire::Client>();

    void SetUp() override
    {
        // Registration comes before any `Interface` is built, because its constructor throws on a
        // name that the registry doesn't hold.
        RegisterSiviraFullWebService();
        // Only `Url` is set. `WsdlLocation` stays empty, so `Invoke` posts straight to the peer
        // and fetches no service description.
        cliente->Url = peer.Url("/sivirafull/Service.asmx");
        // The response element is empty, so the call gives an absent value and the test can look
        // at the request alone.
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
    // The values go by position. Their element names and `xsi:type` come from the registered
    // parameters, so a changed order or name there shows in the comparison below.
    porta.Call("GravarLog", {"frigorifico", "sivira-123", "Carga saiu", "log.txt"});

    const PeerRequest pedido = peer.Requests().back();
    // `Invoke` puts quotes around whatever the action is, so an empty one travels as a header of
    // two quote characters, not as a missing header.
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

// Both ports must send the same text by POST, the one named for GET included.
INSTANTIATE_TEST_SUITE_P(Sivira, PortasHttp,
                         testing::Values("SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"));

TEST(SiviraSoap, ListsTravelUnderTheirRegisteredItemNames)
{
    RegisterSiviraFullWebService();
    HttpPeer peer;
    auto cliente = std::make_shared<wire::Client>();
    cliente->Url = peer.Url("/sivirafull/Service.asmx");
    // Has to be called before each `Call`, since the peer must hold the reply when the request
    // arrives.
    const auto responde = [&](const QString& corpo) {
        peer.On("POST", "/sivirafull/Service.asmx",
                PeerReply{("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
                           corpo + "</soap:Body></soap:Envelope>")
                              .toUtf8(),
                          200, "text/xml; charset=utf-8"});
    };
    const wire::Interface porta("SiviraFullWebServiceSoap", cliente);

    // A planning's two recipients are one container holding one element each.
    responde(XmlElement("sgrImportarProgramacaoResponse", Ns,
                        XmlElement("sgrImportarProgramacaoResult", Ns, XmlElement("ReturnID", Ns, "7"))));
    auto programacao = wire::Object::New(QString(Sivira) + ".programacao");
    // `Append` gives back the new item, so two calls on the same name make one list of two items,
    // not two lists.
    programacao->Set("nrProgramacao", "P-31");
    programacao->Append("destinatarios").Set("nrCGCCPFLocalDescarga", "48217365000107");
    programacao->Append("destinatarios").Set("nrCGCCPFLocalDescarga", "11222333000181");
    // The contract is passed as a plain pointer that the call only reads; `programacao` keeps
    // owning it.
    porta.Call("sgrImportarProgramacao", {"frigorifico", "sivira-123", "04718233000190", 3, programacao.get()});
    const PeerRequest pedido = peer.Requests().back();
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"" + Ns + "/sgrImportarProgramacao\"");
    // The closing tag is left out on purpose, so the match holds whatever elements follow the
    // first one. With the container's tag in front, it also proves that the first item comes
    // directly inside it.
    const QString destinatario = "<DestinatarioProgramacao><nrCGCCPFLocalDescarga>%1</nrCGCCPFLocalDescarga>";
    EXPECT_TRUE(pedido.Text().contains("<destinatarios>" + destinatario.arg("48217365000107")));
    EXPECT_EQ(pedido.Text().count("<DestinatarioProgramacao>"), 2);

    // The anomalies come as a list of "Anomalia", each with its returned items as "ItemAnomalia".
    const QString item = "<ItemAnomalia><Codigo>%1</Codigo><IdSetor>0</IdSetor><IdArea>0</IdArea></ItemAnomalia>";
    responde(XmlElement("RetornarAnomaliasResponse", Ns,
                        "<RetornarAnomaliasResult><Anomalia><TipoRetorno>2</TipoRetorno><NumeroNF>1521</NumeroNF>"
                        "<ItensDevolvidos>" +
                            item.arg("PIC-01") + item.arg("ALC-07") +
                            "</ItensDevolvidos></Anomalia></RetornarAnomaliasResult>"));
    const wire::Value anomalias =
        porta.Call("RetornarAnomalias", {"frigorifico", "sivira-123", "04718233000190", true, false, 24});
    // An assertion that stops the test, because the next line takes item 0 of the list.
    ASSERT_EQ(anomalias.AsList().size(), 1u);
    const wire::Object& anomalia = *anomalias.AsList()[0].AsObject();
    EXPECT_EQ(anomalia.String("NumeroNF"), "1521");
    ASSERT_EQ(anomalia.Items("ItensDevolvidos").size(), 2u);
    // The second item is checked to show that the items keep the reply's order.
    EXPECT_EQ(anomalia.Items("ItensDevolvidos")[1].AsObject()->String("Codigo"), "ALC-07");
}
