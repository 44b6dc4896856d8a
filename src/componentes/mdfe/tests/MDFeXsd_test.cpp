/*
 * Checks how data sets are built from XSD schemas, filled from XML and written back, on the
 * published MDF-e schemas and on small ones written here. A document first gets its schema file,
 * its root element's name and its options; building or loading then makes the data sets, whose
 * records are keyed by XSDDS_ID and tied to their holder by XSDDS_ID_ plus the holder's name. The
 * full round trip is judged from outside, by schema validation and by a signature that must still
 * verify. Further tests cover groups that hold each other, structures built again from the same
 * schemas, and rows copied from a table.
 */
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeConvert.h"
#include "componentes/mdfe/MDFeXsd.h"
#include "componentes/mdfe/resources.h"
#include "platform/core/Files.h"
#include "platform/xml/XmlSignature.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace {

using namespace mdfe;

// The 44 digits repeat fields of the manifest below: 35 is cUF, 2412 the year and month of dhEmi,
// then come the CNPJ, 58 for mod, 001 for serie, 000000077 for nMDF, 1 for tpEmis, 12345678 for
// cMDF and 3 for cDV. Change one side and the other has to follow. The key must stay above
// Manifesto, since constants of one file are initialised in the order they are written.
const QString Chave = "35241211222333000181580010000000771123456783";

/// An MDF-e of a road trip from Barretos to Curitiba with two NF-e, not yet signed.
const QString Manifesto =
    "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe versao=\"3.00\" Id=\"MDFe" + Chave +
    "\"><ide><cUF>35</cUF><tpAmb>2</tpAmb><tpEmit>2</tpEmit><mod>58</mod><serie>1</serie><nMDF>77</nMDF>"
    "<cMDF>12345678</cMDF><cDV>3</cDV><modal>1</modal><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpEmis>1</tpEmis>"
    "<procEmi>0</procEmi><verProc>1.0</verProc><UFIni>SP</UFIni><UFFim>PR</UFFim><infMunCarrega>"
    "<cMunCarrega>3505500</cMunCarrega><xMunCarrega>BARRETOS</xMunCarrega></infMunCarrega><infMunCarrega>"
    "<cMunCarrega>3550308</cMunCarrega><xMunCarrega>SAO PAULO</xMunCarrega></infMunCarrega></ide><emit>"
    "<CNPJ>11222333000181</CNPJ><IE>110042490114</IE><xNome>FRIGORIFICO D'AVILA LTDA</xNome><enderEmit>"
    "<xLgr>RODOVIA DO BOI</xLgr><nro>100</nro><xBairro>INDUSTRIAL</xBairro><cMun>3505500</cMun><xMun>BARRETOS</xMun>"
    "<UF>SP</UF><email>expedicao@boacarne.com.br</email></enderEmit></emit><infModal versaoModal=\"3.00\">"
    "<rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><veicTracao><placa>ABC1D23</placa><tara>9000</tara>"
    "<condutor><xNome>JOSE DA SILVA</xNome><CPF>12345678909</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar>"
    "<UF>SP</UF></veicTracao></rodo></infModal><infDoc><infMunDescarga><cMunDescarga>4106902</cMunDescarga>"
    "<xMunDescarga>CURITIBA</xMunDescarga><infNFe><chNFe>35240511222333000181550010000000011876543210</chNFe>"
    "</infNFe><infNFe><chNFe>35240511222333000181550010000000021876543210</chNFe></infNFe></infMunDescarga>"
    "</infDoc><tot><qNFe>2</qNFe><vCarga>200.00</vCarga><cUnid>01</cUnid><qCarga>8.0000</qCarga></tot></infMDFe>"
    "<infMDFeSupl><qrCodMDFe><![CDATA[https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" +
    Chave + "&tpAmb=2]]></qrCodMDFe></infMDFeSupl></MDFe>";

/// The MDF-e signed with a certificate of the test's authority, with the authority's protocol.
QString Autorizado()
{
    // The signature goes into this parsed tree, so the text to be wrapped is taken from the root
    // after Sign, not from Manifesto.
    const XmlDocument mdfe = XmlDocument::Parse(Manifesto);
    // The same password closes and opens the PKCS#12 bundle, and the name given to Sign is the Id
    // of infMDFe, the element that the signature refers to.
    SigningCertificate::Load(Certificate::Issue("FRIGORIFICO D'AVILA LTDA").Pkcs12("s"), "s")
        .Sign(mdfe, "MDFe" + Chave);
    // The signed element goes in as text, with no rebuilding, and the protocol names the same key
    // in chMDFe.
    return "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">" + mdfe.Root().Xml() +
           "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe935240000000001\"><tpAmb>2</tpAmb><verAplic>SVRS1</verAplic>"
           "<chMDFe>" +
           Chave +
           "</chMDFe><dhRecbto>2024-12-10T08:01:00-03:00</dhRecbto><nProt>935240000000001</nProt><cStat>100</cStat>"
           "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>";
}

// The XML goes to a file named after the schema, so a second call with the same schema in one test
// overwrites the first document. The schema is found by its bare name in the shared MDF-e folder.
testing::AssertionResult EsquemaAceita(const QString& xml, const QString& esquema)
{
    const QString arquivo = TestPath(esquema + ".xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    return SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/" + esquema));
}

// One document holds the authorised manifest and a second one its road modal. Both are loaded from
// the same XML, written out and joined again, and the result has to pass the schema and the
// signature check that the original passed.
TEST(MDFeXsd, AnAuthorisedMdfeReadIntoItsDataSetsIsWrittenBackValid)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    TrustPeers();
    const QString autorizado = Autorizado();
    // The input has to be valid to begin with; otherwise a refusal of the written text further
    // down would say nothing about the data sets.
    ASSERT_TRUE(EsquemaAceita(autorizado, "procMDFe_v3.00.xsd"));

    TKitXSDMDFeDataset proc;
    proc.SetXsdFile(SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd"));
    proc.XSDElementName = "mdfeProc";
    proc.UseFieldLength = true;
    // No separate call builds the data sets here: loading does it from the schema file, the
    // element name and the length option, so these are set beforehand.
    proc.LoadFromXMLContent(autorizado);
    TKitXSDMDFeClientDataSet& notas = *proc.GetDataSetByName("infNFe");
    ASSERT_EQ(notas.RecordCount(), 2);
    notas.Last();
    // The cursor is on the second NF-e, so its own key is 2, while its holder's key is 1 because
    // both invoices are under the single infMunDescarga.
    EXPECT_EQ(notas["XSDDS_ID"].AsInteger(), 2);
    EXPECT_EQ(notas["XSDDS_ID_infMunDescarga"].AsInteger(), 1);
    EXPECT_EQ(proc.GetDataSetByName("infMunCarrega")->RecordCount(), 2);

    // The modal is an open element of the MDF-e: it is a document of its own, written into its place.
    TKitXSDMDFeDataset rodo;
    // The main document leaves the modal's content out when it writes, so the road part gets a
    // schema and a root element of its own.
    rodo.SetXsdFile(SharedPath("fiscal/schemas/mdfe/mdfeModalRodoviario_v3.00.xsd"));
    rodo.XSDElementName = "rodo";
    rodo.LoadFromXMLContent(ExtrairElemento("rodo", autorizado));
    QString escrito = proc.AsXML();
    // The empty infModal is searched for in exactly this form. It is 30 characters long, the count
    // that the replacement below takes out, so a change to the tag's text means a change to that
    // number.
    const qsizetype modal = escrito.indexOf("<infModal versaoModal=\"3.00\"/>");
    ASSERT_GE(modal, 0) << escrito.toStdString();
    escrito.replace(modal, 30, "<infModal versaoModal=\"3.00\">" + rodo.AsXML() + "</infModal>");

    EXPECT_TRUE(EsquemaAceita(escrito, "procMDFe_v3.00.xsd"));
    // The QR code is in infMDFeSupl, outside the signed infMDFe, so the signature check at the end
    // would not notice a change in it. It is compared here instead.
    EXPECT_CONTAINS(escrito, "<qrCodMDFe><![CDATA[https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave +
                                 "&tpAmb=2]]></qrCodMDFe>");
    // The source had a plain apostrophe and the writer gives an entity. Both are the same
    // character to an XML parser, so the digest over infMDFe is not disturbed.
    EXPECT_CONTAINS(escrito, "<xNome>FRIGORIFICO D&apos;AVILA LTDA</xNome>");
    // Every value came back as it was signed.
    const QString arquivo = TestPath("escrito.xml");
    WriteTextFile(arquivo, escrito, Encoding::Utf8);
    // The digest covers the whole of infMDFe with the road modal put back in it, so a lost,
    // reordered or reformatted value there, such as 8.0000 written as 8, would make this fail.
    EXPECT_TRUE(SignatureAccepts(arquivo, "infMDFe"));
}

// The CDATA section is given line breaks and blanks on both sides. Had they been kept as part of
// the value, the tags would not touch the section in the written text.
TEST(MDFeXsd, AQrCodeSetApartByLineBreaksIsReadAsItsSection)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    TrustPeers();
    // Other programs write the section on a line of its own.
    const QString apartado = Autorizado()
                                 .replace("<qrCodMDFe><![CDATA[", "<qrCodMDFe>\r\n  <![CDATA[")
                                 .replace("]]></qrCodMDFe>", "]]>\r\n</qrCodMDFe>");
    TKitXSDMDFeDataset proc;
    proc.SetXsdFile(SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd"));
    proc.XSDElementName = "mdfeProc";
    proc.LoadFromXMLContent(apartado);
    EXPECT_CONTAINS(proc.AsXML(), "<qrCodMDFe><![CDATA[https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave +
                                      "&tpAmb=2]]></qrCodMDFe>");
}

// The same schema is built twice, with and without UseFieldLength, and two fields are followed:
// the issuer's e-mail, whose limit fits a plain string field, and the QR code, whose limit does
// not.
TEST(MDFeXsd, SizesFieldsFromTheSchemaWhenAskedAndKeysRecordsByXsddsId)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    for (const bool largura : {true, false}) {
        TKitMDFeCustomXsdDataset mdfe;
        mdfe.SetXsdFile(SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd"));
        // The option takes effect while the fields are created, so it is set before
        // CreateXsdDataSet.
        mdfe.UseFieldLength = largura;
        mdfe.CreateXsdDataSet("mdfeProc");
        TKitXSDMDFeClientDataSet* principal = mdfe.DsPrincipal();
        ASSERT_EQ(principal->Name, "mdfeProc");
        TField* email = nullptr;
        TField* qrCode = nullptr;
        for (const auto& dataSet : mdfe.DataSetList())
            for (TField* field : dataSet->Fields())
                if (const TKitXsdField* xsd = XsdField(*field); xsd && xsd->kind == TKitXsdField::Kind::String) {
                    // A field can have several paths, and the first one decides here. On an empty
                    // list value(0) gives an empty string, which matches neither ending, so a
                    // field without a path is passed over.
                    if (xsd->XPath.value(0).endsWith("enderEmit/email"))
                        email = field;
                    if (xsd->XPath.value(0).endsWith("qrCodMDFe"))
                        qrCode = field;
                }
        ASSERT_TRUE(email && qrCode);
        // With the option on, the size is the schema's 60; with it off, the field gets the general
        // 255.
        EXPECT_EQ(email->Size(), largura ? 60 : 255);
        EXPECT_EQ(email->DataType(), FieldType::String);
        // The longer limit turns the field into a memo when lengths are used. Without them it
        // stays a string like the others.
        EXPECT_EQ(qrCode->DataType(), largura ? FieldType::Memo : FieldType::String);
        EXPECT_EQ(principal->Fields().front()->FieldName(), "XSDDS_ID");

        // Index 1 is taken because the data set there has a master, which the lines below need for
        // the name of the linking field.
        TKitXSDMDFeClientDataSet* detalhe = mdfe.DataSetList().GetItems(1);
        EXPECT_TRUE(detalhe->FindField("XSDDS_ID_" + detalhe->Master()->Name));
        detalhe->Append();
        // Append fills in both keys at once, before Post: its own, counted from 1, and the one
        // copied from the master.
        EXPECT_EQ((*detalhe)["XSDDS_ID"].AsInteger(), 1);
        EXPECT_EQ((*detalhe)["XSDDS_ID_" + detalhe->Master()->Name].AsInteger(),
                  (*detalhe->Master())["XSDDS_ID"].AsInteger());
        // The record was needed for its keys alone, so it is dropped without being posted.
        detalhe->Cancel();
    }
}

TEST(MDFeXsd, WritesCDataAndApostrophesAndReadsThemBack)
{
    const QString xsd = TestPath("m.xsd");
    // The small schema gathers unusual cases: an abstract flag in capitals, a string limited to
    // 1000 characters, and two elements of the same name in one sequence.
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
    // Field names must be unique within a data set, so the second cMun gets a number and becomes
    // cMun1.
    EXPECT_TRUE(m.FindField("cMun") && m.FindField("cMun1"));
    EXPECT_EQ(m["qr"].DataType(), FieldType::Memo);
    m.Append();
    // The field's value includes the CDATA markers. They tell the writer to put the text out as it
    // is, so the bare & and < inside stay unescaped.
    m["qr"] = "<![CDATA[https://a?b=1&c<2]]>";
    // A value without the markers is escaped on writing, quotes and apostrophe included, although
    // XML would allow both in element text.
    m["nome"] = "Transportes D'Ávila \"Ltda\"";
    m.Post();

    const QString xml = doc.AsXML();
    EXPECT_CONTAINS(xml, "<qr><![CDATA[https://a?b=1&c<2]]></qr>");
    EXPECT_CONTAINS(xml, "D&apos;Ávila &quot;Ltda&quot;");
    TKitXSDMDFeDataset lido;
    lido.SetXsdFile(xsd);
    lido.XSDElementName = "m";
    lido.LoadFromXMLContent(xml);
    // Reading gives the markers back with the value, so a second writing would produce the same
    // section again.
    EXPECT_EQ((*lido.DsPrincipal())["qr"].AsString(), "<![CDATA[https://a?b=1&c<2]]>");
    EXPECT_EQ((*lido.DsPrincipal())["nome"].AsString(), "Transportes D'Ávila \"Ltda\"");
}

TEST(MDFeXsd, AMappingThatCannotBeReadIsNamedAndATypeOfAnUnknownPrefixIsNotFound)
{
    // The schema declares no namespace for the prefix q, so the type can be found nowhere. The
    // error has to name the reference as it was written.
    WriteTextFile(TestPath("p.xsd"), R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="p" type="q:T"/></xs:schema>)",
                  Encoding::Utf8);
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(TestPath("p.xsd"));
    EXPECT_ERROR(doc.CreateXsdDataSet("p"), "Referência \"q:T\" não encontrada");

    // The constructor that takes a mapping file loads it straight away, so a missing file is
    // reported by the constructor itself.
    EXPECT_ERROR(TKitXSDMDFeDataset(nullptr, TestPath("nada.txt"), "XML", false), "Arquivo não encontrado: \"");
    TKitMDFeMappingFile mapeamento;
    // LoadMapping wraps the cause: its message names the file and leaves the original error after
    // the last colon, which the test does not pin down.
    EXPECT_ERROR(mapeamento.LoadMapping(TestPath("nada.txt")),
                 "Erro ao carregar arquivo de Mapping. Arquivo: " + TestPath("nada.txt") + " - Exceção: ");
    EXPECT_EQ(EnvolverTexto("a", "\""), "\"a\"");
}

/// Trips that hold stops, and stops that hold trips: the two groups hold each other.
QString EsquemaDeAssociacao()
{
    const QString xsd = TestPath("a.xsd");
    // TA holds B of type TB, and TB holds A of type TA again, so a walk that simply followed the
    // types would not end. One maxOccurs is in capitals and still has to count as unbounded.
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
    // The file has a fixed name, a.xsd, which the mapping text of a later test refers to.
    return xsd;
}

// Neither group can carry the other's key, since a stop may belong to several trips. The pairs are
// therefore kept in a data set of their own, A_B, and writing goes from a trip through its pairs
// to the stops.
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
    // B has neither a master nor a holder's key: a record of it is reached through A_B.
    EXPECT_EQ(b.MasterName, "");
    EXPECT_FALSE(b.FindField("XSDDS_ID_A"));
    EXPECT_EQ(a.AssociationName, "A_B");
    EXPECT_EQ(b.AssociationName, "A_B");
    EXPECT_TRUE(ab.Associativo);
    EXPECT_EQ(ab.MasterName, "A");
    EXPECT_EQ(ab.TypeName, "TA_TB");
    // The index is on the trip's key, the field by which the pairs of the current trip are picked
    // out.
    EXPECT_EQ(ab.IndexFieldNames(), "XSDDS_ID_A");
    QStringList campos;
    for (const TField* field : ab.Fields())
        campos << field->FieldName();
    EXPECT_EQ(campos, (QStringList{"XSDDS_ID", "XSDDS_ID_A", "XSDDS_ID_B"}));
    EXPECT_TRUE(XsdField(a["B"])->Bidirecional);
    EXPECT_TRUE(XsdField(b["A"])->Bidirecional);

    // Two trips, three stops: the first trip makes the first two, the second the third and the first again.
    TKitXSDMDFeClientDataSet& r = *doc.DsPrincipal();
    // The root record comes first, because the trips appended below are details of r.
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
        // The numbers are the keys that the stops got when appended, 1 for p1 up to 3 for p3. The
        // pairs made are (1,1), (1,2), (2,3) and (2,1).
        for (const int parada : paradas)
            ab.AppendRecord({{"XSDDS_ID_A", a["XSDDS_ID"].AsInteger()}, {"XSDDS_ID_B", parada}});
    }
    TKitXPath xml;
    xml.SetXml(doc.AsXML());
    // The elements are in the namespace urn:a, and in XPath a name without a prefix means no
    // namespace, so the paths need this prefix to find anything.
    xml.AddNameSpace("xmlns:a=\"urn:a\"");
    const auto valores = [&](const QString& caminho) {
        xml.SelectNodes(caminho);
        QStringList textos;
        for (const XmlNode& node : xml.SelectedNodes)
            textos << node.Text();
        return textos;
    };
    EXPECT_EQ(valores("/a:r/a:A[1]/a:B/a:valor"), (QStringList{"p1", "p2"}));
    // The second trip was paired with stop 3 before stop 1, yet p1 is written first: the stops
    // come in the order of B's records, not in that of the pairs.
    EXPECT_EQ(valores("/a:r/a:A[2]/a:B/a:valor"), (QStringList{"p1", "p3"}));
    // A stop written inside a trip does not list its trips in turn, which is what keeps the
    // writing from going round for ever.
    EXPECT_EQ(valores("//a:B/a:A"), QStringList());
    // Four B elements were written out of three records, and afterwards the data set still counts
    // all three.
    EXPECT_EQ(b.RecordCount(), 3);

    // An associative data set without the holder's key cannot be filtered by it.
    TKitXSDMDFeClientDataSet& falso = *doc.DsPrincipal();
    // B is pointed at the root data set, which is then dressed up as an associative one. This
    // spoils the document, so it comes after the checks that need it whole.
    b.AssociationName = falso.Name;
    falso.Associativo = true;
    falso.MasterName = "outro";
    EXPECT_ERROR(doc.AsXML(), "Erro ao filtrar associação bidirecional");
}

/// All that the data sets' structure holds, line by line.
QStringList Estrutura(TKitXsdDocument& doc)
{
    // Linked objects are put down by their names, since two documents with equal structures still
    // have data sets at different addresses. The text can then be compared as a plain list, and a
    // failure shows the lines that differ.
    QStringList linhas{doc.UsedNamespaces().join(';'), doc.StartNode, doc.FieldNamesSection};
    for (const auto& dataSet : doc.DataSetList()) {
        linhas << QStringList{dataSet->Name,
                              dataSet->XPath,
                              dataSet->TypeName,
                              dataSet->MasterName,
                              dataSet->AssociationName,
                              dataSet->IndexFieldNames(),
                              dataSet->MasterFields(),
                              QString::number(dataSet->Abstrato),
                              QString::number(dataSet->Associativo),
                              QString::number(dataSet->Active()),
                              dataSet->MasterSource() ? dataSet->MasterSource()->DataSet()->Name : "-",
                              dataSet.get() == doc.DsPrincipal() ? "principal" : ""}
                      .join('|');
        for (const TField* field : dataSet->Fields()) {
            // The result is dereferenced unchecked, so each field in the list must be one made
            // from the schema, the key fields included.
            const TKitXsdField& xsd = *XsdField(*field);
            linhas << QStringList{field->FieldName(),
                                  field->DisplayLabel,
                                  QString::number(static_cast<int>(field->DataType())),
                                  QString::number(field->Size()),
                                  QString::number(static_cast<int>(xsd.kind)),
                                  xsd.XPath.join(','),
                                  QString::number(xsd.GenerateFieldInXML),
                                  xsd.XsdType,
                                  xsd.FDataSetLinkName ? xsd.FDataSetLinkName->Name : "-",
                                  QString::number(xsd.Bidirecional),
                                  doc.GetXPathNodePrefix(xsd.XPath.value(0), false)}
                          .join('|');
        }
    }
    return linhas;
}

// For each section a first document is built, noted down and then altered, and a second one must
// equal the first as it was before the alteration. The last part rewrites the mapping and then the
// schema, and expects the new content each time.
TEST(MDFeXsd, DataSetsBuiltAgainFromTheSameSchemasAreThoseOfTheWalkAndAChangeIsWalkedAnew)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/enviMDFe_v3.00.xsd");
    // A folder of the test's own, which no document has read before: the first document of each section walks.
    const QString publicados = SharedPath("fiscal/schemas/mdfe"), pasta = TestPath("esquemas") + '/';
    ForceDirectories(pasta);
    // Links are enough for a path that is new to the program, and the schemas that include one
    // another still find their neighbours in the folder.
    for (const QString& esquema : ListFiles(publicados, "*.xsd"))
        QFile::link(JoinPath(publicados, esquema), pasta + esquema);
    WriteTextFile(pasta + "Mapping.txt", componentes_mdfe_resources().Find("Mapping.txt")->Text(), Encoding::Utf8);
    for (const char* secao : {"XMLENVIO", "MODAL_RODO", "MODAL_AQUAV"}) {
        TKitXSDMDFeDataset percorrido(nullptr, pasta + "Mapping.txt", secao, true);
        // The structure is noted before the lines below change the document, as it is the standard
        // for the second one.
        const QStringList esperado = Estrutura(percorrido);
        // What is done to one document's data sets stays with them.
        percorrido.DsPrincipal()->AssociationName = "outro";
        XsdField(*percorrido.DsPrincipal()->Fields().back())->GenerateFieldInXML = false;
        // The appended record is left open. If the two documents shared their records, the second
        // would not be empty.
        percorrido.DsPrincipal()->Append();
        TKitXSDMDFeDataset outro(nullptr, pasta + "Mapping.txt", secao, true);
        EXPECT_EQ(Estrutura(outro), esperado) << secao;
        EXPECT_TRUE(outro.DsPrincipal()->IsEmpty());
    }

    // A schema or a mapping that has changed is read anew.
    const QString esquema = EsquemaDeAssociacao(), arquivo = TestPath("Mapping.txt");
    // The mapping names the schema by its bare file name, as both lie in the test's folder. Its
    // section r calls the field at r/A/nome viagem.
    WriteTextFile(arquivo, "[XML]\nXsdFile=a.xsd\nXSDElementName=r\n[r]\nviagem=r/A/nome\n", Encoding::Utf8);
    // A new document is made on each call, so each list shows what the files hold at that moment.
    const auto nomes = [&] {
        TKitXSDMDFeDataset doc(nullptr, arquivo, "XML", true);
        QStringList campos;
        for (const TField* field : doc.GetDataSetByName("A")->Fields())
            campos << field->FieldName();
        return campos;
    };
    EXPECT_EQ(nomes(), (QStringList{"XSDDS_ID", "XSDDS_ID_r", "viagem", "B"}));
    // The new name has as many letters as the old one, so the file keeps its size and a comparison
    // of sizes alone would miss the change.
    WriteTextFile(arquivo, "[XML]\nXsdFile=a.xsd\nXSDElementName=r\n[r]\ntrecho=r/A/nome\n", Encoding::Utf8);
    EXPECT_EQ(nomes(), (QStringList{"XSDDS_ID", "XSDDS_ID_r", "trecho", "B"}));
    WriteTextFile(esquema,
                  ReadTextFile(esquema, Encoding::Utf8)
                      .replace(R"(<xs:element name="nome" type="xs:string"/>)",
                               R"(<xs:element name="nome" type="xs:string"/><xs:element name="placa"/>)"),
                  Encoding::Utf8);
    // The mapping is untouched this time. The new element keeps its own name, as no mapping line
    // covers it, and stands in schema order, before B.
    EXPECT_EQ(nomes(), (QStringList{"XSDDS_ID", "XSDDS_ID_r", "trecho", "placa", "B"}));
}

// The converter finds its target by the name of the source table and copies the values of the
// fields that both have. The table here has one field that B knows and one that it does not.
TEST(MDFeXsd, LoadsTheRowsOfADatabaseQueryIntoTheDataSetOfTheSameName)
{
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(EsquemaDeAssociacao());
    doc.CreateXsdDataSet("r");
    auto converter = GetActionFactory(mdfe::ftDatabase, doc);
    // The pointer only looks into the object that converter owns, so converter has to outlive it.
    auto* banco = dynamic_cast<TKitMDFeConvertDatasetToXSDDataSet*>(converter.get());
    ASSERT_TRUE(banco);
    EXPECT_TRUE(dynamic_cast<TKitConvertXMLToDataSet*>(GetActionFactory(mdfe::ftXml, doc).get()));
    EXPECT_FALSE(GetActionFactory(mdfe::ftRec, doc));
    // Filling without a source is an error, and its text names the method to call instead.
    EXPECT_ERROR(banco->PopulaDataSet(), "LoadFromDataset");

    TMemoryTable consulta(nullptr, {{"valor", FieldType::String, 20}, {"outra", FieldType::String, 20}});
    consulta.Name = "B";
    consulta.AppendRecord({{"valor", "p1"}, {"outra", "x"}});
    // The row's single value is in a field that B lacks, so nothing is left to store and no record
    // comes of it: three rows give two records.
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

    // No data set has this name, so the rows are passed over without an error and B keeps its two
    // records.
    consulta.Name = "nenhum";
    banco->LoadFromDataset(consulta);
    EXPECT_EQ(b.RecordCount(), 2);
}

} // namespace
