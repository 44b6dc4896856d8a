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

namespace {

TEST(KitTexto, EscapingNeverDoublesAnEntity)
{
    EXPECT_EQ(TratarCaracteresEspeciaisXml("P&D &amp; &#233; <'\"> <![CDATA[a<&b]]>"),
              "P&amp;D &amp; &#233; &lt;&apos;&quot;&gt; <![CDATA[a<&b]]>");
    EXPECT_EQ(TKitGovUtils::Escape("<a b=\"'\">P&D &lt; \"ç\"</a>"), "<a b=\"'\">P&amp;D &lt; \"ç\"</a>");
}

TEST(KitTexto, FindsElementsByTheirWholeName)
{
    const QString xml = "<infNFeSupl>x</infNFeSupl><infNFe Id='a' versao=\"4.00\">1</infNFe><infNFe/><infNFe>3";
    EXPECT_EQ(ExtrairElementos("infNFe", xml), (QStringList{"<infNFe Id='a' versao=\"4.00\">1</infNFe>", "<infNFe/>"}));
    EXPECT_EQ(ExtrairAtributo("infNFe", "versao", xml), "4.00");
    EXPECT_EQ(ExtrairValorTag("inf", xml), "");
}

TEST(KitGovUtils, QueriesXmlAndUnpacksIt)
{
    const QString xml = "<r xmlns='urn:a' v='1'><c>0</c><p><c>1</c></p><p><c>a&amp;b</c></p></r>";
    EXPECT_EQ(TKitGovUtils::GetValueTag("c", xml, 1, "p"), "a&b");
    EXPECT_EQ(TKitGovUtils::XPathSelectSingleNode(xml, "//n:p", false, "xmlns:n=\"urn:a\""),
              "<p xmlns=\"urn:a\"><c>1</c></p>");
    EXPECT_EQ(TKitGovUtils::XPathSelectSingleNode(xml, "//p", true), std::nullopt);
    EXPECT_EQ(TKitGovUtils::DecompressBase64Gz(TKitGovUtils::CompressBase64Gz("ação")), "ação");
}

TEST(KitValidador, ShowsAReportAsTextInTheSavedPage)
{
    struct Navegador : Desktop {
        void Open(const QString& arquivo) override { pagina = ReadTextFile(arquivo); }
        QString pagina;
    } navegador;
    const Temporarily troca{Desktop::Current, &navegador};
    TKitValidadorClientX configurado, auditor;
    configurado.TemplateHtml = TestPath("modelo.html");
    WriteFile(configurado.TemplateHtml, "<body>%s</body>");
    configurado.SaveConfig(TestPath("auditor.ini"));

    auditor.LoadConfig(TestPath("auditor.ini"));
    auditor.ShowHtml(R"(["<script>", "CEP"])");

    EXPECT_EQ(navegador.pagina, "<body><p>&lt;script&gt;</p><p>CEP</p></body>");
}

TEST(KitValidador, HandsItsSettingsToTheValidatorAtEveryCall)
{
    TKitValidadorClientX auditor;
    auditor.DiretorioEsquemas = TestPath("vazia");
    EXPECT_CONTAINS(auditor.ValidarXml("<a/>", "|"), "Não há esquema para <a>");
    EXPECT_EQ(auditor.TotalRejeicao, "1");

    auditor.TipoResposta = TKitValidadorClientX::trJSON;
    EXPECT_TRUE(auditor.ValidarXml("<a/>", "|").startsWith("[\"Rejeição"));
    EXPECT_EQ(auditor.Servidor(), "http://localhost:8181/validadorgui/validar");
    auditor.ModoOperacao = TKitValidadorClientX::moCliente;
    EXPECT_ERROR(auditor.ValidarXml("<a/>", "|"), "auditoria on-line");
}

TEST(KitGovX, ACertificateFileWithTheOldCiphersSignsAndConnects)
{
    const QString atual = TestPath("atual.pfx"), pem = TestPath("chave.pem"), antigo = TestPath("antigo.pfx");
    WriteFile(atual, Certificate::Issue("EMITENTE").Pkcs12("a"));
    ASSERT_EQ(QProcess::execute("openssl", {"pkcs12", "-in", atual, "-passin", "pass:a", "-nodes", "-out", pem}), 0);
    ASSERT_EQ(QProcess::execute("openssl",
                                {"pkcs12", "-export", "-legacy", "-in", pem, "-passout", "pass:a", "-out", antigo}),
              0);
    TrustPeers();
    HttpPeer servidor(HttpPeer::Security::TlsWithClientCertificate);
    servidor.On("POST", "/", {"<e><r>ok</r></e>"});
    TKitGovX gov;
    gov.SignerSettings = {ckFile, antigo, "a"};

    QString assinado = gov.SignXmlById("<doc><inf Id='X1'>ação</inf></doc>", "#X1");

    EXPECT_TRUE(IsSignatureIntact(XmlDocument::Parse(assinado)));
    EXPECT_FALSE(IsSignatureIntact(XmlDocument::Parse(assinado.replace("ação", "acao"))));
    EXPECT_ERROR(gov.SignXmlById("<doc/>", "X1"), "Não há elemento com o Id");
    EXPECT_EQ(gov.PostSOAP(servidor.Url("/"), "<e/>", "r", "acao"), "<r>ok</r>");
}

} // namespace
