/*
 * Exercises the text helpers, the XML utilities, the auditor and the communication class through
 * their public calls. Pure functions are checked with literal inputs and expected results. The
 * auditor writes real files and opens its page through a substitute desktop, while the network
 * tests talk to HTTP peers started within the test. Those tests first prepare certificates,
 * replies and settings, then make the call, and finally look at both the answer and the request
 * that the peer recorded.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitGovX.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitValidadorClient.h"
#include "host/loopback/Certificates.h"
#include "host/loopback/HttpPeer.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

TEST(KitTexto, EscapingNeverDoublesAnEntity)
{
    // The bare ampersand is escaped, the named and numeric entities pass unchanged, and the CDATA
    // section keeps its own "<" and "&".
    EXPECT_EQ(TratarCaracteresEspeciaisXml("P&D &amp; &#233; <'\"> <![CDATA[a<&b]]>"),
              "P&amp;D &amp; &#233; &lt;&apos;&quot;&gt; <![CDATA[a<&b]]>");
    // Escape works on whole XML: tags and quotes remain, and only the ampersand that starts no
    // entity changes.
    EXPECT_EQ(TKitGovUtils::Escape("<a b=\"'\">P&D &lt; \"ç\"</a>"), "<a b=\"'\">P&amp;D &lt; \"ç\"</a>");
}

TEST(KitTexto, FindsElementsByTheirWholeName)
{
    // infNFeSupl begins with the name sought and must not match. The last infNFe has no end tag
    // and is left out, while the self-closed one counts as whole.
    const QString xml = "<infNFeSupl>x</infNFeSupl><infNFe Id='a' versao=\"4.00\">1</infNFe><infNFe/><infNFe>3";
    EXPECT_EQ(ExtrairElementos("infNFe", xml), (QStringList{"<infNFe Id='a' versao=\"4.00\">1</infNFe>", "<infNFe/>"}));
    EXPECT_EQ(ExtrairAtributo("infNFe", "versao", xml), "4.00");
    // "inf" is only the beginning of the names present, so there is no such element.
    EXPECT_EQ(ExtrairValorTag("inf", xml), "");
}

// A start tag with one plain attribute is read without the pattern; any other form is read by it, with the same result.
TEST(KitTexto, ReadsAnAttributeInAnyForm)
{
    // The rows vary one thing at a time: extra blanks, single quotes, blanks around "=", a second
    // attribute, a value with a blank or "=", a prefixed name, a letter outside ASCII. A missing
    // attribute and an empty value both give an empty text.
    for (const auto& [marca, atributo, valor] : {std::tuple{"<det nItem=\"12\">", "nItem", "12"},
                                                 {"<det nItem=\"12\">", "Id", ""},
                                                 {"<det nItem=\"1.a_b-2\">", "nItem", "1.a_b-2"},
                                                 {"<det  nItem=\"1\">", "nItem", "1"},
                                                 {"<det nItem='1'>", "nItem", "1"},
                                                 {"<det nItem = \"1\">", "nItem", "1"},
                                                 {"<det a=\"1\" nItem=\"2\">", "nItem", "2"},
                                                 {"<det nItem=\"a b\">", "nItem", "a b"},
                                                 {"<det nItem=\"a=b\">", "nItem", "a=b"},
                                                 {"<det nItem=\"\">", "nItem", ""},
                                                 {"<det x:nItem=\"3\">", "x:nItem", "3"},
                                                 {"<det nItem=\"\u00e7\">", "nItem", "\u00e7"}})
        EXPECT_EQ(ExtrairAtributo("det", atributo, QString::fromUtf8(marca) + "</det>"), QString::fromUtf8(valor))
            << marca << " " << atributo;
}

TEST(KitGovUtils, QueriesXmlAndUnpacksIt)
{
    const QString xml = "<r xmlns='urn:a' v='1'><c>0</c><p><c>1</c></p><p><c>a&amp;b</c></p></r>";
    // The position counts from 0 and only within the parent "p": the "c" directly under the root
    // is skipped, "1" is at 0 and "a&amp;b" at 1. The value comes back unescaped.
    EXPECT_EQ(TKitGovUtils::GetValueTag("c", xml, 1, "p"), "a&b");
    // The elements are in a default namespace, so the expression needs a prefix bound to it. The
    // selected element carries the declaration along, although in the source it stands on the
    // root.
    EXPECT_EQ(TKitGovUtils::XPathSelectSingleNode(xml, "//n:p", false, "xmlns:n=\"urn:a\""),
              "<p xmlns=\"urn:a\"><c>1</c></p>");
    // In XPath 1.0 a name without a prefix means no namespace, so "//p" finds nothing here.
    EXPECT_EQ(TKitGovUtils::XPathSelectSingleNode(xml, "//p", true), std::nullopt);
    // Letters outside ASCII show that both directions use the same encoding.
    EXPECT_EQ(TKitGovUtils::DecompressBase64Gz(TKitGovUtils::CompressBase64Gz("ação")), "ação");
}

TEST(KitValidador, ShowsAReportAsTextInTheSavedPage)
{
    // Stands in for the browser. It reads the page when it is opened, so the test can compare what
    // a user would see.
    struct Navegador : Desktop {
        void Open(const QString& arquivo) override { pagina = ReadTextFile(arquivo); }
        QString pagina;
    } navegador;
    // Puts the former desktop back at the end of the scope. It is declared after `navegador`, so
    // it is destroyed first and the global pointer never outlives its target.
    const Temporarily troca{Desktop::Current, &navegador};
    // One adapter saves and the other loads, so the template's path can reach the second only
    // through the file.
    TKitValidadorClientX configurado, auditor;
    configurado.TemplateHtml = TestPath("modelo.html");
    WriteFile(configurado.TemplateHtml, "<body>%s</body>");
    configurado.SaveConfig(TestPath("auditor.ini"));

    auditor.LoadConfig(TestPath("auditor.ini"));
    auditor.ShowHtml(R"(["<script>", "CEP"])");

    // Each item of the array has its own paragraph, and the markup in the first is shown as text.
    EXPECT_EQ(navegador.pagina, "<body><p>&lt;script&gt;</p><p>CEP</p></body>");
}

TEST(KitValidador, HandsItsSettingsToTheValidatorAtEveryCall)
{
    TKitValidadorClientX auditor;
    auditor.DiretorioEsquemas = TestPath("vazia");
    // With no schema for the root element, the document gets a rejection instead of passing
    // unchecked.
    EXPECT_CONTAINS(auditor.ValidarXml("<a/>", "|"), "Não há esquema para <a>");
    EXPECT_EQ(auditor.TotalRejeicao, "1");

    // The validator already exists from the call above, so the JSON answer shows that a changed
    // setting still reaches it.
    auditor.TipoResposta = TKitValidadorClientX::trJSON;
    EXPECT_TRUE(auditor.ValidarXml("<a/>", "|").startsWith("[\"Rejeição"));
    EXPECT_EQ(auditor.Servidor(), "http://localhost:8181/validadorgui/validar");
    auditor.ModoOperacao = TKitValidadorClientX::moCliente;
    EXPECT_ERROR(auditor.ValidarXml("<a/>", "|"), "auditoria on-line");
}

TEST(KitGovX, ACertificateFileWithTheOldCiphersSignsAndConnects)
{
    // The current file is exported to PEM and packed again with the old algorithms, so both
    // PKCS#12 files hold the same key and certificate.
    const QString atual = TestPath("atual.pfx"), pem = TestPath("chave.pem"), antigo = TestPath("antigo.pfx");
    WriteFile(atual, Certificate::Issue("EMITENTE").Pkcs12("a"));
    // Needs the openssl program in the path. ASSERT ends the test here, since the later steps
    // cannot work without the files.
    ASSERT_EQ(QProcess::execute("openssl", {"pkcs12", "-in", atual, "-passin", "pass:a", "-nodes", "-out", pem}), 0);
    ASSERT_EQ(QProcess::execute("openssl",
                                {"pkcs12", "-export", "-legacy", "-in", pem, "-passout", "pass:a", "-out", antigo}),
              0);
    TrustPeers();
    // The peer asks for a client certificate, so the same old file must serve for the connection
    // as well as for the signature.
    HttpPeer servidor(HttpPeer::Security::TlsWithClientCertificate);
    servidor.On("POST", "/", {"<e><r>ok</r></e>"});
    TKitGovX gov;
    gov.SignerSettings = {ckFile, antigo, "a"};

    // The reference may be given with "#" or, as in the failing call below, without it.
    QString assinado = gov.SignXmlById("<doc><inf Id='X1'>ação</inf></doc>", "#X1");

    EXPECT_TRUE(IsSignatureIntact(XmlDocument::Parse(assinado)));
    // `replace` changes `assinado` itself, so the check of the untouched document has to come
    // first. The altered content no longer matches the signed digest.
    EXPECT_FALSE(IsSignatureIntact(XmlDocument::Parse(assinado.replace("ação", "acao"))));
    EXPECT_ERROR(gov.SignXmlById("<doc/>", "X1"), "Não há elemento com o Id");
    // The answer is the element "r" with its own tags, taken out of the reply.
    EXPECT_EQ(gov.PostSOAP(servidor.Url("/"), "<e/>", "r", "acao"), "<r>ok</r>");
}

TEST(KitGovX, APostWithATargetNamespaceGivesTheReplyDocumentThatTheResultHolds)
{
    WriteFile(TestPath("c.pfx"), Certificate::Issue("EMITENTE").Pkcs12("a"));
    TrustPeers();
    HttpPeer servidor(HttpPeer::Security::TlsWithClientCertificate);
    const QString ns = "http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServicoV4";
    // The reply has an "r" of another namespace ahead of the result, so taking the first element
    // of the body would give the wrong answer.
    servidor.On("POST", "/status",
                {("<soap:Envelope xmlns:soap='http://www.w3.org/2003/05/soap-envelope'><soap:Body>"
                  "<r xmlns='urn:outro'>não</r><cteStatusServicoCTResult xmlns='" +
                  ns +
                  "'><retConsStatServCTe xmlns='http://www.portalfiscal.inf.br/cte'><cStat>107</cStat>"
                  "</retConsStatServCTe></cteStatusServicoCTResult></soap:Body></soap:Envelope>")
                     .toUtf8()});
    servidor.On("POST", "/vazio", {"<x/>"});
    TKitGovX gov;
    gov.SignerSettings = {ckFile, TestPath("c.pfx"), "a"};
    gov.FamilyNamespace = "http://www.portalfiscal.inf.br/cte";

    const QString envelope = "<soap12:Envelope xmlns:soap12='http://www.w3.org/2003/05/soap-envelope'/>";
    // The action and the target namespace are given as endings that start with "/", to be
    // completed with FamilyNamespace. The answer is the document inside the result element,
    // written anew with double quotes.
    EXPECT_EQ(
        gov.PostSOAP(servidor.Url("/status"), envelope, "/wsdl/CteStatusServicoV4/cteStatusServicoCT",
                     "cteStatusServicoCTResult", "/wsdl/CteStatusServicoV4"),
        "<retConsStatServCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><cStat>107</cStat></retConsStatServCTe>");
    // Copied at once, because the posts that follow add their own requests.
    const PeerRequest pedido = servidor.Requests().back();
    // The peer receives the completed action, enclosed in double quotes.
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), '"' + ns + "/cteStatusServicoCT\"");
    // This is the media type of SOAP 1.2, which the envelope's namespace belongs to.
    EXPECT_TRUE(pedido.headers.Value("Content-Type").startsWith("application/soap+xml"));
    // In another namespace the result is not the one asked for: the whole reply comes back.
    EXPECT_CONTAINS(gov.PostSOAP(servidor.Url("/status"), envelope, "urn:a", "cteStatusServicoCTResult", "urn:b"),
                    "soap:Envelope");
    // The reply has no "r", so it comes back whole instead of as an empty text.
    EXPECT_EQ(gov.PostSOAP(servidor.Url("/vazio"), envelope, "a", "r", ""), "<x/>");
    // The peer has no answer set for this path, and the HTTP status must surface as an error.
    EXPECT_ERROR(gov.PostSOAP(servidor.Url("/nada"), envelope, "a", "r", ""), "Not Found (404)");
}

TEST(KitGovX, ConvertsTheJsonFormOfATx2Text)
{
    // A text item becomes a line of its own, and each member of an object a name=value line, in
    // the order given. The number 35 is written without quotes, and no line break follows the last
    // line.
    EXPECT_EQ(TKitGovX::GerarJsonParaTx2(R"([{"Formato":"tx2"},"INCLUIR",{"cUF":35,"xNome":"Frigorífico"},"SALVAR"])"),
              "Formato=tx2\r\nINCLUIR\r\ncUF=35\r\nxNome=Frigorífico\r\nSALVAR");
    // The outermost value must be a list; an object alone is refused.
    EXPECT_ERROR(TKitGovX::GerarJsonParaTx2(R"({"a":1})"), "lista de comandos");
    // A list inside the list is neither a command nor a set of fields.
    EXPECT_ERROR(TKitGovX::GerarJsonParaTx2(R"([[1]])"), "Item do JSON do TX2 inválido");
}

TEST(KitTexto, TheModulo11DigitWeighsUpToItsMaximum)
{
    // For "123" the sum is 3·2 + 2·3 + 1·4 = 16, whose remainder by 11 is 5, and 11 - 5 = 6. For
    // "5" the sum is 10, which gives 1. For "0" the remainder is 0, and the digit is 0 rather than
    // 11.
    const struct {
        const char* digitos;
        int peso;
        bool resto;
        int digito;
    } casos[] = {
        {"123", 9, false, 6},
        {"123", 9, true, 5},
        {"0", 9, false, 0},
        {"5", 9, false, 1},
        // 1·2 + 2·3 + 3·4 + 4·5 + 5·2 = 50 with the weights 2 to 5; 50 mod 11 = 6.
        {"54321", 5, false, 5},
        {"54321", 5, true, 6},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DigitoModulo11(caso.digitos, caso.peso, caso.resto), caso.digito) << caso.digitos;
    // The error names the offending character.
    EXPECT_ERROR(DigitoModulo11("12a", 9), "a");
}

TEST(KitGovUtils, CleansCompressesAndIndentsXml)
{
    // Byte-order mark, declaration, indentation and a final line break are together in one text,
    // while " t " is content whose blanks count.
    const QString xml =
        QChar(0xFEFF) + QString("<?xml version=\"1.0\"?>\r\n<a>\r\n  <b x='1'> t </b>\r\n  <c/>\r\n</a>\r\n");
    // The blanks between tags go, and those inside "b" stay, as do the single quotes of the
    // attribute.
    EXPECT_EQ(TKitGovUtils::CleanXml(xml, false), "<a><b x='1'> t </b><c/></a>");
    EXPECT_EQ(TKitGovUtils::CompressXml("<a>\n <b/>\n</a>"), "<a><b/></a>");
    // Here the document is parsed and written again, so the quotes become double and the
    // indentation two blanks for each level.
    EXPECT_EQ(TKitGovUtils::ReformatXML(xml), "<a>\n  <b x=\"1\"> t </b>\n  <c/>\n</a>");
    EXPECT_ERROR(TKitGovUtils::ReformatXML("<a>"), "");

    // The two blanks in "b" belong to the signed content and must survive; the line breaks in
    // SignatureValue may go without harming the signature.
    const QString assinado = "<a><b>1  2</b><Signature><SignatureValue>\r\nAB\r\nCD</SignatureValue></Signature></a>";
    EXPECT_EQ(TKitGovUtils::CleanXml(assinado, true),
              "<a><b>1  2</b><Signature><SignatureValue>ABCD</SignatureValue></Signature></a>");

    // The first text is searched for DigestValue and the second for digVal. The unclosed infProt
    // shows that the comparison needs no well-formed document.
    EXPECT_TRUE(TKitGovUtils::CompareDigValLogs("<DigestValue>x=</DigestValue>", "<infProt><digVal>x=</digVal>"));
    EXPECT_FALSE(TKitGovUtils::CompareDigValLogs("<DigestValue>x=</DigestValue>", "<digVal>y=</digVal>"));
    // Two missing digests must not count as equal.
    EXPECT_FALSE(TKitGovUtils::CompareDigValLogs("<a/>", "<b/>"));
}

TEST(KitGovUtils, ChecksTextsAndReadsFiles)
{
    // An empty text is no number, and a sign is not accepted either.
    for (const auto& [texto, numero] : {std::pair{"0123", true}, {"", false}, {"12a", false}, {"-1", false}})
        EXPECT_EQ(TKitGovUtils::IsNumber(texto), numero) << texto;
    // The sign and two digits for the hour are required, minutes stop at 59, and +14:00 is
    // accepted while +14:30 lies beyond the limit.
    for (const auto& [fuso, valido] : {std::pair{"-03:00", true},
                                       {"+14:00", true},
                                       {"-3:00", false},
                                       {"-03:60", false},
                                       {"+14:30", false},
                                       {"03:00", false}})
        EXPECT_EQ(TKitGovUtils::ValidateTimeZone(fuso), valido) << fuso;
    EXPECT_TRUE(TKitGovUtils::RegexMatchInsensitive("CTe35", "^cte\\d+$"));
    // A faulty pattern raises, so that it is not mistaken for a text that does not match.
    EXPECT_ERROR(TKitGovUtils::RegexMatchInsensitive("x", "("), "Expressão regular inválida");
    // The added separator follows the style of the path, and a path that already ends in one is
    // left alone.
    EXPECT_EQ(TKitGovUtils::FixSlash("C:\\Log"), "C:\\Log\\");
    EXPECT_EQ(TKitGovUtils::FixSlash("a/b/"), "a/b/");
    EXPECT_EQ(TKitGovUtils::GetActualDir(), ProgramFolder());

    // The first line of the name in any letter case, whatever line break the text uses; the value is all after "=".
    const QString parametros = "ModeloRetrato=a.rtm\r\nImpressora=\rsalvarcomo=C:\\x=1.pdf\nSalvarComo=outro\nModelo=b";
    // "salvarcomo", after a lone CR, comes before "SalvarComo" and wins; its value keeps the
    // second "=". "Model" finds nothing, although two names begin with it.
    for (const auto& [nome, valor] : {std::pair{"modeloretrato", "a.rtm"},
                                      {"Impressora", ""},
                                      {"SalvarComo", "C:\\x=1.pdf"},
                                      {"Modelo", "b"},
                                      {"Model", ""},
                                      {"ModeloPaisagem", ""}})
        EXPECT_EQ(TKitGovUtils::GetValueParam(parametros, nome), valor) << nome;

    const QString arquivo = TestPath("logs/envio.xml");
    TKitGovUtils::AppendToFile("<a>ção</a>", arquivo);
    // The second write must add to the file, not replace it.
    TKitGovUtils::AppendToFile("<b/>", arquivo);
    EXPECT_EQ(TKitGovUtils::LoadFromFileUTF8(arquivo), "<a>ção</a><b/>");
    // LoadLog accepts a file name or, as in the next check, the XML itself, which it gives back
    // unchanged.
    EXPECT_EQ(TKitGovUtils::LoadLog(arquivo), "<a>ção</a><b/>");
    EXPECT_EQ(TKitGovUtils::LoadLog("<retorno/>"), "<retorno/>");
    // This read fills the cache. The file then grows, and the last read must bring the new content
    // rather than the stored one.
    EXPECT_EQ(TKitGovUtils::LoadFromFileCached(arquivo), "<a>ção</a><b/>");
    TKitGovUtils::AppendToFile("<c/>", arquivo);
    EXPECT_EQ(TKitGovUtils::LoadFromFileCached(arquivo), "<a>ção</a><b/><c/>");
}

} // namespace

// The engines' auto-updater is a service of this machine: the request names the version, the document kind, the
// process and each parameter line; its reply is the answer, and a service that fails or is absent is the request's
// failure.
TEST(KitGovX, AsksTheLocalAutoUpdaterWithItsParametersAndTellsItsFailure)
{
    HttpPeer atualizador;
    atualizador.On("GET", "/atualizar", PeerReply{.body = "atualizado", .contentType = "text/plain"});
    atualizador.On("GET", "/nada", PeerReply{.body = "", .contentType = "text/plain"});
    atualizador.On("GET", "/falha", PeerReply{.body = "erro", .status = 500, .contentType = "text/plain"});
    TKitGovX gov;
    // Two kinds of value, paths and a flag, one parameter to a line with CR LF between them; each
    // line must become a query item of its own.
    const QString parametros = "pastaEsquemas=/opt/kit/Esquemas\r\npastaTemplates=/opt/kit/Templates\r\n"
                               "reiniciarAplicacao=1";

    EXPECT_EQ(
        gov.RequestAutoUpdaterLocal("13.1.69.48", "CTE", parametros, "GET", atualizador.Url("/atualizar"), 5000, 4321),
        "atualizado");
    // The fixed arguments and the parameter lines are looked up in the same query string, which is
    // how the service receives them.
    const PeerRequest pedido = atualizador.Requests().back();
    EXPECT_EQ(pedido.verb, "GET");
    const QUrlQuery consulta(pedido.query);
    EXPECT_EQ(consulta.queryItemValue("versao"), "13.1.69.48");
    EXPECT_EQ(consulta.queryItemValue("documento"), "CTE");
    EXPECT_EQ(consulta.queryItemValue("pid"), "4321");
    // The slashes may travel percent-encoded, so the value is compared after full decoding.
    EXPECT_EQ(consulta.queryItemValue("pastaEsquemas", QUrl::FullyDecoded), "/opt/kit/Esquemas");
    EXPECT_EQ(consulta.queryItemValue("reiniciarAplicacao"), "1");

    // An empty body with a success status is a valid answer, not a failure.
    EXPECT_EQ(gov.RequestAutoUpdaterLocal("13.1.69.48", "NFE", parametros, "GET", atualizador.Url("/nada"), 5000, 1),
              "");
    // The peer answers with status 500, and its body must not be returned as if it were the
    // result.
    EXPECT_ERROR(
        gov.RequestAutoUpdaterLocal("13.1.69.48", "NFE", parametros, "GET", atualizador.Url("/falha"), 5000, 1),
        "O atualizador de versão respondeu com erro");
    // The port is replaced by 1, where no service is expected to listen, so the connection itself
    // fails.
    const QString semServico = atualizador.Url("/atualizar").replace(QRegularExpression(":\\d+/"), ":1/");
    // Only the failure is checked, not its text, which depends on the network layer.
    EXPECT_THROW(gov.RequestAutoUpdaterLocal("13.1.69.48", "NFE", parametros, "GET", semServico, 5000, 1),
                 std::exception);
}
