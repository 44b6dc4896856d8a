#include "componentes/mdfe/MDFeConvert.h"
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

/// Trips that hold stops, and stops that hold trips: the two groups hold each other.
QString EsquemaDeAssociacao()
{
    const QString xsd = TestPath("a.xsd");
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:a" targetNamespace="urn:a"
 elementFormDefault="qualified">
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="A" type="TA" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
  <xs:complexType name="TA"><xs:sequence>
    <xs:element name="nome" type="xs:string"/>
    <xs:element name="B" type="TB" minOccurs="0" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="TB"><xs:sequence>
    <xs:element name="valor" type="xs:string"/>
    <xs:element name="A" type="TA" minOccurs="0" maxOccurs="UNBOUNDED"/>
  </xs:sequence></xs:complexType></xs:schema>)",
                  Encoding::Utf8);
    return xsd;
}

TEST(MDFeXsd, GroupsThatHoldEachOtherAreRelatedByAnAssociativeDataSet)
{
    TKitXSDMDFeDataset doc;
    doc.SetXsdFile(EsquemaDeAssociacao());
    doc.XSDElementName = "r";
    doc.CreateXSDDataset();
    QStringList nomes;
    for (const auto& dataSet : doc.DataSetList())
        nomes << dataSet->Name;
    ASSERT_EQ(nomes, (QStringList{"r", "A", "B", "A_B"}));
    TKitXSDMDFeClientDataSet& a = *doc.GetDataSetByName("A");
    TKitXSDMDFeClientDataSet& b = *doc.GetDataSetByName("B");
    TKitXSDMDFeClientDataSet& ab = *doc.GetDataSetByName("A_B");
    EXPECT_EQ(a.MasterName, "r");
    EXPECT_EQ(b.MasterName, "");
    EXPECT_FALSE(b.FindField("XSDDS_ID_A"));
    EXPECT_EQ(a.AssociationName, "A_B");
    EXPECT_EQ(b.AssociationName, "A_B");
    EXPECT_TRUE(ab.Associativo);
    EXPECT_EQ(ab.MasterName, "A");
    EXPECT_EQ(ab.TypeName, "TA_TB");
    EXPECT_EQ(ab.IndexFieldNames(), "XSDDS_ID_A");
    QStringList campos;
    for (const TField* field : ab.Fields())
        campos << field->FieldName();
    EXPECT_EQ(campos, (QStringList{"XSDDS_ID", "XSDDS_ID_A", "XSDDS_ID_B"}));
    EXPECT_TRUE(XsdField(a["B"])->Bidirecional);
    EXPECT_TRUE(XsdField(b["A"])->Bidirecional);

    // Two trips, three stops: the first trip makes the first two, the second the third and the first again.
    TKitXSDMDFeClientDataSet& r = *doc.DsPrincipal();
    r.Append();
    r.Post();
    for (const QString& valor : {"p1", "p2", "p3"}) {
        b.Append();
        b["valor"] = valor;
        b.Post();
    }
    for (const auto& [viagem, paradas] : {std::pair{"v1", std::vector{1, 2}}, {"v2", std::vector{3, 1}}}) {
        a.Append();
        a["nome"] = viagem;
        a.Post();
        for (const int parada : paradas)
            ab.AppendRecord({{"XSDDS_ID_A", a["XSDDS_ID"].AsInteger()}, {"XSDDS_ID_B", parada}});
    }
    TKitXPath xml;
    xml.SetXml(doc.AsXML());
    xml.AddNameSpace("xmlns:a=\"urn:a\"");
    const auto valores = [&](const QString& caminho) {
        xml.SelectNodes(caminho);
        QStringList textos;
        for (const XmlNode& node : xml.SelectedNodes)
            textos << node.Text();
        return textos;
    };
    EXPECT_EQ(valores("/a:r/a:A[1]/a:B/a:valor"), (QStringList{"p1", "p2"}));
    EXPECT_EQ(valores("/a:r/a:A[2]/a:B/a:valor"), (QStringList{"p1", "p3"}));
    EXPECT_EQ(valores("//a:B/a:A"), QStringList());
    EXPECT_EQ(b.RecordCount(), 3);

    // An associative data set without the holder's key cannot be filtered by it.
    TKitXSDMDFeClientDataSet& falso = *doc.DsPrincipal();
    b.AssociationName = falso.Name;
    falso.Associativo = true;
    falso.MasterName = "outro";
    EXPECT_ERROR(doc.AsXML(), "Erro ao filtrar associação bidirecional");
}

TEST(MDFeXsd, LoadsTheRowsOfADatabaseQueryIntoTheDataSetOfTheSameName)
{
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(EsquemaDeAssociacao());
    doc.CreateXsdDataSet("r");
    auto converter = GetActionFactory(mdfe::ftDatabase, doc);
    auto* banco = dynamic_cast<TKitMDFeConvertDatasetToXSDDataSet*>(converter.get());
    ASSERT_TRUE(banco);
    EXPECT_TRUE(dynamic_cast<TKitConvertXMLToDataSet*>(GetActionFactory(mdfe::ftXml, doc).get()));
    EXPECT_FALSE(GetActionFactory(mdfe::ftRec, doc));
    EXPECT_ERROR(banco->PopulaDataSet(), "LoadFromDataset");

    TMemoryTable consulta(nullptr, {{"valor", FieldType::String, 20}, {"outra", FieldType::String, 20}});
    consulta.Name = "B";
    consulta.AppendRecord({{"valor", "p1"}, {"outra", "x"}});
    consulta.AppendRecord({{"outra", "sem valor"}});
    consulta.AppendRecord({{"valor", "p3"}});
    banco->LoadFromDataset(consulta);
    TKitXSDMDFeClientDataSet& b = *doc.GetDataSetByName("B");
    ASSERT_EQ(b.RecordCount(), 2);
    b.First();
    EXPECT_EQ(b["valor"].AsString(), "p1");
    EXPECT_EQ(b["XSDDS_ID"].AsInteger(), 1);
    b.Last();
    EXPECT_EQ(b["valor"].AsString(), "p3");

    consulta.Name = "nenhum";
    banco->LoadFromDataset(consulta);
    EXPECT_EQ(b.RecordCount(), 2);
}

} // namespace
