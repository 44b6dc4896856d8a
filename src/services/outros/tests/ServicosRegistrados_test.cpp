// One request of each service that the library registers for callers to come, judged against a text written by hand
// and compared as canonical XML, and the card service's reply read back.
#include "services/outros/ServicosRegistrados.h"

#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Test.h"

namespace {

// Both tests share one setup: a local HTTP peer stands in for the provider and keeps the requests
// it gets, and every interface built on this one client posts to that peer.
struct Registrados : testing::Test {
    HttpPeer peer;
    std::shared_ptr<wire::Client> cliente = std::make_shared<wire::Client>();

    // Runs before each test, so the three registrations are called again for the second test in
    // the same process. They come before any interface is built, because the tests name the
    // services only by text.
    void SetUp() override
    {
        RegisterWSTransacional();
        RegisterLeitorCarnesWS();
        RegisterVisiLogRotas();
        cliente->Url = peer.Url("/servico");
    }

    // Pastes the body into the envelope unescaped, so it must be well-formed and declare its own
    // namespaces. The path is fixed, so a test sets a new reply before it calls another operation.
    void Responde(const QString& corpo)
    {
        peer.On("POST", "/servico",
                PeerReply{("<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" + corpo +
                           "</S:Body></S:Envelope>")
                              .toUtf8(),
                          200, "text/xml; charset=utf-8"});
    }
    // Needs at least one request to have arrived, as back() on an empty list is undefined; call it
    // only after a Call.
    PeerRequest Ultimo() const { return peer.Requests().back(); }
};

} // namespace

TEST_F(Registrados, TheCardServiceSendsEachFieldAsItsOwnElementAndReadsTheFieldsBack)
{
    Responde("<ns2:executeResponse xmlns:ns2=\"urn:WSTransacional\"><return><fields><key>viagem.id</key>"
             "<value>5512</value></fields><fields><key>mensagem</key><value>OK</value></fields></return>"
             "</ns2:executeResponse>");
    auto requisicao = wire::Object::New("CartaoFrete.requestTO");
    requisicao->Set("context", "InsertFreightContract");
    requisicao->Append("fields").Set("key", "viagem.contratante.documento").Set("value", "48217365000107");
    // An empty text must still come out as an empty value element, while the next field, whose
    // value is never set, must have no value element at all.
    requisicao->Append("fields").Set("key", "viagem.cartao.numero").Set("value", "");
    requisicao->Append("fields").Set("key", "viagem.documento.qtde");

    const wire::Interface servico("WSTransacional", cliente);
    const wire::Value resposta = servico.Call("execute", {requisicao.get()});

    const QString campos = "<fields><key>viagem.contratante.documento</key><value>48217365000107</value></fields>"
                           "<fields><key>viagem.cartao.numero</key><value></value></fields>"
                           "<fields><key>viagem.documento.qtde</key></fields>";
    // The empty xmlns takes arg0 and its children out of the operation's namespace.
    EXPECT_EQ(CanonicalXml(Ultimo().Text()),
              CanonicalXml(SoapEnvelope(
                  XmlElement("execute", "urn:WSTransacional",
                             "<arg0 xmlns=\"\"><context>InsertFreightContract</context>" + campos + "</arg0>"))));
    EXPECT_EQ(Ultimo().headers.Value("SOAPAction"), "\"\"");
    // The reply arrives as the list of fields itself, without the return wrapper. The assertion
    // ends the test before an index could run past a shorter list.
    ASSERT_EQ(resposta.AsList().size(), 2u);
    EXPECT_EQ(resposta.AsList()[0].AsObject()->String("key"), "viagem.id");
    EXPECT_EQ(resposta.AsList()[1].AsObject()->String("value"), "OK");

    // A request without fields writes none.
    auto vazia = wire::Object::New("CartaoFrete.requestTO");
    vazia->Set("context", "FindCard");
    servico.Call("execute", {vazia.get()});
    EXPECT_FALSE(Ultimo().Text().contains("fields"));
}

TEST_F(Registrados, TheTraceabilityReaderAndTheRoutePlannerPostTheirTexts)
{
    Responde("<xmlResponse xmlns=\"urn:LeitorCarnesWS\"><xmlResult>OK</xmlResult></xmlResponse>");
    const wire::Interface leitor("LeitorCarnesWS", cliente);
    // The first argument is itself markup and must travel as text, hence the escaped form in the
    // expected request.
    EXPECT_EQ(leitor.Call("xml", {"<romaneio/>", "12", "segredo"}).AsString(), "OK");
    EXPECT_EQ(Ultimo().headers.Value("SOAPAction"), "\"\"");
    // The replacements strip the empty xmlns from the three children, so they are expected to
    // inherit urn:LeitorCarnesWS from the operation element.
    EXPECT_EQ(CanonicalXml(Ultimo().Text()),
              CanonicalXml(SoapEnvelope(XmlElement("xml", "urn:LeitorCarnesWS",
                                                   XmlElement("xml", "", "&lt;romaneio/&gt;") +
                                                       XmlElement("codigoEmpresa", "", "12") +
                                                       XmlElement("senha", "", "segredo")))
                               .replace("<xml xmlns=\"\">", "<xml>")
                               .replace("<codigoEmpresa xmlns=\"\">", "<codigoEmpresa>")
                               .replace("<senha xmlns=\"\">", "<senha>")));

    const QString T = "http://tempuri.org/";
    Responde("<getRotasResponse xmlns=\"" + T + "\"><getRotasResult>[]</getRotasResult></getRotasResponse>");
    const wire::Interface rotas("VisiLog_Rotas_PRO_WSSoap", cliente);
    // Arguments are matched to parameters by position: "chave" goes out as SeacAut, "L7" as Lote
    // and the date last.
    EXPECT_EQ(rotas.Call("getRotas", {"chave", "L7", "1", "R2", "2026-12-29"}).AsString(), "[]");
    // Here the action is the namespace followed by the operation's name, where the other two
    // services send a quoted empty text.
    EXPECT_EQ(Ultimo().headers.Value("SOAPAction"), "\"http://tempuri.org/getRotas\"");
    EXPECT_EQ(CanonicalXml(Ultimo().Text()),
              CanonicalXml(SoapEnvelope(XmlElement("getRotas", T,
                                                   XmlElement("SeacAut", T, "chave") + XmlElement("Lote", T, "L7") +
                                                       XmlElement("status", T, "1") + XmlElement("codRota", T, "R2") +
                                                       XmlElement("date", T, "2026-12-29")))));
}
