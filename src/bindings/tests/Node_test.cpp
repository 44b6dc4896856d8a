/*
 * Checks how bound nodes, lists, signatures and documents behave at their edges: odd or empty
 * texts, absent elements, positions out of range, changes made behind a list's back, foreign
 * namespaces and malformed input. Most tests wrap a fragment in a small document, bind it with a
 * layout's root getter, and walk down from there. Nodes and lists are views of one shared tree, so
 * a change made through one of them shows in the others. A getter may itself add what it does not
 * find, which is why the order of the reads matters and why the names of the children are compared
 * after them.
 */
#include "bindings/procCTe_v104.h"
#include "bindings/procCTe_v200.h"
#include "bindings/procNFe_v200.h"
#include "bindings/procNFe_v310.h"
#include "bindings/procNFe_v400.h"
#include "platform/core/Files.h"
#include "testing/Test.h"

namespace {

// The content is put in as markup, unescaped, and inherits the default namespace, without which
// the getters would not find its elements.
QString NFe(const QString& content)
{
    return R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"><NFe>)" + content + "</NFe></nfeProc>";
}

/// The document object is gone when this returns: the node alone keeps the tree. Created nodes are not indented, so
/// that the names of the child nodes show what a test made.
template <auto Getter = procNFe_v310::GetnfeProc>
auto InfNFe(const QString& content)
{
    TXMLDocument document(NFe("<infNFe>" + content + "</infNFe>"));
    // Set before the getter runs, because the walk down may already create elements. The layout is
    // chosen by the template argument, and the result has that layout's own type.
    document.NodeAutoIndent = false;
    return Getter(document).Get_NFe().Get_infNFe();
}

QString Names(const TXMLNode& parent)
{
    QStringList names;
    // Unlike a list of one tag, this walk takes in every kind of child, so white space shows up as
    // #text. Names are given with their prefix.
    for (TXMLNode node = parent.ChildNodes()[0]; node; node = node.NextSibling())
        names << node.NodeName();
    return names.join(' ');
}

TEST(BindingNode, TextPassesUnchangedAndMustStandAlone)
{
    // Each child has another form of content: spaces around the text, an entity, a CDATA section,
    // nothing, a text followed by a comment, and an element.
    const auto emit = InfNFe("<emit><CNPJ> 007 </CNPJ><xNome>A &amp; B</xNome><xFant><![CDATA[<C>]]></xFant><IE/>"
                             "<IM>1<!-- old --></IM><CRT><x/></CRT></emit>")
                          .Get_emit();

    EXPECT_EQ(emit.Get_CNPJ(), " 007 ");
    EXPECT_EQ(emit.Get_xNome(), "A & B");
    EXPECT_EQ(emit.Get_xFant(), "<C>");
    EXPECT_EQ(emit.Get_IE(), "");
    // The comment is a second child beside the text "1", so the value is refused rather than read
    // in part. Writing is just as strict: CRT keeps its x.
    EXPECT_ERROR(emit.Get_IM(), "Element \"IM\" does not contain a single text node");
    EXPECT_ERROR(emit.Set_CRT("1"), "Element \"CRT\" does not contain a single text node");

    // The value is taken as plain text and not as markup: the four characters of "&lt;" are read
    // back as they are and do not become "<".
    emit.Set_xNome("&lt; Ação");
    emit.Set_IE("ISENTO");
    emit.Set_CNPJ("");
    emit.Set_CPF("1");
    EXPECT_EQ(emit.Get_xNome(), "&lt; Ação");
    EXPECT_EQ(emit.Get_IE(), "ISENTO");
    EXPECT_EQ(emit.Get_CNPJ(), "");
    // Writing to an element leaves it in its place, even when the text is empty, as with CNPJ; CPF
    // was absent and so comes last.
    EXPECT_EQ(Names(emit), "CNPJ xNome xFant IE IM CRT CPF");

    // An element read or written empty holds an empty text node, once.
    const auto ide = InfNFe("<ide><natOp/><indPag/></ide>").Get_ide();
    // The first read gives the empty element its text node, and the second finds that node instead
    // of adding another.
    EXPECT_EQ(ide.Get_natOp() + ide.Get_natOp(), "");
    ide.Set_indPag("");
    for (const char* tag : {"natOp", "indPag"}) {
        const TXMLNode element = ide.ChildNodes().FindNode(tag);
        EXPECT_EQ(element.ChildNodes().Count(), 1) << tag;
        // Because of the empty text node the element is written with an end tag, as in <natOp
        // xmlns="..."></natOp>, and not as <natOp/>. The quotation mark that is looked for closes
        // the namespace declaration.
        EXPECT_TRUE(element.DOMNode().Xml().endsWith(QString("\"></%1>").arg(tag))) << tag;
    }
    const TXMLNode code = InfNFe("<det><prod/></det>").Get_det()[0].Get_prod().Get_NVE().Add("");
    EXPECT_EQ(code.ChildNodes().Count(), 1);
}

TEST(BindingNode, ReadingAddsWhatIsAbsentOnceButTheLoadedTextStays)
{
    // Neither child answers to CNPJ: the first differs in case, the second in namespace.
    const QString text = NFe(R"(<infNFe><dest><cnpj>1</cnpj><CNPJ xmlns="urn:other">2</CNPJ></dest></infNFe>)");
    TXMLDocument document(text);
    const auto infNFe = procNFe_v310::GetnfeProc(document).Get_NFe().Get_infNFe();
    const auto dest = infNFe.Get_dest();

    // FindNode() and ChildValue() look without adding, so they have to come before the getter that
    // creates the element.
    EXPECT_FALSE(dest.ChildNodes().FindNode("CNPJ"));
    EXPECT_TRUE(dest.ChildValue("CPF").IsNull());
    // Two reads of CNPJ add one element; reading the absent Id adds an empty attribute.
    EXPECT_EQ(dest.Get_CNPJ() + dest.Get_CNPJ() + infNFe.Get_Id(), "");

    // The new element stands on a line of its own, as the import's documents indent what they create.
    EXPECT_EQ(Names(dest), "cnpj CNPJ #text CNPJ #text");
    // dest is three levels below the root, so its new child is indented by four tabs. The text
    // after the child puts the end tag of dest back at three.
    EXPECT_EQ(dest.ChildNodes()[2].DOMNode().Text(), "\n\t\t\t\t");
    EXPECT_EQ(dest.ChildNodes()[4].DOMNode().Text(), "\n\t\t\t");
    EXPECT_TRUE(infNFe.DOMNode().AttributeNode("Id"));
    EXPECT_EQ(procNFe_v310::GetnfeProc(document).Get_NFe().Get_infNFe(), infNFe);
    // XML() still gives the text that was loaded, although the tree has gained an element and an
    // attribute by now.
    EXPECT_EQ(document.XML(), text);
}

TEST(BindingNode, WithoutAutoCreationOnlyAnAttributeCanBeAdded)
{
    TXMLDocument document(NFe("<infNFe><ide/></infNFe>"));
    // With this off a getter has nothing to fall back on and names the missing node in its error.
    // The setter of an element fails in the same way, since it must find the element first.
    document.NodeAutoCreate = false;
    const auto infNFe = procNFe_v400::GetnfeProc(document).Get_NFe().Get_infNFe();

    EXPECT_ERROR(infNFe.Get_emit(), "Node \"emit\" not found");
    EXPECT_ERROR(infNFe.Get_ide().Set_nNF("1"), "Node \"nNF\" not found");
    EXPECT_ERROR(infNFe.Get_Id(), "Node \"Id\" not found");
    // An attribute is written without being sought first, so this succeeds where reading it has
    // just failed.
    infNFe.Set_Id("NFe1");
    EXPECT_EQ(infNFe.Get_Id(), "NFe1");
}

TEST(BindingList, FollowsTheDocument)
{
    const auto infNFe = InfNFe(R"(<ide/><det nItem="9"/> <det nItem="2"/><total/><det nItem="5"/>)");
    const auto items = infNFe.Get_det();

    // The item is added through a second list object, and the one taken before sees it: the
    // numbers are now 9, 2, 5, 7.
    infNFe.Get_det().Add().Set_nItem("7");
    ASSERT_EQ(items.Count(), 4);
    EXPECT_EQ(items[3].Get_nItem(), "7");
    EXPECT_ERROR(items[4], "List index out of bounds (4)");
    EXPECT_ERROR(items[-1], "List index out of bounds (-1)");
    EXPECT_ERROR(items.Insert(8), "Argument out of range");
    EXPECT_ERROR(items.Insert(-2), "Argument out of range");

    // Held before it is removed: the node with number 5 stays readable once it is out of the tree.
    // Without the 9 as well, 2 and 7 remain, which with the removed 5 gives "275".
    const auto removed = items[2];
    EXPECT_EQ(items.Remove(removed), 2);
    items.Delete(0);
    EXPECT_EQ(items[0].Get_nItem() + items[1].Get_nItem() + removed.Get_nItem(), "275");
    items.Clear();
    // Clear() takes out the items alone; the white space that stood between two of them and the
    // other elements stay.
    EXPECT_EQ(Names(infNFe), "ide #text total");
}

// A list goes on from the item it read last; any item that enters or leaves the element, by whatever way, sends it
// back to the start, while a change inside an item does not.
TEST(BindingList, ReadsInTurnAndFollowsChangesMadeElsewhere)
{
    const auto infNFe = InfNFe(R"(<det nItem="1"/><det nItem="2"/><det nItem="3"/><total/><det nItem="4"/>)");
    const auto items = infNFe.Get_det();
    // Reads forwards, then jumps back to positions 1 and 0, so both ways of moving are tried: four
    // items give "1234", then "2" and "1".
    const auto read = [&] {
        QString values;
        for (int index = 0; index < items.Count(); ++index)
            values += items[index].Get_nItem();
        return values + items[1].Get_nItem() + items[0].Get_nItem();
    };
    EXPECT_EQ(read(), "123421");

    // Leaves the list at its third item, so that the insertion at the front has a remembered place
    // to upset. The order becomes 0, 1, 2, 3, 4; position 2 then holds 2, and the count is 5.
    EXPECT_EQ(items[2].Get_nItem(), "3");
    infNFe.Get_det().Insert(0).Set_nItem("0");
    EXPECT_EQ(items[2].Get_nItem() + QString::number(items.Count()), "25");
    items[2].Get_prod().Set_cProd("X");
    EXPECT_EQ(items[3].Get_nItem() + QString::number(items.Count()), "35");
    // Here the change goes past the bindings, through the DOM: first the item numbered 0 is
    // removed, then a 5 is appended. The new element is given the namespace, by which the list
    // knows its items.
    infNFe.DOMNode().Child("det").Remove();
    EXPECT_EQ(read(), "123421");
    infNFe.DOMNode().Insert("det", infNFe.NamespaceURI()).SetAttribute("nItem", "5");
    EXPECT_EQ(read(), "1234521");
}

TEST(BindingList, AnInsertPositionCountsItemsOrNodesByLayout)
{
    const auto inserted = [](const auto& list) {
        // A list also stands for the element whose children it lists, so Names() shows everything
        // around the new item.
        list.Insert(1);
        return Names(list);
    };
    const QString items = "<ide/> <det/><total/><det/>";

    // Counted in items, position 1 is that of the second det, so the new one lands after total.
    // Counted in nodes, as in 3.10, it is directly after ide.
    EXPECT_EQ(inserted(InfNFe<procNFe_v200::GetnfeProc>(items).Get_det()), "ide #text det total det det");
    EXPECT_EQ(inserted(InfNFe<procNFe_v310::GetnfeProc>(items).Get_det()), "ide det #text det total det");
    EXPECT_EQ(inserted(InfNFe<procNFe_v400::GetnfeProc>(items).Get_det()), "ide #text det total det det");
    // Within 4.00 the two ways meet: det counts items, while vol counts nodes, so position 1 falls
    // between a and b.
    EXPECT_EQ(inserted(InfNFe<procNFe_v400::GetnfeProc>("<transp><a/><b/><vol/></transp>").Get_transp().Get_vol()),
              "a vol b vol");
}

TEST(BindingList, AnEmptyTextItemReadsAsEmpty)
{
    const auto codes = InfNFe("<det><prod><NVE>AA0001</NVE><NVE/></prod></det>").Get_det()[0].Get_prod().Get_NVE();

    codes.Add("AB0002");

    EXPECT_EQ(codes.Get_Item(0), "AA0001");
    // The empty element keeps its position, so the text added after it is at 2 and not at 1.
    EXPECT_EQ(codes.Get_Item(1), "");
    EXPECT_EQ(codes.Get_Item(2), "AB0002");
}

TEST(BindingSignature, OnlyLayout400SeeksItInItsOwnNamespace)
{
    TXMLDocument document(NFe(R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><Reference URI="#N">
        <Transforms><Transform Algorithm="a"/><Transform Algorithm="b"><XPath>p</XPath></Transform></Transforms>
        </Reference></SignedInfo><SignatureValue>c2ln</SignatureValue></Signature>)"));

    // This layout looks in the namespace of NFe, does not find the signature and adds an empty one
    // of its own. The 4.00 getter below works on the same tree and still reaches the one that was
    // loaded.
    EXPECT_EQ(procNFe_v310::GetnfeProc(document).Get_NFe().Get_Signature().Get_SignatureValue().Text(), "");

    const auto signature = procNFe_v400::GetnfeProc(document).Get_NFe().Get_Signature();
    const auto transform = signature.Get_SignedInfo().Get_Reference().Get_Transforms().Get_Transform(1);
    EXPECT_EQ(signature.Get_SignatureValue().Text(), "c2ln");
    EXPECT_EQ(transform.Get_Algorithm() + transform.Get_XPath(0), "bp");
}

// A CT-e's signatures are sought like any child, so only one written in the namespace of its parent is reached.
TEST(BindingSignature, TheCTeFindsOnlyOneInTheNamespaceOfItsParent)
{
    // The first Signature declares its own namespace; the one in protCTe declares none and so
    // shares that of its parent. chCte and chCTe differ in case alone.
    TXMLDocument document(R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte"><CTe><infCte/>
        <Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignatureValue>c2ln</SignatureValue></Signature></CTe>
        <protCTe versao="2.00"><infProt Id="ID1"><chCte>1</chCte><chCTe>35</chCTe></infProt><Signature Id="P">
        <SignedInfo><Reference><Transforms><Transform Algorithm="a"/></Transforms></Reference></SignedInfo>
        <SignatureValue Id="V">dmFs</SignatureValue></Signature></protCTe></cteProc>)");
    const auto cteProc = procCTe_v200::GetcteProc(document);

    const auto cte = cteProc.Get_CTe();
    EXPECT_EQ(cte.Get_Signature().Get_SignatureValue().Text(), "");
    // The loaded Signature is left alone, and a second one is added after it, between two
    // indentation texts.
    EXPECT_EQ(Names(cte), "infCte #text Signature #text Signature #text");

    const auto protocol = cteProc.Get_protCTe();
    const auto signature = protocol.Get_Signature();
    EXPECT_EQ(protocol.Get_infProt().Get_Id() + protocol.Get_infProt().Get_chCTe(), "ID135");
    EXPECT_EQ(signature.Get_Id() + signature.Get_SignatureValue().Get_Id() + signature.Get_SignatureValue().Text(),
              "PVdmFs");
    const auto transform = signature.Get_SignedInfo().Get_Reference().Get_Transforms().Get_Transform(0);
    EXPECT_EQ(transform.Count(), 0);
    // Add() on a transform makes an XPath element from the text and returns it.
    EXPECT_EQ(transform.Add("not(ancestor::Signature)").NodeName(), "XPath");
    EXPECT_EQ(transform.Get_Algorithm() + transform.Get_XPath(0), "anot(ancestor::Signature)");
}

TEST(BindingDocument, RefusesAnyOtherRoot)
{
    // In turn: another element in the right namespace, the two root names without a namespace, and
    // the right name in the wrong namespace.
    for (const char* text : {R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"/>)", "<nfeProc/>", "<cteProc/>",
                             R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/cte"/>)"}) {
        TXMLDocument document(text);
        const QString cast = "Interface not supported";
        EXPECT_ERROR(procNFe_v200::GetnfeProc(document), cast) << text;
        EXPECT_ERROR(procNFe_v310::GetnfeProc(document), cast) << text;
        EXPECT_ERROR(procNFe_v400::GetnfeProc(document), cast) << text;
        EXPECT_ERROR(procCTe_v104::GetcteProc(document), cast) << text;
        EXPECT_ERROR(procCTe_v200::GetcteProc(document), cast) << text;
    }
}

TEST(BindingDocument, EveryLayoutBindsItsOwnRootWhateverItsVersionAndPrefix)
{
    // The namespace is written in another case and is accepted all the same.
    const QString nfe = R"(<p:nfeProc xmlns:p="HTTP://www.portalfiscal.inf.br/NFE" versao="4.00"><p:NFe/></p:nfeProc>)";
    const QString cte = R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe/></cteProc>)";
    const auto read = [](const QString& text, auto getter) {
        TXMLDocument document(text);
        const auto root = getter(document);
        // Binding a document a second time gives the same root node and not a new one.
        EXPECT_EQ(getter(document), root);
        return root.Get_versao() + ' ' + Names(root);
    };

    EXPECT_EQ(read(nfe, procNFe_v200::GetnfeProc), "4.00 p:NFe");
    EXPECT_EQ(read(nfe, procNFe_v310::GetnfeProc), "4.00 p:NFe");
    EXPECT_EQ(read(cte, procCTe_v104::GetcteProc), "3.00 CTe");
    EXPECT_EQ(read(cte, procCTe_v200::GetcteProc), "3.00 CTe");
}

TEST(BindingDocument, AnEmptyOneGetsItsRootAndNewTextReplacesIt)
{
    // What is created is indented by its depth, one tab a level, unless the document says otherwise.
    for (const bool indenta : {true, false}) {
        TXMLDocument document;
        document.NodeAutoIndent = indenta;
        const auto cteProc = procCTe_v200::GetcteProc(document);
        // On an empty document the getters build the whole path, root and namespace included,
        // before the attribute is set.
        cteProc.Get_CTe().Get_infCte().Set_Id("CTe1");
        EXPECT_EQ(
            cteProc.DOMNode().Xml(),
            indenta
                ? "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\">\n\t<CTe>\n\t\t<infCte Id=\"CTe1\"/>"
                  "\n\t</CTe>\n</cteProc>"
                : R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte"><CTe><infCte Id="CTe1"/></CTe></cteProc>)");
    }

    TXMLDocument document;

    document.SetXML(NFe("\n<infNFe></ide>"));
    EXPECT_ERROR(procNFe_v400::GetnfeProc(document), "\r\nLine: 2\r\n<nfeProc xmlns=\"http://www.portalfiscal.");
    EXPECT_FALSE(document.Active());
}

TEST(BindingDocument, LoadsAFileInItsDeclaredEncoding)
{
    const QString text =
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + NFe("<infNFe><ide><natOp>Devolução</natOp></ide></infNFe>");
    // In this encoding ç and ã take one byte each, which read as UTF-8 would be malformed, so the
    // declaration has to be obeyed.
    WriteFile(TestPath("good.xml"), text.toLatin1());
    // The last 12 bytes are "e>" and the end tag of the root, which leaves the text broken off
    // within the end tag of NFe.
    WriteFile(TestPath("cut.xml"), text.toLatin1().chopped(12));
    TXMLDocument document;

    document.LoadFromFile(TestPath("good.xml"));
    EXPECT_EQ(procNFe_v400::GetnfeProc(document).Get_NFe().Get_infNFe().Get_ide().Get_natOp(), "Devolução");
    EXPECT_EQ(document.XML(), text);

    EXPECT_THROW(document.LoadFromFile(TestPath("cut.xml")), EXmlParseError);
    // After the failed load the document does not fall back on good.xml, which it held before:
    // binding it raises the parse error again.
    EXPECT_THROW(procNFe_v400::GetnfeProc(document), EXmlParseError);
}

} // namespace
