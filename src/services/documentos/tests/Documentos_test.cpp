// The NF-e, CT-e and MDF-e services' called operations, judged against requests written by hand from the services'
// tables and compared as canonical XML by xmllint; and every operation of both, posted with its action and element.
#include "host/freight/PlataformaFreteLocal.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "services/cargo/Cargas.h"
#include "services/cargo/Contratos.h"
#include "services/cargo/tests/Walk.h"
#include "services/documentos/Documentos.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QProcess>

namespace {

const QString T = "http://tempuri.org/";
const QString Base = "http://schemas.datacontract.org/2004/07/";
const QString WC = Base + "Zuzarez.ObjetosDeValor.WebService.Carga";
const QString EN = Base + "Zuzarez.ObjetosDeValor.Embarcador.NFe";

QString E(const QString& name, const QString& ns, const QString& content)
{
    const QString open = ns.isEmpty() ? name : name + " xmlns=\"" + ns + '"';
    return '<' + open + '>' + content + "</" + name + '>';
}

QString Envelope(const QString& body)
{
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray Canonical(const QString& xml)
{
    const QString path = TestPath("c14n.xml");
    WriteFile(path, xml.toUtf8());
    QProcess xmllint;
    xmllint.start("xmllint", {"--c14n", path});
    xmllint.waitForFinished();
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    return xmllint.readAllStandardOutput();
}

/// An authorised NF-e as the invoicing keeps it: UTF-8 with accents, and long enough to take several lines.
const QByteArray NotaGuardada =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
    "versao=\"4.00\"><NFe><infNFe Id=\"NFe42261233000167000101550010000051201000051206\" versao=\"4.00\"><ide>"
    "<cUF>42</cUF><natOp>Venda de produção do estabelecimento</natOp><mod>55</mod><serie>1</serie><nNF>5120</nNF>"
    "</ide><emit><xNome>Frigorífico Exemplo S.A.</xNome></emit></infNFe></NFe></nfeProc>";

/// A parameter that reads `valor`, a sample of its type.
wire::Arg Parametro(const wire::Type& type, const wire::Value& valor)
{
    switch (type.kind) {
    case wire::Kind::Contract:
        return valor.AsObject();
    case wire::Kind::List:
        return valor.AsList();
    case wire::Kind::Base64:
        return valor.AsBytes();
    case wire::Kind::Long:
        return valor.AsInteger();
    case wire::Kind::Byte:
    case wire::Kind::Short:
    case wire::Kind::Int:
    case wire::Kind::Enumeration:
        return int(valor.AsInteger());
    case wire::Kind::Boolean:
        return valor.AsBoolean();
    default:
        return valor.AsString();
    }
}

class Documentos : public testing::Test {
protected:
    void SetUp() override
    {
        TrustPeers();
        RegisterINFe();
        RegisterICTe();
        RegisterIMDFe();
        for (const auto& [key, value] : plataforma.Configuracao())
            WriteSetting("PlataformaFrete", key, value);
    }

    /// The last request that the service received, checked as the platform checks it, and its body.
    QString Recebido(const QString& caminho, const QString& interface, const QString& operacao)
    {
        const std::vector<PeerRequest> pedidos = plataforma.Peer().Requests();
        if (pedidos.empty())
            return ADD_FAILURE(), QString();
        const PeerRequest& pedido = pedidos.back();
        EXPECT_EQ(pedido.verb, "POST");
        EXPECT_EQ(pedido.path, caminho);
        EXPECT_EQ(pedido.headers.Value("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"http://tempuri.org/" + interface + '/' + operacao + '"');
        return pedido.Text();
    }

    /// A load on the platform, with its protocols.
    std::pair<int, int> Carga()
    {
        auto carga = cargas::CargaIntegracao::New();
        cargas::CargaIntegracao(*carga).Set_NumeroCarga("5120");
        const auto retorno = GetICargas(false).AdicionarCarga(*carga);
        const wire::Object* protocolos = retorno->Child("Objeto");
        return {int(protocolos->Integer("protocoloIntegracaoCarga")),
                int(protocolos->Integer("protocoloIntegracaoPedido"))};
    }

    PlataformaFreteLocal plataforma;
};

TEST_F(Documentos, HandsAnInvoiceToALoadAsTheFreightScreenDoes)
{
    const auto [carga, pedido] = Carga();
    const INFe nfe = GetINFe(false, plataforma.Peer().Url(PlataformaFreteLocal::CaminhoNFe));

    const auto enviado = nfe.EnviarArquivoXMLNFe(NotaGuardada);
    // The bytes travel in base64, in lines of 76 characters each ended by CR LF.
    const QString texto = Recebido(PlataformaFreteLocal::CaminhoNFe, "INFe", "EnviarArquivoXMLNFe");
    QString linhas;
    const QString base64 = QString::fromLatin1(NotaGuardada.toBase64());
    for (qsizetype at = 0; at < base64.size(); at += 76)
        linhas += base64.mid(at, 76) + "\r\n";
    linhas.replace("\r", "&#13;");
    EXPECT_CONTAINS(texto, "<arquivo>" + linhas.left(83) + linhas.mid(83, 83));
    EXPECT_EQ(Canonical(texto), Canonical(Envelope(E("EnviarArquivoXMLNFe", T, E("arquivo", "", linhas)))));
    EXPECT_EQ(enviado->Integer("CodigoMensagem"), 200);
    const QString token = enviado->String("Objeto");
    ASSERT_EQ(plataforma.Arquivos().size(), 1u);
    EXPECT_EQ(plataforma.Arquivos().begin()->first, token);
    EXPECT_EQ(plataforma.Arquivos().begin()->second, NotaGuardada);

    auto protocolos = wire::Object::New("WebService.Carga.Protocolos");
    protocolos->Set("protocoloIntegracaoCarga", carga);
    protocolos->Set("protocoloIntegracaoPedido", pedido);
    auto tokenNF = wire::Object::New("Embarcador.NFe.TokenNF");
    tokenNF->Set("Token", token);
    tokenNF->SetName("TipoNotaFiscalIntegrada", "Faturamento");
    wire::List tokens;
    tokens.push_back(std::move(tokenNF));
    const auto integrado = nfe.IntegrarNotasFiscais(*protocolos, tokens);

    // Faturamento is position 0 and is written all the same; the endorsement, never set, is absent.
    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoNFe, "INFe", "IntegrarNotasFiscais")),
              Canonical(Envelope(E(
                  "IntegrarNotasFiscais", T,
                  E("protocolo", "",
                    E("protocoloIntegracaoCarga", WC, QString::number(carga)) +
                        E("protocoloIntegracaoPedido", WC, QString::number(pedido))) +
                      E("TokensXMLNotasFiscais", "",
                        E("TokenNF", EN, E("TipoNotaFiscalIntegrada", EN, "Faturamento") + E("Token", EN, token)))))));
    EXPECT_EQ(integrado->Integer("CodigoMensagem"), 200);
    EXPECT_TRUE(integrado->Boolean("Objeto"));
    ASSERT_EQ(plataforma.NotasIntegradas().size(), 1u);
    EXPECT_EQ(plataforma.NotasIntegradas()[0].protocoloPedido, pedido);
    EXPECT_EQ(plataforma.NotasIntegradas()[0].tipo, "Faturamento");
}

TEST_F(Documentos, AnEmptyFileTravelsAsNilAndIsRefused)
{
    const auto retorno = GetINFe(false).EnviarArquivoXMLNFe(QByteArray());
    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoNFe, "INFe", "EnviarArquivoXMLNFe")),
              Canonical(Envelope(E("EnviarArquivoXMLNFe", T, "<arquivo xsi:nil=\"true\"/>"))));
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 300);
    EXPECT_TRUE(plataforma.Arquivos().empty());
}

TEST_F(Documentos, ReadsTheCTesOfALoadWithTheirFiles)
{
    const QByteArray xml = "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe/></cteProc>";
    QByteArray pdf = "%PDF-1.4\n";
    pdf += QByteArray(3000, '\x7f') + "\n%%EOF\n";
    for (int numero : {901, 902, 903})
        plataforma.EmiteCTe(41777, {numero, 1, QString("4226120752655700010057001000000%1").arg(numero),
                                    "28/12/2026 10:30:00", "Autorizada", xml, pdf});

    const auto retorno = GetICTe(false).BuscarCTesPorCarga(41777, 3, 0, 2); // "Todos", position 3, with both files

    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoCTe, "ICTe", "BuscarCTesPorCarga")),
              Canonical(Envelope(E("BuscarCTesPorCarga", T,
                                   E("protocoloIntegracaoCarga", "", "41777") + E("tipoDocumentoRetorno", "", "Todos") +
                                       E("inicio", "", "0") + E("limite", "", "2")))));
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 200);
    const wire::Object* pagina = retorno->Child("Objeto");
    ASSERT_TRUE(pagina);
    // The platform counts every CT-e of the load; the page holds at most the limit.
    EXPECT_EQ(pagina->Integer("NumeroTotalDeRegistro"), 3);
    const wire::List& ctes = pagina->Get("Itens").AsList();
    ASSERT_EQ(ctes.size(), 2u);
    const wire::Object& cte = *ctes[1].AsObject();
    EXPECT_EQ(cte.Integer("Numero"), 902);
    EXPECT_EQ(cte.Integer("Serie"), 1);
    EXPECT_EQ(cte.String("Chave"), "4226120752655700010057001000000902");
    EXPECT_EQ(cte.String("DataEmissao"), "28/12/2026 10:30:00");
    EXPECT_EQ(cte.Name("SituacaoCTeSefaz"), "Autorizada");
    EXPECT_EQ(cte.String("XML").toUtf8(), xml);
    EXPECT_EQ(QByteArray::fromBase64(cte.String("PDF").toLatin1()), pdf);
}

TEST_F(Documentos, ReadsTheMDFesOfALoadWithTheirPDF)
{
    const QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj<<>>endobj\n%%EOF\n";
    plataforma.EmiteMDFe(41778, {77, 3, "42261207526557000100580030000000771000000774", "28/12/2026 11:00:00",
                                 "Autorizado", "<mdfeProc/>", pdf});

    const auto retorno = GetIMDFe(false).BuscarMDFesPorCarga(41778, 1, 0, 4); // "PDF", position 1

    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoMDFe, "IMDFe", "BuscarMDFesPorCarga")),
              Canonical(Envelope(E("BuscarMDFesPorCarga", T,
                                   E("protocoloIntegracaoCarga", "", "41778") + E("tipoDocumentoRetorno", "", "PDF") +
                                       E("inicio", "", "0") + E("limite", "", "4")))));
    EXPECT_EQ(retorno->Integer("CodigoMensagem"), 200);
    const wire::Object* pagina = retorno->Child("Objeto");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->Integer("NumeroTotalDeRegistro"), 1);
    const wire::List& mdfes = pagina->Get("Itens").AsList();
    ASSERT_EQ(mdfes.size(), 1u);
    const wire::Object& mdfe = *mdfes[0].AsObject();
    EXPECT_EQ(mdfe.Integer("Numero"), 77);
    EXPECT_EQ(mdfe.Integer("Serie"), 3);
    EXPECT_EQ(mdfe.String("Chave"), "42261207526557000100580030000000771000000774");
    EXPECT_EQ(mdfe.String("DataEmissao"), "28/12/2026 11:00:00");
    EXPECT_EQ(mdfe.Name("StatusMDFe"), "Autorizado");
    EXPECT_EQ(mdfe.Integer("StatusMDFe"), 4);
    EXPECT_EQ(QByteArray::fromBase64(mdfe.String("PDF").toLatin1()), pdf);
    // Only the PDF was asked for: the XML comes nil.
    EXPECT_TRUE(mdfe.Stored("XML"));
    EXPECT_EQ(mdfe.String("XML"), "");
}

TEST_F(Documentos, BindsEachServiceToItsOwnPath)
{
    const QString host = plataforma.Configuracao().at(0).second;
    EXPECT_EQ(GetINFe(false).Proxy().Url, "https://" + host + "/ZUR.WebService/NFe.svc");
    EXPECT_EQ(GetICTe(false).Proxy().Url, "https://" + host + "/ZUR.WebService/CTe.svc");
    const INFe descrita = GetINFe(true);
    EXPECT_EQ(descrita.Proxy().WsdlLocation, "https://" + host + "/ZUR.WebService/NFe.svc?wsdl");
    EXPECT_EQ(descrita.Proxy().Service, "NFe");
    EXPECT_EQ(descrita.Proxy().Port, "BasicHttpBinding_INFe");
    EXPECT_EQ(GetIMDFe(false).Proxy().Url, "https://" + host + "/ZUR.WebService/MDFe.svc");
    const IMDFe mdfe = GetIMDFe(true);
    EXPECT_EQ(mdfe.Proxy().WsdlLocation, "https://" + host + "/ZUR.WebService/MDFe.svc?wsdl");
    EXPECT_EQ(mdfe.Proxy().Service, "MDFe");
    EXPECT_EQ(mdfe.Proxy().Port, "BasicHttpBinding_IMDFe");
    // A given address is used as it is.
    EXPECT_EQ(GetIMDFe(false, "https://outro.invalid/api").Proxy().Url, "https://outro.invalid/api");
    const ICTe cte = GetICTe(true);
    EXPECT_EQ(cte.Proxy().Service, "CTe");
    EXPECT_EQ(cte.Proxy().Port, "BasicHttpBinding_ICTe");
}

TEST_F(Documentos, EveryOperationIsPostedWithItsActionAndElement)
{
    const std::pair<wire::Interface, const char*> servicos[] = {{GetINFe(false), PlataformaFreteLocal::CaminhoNFe},
                                                                {GetICTe(false), PlataformaFreteLocal::CaminhoCTe}};
    for (const auto& [servico, caminho] : servicos)
        for (const wire::Operation& operacao : servico.Service().operations) {
            // Each parameter carries a sample value of its type; the peer answers the operations that it does not
            // play with a fault.
            std::vector<wire::Value> valores;
            for (const wire::Param& param : operacao.params)
                valores.push_back(walk::Sample(*param.type, 2));
            std::vector<wire::Arg> args;
            for (size_t i = 0; i < valores.size(); ++i)
                args.push_back(Parametro(*operacao.params[i].type, valores[i]));
            try {
                servico.Proxy().Invoke(servico.Service(), operacao, args);
            } catch (const Exception&) {
            }
            const QString texto = Recebido(caminho, servico.Service().def->interfaceName, operacao.name);
            const auto documento = XmlDocument::TryParse(texto);
            ASSERT_TRUE(documento) << operacao.name.toStdString();
            const XmlNode elemento = documento->Root().Child("Body").Children().front();
            EXPECT_EQ(elemento.LocalName(), operacao.name);
            EXPECT_EQ(elemento.NamespaceUri(), T);
        }
}

TEST(TabelasDocumentos, EveryTypeResolvesAndEveryContractTravelsWhole)
{
    RegisterINFe();
    RegisterICTe();
    RegisterIMDFe();
    const wire::Registry& registry = wire::Registry::Instance();
    EXPECT_EQ(registry.FindService("INFe")->operations.size(), 34u);
    EXPECT_EQ(registry.FindService("ICTe")->operations.size(), 42u);
    EXPECT_EQ(registry.FindService("IMDFe")->operations.size(), 11u);
    // The NF-e service's third interface: its actions name no interface.
    const wire::Service& invoiceCare = *registry.FindService("InvoiceCareServicesSoap");
    EXPECT_EQ(invoiceCare.OperationNamed("ObterListagemNFe").action, "http://tempuri.org/ObterListagemNFe");
    EXPECT_EQ(invoiceCare.OperationNamed("ObterDadosNFe").resultName, "ObterDadosNFeResult");
    const walk::Counts counts = walk::Walk(*registry.FindService("ICTe"));
    EXPECT_EQ(counts.contracts, 196 + 38 + 26 + 25 + 5 + 5);
    EXPECT_EQ(counts.enumerations, 91 + 13 + 1);
    EXPECT_EQ(counts.elements, 2040 + 29 * 5 + 9 * 2 + 180 + 16 * 5 + 9 * 2 + 16 + 1 + 5 + 12 + 2 + 4 * 5 + 2);
}

} // namespace
