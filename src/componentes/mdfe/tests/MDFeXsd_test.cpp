#include "componentes/mdfe/MDFeXsd.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/SharedData.h"

namespace {

using namespace mdfe;

TEST(MDFeXsd, SizesFieldsFromTheSchemaWhenAskedAndKeysRecordsByXsddsId)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    for (const bool largura : {true, false}) {
        TKitMDFeCustomXsdDataset mdfe;
        mdfe.SetXsdFile(SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd"));
        mdfe.UseFieldLength = largura;
        mdfe.CreateXsdDataSet("mdfeProc");
        TKitXSDMDFeClientDataSet* principal = mdfe.DsPrincipal();
        ASSERT_EQ(principal->Name, "mdfeProc");
        TField* email = nullptr;
        TField* qrCode = nullptr;
        for (const auto& dataSet : mdfe.DataSetList())
            for (TField* field : dataSet->Fields())
                if (const TKitXsdField* xsd = XsdField(*field); xsd && xsd->kind == TKitXsdField::Kind::String) {
                    if (xsd->XPath.value(0).endsWith("enderEmit/email"))
                        email = field;
                    if (xsd->XPath.value(0).endsWith("qrCodMDFe"))
                        qrCode = field;
                }
        ASSERT_TRUE(email && qrCode);
        EXPECT_EQ(email->Size(), largura ? 60 : 255);
        EXPECT_EQ(email->DataType(), FieldType::String);
        EXPECT_EQ(qrCode->DataType(), largura ? FieldType::Memo : FieldType::String);
        EXPECT_EQ(principal->Fields().front()->FieldName(), "XSDDS_ID");

        TKitXSDMDFeClientDataSet* detalhe = mdfe.DataSetList().GetItems(1);
        EXPECT_TRUE(detalhe->FindField("XSDDS_ID_" + detalhe->Master()->Name));
        detalhe->Append();
        EXPECT_EQ((*detalhe)["XSDDS_ID"].AsInteger(), 1);
        EXPECT_EQ((*detalhe)["XSDDS_ID_" + detalhe->Master()->Name].AsInteger(),
                  (*detalhe->Master())["XSDDS_ID"].AsInteger());
        detalhe->Cancel();
    }
}

TEST(MDFeXsd, WritesCDataAndApostrophesAndReadsThemBack)
{
    const QString xsd = TestPath("m.xsd");
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:m" targetNamespace="urn:m"
 elementFormDefault="qualified">
  <xs:element name="m" abstract="TRUE"><xs:complexType><xs:sequence>
    <xs:element name="qr"><xs:simpleType><xs:restriction base="xs:string"><xs:maxLength value="1000"/>
      </xs:restriction></xs:simpleType></xs:element>
    <xs:element name="nome" type="xs:string"/>
    <xs:element name="cMun" type="xs:string"/><xs:element name="cMun" type="xs:string"/>
  </xs:sequence></xs:complexType></xs:element></xs:schema>)",
                  Encoding::Utf8);
    TKitXSDMDFeDataset doc;
    doc.SetXsdFile(xsd);
    doc.XSDElementName = "m";
    doc.UseFieldLength = true;
    doc.CreateXSDDataset();
    TKitXSDMDFeClientDataSet& m = *doc.DsPrincipal();
    EXPECT_TRUE(m.Abstrato);
    EXPECT_TRUE(m.FindField("cMun") && m.FindField("cMun1"));
    EXPECT_EQ(m["qr"].DataType(), FieldType::Memo);
    m.Append();
    m["qr"] = "<![CDATA[https://a?b=1&c<2]]>";
    m["nome"] = "Transportes D'Ávila \"Ltda\"";
    m.Post();

    const QString xml = doc.AsXML();
    EXPECT_CONTAINS(xml, "<qr><![CDATA[https://a?b=1&c<2]]></qr>");
    EXPECT_CONTAINS(xml, "D&apos;Ávila &quot;Ltda&quot;");
    TKitXSDMDFeDataset lido;
    lido.SetXsdFile(xsd);
    lido.XSDElementName = "m";
    lido.LoadFromXMLContent(xml);
    EXPECT_EQ((*lido.DsPrincipal())["qr"].AsString(), "<![CDATA[https://a?b=1&c<2]]>");
    EXPECT_EQ((*lido.DsPrincipal())["nome"].AsString(), "Transportes D'Ávila \"Ltda\"");
}

TEST(MDFeXsd, AMappingThatCannotBeReadIsNamedAndATypeOfAnUnknownPrefixIsNotFound)
{
    WriteTextFile(TestPath("p.xsd"), R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="p" type="q:T"/></xs:schema>)",
                  Encoding::Utf8);
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(TestPath("p.xsd"));
    EXPECT_ERROR(doc.CreateXsdDataSet("p"), "Referência \"q:T\" não encontrada");

    EXPECT_ERROR(TKitXSDMDFeDataset(nullptr, TestPath("nada.txt"), "XML", false), "Arquivo não encontrado: \"");
    TKitMDFeMappingFile mapeamento;
    EXPECT_ERROR(mapeamento.LoadMapping(TestPath("nada.txt")),
                 "Erro ao carregar arquivo de Mapping. Arquivo: " + TestPath("nada.txt") + " - Exceção: ");
    EXPECT_EQ(EnvolverTexto("a", "\""), "\"a\"");
}

} // namespace
