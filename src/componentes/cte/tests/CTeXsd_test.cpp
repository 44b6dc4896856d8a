/*
 * Builds data sets from XSD schemas, fills them through record handlers, TX2 text or XML, and
 * checks the XML that comes out. The usual path is to set a schema, in some tests with a mapping
 * file, generate the data sets, insert and post records, and then query AsXML or hand it to
 * xmllint as an outside judge. Small schemas written to the test folder give exact field numbers
 * and counts, while the published ones come from the shared data. Fields answer to generated names
 * such as Campo3 or to names that a mapping gives to XPaths, so a schema's element order decides
 * which generated name a test must use.
 */
#include "componentes/cte/CTeXsd.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/SharedData.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace cte;

QString Esquema(const QString& nome)
{
    return SharedPath("fiscal/schemas/cte/" + nome);
}

/// Whether xmllint accepts the document against the schema; its complaint otherwise.
QString Rejeicao(const QString& xml, const QString& esquema)
{
    // The name is fixed, so a second call within a test replaces the document of the first.
    const QString arquivo = TestPath("documento.xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--schema", esquema, arquivo});
    xmllint.waitForFinished();
    // The exit code decides, not the error text, because xmllint writes to standard error even
    // when a document validates. An empty result therefore means acceptance.
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

// Canonical XML evens out attribute order, quoting and the two spellings of an empty element, so
// two documents can be compared as plain text.
QString Canonico(const QString& xml)
{
    const QString arquivo = TestPath("c14n.xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    QProcess xmllint;
    xmllint.start("xmllint", {"--c14n", arquivo});
    xmllint.waitForFinished();
    return QString::fromUtf8(xmllint.readAllStandardOutput());
}

TEST(CTeXsd, BuildsTheDataSetsOfTheCTeFromTheAuthoritysSchema)
{
    REQUIRE_SHARED("fiscal/schemas/cte/cte_v4.00.xsd");
    TKitCTeCustomXsdDataset cte;
    cte.SetXsdFile(Esquema("cte_v4.00.xsd"));
    // The element asked for below is CTe, but the principal data set and the XPaths begin at this
    // node, one level further down.
    cte.StartNode = "infCte";
    cte.CreateXsdDataSet("CTe");

    ASSERT_TRUE(cte.DataSetsGerados());
    TKitXSDClientDataSetCTe* infCte = cte.DsPrincipal();
    EXPECT_EQ(infCte->Name, "infCte");
    EXPECT_EQ(infCte->XPath, "");
    EXPECT_EQ(cte.GetDataSetByName("INFCTE"), infCte);
    // Without a mapping a field is called Campo plus a number. The numbers in these tests fit the
    // position in the data set: HANDLE takes 1, so the first field of the principal is Campo2.
    EXPECT_EQ(infCte->FindFieldByXPath("infCte/ide/cUF")->FieldName(), "Campo2");

    TKitXSDClientDataSetCTe* infNFe = cte.GetDataSetByXPath("infCte/infCTeNorm/infDoc/infNFe");
    ASSERT_TRUE(infNFe);
    EXPECT_EQ(infNFe->Master(), infCte);
    // Master and detail are tied three ways: the detail points to its master, carries HANDLE_ plus
    // the master's name beside its own HANDLE, and the master holds a link field named after the
    // detail.
    EXPECT_TRUE(infNFe->FindField("HANDLE") && infNFe->FindField("HANDLE_infCte"));
    EXPECT_TRUE(IsLinkField((*infCte)["infNFe"]));
    EXPECT_EQ(cte.GetXPathNamespace("infCte/ide/cUF"), "http://www.portalfiscal.inf.br/cte");
    EXPECT_EQ(cte.GetXPathNodePrefix("infCte/ide/cUF", true), "");
    EXPECT_EQ(cte.GetXPathNodePrefix("infCte/ide/cUF", false), "default:");
}

TEST(CTeXsd, NamesFieldsByTheMappingAndWritesAMappingOfItsOwn)
{
    REQUIRE_SHARED("fiscal/schemas/cte/cte_v4.00.xsd");
    WriteTextFile(TestPath("MappingCTe.txt"),
                  "; teste\r\n[XMLENVIO]\r\nXsdFile=cte_v4.00.xsd\r\nXSDElementName=CTe\r\nXSDStartNode=infCte\r\n"
                  "[infCte]\r\ncUF_5 = CTe/infCte/ide/cUF\r\n",
                  Encoding::Utf8);
    // The mapping gives the schema as a bare file name, so the schema and what it includes are
    // copied beside it. Working on copies also lets the end of the test delete one.
    QFile::copy(Esquema("cte_v4.00.xsd"), TestPath("cte_v4.00.xsd"));
    for (const char* nome : {"cteTiposBasico_v4.00.xsd", "tiposGeralCTe_v4.00.xsd", "xmldsig-core-schema_v1.01.xsd",
                             "DFeTiposBasicos_v1.00.xsd"})
        QFile::copy(Esquema(nome), TestPath(nome));

    // Construction with these arguments already builds the data sets; DsPrincipal is used next
    // with no call to CreateXSDDataset.
    TKitXSDDatasetCTe cte(nullptr, TestPath("MappingCTe.txt"), "XMLENVIO", true);
    // The mapping writes the path from CTe and the lookup starts at infCte, yet both reach the
    // same field.
    EXPECT_EQ(cte.DsPrincipal()->FindFieldByXPath("infCte/ide/cUF")->FieldName(), "cUF_5");

    QStringList mapeamento;
    cte.GenerateMapping(mapeamento);
    EXPECT_EQ(mapeamento[1], ";        ARQUIVO DE MAPEAMENTO");
    EXPECT_EQ(mapeamento[0], ';' + QString(99, '*'));
    // The generated text names its section XML, whatever section the mapping was read from, here
    // XMLENVIO.
    EXPECT_TRUE(mapeamento.contains("[XML]") && mapeamento.contains("XSDFile=cte_v4.00.xsd"));
    const qsizetype comandos = mapeamento.indexOf("[comandos]");
    // indexOf gives -1 for a missing section, so this stops the test before the two reads relative
    // to it.
    ASSERT_GT(comandos, 0);
    EXPECT_EQ(mapeamento[comandos + 1], "infCte.Insert=INCLUIR");
    EXPECT_EQ(mapeamento[comandos + 2], "infCte.Post=SALVAR");
    // The principal data set has the bare commands; a detail appends its own name in capitals, so
    // infNFe gives INCLUIR + INFNFE.
    EXPECT_TRUE(mapeamento.contains("infNFe.Insert=INCLUIRINFNFE"));
    EXPECT_TRUE(mapeamento.contains("[infCte]"));
    EXPECT_TRUE(mapeamento.contains("cUF_5=infCte/ide/cUF"));
    // The key fields serve the links between data sets and must not appear as names that a mapping
    // can assign.
    EXPECT_FALSE(mapeamento.filter(QRegularExpression("^HANDLE")).size());

    // Without one of the schemas that it includes, the walk stops at the first type that it lacks, leaving nothing.
    QFile::remove(TestPath("DFeTiposBasicos_v1.00.xsd"));
    // This object has built its data sets once already, so the failed rebuild must also drop the
    // earlier ones; the two counts check that as well as the flag.
    EXPECT_ERROR(cte.CreateXSDDataset(), "Referência \"");
    EXPECT_FALSE(cte.DataSetsGerados());
    EXPECT_EQ(cte.DataSetList().Count(), 0);
    EXPECT_EQ(cte.XmlSchemas().Count(), 0);
}

TEST(CTeXsd, WritesDetailsUnderTheirOwnMasterAndEmptyFieldsNowhere)
{
    const QString xsd = TestPath("a.xsd");
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:a" targetNamespace="urn:a"
 elementFormDefault="qualified">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="b" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="n" type="xs:string"/>
      <xs:element name="c" maxOccurs="9"><xs:complexType><xs:sequence>
        <xs:element name="v" type="xs:string"/><xs:element name="w" type="xs:string" minOccurs="0"/>
      </xs:sequence></xs:complexType></xs:element>
    </xs:sequence><xs:attribute name="id" type="xs:string"/></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)",
                  Encoding::Utf8);
    TKitXSDDatasetCTe doc;
    doc.SetXsdFile(xsd);
    doc.XSDElementName = "a";
    doc.CreateXSDDataset();
    // In b, HANDLE, HANDLE_a, n and the link to c come before the attribute, so n is Campo3 and id
    // is Campo5. In c, the two handles put v at Campo3 and w at Campo4.
    TKitCTeXsdClientDatasetHandler& b = doc.DataSetByName("b");
    TKitCTeXsdClientDatasetHandler& c = doc.DataSetByXPath("a/b/c");
    EXPECT_EQ(&doc.DataSetByName("b"), &b);
    for (int mestre = 1; mestre <= 3; ++mestre) {
        b.Incluir();
        b.Campo("Campo3") = QString::number(mestre);
        b.Campo("Campo5") = "m" + QString::number(mestre);
        // The master is posted before its details are inserted; each c then belongs to the b that
        // is current at that moment.
        b.Salvar();
        for (int detalhe = 1; detalhe <= 2; ++detalhe) {
            c.Incluir();
            // The text encodes both positions, so master 3 with detail 2 gives 3.2, and a detail
            // written under the wrong b would show in the query below.
            c.Campo("Campo3") = QString("%1.%2").arg(mestre).arg(detalhe);
            c.Campo("Campo4") = detalhe == 1 ? "" : " ";
            c.Salvar();
        }
    }
    const XmlDocument escrito = XmlDocument::Parse(doc.AsXML());
    // XPath has no default namespace, so the queries bind a prefix of their own to the schema's
    // target namespace.
    const XmlNamespaces ns{{"a", "urn:a"}};
    EXPECT_EQ(escrito.Select("a:a/a:b[3]/a:c[2]/a:v", ns).Text(), "3.2");
    EXPECT_EQ(escrito.Select("a:a/a:b[2]", ns).Attribute("id"), "m2");
    EXPECT_EQ(escrito.SelectAll("a:a/a:b/a:c", ns).size(), 6u);
    // An empty text writes no element; a blank is a value.
    EXPECT_EQ(escrito.SelectAll("//a:w", ns).size(), 3u);
    EXPECT_EQ(escrito.Select("a:a/a:b[1]/a:c[2]/a:w", ns).Text(), " ");
    // The handler still stands on the last c inserted, whose link holds the HANDLE of the third b.
    EXPECT_EQ(c.DataSet()["HANDLE_b"].AsInteger(), 3);
}

TEST(CTeXsd, ReadsTheRoadModalFromTx2AndWritesItValidAndBackAgain)
{
    REQUIRE_SHARED("fiscal/schemas/cte/cteModalRodoviario_v4.00.xsd");
    for (const char* nome : {"cteModalRodoviario_v4.00.xsd", "cteTiposBasico_v4.00.xsd", "tiposGeralCTe_v4.00.xsd",
                             "xmldsig-core-schema_v1.01.xsd", "DFeTiposBasicos_v1.00.xsd"})
        QFile::copy(Esquema(nome), TestPath(nome));
    // The fields of occ are listed under [rodo] as well: the path, not the section, leads to the
    // data set. The keys of the commands vary in case on purpose, as does incluirocc in the text
    // below.
    WriteTextFile(
        TestPath("MappingRodo.txt"),
        "[XMLENVIO]\r\nXsdFile=cteModalRodoviario_v4.00.xsd\r\nXSDElementName=rodo\r\n"
        "[comandos]\r\nrodo.Insert=INCLUIR\r\nrodo.Post=SALVAR\r\nocc.insert=INCLUIROCC\r\nocc.POST=SALVAROCC\r\n"
        "[rodo]\r\nRNTRC=rodo/RNTRC\r\nserie=rodo/occ/serie\r\nnOcc=rodo/occ/nOcc\r\ndEmi=rodo/occ/dEmi\r\n"
        "CNPJ=rodo/occ/emiOcc/CNPJ\r\ncInt=rodo/occ/emiOcc/cInt\r\nIE=rodo/occ/emiOcc/IE\r\n"
        "UF=rodo/occ/emiOcc/UF\r\nfone=rodo/occ/emiOcc/fone\r\n",
        Encoding::Utf8);
    TKitXSDDatasetCTe rodo(nullptr, TestPath("MappingRodo.txt"), "XMLENVIO", true);
    // A value ahead of the first command has no record to go to, so the first RNTRC must not reach
    // the XML. Each occ is posted while rodo is still open, and SALVAR closes the master last.
    rodo.LoadFromTx2Content(
        "Formato=tx2\r\nRNTRC=antes do comando\r\nINCLUIR\r\nRNTRC=12345678\r\n"
        "incluirocc\r\nnOcc=1\r\ndEmi=2024-05-02\r\nCNPJ=12345678000195\r\nIE=123456789\r\nUF=SP\r\n"
        "SALVAROCC\r\nINCLUIROCC\r\nnOcc=2\r\ndEmi=2024-05-03\r\nCNPJ=12345678000195\r\n"
        "IE=1234567890\r\nUF=MG\r\nSALVAROCC\r\nSALVAR\r\n");
    const QString xml = rodo.AsXML();
    EXPECT_EQ(Rejeicao(xml, TestPath("cteModalRodoviario_v4.00.xsd")), "") << xml;
    EXPECT_CONTAINS(xml, "<RNTRC>12345678</RNTRC>");
    EXPECT_CONTAINS(xml, "<IE>1234567890</IE>");

    // A second object reads the XML back, so nothing left in the first can make the round trip
    // succeed.
    TKitXSDDatasetCTe lido(nullptr, TestPath("MappingRodo.txt"), "XMLENVIO", true);
    lido.LoadFromXMLContent(xml);
    EXPECT_EQ(Canonico(lido.AsXML()), Canonico(xml));
}

TEST(CTeXsd, RefusesTx2TextsItCannotPlace)
{
    const QString xsd = TestPath("a.xsd");
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="x" type="xs:string"/>
    <xs:element name="g" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="y" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element></xs:schema>)",
                  Encoding::Utf8);
    // The command of outro names a group that the schema lacks, which the last part of this test
    // relies on.
    WriteTextFile(TestPath("m.txt"),
                  "[XML]\r\nXsdFile=a.xsd\r\nXSDElementName=a\r\n[comandos]\r\na.Insert=INCLUIR\r\na.Post=SALVAR\r\n"
                  "outro.Insert=INCLUIROUTRO\r\n[a]\r\nx=a/x\r\ny=a/g/y\r\n",
                  Encoding::Utf8);
    TKitXSDDatasetCTe doc(nullptr, TestPath("m.txt"), "XML", true);
    // A text of blanks is no text.
    EXPECT_ERROR(doc.LoadFromTx2Content(" \r\n "), "Conteúdo TX2 não informado.");
    EXPECT_ERROR(doc.LoadFromXMLContent(" \r\n "), "XML não informado.");
    // Both names are mapped, but without a command there is no record to put them in.
    EXPECT_ERROR(doc.LoadFromTx2Content("x=1\r\ny=2\r\n"), "Nenhum comando");
    try {
        doc.LoadFromTx2Content("INCLUIR\r\nz=1\r\n");
        ADD_FAILURE();
    } catch (const EKitXSDTx2EmptyParent& error) {
        EXPECT_EQ(error.Message(), "Erro ao carregar o arquivo Tx2: \r\nLinha inválida: z=1\rLinha 2");
    }
    // INCLUIR took effect before the next line was refused. The open record is cancelled and the
    // data sets emptied so that the count below concerns the next load alone.
    doc.DataSetList().CancelDataSetsInList();
    doc.DataSetList().CleanDataSetsInList();

    // A group that no data set has is passed over with its lines, where unknown elements are allowed.
    doc.IgnoreUnknownElements = true;
    // Only the first equals sign separates name from value, so x receives ax=b. The line with y is
    // skipped along with its unknown group, although y is a mapped field of g.
    doc.LoadFromTx2Content("INCLUIR\r\nx=ax=b\r\nINCLUIROUTRO\r\ny=perdido\r\nSALVAR\r\n");
    EXPECT_EQ(doc.DsPrincipal()->RecordCount(), 1);
    EXPECT_EQ((*doc.DsPrincipal())["x"].AsString(), "ax=b");
    EXPECT_EQ(doc.GetDataSetByName("g")->RecordCount(), 0);
}

} // namespace

namespace {

TEST(CTeXsd, ACorrectionLetterWithThreeCorrectionsGoesAndComesBackValid)
{
    REQUIRE_SHARED("fiscal/schemas/cte/evCCeCTe_v4.00.xsd");
    TKitXSDDatasetCTe carta;
    carta.SetXsdFile(Esquema("evCCeCTe_v4.00.xsd"));
    carta.XSDElementName = "evCCeCTe";
    carta.CreateXSDDataset();
    TKitCTeXsdClientDatasetHandler& evento = carta.DataSetByName("evCCeCTe");
    TKitCTeXsdClientDatasetHandler& correcao = carta.DataSetByName("infCorrecao");
    // The schema accepts one exact wording for this text, so it is read from the schema's own
    // enumeration. Matching on local-name() avoids depending on the prefix the schema uses.
    const QString condicao = XmlDocument::Parse(TKitGovUtils::LoadFromFile(Esquema("evCCeCTe_v4.00.xsd")))
                                 .Select("//*[local-name()='element'][@name='xCondUso']//*[local-name()='enumeration']")
                                 .Attribute("value");
    // A text longer than 255 characters shows that the field carries long values without cutting
    // them.
    ASSERT_GT(condicao.size(), 255);
    for (int i = 1; i <= 3; ++i) {
        correcao.Incluir();
        correcao.Campo("Campo3") = "ide";
        correcao.Campo("Campo4") = "natOp";
        // The ampersand and the accents must be escaped and encoded on writing and restored on
        // reading.
        correcao.Campo("Campo5") = QString("Prestação %1 & cia").arg(i);
        correcao.Salvar();
    }
    // Inserting the first correction already made the master record, so the event is edited here;
    // inserting it would ask for another.
    evento.Editar();
    evento.Campo("Campo2") = "Carta de Correção";
    evento.Campo("Campo4") = condicao;
    evento.Salvar();

    const QString xml = carta.AsXML();
    EXPECT_EQ(Rejeicao(xml, Esquema("evCCeCTe_v4.00.xsd")), "") << xml;
    EXPECT_EQ(XmlDocument::Parse(xml).SelectAll("//*[local-name()='infCorrecao']").size(), 3u);

    TKitXSDDatasetCTe lida;
    lida.SetXsdFile(Esquema("evCCeCTe_v4.00.xsd"));
    lida.XSDElementName = "evCCeCTe";
    // Loading is enough to generate the data sets here, once the schema and the element name are
    // set.
    lida.LoadFromXMLContent(xml);
    EXPECT_EQ(lida.GetDataSetByName("infCorrecao")->RecordCount(), 3);
    EXPECT_EQ(Rejeicao(lida.AsXML(), Esquema("evCCeCTe_v4.00.xsd")), "");
    EXPECT_EQ(Canonico(lida.AsXML()), Canonico(xml));
}

} // namespace

namespace {

TEST(CTeXsd, HandlesNumberRecordsAndADetailMakesItsMaster)
{
    const QString xsd = TestPath("a.xsd");
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="b" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="c" maxOccurs="unbounded" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element></xs:schema>)",
                  Encoding::Utf8);
    // All three names lead to one path, the last in another case, to show which of them the field
    // takes.
    WriteTextFile(TestPath("m.txt"), "[a]\r\nprimeiro=a/b/c\r\nsegundo=a/b/c\r\nminusculo=A/B/C\r\n", Encoding::Utf8);
    TKitXSDDatasetCTe doc;
    doc.SetXsdFile(xsd);
    // The section must be set before the mapping file, and a section of blanks counts as none.
    EXPECT_ERROR(doc.SetMappingFileName(TestPath("m.txt")), "Propriedade ConfigSection não configurada.");
    EXPECT_ERROR(doc.SetConfigSection("   "), "Propriedade ConfigSection não configurada.");
    doc.SetConfigSection("XML"); // a section that the file does not have changes nothing
    doc.SetMappingFileName(TestPath("m.txt"));
    doc.XSDElementName = "a";
    doc.CreateXSDDataset();
    TKitXSDClientDataSetCTe& a = *doc.DsPrincipal();
    TKitXSDClientDataSetCTe& b = *doc.GetDataSetByName("b");
    TKitXSDClientDataSetCTe& c = *doc.GetDataSetByName("c");
    // A repeating element of a built-in type is a data set whose field the mapping names; the first name wins.
    EXPECT_EQ(c.FindFieldByXPath("a/b/c")->FieldName(), "primeiro");
    // Paths are compared whole: a trailing slash finds no field and gives null.
    EXPECT_EQ(c.FindFieldByXPath("a/b/c/"), nullptr);

    TKitCTeXsdClientDatasetHandler& detalhe = doc.DataSetByName("c");
    // Neither a nor b has a record yet, so inserting the innermost one must create the chain above
    // it, and c must point to the b just made.
    detalhe.Incluir();
    EXPECT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(c["HANDLE_b"].AsInteger(), b["HANDLE"].AsInteger());
    // A repeated Incluir keeps the pending record, and a repeated Salvar has nothing to post, so
    // exactly one record results.
    detalhe.Incluir(); // already inserting
    detalhe.Salvar();
    detalhe.Salvar(); // browsing
    EXPECT_EQ(c.RecordCount(), 1);
    // The handler hides the key field, which the data set itself still offers.
    EXPECT_FALSE(detalhe.CampoExiste("HANDLE"));
    EXPECT_TRUE(detalhe.CampoExiste("primeiro"));
    EXPECT_ERROR(detalhe.Campo("HANDLE"), "HANDLE");

    doc.DataSetList().CleanDataSetsInList();
    b.Append();
    b.Post();
    // Emptying the data sets does not restart the numbering: one b existed before, so the new one
    // takes 2.
    EXPECT_EQ(b["HANDLE"].AsInteger(), 2);

    // A second list over the same engine starts empty and keeps one handler per data set, however
    // often that is loaded.
    TKitXsdClientDatasetHandlerList lista(doc.Engine());
    TKitXsdClientDatasetHandler& porCaminho = lista.LoadXPath(c);
    EXPECT_EQ(&lista.LoadXPath(c), &porCaminho);
    EXPECT_EQ(lista.Count(), 1);
    // Indexes start at 0, so with one handler 1 is already out of range.
    EXPECT_ERROR(lista.GetHandlerByIndex(1), "Indexador \"1\" não foi encontrado.");

    TKitXsdField& campo = *XsdField(*c.FindFieldByXPath("a/b/c"));
    campo.SetEnum("A,B");
    // A second call adds to the accepted values instead of replacing them.
    campo.SetEnum("C");
    EXPECT_EQ(campo.fEnum, (QStringList{"A", "B", "C"}));
    c.Append();
    c["primeiro"] = "b";
    // The comparison ignores case, so b passes for B, while D below matches none of the three.
    ValidarConteudo(c["primeiro"], doc.Engine());
    c["primeiro"] = "D";
    EXPECT_ERROR(ValidarConteudo(c["primeiro"], doc.Engine()), "Conteúdo D é inválido para o campo primeiro");
    // The record was never posted; cancelling drops it with its invalid value.
    c.Cancel();
}

} // namespace
