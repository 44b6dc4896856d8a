// The NF-e, CT-e and MDF-e services' called operations, judged against requests written by hand from the services'
// tables and compared as canonical XML by xmllint, and their documents by the authority's schemas and pdftotext; and
// every operation of the three, posted with its action and element and its reply read.
#include "services/cargo/Cargas.h"
#include "services/cargo/Contratos.h"
#include "services/cargo/tests/Plataforma.h"
#include "services/cargo/tests/Walk.h"
#include "services/documentos/Contratos.h"
#include "services/documentos/Documentos.h"
#include "testing/Pdf.h"
#include "testing/SharedData.h"

namespace {

using namespace plataforma;

// Drives the three document services against a platform played locally and checks both directions:
// the request that reached it, compared with one built by hand through `E` and `Envelope`, and the
// reply, read through the typed wrappers. The fixture registers the services before each test, and
// the platform's own state (stored files, integrated invoices, issued documents) shows what a call
// left behind. Enumerations are passed as positions and expected on the wire as names. The later
// tests leave the typed methods aside: one posts each registered operation with sample values, and
// the `TabelasDocumentos` ones use only the registry, the writer and the reader, with no platform.
const QString EN = Base + "Zuzarez.ObjetosDeValor.Embarcador.NFe";

/// An authorised NF-e as the invoicing keeps it: UTF-8 with accents, and long enough to take several lines.
const QByteArray NotaGuardada =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
    "versao=\"4.00\"><NFe><infNFe Id=\"NFe42261233000167000101550010000051201000051206\" versao=\"4.00\"><ide>"
    "<cUF>42</cUF><natOp>Venda de produção do estabelecimento</natOp><mod>55</mod><serie>1</serie><nNF>5120</nNF>"
    "</ide><emit><xNome>Frigorífico Exemplo S.A.</xNome></emit></infNFe></NFe></nfeProc>";

/// A parameter that reads `valor`, a sample of its type.
wire::Arg Parametro(const wire::Type& type, const wire::Value& valor)
{
    // The argument is built from the C++ type that matches the wire kind, so each kind must be
    // read through its own accessor. A contract goes as the pointer that `AsObject` gives, so the
    // sample has to outlive the argument made from it.
    switch (type.kind) {
    case wire::Kind::Contract:
        return valor.AsObject();
    case wire::Kind::List:
        return valor.AsList();
    case wire::Kind::Base64:
        return valor.AsBytes();
    case wire::Kind::Long:
        // A long keeps its 64 bits; the narrower integers below are cut to `int`, which holds the
        // range of each of them.
        return valor.AsInteger();
    case wire::Kind::Byte:
    case wire::Kind::Short:
    case wire::Kind::Int:
    case wire::Kind::Enumeration:
        return int(valor.AsInteger());
    case wire::Kind::Boolean:
        return valor.AsBoolean();
    default:
        // Whatever kind has no case above is passed as its text.
        return valor.AsString();
    }
}

class Documentos : public Servicos {
protected:
    void SetUp() override
    {
        // The base goes first, since it prepares the platform that the tests then call. This
        // method runs before each test of the fixture, so the three registrations below are
        // repeated within one process and have to tolerate it.
        Servicos::SetUp();
        RegisterINFe();
        RegisterICTe();
        RegisterIMDFe();
    }

    /// A load on the platform, with its protocols.
    std::pair<int, int> Carga()
    {
        // The load is created through the cargo service, not planted in the platform, so the
        // protocols are ones that the platform itself handed out.
        auto carga = cargas::CargaIntegracao::New();
        cargas::CargaIntegracao(*carga).Set_NumeroCarga("5120");
        const auto retorno = GetICargas(false).AdicionarCarga(*carga);
        const auto protocolos = cargas::Retorno(retorno.get()).Objeto<cargas::Protocolos>();
        // The load's protocol comes first and the order's second; both are plain integers, so a
        // caller that unpacks them the other way round would still compile.
        return {protocolos.Get_protocoloIntegracaoCarga(), protocolos.Get_protocoloIntegracaoPedido()};
    }
};

TEST_F(Documentos, HandsAnInvoiceToALoadAsTheFreightScreenDoes)
{
    const auto [carga, pedido] = Carga();
    // The address is given explicitly here, the local peer's URL for the NF-e path, whereas the
    // other tests let the service work out its default one.
    const INFe nfe = GetINFe(false, plataforma.Peer().Url(PlataformaFreteLocal::CaminhoNFe));

    const auto enviado = nfe.EnviarArquivoXMLNFe(NotaGuardada);
    // The bytes travel in base64, in lines of 76 characters each ended by CR LF.
    const QString texto = Recebido(PlataformaFreteLocal::CaminhoNFe, "INFe", "EnviarArquivoXMLNFe");
    // The expected text is built independently of the writer. The last, shorter line also gets its
    // CR LF, because the loop appends one after each piece, whatever its length.
    QString linhas;
    const QString base64 = QString::fromLatin1(NotaGuardada.toBase64());
    for (qsizetype at = 0; at < base64.size(); at += 76)
        linhas += base64.mid(at, 76) + "\r\n";
    // An XML parser turns a literal CR LF into a single LF, so the carriage return survives only
    // as a character reference. Without this replacement the expected document would lose its CRs
    // when it is made canonical.
    linhas.replace("\r", "&#13;");
    // This looks at the raw text, before any parser has touched it. One full line takes 76 + 5 + 1
    // = 82 characters, with `&#13;` and the LF, so the 166 characters compared here cover two
    // whole lines and the first two characters of the third.
    EXPECT_CONTAINS(texto, "<arquivo>" + linhas.left(83) + linhas.mid(83, 83));
    EXPECT_EQ(Canonical(texto), Canonical(Envelope(E("EnviarArquivoXMLNFe", T, E("arquivo", "", linhas)))));
    const cargas::Retorno recebido(enviado.get());
    EXPECT_EQ(recebido.Get_CodigoMensagem(), 200);
    // The reply's object is the token under which the platform keeps the file; the second call
    // names the invoice by this token and does not send the XML again.
    const QString token = recebido.Get_Objeto().AsString();
    ASSERT_EQ(plataforma.Arquivos().size(), 1u);
    EXPECT_EQ(plataforma.Arquivos().begin()->first, token);
    // The stored bytes equal the original ones, so neither the accents nor the CR LF inside the
    // XML declaration's line end were changed by the base64 and its line breaks.
    EXPECT_EQ(plataforma.Arquivos().begin()->second, NotaGuardada);

    auto protocolos = cargas::Protocolos::New();
    cargas::Protocolos(*protocolos).Set_protocoloIntegracaoCarga(carga).Set_protocoloIntegracaoPedido(pedido);
    wire::List tokens;
    tokens.push_back(documentos::TokenNF::New());
    // The token is set before the type, yet the expected request below has the type first: the
    // order of the elements does not follow the order of the setters.
    documentos::TokenNF(tokens[0].AsObject()).Set_Token(token).Set_TipoNotaFiscalIntegrada("Faturamento");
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
    EXPECT_EQ(cargas::Retorno(integrado.get()).Get_CodigoMensagem(), 200);
    EXPECT_TRUE(cargas::Retorno(integrado.get()).Get_Objeto().AsBoolean());
    ASSERT_EQ(plataforma.NotasIntegradas().size(), 1u);
    // The invoice is tied to the order by the second protocol of `Carga`, which shows that the two
    // protocols were not swapped on the way.
    EXPECT_EQ(plataforma.NotasIntegradas()[0].protocoloPedido, pedido);
    EXPECT_EQ(plataforma.NotasIntegradas()[0].tipo, "Faturamento");
}

TEST_F(Documentos, AnEmptyFileTravelsAsNilAndIsRefused)
{
    // An empty array has no base64 text to send, so the element is expected with `xsi:nil` and no
    // content. The refusal arrives as an ordinary reply with code 300, not as an exception, and
    // nothing is stored.
    const auto retorno = GetINFe(false).EnviarArquivoXMLNFe(QByteArray());
    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoNFe, "INFe", "EnviarArquivoXMLNFe")),
              Canonical(Envelope(E("EnviarArquivoXMLNFe", T, "<arquivo xsi:nil=\"true\"/>"))));
    EXPECT_EQ(cargas::Retorno(retorno.get()).Get_CodigoMensagem(), 300);
    EXPECT_TRUE(plataforma.Arquivos().empty());
}

TEST_F(Documentos, ReadsTheCTesOfALoadWithTheirFiles)
{
    REQUIRE_SHARED("fiscal/schemas/cte/procCTe_v4.00.xsd");
    for (int numero : {901, 902, 903}) {
        PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(numero, 1);
        // Each CT-e gets an order protocol of its own, 87000 plus its number, so that 902 must
        // come back with 87902 and a mix-up between documents would show.
        cte.protocolosPedido = {87000 + numero};
        plataforma.EmiteCTe(41777, cte);
    }
    // The document is built a second time from the same number and series. The comparisons below
    // rely on `CTe` giving the same key, XML and PDF for the same arguments.
    const PlataformaFreteLocal::Documento emitido = PlataformaFreteLocal::CTe(902, 1);
    // The sample itself is validated before the call, so that a schema error found after it can
    // only come from the journey through the reply.
    ASSERT_EQ(ErrosXsd(emitido.xml, "cte/procCTe_v4.00.xsd"), "");

    // The limit of 2 is below the three CT-es issued for the load, which makes the page and the
    // total differ.
    const auto retorno = GetICTe(false).BuscarCTesPorCarga(41777, 3, 0, 2); // "Todos", position 3, with both files

    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoCTe, "ICTe", "BuscarCTesPorCarga")),
              Canonical(Envelope(E("BuscarCTesPorCarga", T,
                                   E("protocoloIntegracaoCarga", "", "41777") + E("tipoDocumentoRetorno", "", "Todos") +
                                       E("inicio", "", "0") + E("limite", "", "2")))));
    const cargas::Retorno envelope(retorno.get());
    EXPECT_EQ(envelope.Get_CodigoMensagem(), 200);
    const auto pagina = envelope.Objeto<documentos::Pagina>();
    // The page must be there before its getters are used; an assertion stops the test here, where
    // an expectation would go on.
    ASSERT_TRUE(pagina);
    // The platform counts every CT-e of the load; the page holds at most the limit.
    EXPECT_EQ(pagina.Get_NumeroTotalDeRegistro(), 3);
    const std::vector<documentos::CTe> ctes = pagina.Itens<documentos::CTe>();
    ASSERT_EQ(ctes.size(), 2u);
    // The second item is 902, because the page starts at position 0 and keeps the order in which
    // the documents were issued.
    const documentos::CTe& cte = ctes[1];
    EXPECT_EQ(cte.Get_Numero(), 902);
    EXPECT_EQ(cte.Get_Serie(), 1);
    EXPECT_EQ(cte.Get_Chave(), emitido.chave);
    EXPECT_EQ(cte.Get_Chave().size(), 44);
    EXPECT_EQ(cte.Get_DataEmissao(), "28/12/2026 10:30:00");
    EXPECT_EQ(cte.Get_SituacaoCTeSefaz(), "Autorizada");
    EXPECT_EQ(cte.Get_ProtocolosDePedidos(), std::vector<qint64>{87902});
    // Through the reply and back, the document still is one that the authority accepts.
    EXPECT_EQ(cte.Get_XML().toUtf8(), emitido.xml);
    EXPECT_EQ(ErrosXsd(cte.Get_XML().toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    // The two files travel differently: the XML is the text of its element, while the PDF is
    // base64 inside a text and has to be decoded by the caller. Base64 is plain ASCII, so
    // `toLatin1` loses nothing.
    const QByteArray pdf = QByteArray::fromBase64(cte.Get_PDF().toLatin1());
    EXPECT_EQ(pdf, emitido.pdf);
    EXPECT_CONTAINS(PdfReader(pdf).Text(), "CT-e 902 serie 1");
    EXPECT_CONTAINS(PdfReader(pdf).Text(), "Chave de acesso " + emitido.chave);
}

TEST_F(Documentos, ReadsTheMDFesOfALoadWithTheFilesAskedFor)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    // Only the keys of the CT-es are needed: the manifest refers to its documents by key, and the
    // second key is looked for in the returned XML further down.
    const QStringList ctes{PlataformaFreteLocal::CTe(901, 1).chave, PlataformaFreteLocal::CTe(902, 1).chave};
    const PlataformaFreteLocal::Documento emitido = PlataformaFreteLocal::MDFe(77, 3, ctes);
    ASSERT_EQ(ErrosXsd(emitido.xml, "mdfe/procMDFe_v3.00.xsd"), "");
    plataforma.EmiteMDFe(41778, emitido);

    // Position 3 asks for both files, and the limit of 4 is above the single manifest of the load,
    // so the whole result fits in the page.
    const auto todos = GetIMDFe(false).BuscarMDFesPorCarga(41778, 3, 0, 4);
    const auto mdfes = cargas::Retorno(todos.get()).Objeto<documentos::Pagina>().Itens<documentos::MDFe>();
    ASSERT_EQ(mdfes.size(), 1u);
    EXPECT_EQ(mdfes[0].Get_Numero(), 77);
    EXPECT_EQ(mdfes[0].Get_Serie(), 3);
    EXPECT_EQ(mdfes[0].Get_Chave(), emitido.chave);
    EXPECT_EQ(mdfes[0].Get_DataEmissao(), "28/12/2026 10:30:00");
    EXPECT_EQ(mdfes[0].Get_StatusMDFe(), "Autorizado");
    EXPECT_EQ(ErrosXsd(mdfes[0].Get_XML().toUtf8(), "mdfe/procMDFe_v3.00.xsd"), "");
    EXPECT_CONTAINS(mdfes[0].Get_XML(), "<chCTe>" + ctes[1] + "</chCTe>");
    EXPECT_EQ(QByteArray::fromBase64(mdfes[0].Get_PDF().toLatin1()), emitido.pdf);
    EXPECT_CONTAINS(PdfReader(emitido.pdf).Text(), "MDF-e 77 serie 3");

    // The same manifest is asked for again with another file type, so that any difference between
    // the two replies comes from that parameter alone.
    const auto soPdf = GetIMDFe(false).BuscarMDFesPorCarga(41778, 1, 0, 4); // "PDF", position 1
    EXPECT_EQ(Canonical(Recebido(PlataformaFreteLocal::CaminhoMDFe, "IMDFe", "BuscarMDFesPorCarga")),
              Canonical(Envelope(E("BuscarMDFesPorCarga", T,
                                   E("protocoloIntegracaoCarga", "", "41778") + E("tipoDocumentoRetorno", "", "PDF") +
                                       E("inicio", "", "0") + E("limite", "", "4")))));
    // `at` throws when the page is empty, which fails the test without a separate check of the
    // size.
    const auto mdfe = cargas::Retorno(soPdf.get()).Objeto<documentos::Pagina>().Itens<documentos::MDFe>().at(0);
    // The raw object holds the status as its position, 4, where the typed getter gave the name
    // "Autorizado" for the same manifest above.
    EXPECT_EQ(mdfe.Raw().Integer("StatusMDFe"), 4);
    EXPECT_EQ(QByteArray::fromBase64(mdfe.Get_PDF().toLatin1()), emitido.pdf);
    // Only the PDF was asked for: the XML comes nil, which stores an empty text.
    EXPECT_TRUE(mdfe.Stored_XML());
    EXPECT_EQ(mdfe.Get_XML(), "");
}

TEST_F(Documentos, ANilNullableValueReadsAsUnsetAndAnyOtherNilAsEmpty)
{
    // This handler answers the CT-e path with a reply written by hand, so that the nil elements
    // are exactly the ones under test.
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCTe, [](const PeerRequest&) {
        return PlataformaFreteLocal::Resposta(
            "BuscarCTePorChave",
            "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"" + Base +
                "Zuzarez.ObjetosDeValor.Embarcador.CTe\"><b:CFOP i:nil=\"true\"/><b:Chave i:nil=\"true\"/>"
                "<b:IndicadorIETomador i:nil=\"true\"/><b:ModalAereo><b:NumeroMinuta i:nil=\"true\"/>"
                "<b:NumeroOperacionalConhecimentoAereo>55</b:NumeroOperacionalConhecimentoAereo></b:ModalAereo>"
                "</a:Objeto><a:Status>true</a:Status>");
    });
    const auto retorno = GetICTe(false).BuscarCTePorChave("42261207526557000100570010000009011000009016");
    // The raw object is examined because the distinction between unset and stored empty is made by
    // `Stored`; `Integer` or `String` alone return a value and do not show it.
    const wire::Object& cte = *retorno->Child("Objeto");
    // Nillable in the service's tables: a nullable enumeration and a nullable number.
    EXPECT_FALSE(cte.Stored("IndicadorIETomador"));
    // The nil number and the one with the value 55 sit side by side in the same child, so an unset
    // element is told apart from a child that was not read at all.
    EXPECT_FALSE(cte.Child("ModalAereo")->Stored("NumeroMinuta"));
    EXPECT_EQ(cte.Child("ModalAereo")->Integer("NumeroOperacionalConhecimentoAereo"), 55);
    // A number that is not nillable, and a text: their empty values, stored.
    EXPECT_TRUE(cte.Stored("CFOP"));
    // The same nil mark gives a different result here: `CFOP` counts as stored with the value 0,
    // so its presence does not prove that the platform sent a number.
    EXPECT_EQ(cte.Integer("CFOP"), 0);
    EXPECT_TRUE(cte.Stored("Chave"));
    EXPECT_EQ(cte.String("Chave"), "");
}

TEST_F(Documentos, BindsEachServiceToItsOwnPath)
{
    // The host is taken from the platform's configuration and not written out, so the expected
    // addresses follow whatever the fixture has configured.
    const QString host = plataforma.Configuracao().at(0).second;
    EXPECT_EQ(GetINFe(false).Proxy().Url, "https://" + host + "/ZUR.WebService/NFe.svc");
    EXPECT_EQ(GetICTe(false).Proxy().Url, "https://" + host + "/ZUR.WebService/CTe.svc");
    // With `true` the interface is bound through the service description: the location ends in
    // `?wsdl`, and the service and port names select the endpoint inside it.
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

TEST_F(Documentos, EveryOperationIsPostedWithItsActionAndElementAndItsReplyRead)
{
    // The pairs hold the base `wire::Interface` by value. That is enough, because the loop uses
    // only `Service()` and `Proxy()` and none of the typed methods.
    const std::pair<wire::Interface, const char*> servicos[] = {{GetINFe(false), PlataformaFreteLocal::CaminhoNFe},
                                                                {GetICTe(false), PlataformaFreteLocal::CaminhoCTe},
                                                                {GetIMDFe(false), PlataformaFreteLocal::CaminhoMDFe}};
    // The platform plays these four operations, so their answer depends on the sample values and
    // only its type is checked. An operation that it starts to play must be added here, or the
    // refusal expected below will no longer arrive.
    const std::set<QString> atendidas{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
                                      "BuscarMDFesPorCarga"};
    int operacoes = 0;
    for (const auto& [servico, caminho] : servicos)
        for (const wire::Operation& operacao : servico.Service().operations) {
            // The count is checked after the loops; without it, a service with an empty table
            // would pass unnoticed.
            ++operacoes;
            // Each parameter carries a sample value of its type.
            std::vector<wire::Value> valores;
            for (const wire::Param& param : operacao.params)
                valores.push_back(walk::Sample(*param.type, 2));
            // The arguments are made in a second pass, once the vector of samples is complete, and
            // the samples stay in scope until the call has returned.
            std::vector<wire::Arg> args;
            for (size_t i = 0; i < valores.size(); ++i)
                args.push_back(Parametro(*operacao.params[i].type, valores[i]));
            // Calling through the proxy reaches an operation by its table entry, so the check
            // covers the tables themselves and not the hand-written methods over them.
            const wire::Value resultado = servico.Proxy().Invoke(servico.Service(), operacao, args);

            const QString texto = Recebido(caminho, servico.Service().def->interfaceName, operacao.name);
            const auto documento = XmlDocument::TryParse(texto);
            ASSERT_TRUE(documento) << operacao.name.toStdString();
            // The first child of the body is the operation's element; its name and namespace must
            // be right whatever its parameters hold.
            const XmlNode elemento = documento->Root().Child("Body").Children().front();
            EXPECT_EQ(elemento.LocalName(), operacao.name);
            EXPECT_EQ(elemento.NamespaceUri(), T);

            // Every reply is an envelope of the operation's result type; the operations that the platform does
            // not play here are refused in it.
            const wire::Object* envelope = resultado.AsObject();
            ASSERT_TRUE(envelope) << operacao.name.toStdString();
            // The envelope is checked against the operation's declared result with `IsA`, so a
            // contract derived from it is accepted too.
            EXPECT_TRUE(envelope->Contract().IsA(*operacao.result)) << operacao.name.toStdString();
            if (!atendidas.contains(operacao.name)) {
                EXPECT_EQ(envelope->Integer("CodigoMensagem"), 300);
                EXPECT_EQ(envelope->String("Mensagem"),
                          "A operação " + operacao.name + " não está disponível neste ambiente.");
                EXPECT_FALSE(envelope->Boolean("Status"));
            }
        }
    // The sum is 87, one term for each service in the order of the array;
    // `EveryTypeResolvesAndEveryContractTravelsWhole` checks the same three counts one by one.
    EXPECT_EQ(operacoes, 34 + 42 + 11);
}

// A customer's cities are values of any simple type: each is an "anyType" item whose text is the value.
TEST(TabelasDocumentos, ACustomersCitiesTravelAsAnyTypeItems)
{
    // This suite has no fixture, so each test registers what it needs and can run alone.
    RegisterICTe();
    const wire::Type& cliente = wire::Registry::Instance().Get("ObjetosDeValor.Cliente");
    wire::Object expedidor(cliente);
    expedidor.Append("Cidades", QString("São José & Cia"));
    // A text and a number go into the same list on purpose: the items do not have to share a type.
    expedidor.Append("Cidades", qint64{3509502});
    const wire::Value valor(expedidor.Clone());
    const QString escrito =
        QString::fromUtf8(wire::WriteElement(*wire::Registry::Instance().FindService("ICTe"), cliente, valor.Clone()));
    // The match starts at the local name, so it holds whatever prefix the writer chooses. The
    // ampersand must be escaped here and come back as a plain one after reading.
    EXPECT_CONTAINS(escrito, "anyType>São José &amp; Cia</");
    EXPECT_CONTAINS(escrito, "anyType>3509502</");
    const wire::Value lido = wire::ReadElement(cliente, escrito.toUtf8());
    ASSERT_TRUE(lido.AsObject());
    const wire::List& cidades = lido.AsObject()->Items("Cidades");
    ASSERT_EQ(cidades.size(), 2u);
    EXPECT_EQ(cidades[0].AsString(), "São José & Cia");
    // The number was stored as an integer but is read back as the text "3509502": a round trip
    // keeps what an `anyType` item says, not its C++ type.
    EXPECT_EQ(cidades[1].AsString(), "3509502");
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
    // The file uploads of the three services take one type, the stream body of the message namespace.
    const std::pair<const char*, const char*> envios[] = {
        {"INFe", "EnviarArquivoXMLNFe"},          {"INFe", "EnviarStreamImagemCanhoto"},
        {"INFe", "EnviarStreamImagemOcorrencia"}, {"INFe", "EnviarXMLNotaFiscal"},
        {"ICTe", "EnviarArquivoXMLCTe"},          {"IMDFe", "EnviarArquivoXMLMDFe"}};
    for (const auto& [servico, operacao] : envios) {
        const wire::Type& corpo = *registry.FindService(servico)->OperationNamed(operacao).params.at(0).type;
        // The addresses are compared, not the contents: the three services must share the one type
        // object that the registry holds, and an equal copy would fail.
        EXPECT_EQ(&corpo, &registry.Get("Message.StreamBody")) << operacao;
        EXPECT_EQ(corpo.name, "StreamBody");
        EXPECT_EQ(corpo.ns, "http://schemas.microsoft.com/Message");
        // The body is of the bytes kind although it has a name and a namespace of its own, so an
        // upload is passed as a `QByteArray`.
        EXPECT_EQ(corpo.kind, wire::Kind::Base64);
    }
    // The NF-e service's third interface: its actions name no interface.
    const wire::Service& invoiceCare = *registry.FindService("InvoiceCareServicesSoap");
    EXPECT_EQ(invoiceCare.OperationNamed("ObterListagemNFe").action, "http://tempuri.org/ObterListagemNFe");
    EXPECT_EQ(invoiceCare.OperationNamed("ObterDadosNFe").resultName, "ObterDadosNFeResult");
    const walk::Counts counts = walk::Walk(*registry.FindService("ICTe"));
    // The totals are 295 contracts, 105 enumerations and 2539 elements for the CT-e service. A
    // type or element added to its tables changes them, and the sums must then be changed along
    // with it.
    EXPECT_EQ(counts.contracts, 196 + 38 + 26 + 25 + 5 + 5);
    EXPECT_EQ(counts.enumerations, 91 + 13 + 1);
    EXPECT_EQ(counts.elements, 2040 + 29 * 5 + 9 * 2 + 180 + 16 * 5 + 9 * 2 + 16 + 1 + 5 + 12 + 2 + 4 * 5 + 2);
}

} // namespace
