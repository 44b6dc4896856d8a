/*
 * Checks the XML helpers on small literal documents: XPath selection under declared namespaces,
 * cutting tags and whole MDF-e out of a batch as text, and taking a reply out of its SOAP
 * envelope. The cases cover missing matches and malformed input as well, where some helpers return
 * an empty string and others raise an error.
 */
#include "componentes/kit/KitXPath.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeXml.h"
#include "testing/Test.h"

namespace {

using namespace mdfe;

TEST(KitXPath, SelectsWithTheLastNamespacesDeclared)
{
    TKitMDFeXPath xml;
    xml.SetXml("<?xml version=\"1.0\"?><m:a xmlns:m='urn:m' xmlns:n='urn:n'><m:b>1</m:b><n:b>2</n:b></m:a>");
    // The document's prefix is m and the query's is p; they match because both stand for urn:m.
    xml.AddNameSpace("xmlns:p=\"urn:m\"");
    EXPECT_TRUE(xml.SelectSingleNode("/p:a/p:b"));
    EXPECT_EQ(xml.SelectedNode.Text(), "1");
    xml.AddNameSpace("xmlns:q='urn:n'");
    // The second declaration replaced the first instead of adding to it, so p is now unknown and
    // the query fails.
    EXPECT_ERROR(xml.SelectSingleNode("/p:a"), "");
    EXPECT_TRUE(xml.SelectNodes("//q:b"));
    EXPECT_EQ(xml.SelectedNodes.size(), 1u);
    // A search without matches returns false and also clears the earlier result, so no stale node
    // remains selected.
    EXPECT_FALSE(xml.SelectNodes("//q:c"));
    EXPECT_TRUE(xml.SelectedNodes.empty());
    EXPECT_FALSE(xml.SelectSingleNode("//q:c"));
    EXPECT_FALSE(xml.SelectedNode);
    EXPECT_EQ(xml.RootNode().LocalName(), "a");

    EXPECT_ERROR(xml.SetXml("<a>"), "could not load xml ");
    EXPECT_ERROR(xml.SetXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"), "could not load xml");
    EXPECT_FALSE(XmlBemFormado("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"));
    EXPECT_TRUE(XmlBemFormado("<a/>"));
}

TEST(MDFeXml, CutsTagsAndDocumentsOutOfText)
{
    const QString lote = "<enviMDFe><MDFe><infMDFe Id=\"MDFe1\"><ide><cUF>35</cUF></ide></infMDFe></MDFe>"
                         "<protMDFe><n>1</n></protMDFe><MDFe><infMDFe Id=\"MDFe2\"></infMDFe></MDFe></enviMDFe>";
    EXPECT_EQ(ObterValorTag("cUF", lote), "35");
    // Without a closing tag there is no value to cut, and the result is empty.
    EXPECT_EQ(ObterValorTag("cUF", "<cUF>35"), "");
    EXPECT_EQ(ObterElemento("infMDFe", lote), "<infMDFe Id=\"MDFe1\"><ide><cUF>35</cUF></ide></infMDFe>");
    // The index counts from 0, and true asks for the protocol along with the document; its closing
    // tag is 11 characters long.
    EXPECT_EQ(ExtrairMDFeDoLote(0, lote, true).right(11), "</protMDFe>");
    EXPECT_EQ(ExtrairMDFeDoLote(1, lote, false), "<infMDFe Id=\"MDFe2\"></infMDFe>");
    // An index past the last document gives an empty string, not an error.
    EXPECT_EQ(ExtrairMDFeDoLote(2, lote, false), "");
    // The second MDF-e has no protocol: the first one's is not the second's, nor a later one's the first's.
    EXPECT_EQ(ExtrairMDFeDoLote(1, lote, true), "");
    EXPECT_EQ(ExtrairMDFeDoLote(0, "<MDFe><infMDFe Id=\"MDFe0\"></infMDFe></MDFe>" + lote, true), "");
    EXPECT_EQ(ContarMDFe(lote), 2);
    EXPECT_ERROR(ValidarQuantidadeMDFe(lote), "O Lote não pode possuir mais de 1 nota.");
    EXPECT_ERROR(ValidarQuantidadeMDFe("<a/>"), "Não foi encontrada nenhuma MDF-e no arquivo");
    EXPECT_EQ(ValidarQuantidadeMDFe("<MDFe><infMDFe/></MDFe>"), 1);

    // Each entity was escaped twice; one level is removed, and the numeric #39 comes out as apos.
    EXPECT_EQ(CorrigirEntidadesDuplas("&amp;#39;&amp;quot;&amp;amp;"), "&apos;&quot;&amp;");
    EXPECT_EQ(MontarTagCNPJCPF(true, "12345678901"), "<CPF>12345678901</CPF>");
    // The flag alone chooses the tag: the same 11 digits are written as CNPJ here.
    EXPECT_EQ(MontarTagCNPJCPF(false, "12345678901"), "<CNPJ>12345678901</CNPJ>");
}

TEST(MDFeXml, TakesTheReplyOutOfItsEnvelope)
{
    const QString ns = "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico";
    const QString resposta = "<s:Envelope xmlns:s='http://www.w3.org/2003/05/soap-envelope'><s:Body>"
                             "<mdfeStatusServicoMDFResult xmlns='" +
                             ns +
                             "'><retConsStatServMDFe xmlns='http://www.portalfiscal.inf.br/mdfe'>"
                             "<cStat>107</cStat></retConsStatServMDFe></mdfeStatusServicoMDFResult>"
                             "</s:Body></s:Envelope>";
    EXPECT_EQ(XmlDocument::Parse(DesenveloparSOAP(resposta, ns, "mdfeStatusServicoMDFResult")).Root().LocalName(),
              "retConsStatServMDFe");
    const QString falha = "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Body>"
                          "<soap:Fault><faultstring>Erro</faultstring></soap:Fault></soap:Body></soap:Envelope>";
    // The body has no element named r, so the fault's content comes back and the caller can read
    // its text.
    EXPECT_EQ(XmlDocument::Parse(DesenveloparSOAP(falha, ns, "r")).Root().Text(), "Erro");
    // Text without an envelope passes through unchanged, whereas malformed XML raises an error
    // that quotes it.
    EXPECT_EQ(DesenveloparSOAP("<retorno/>", ns, "r"), "<retorno/>");
    EXPECT_ERROR(DesenveloparSOAP("<a>", ns, "r"), "Não foi limpar o soap do XML: <a>");
}

} // namespace
