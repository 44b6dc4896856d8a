/*
 * Exercises the XML wrapper and the schema validator from the outside: text or bytes go in through
 * Parse, Load or TryParse, nodes are searched or changed, and the result is compared as text,
 * canonical form or error message. Most of the search and serialization tests share one envelope,
 * whose namespaces, CDATA section and comment are chosen to tell the lookups apart. Schema tests
 * write their own files or use the shared fiscal data, and are skipped where that data is absent.
 */
#include "platform/core/Files.h"
#include "platform/xml/XmlSchema.h"
#include "testing/SharedData.h"

namespace {

// Two items belong to urn:doc and are children of Body; the third sits inside other, in urn:other.
// Attribute b stands before a so that source order and canonical order differ.
const QString Envelope = R"(<s:Envelope xmlns:s="urn:soap" xmlns="urn:doc"><s:Body>
  <item b="2" a="é">one &amp; <![CDATA[<two>]]></item><!-- note --><item/><other xmlns="urn:other"><item>3</item></other>
</s:Body></s:Envelope>)";

TEST(Xml, FindsNodesByNameAndByXPath)
{
    // The document is a temporary that dies at the end of this statement, so the node alone must
    // keep the tree alive for the rest of the test.
    const XmlNode body = XmlDocument::Parse(Envelope).Root().Child("Body");

    // Child matches the local name, while Name gives back the prefix as well.
    EXPECT_EQ(body.Name(), "s:Body");
    EXPECT_EQ(body.Child("item").Text(), "one & <two>");
    EXPECT_EQ(body.Child("item").Attribute("a"), "é");
    EXPECT_EQ(body.Children("item").size(), 2u);
    // Children counts direct children only, hence 2; FindAll goes down through all levels and
    // ignores the namespace, so it also meets the item inside other.
    EXPECT_EQ(body.FindAll("item").size(), 3u);
    EXPECT_FALSE(body.Child("item").Find("other"));
    // Looking below a node that was not found gives another empty node and then empty text, so a
    // chain of reads needs no check at each step.
    EXPECT_EQ(body.Find("absent").Child("deeper").Text(), "");
    XmlNode walked = body.Child("item");
    // The first step passes over the comment to reach the second item. The next runs off the end
    // and leaves the node empty, and a further step from there must be harmless.
    walked.ToNextSibling("item");
    EXPECT_EQ(walked, body.Child("item").NextSibling("item"));
    walked.ToNextSibling("item");
    EXPECT_FALSE(walked);
    walked.ToNextSibling("item");
    EXPECT_FALSE(walked);

    EXPECT_EQ(body.Select("//o:item", {{"o", "urn:other"}}).Text(), "3");
    // A number comes back as text. Only the two urn:doc children are counted, since XPath, unlike
    // Child and Find, goes by the namespace bound to the prefix.
    EXPECT_EQ(body.Evaluate("count(d:item)", {{"d", "urn:doc"}}), "2");
    EXPECT_ERROR(body.Select("unknown:item"), "Invalid XPath");
}

TEST(Xml, AnElementCarriesItsInheritedNamespacesIntoText)
{
    const XmlDocument document = XmlDocument::Parse(Envelope);

    EXPECT_EQ(document.Xml(), Envelope);
    // Xml adds only the inherited namespace that the element uses and keeps attribute order and
    // CDATA. Canonical writes every namespace in scope, s included, sorts the attributes and turns
    // CDATA into escaped text.
    EXPECT_EQ(document.Find("item").Xml(), R"(<item xmlns="urn:doc" b="2" a="é">one &amp; <![CDATA[<two>]]></item>)");
    EXPECT_EQ(document.Find("item").Canonical(),
              R"(<item xmlns="urn:doc" xmlns:s="urn:soap" a="é" b="2">one &amp; &lt;two&gt;</item>)");
}

TEST(Xml, BuildsADocument)
{
    const XmlDocument document;
    const XmlNode root = document.Insert("lote", "urn:doc");
    root.SetAttribute("nome", "a\"<b");
    const XmlNode last = root.Append("x", "P&D <1>");
    // The third argument is the node to insert before, so bare precedes x in the output. Its empty
    // namespace has to be written as xmlns="", or it would fall into the root's urn:doc.
    root.Insert("bare", "", last);
    root.InsertCopy(XmlDocument::Parse(Envelope).Find("other"));
    const XmlNode gone = root.Append("gone", "still readable");
    gone.Remove();

    EXPECT_EQ(document.XmlWithDeclaration(),
              R"(<?xml version="1.0" encoding="UTF-8"?><lote xmlns="urn:doc" nome="a&quot;&lt;b"><bare xmlns=""/>)"
              R"(<x>P&amp;D &lt;1&gt;</x><other xmlns="urn:other"><item>3</item></other></lote>)");
    EXPECT_EQ(last.NamespaceUri(), "urn:doc");
    EXPECT_EQ(gone.Text(), "still readable");

    // A node's children have a version that moves with each change among them, and only then, to a number that no
    // node has had, a copy's too.
    const quint64 rootVersion = root.ChildrenVersion();
    EXPECT_GT(rootVersion, 0u);
    last.Append("y");
    // A change below a child moves that child's version and leaves the grandparent's alone, so a
    // version cannot stand for a whole subtree.
    EXPECT_EQ(root.ChildrenVersion(), rootVersion);
    EXPECT_GT(last.ChildrenVersion(), rootVersion);
    const XmlNode copy = root.InsertCopy(last);
    EXPECT_GT(root.ChildrenVersion(), last.ChildrenVersion());
    copy.Append("z");
    EXPECT_GT(copy.ChildrenVersion(), root.ChildrenVersion());
    const XmlNode parsed = XmlDocument::Parse(Envelope).Root();
    // Nodes straight from the parser have version 0. The versions are unsigned, so a sum of 0
    // shows that both are, the namespace node's included.
    EXPECT_EQ(parsed.ChildrenVersion() + parsed.Select("namespace::*").ChildrenVersion(), 0u);
    EXPECT_ERROR(root.Append("a><b"), "not a valid XML name");
    EXPECT_ERROR(root.Child("absent").SetText("x"), "does not exist");
}

TEST(Xml, BytesFollowTheDeclaredEncodingAndCharactersIgnoreIt)
{
    const QString text = R"(<?xml version="1.0" encoding="ISO-8859-1"?><a>Ação</a>)";

    // Load decodes the Latin-1 bytes by the declaration, whereas Parse gets characters already
    // decoded and must not apply it again. SourceText stays what was read even after the tree
    // changes.
    for (const XmlDocument& document : {XmlDocument::Load(text.toLatin1()), XmlDocument::Parse(text)}) {
        EXPECT_EQ(document.Root().Text(), "Ação");
        document.Root().Append("b");
        EXPECT_EQ(document.SourceText(), text);
    }
    EXPECT_EQ(XmlDocument::Load("\xEF\xBB\xBF<a>é</a>").SourceText(), "<a>é</a>");
    EXPECT_EQ(XmlDocument::Parse(QChar(0xFEFF) + QString("<a>é</a>")).Root().Text(), "é");
}

TEST(Xml, RefusesHostileAndDamagedInput)
{
    // Any DTD is refused, even one whose entities would expand little: here z comes to 3 × 3 × 2 =
    // 18 characters. In the cut document the second line has six characters, so column 7 is just
    // past its end.
    const std::pair<QByteArray, const char*> cases[] = {
        {R"(<!DOCTYPE a [<!ENTITY x "xx"><!ENTITY y "&x;&x;&x;"><!ENTITY z "&y;&y;&y;">]><a>&z;</a>)", "DTD"},
        {R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)", "DTD"},
        {R"(<!DOCTYPE a SYSTEM "http://127.0.0.1:9/a.dtd"><a/>)", "DTD"},
        {QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000), "depth"},
        {"<a>\n<b>cut", "(line 2, column 7)"},
        {"<?xml version='1.0' encoding='UTF-8'?><a>A\xE7\xE3o</a>", "not proper UTF-8"},
        {"<?xml version='1.0' encoding='nonsense'?><a/>", "Unsupported encoding"},
        {"<p:a/>", "prefix p"},
        {"", "empty"},
    };
    for (const auto& bad : cases)
        EXPECT_ERROR(XmlDocument::Load(bad.first), bad.second);
}

// The check without a tree takes and refuses what parsing does.
TEST(Xml, TellsWellFormedTextWithoutBuildingItsTree)
{
    // IsWellFormed and TryParse must give the same answer for each text. Nesting of 300 elements
    // is balanced, yet refused for its depth.
    const std::pair<QString, bool> cases[] = {
        {Envelope, true},
        {"<a>x &lt; &#233; &#xE9;</a>", true},
        {"<a><?pi x?><!-- c --></a>", true},
        {"<a><b></a></b>", false},
        {"<a>\n<b>cut", false},
        {"<a x='1' x='2'/>", false},
        {"<a>&nome;</a>", false},
        {"<p:a/>", false},
        {"<a/><b/>", false},
        {"text", false},
        {R"(<!DOCTYPE a [<!ENTITY x "xx">]><a>&x;</a>)", false},
        {QString("<a>").repeated(300) + QString("</a>").repeated(300), false},
        {"", false},
    };
    for (const auto& [text, good] : cases) {
        EXPECT_EQ(XmlDocument::IsWellFormed(text), good) << text.left(60).toStdString();
        EXPECT_EQ(XmlDocument::TryParse(text).has_value(), good) << text.left(60).toStdString();
    }
}

// The parser would take a minute over one element with a hundred thousand attributes: such a document is refused
// before it is parsed, whatever its encoding, while signs that stand in values, comments or sections count for nothing.
TEST(Xml, RefusesAnElementOfTooManyAttributes)
{
    // The signs in the comment and the CDATA section come before b, on which the attributes stand;
    // counting them would push the accepted case of 1000 over the limit.
    const auto element = [](int count, const QByteArray& value = "v") {
        QByteArray text = "<?xml version=\"1.0\"?>\n<!-- a=b c=d -->\n<a><![CDATA[x=y]]><b";
        for (int index = 0; index < count; ++index)
            text += " a" + QByteArray::number(index) + "='" + value + "'";
        return text + "/></a>";
    };
    EXPECT_EQ(XmlDocument::Load(element(1000, "x=y>z")).Root().FirstNode().NextNode().Attribute("a999"), "x=y>z");
    // The refusal points at the sign of the attribute too many.
    const QByteArray third = element(1001).split('\n')[2];
    // Starting at "<b" skips the sign inside the CDATA section. The loop runs 1001 times and stops
    // at the sign of a1000; indexOf counts from 0 and columns from 1, hence the + 1 below.
    qsizetype sign = third.indexOf("<b");
    for (int index = 0; index <= 1000; ++index)
        sign = third.indexOf('=', sign + 1);
    for (const int count : {1001, 100'000})
        EXPECT_ERROR(XmlDocument::Load(element(count)),
                     QString("more than 1000 attributes (line 3, column %1)").arg(sign + 1));
    const QString text = QString::fromUtf8(element(1001));
    EXPECT_ERROR(XmlDocument::Parse(text), "more than 1000 attributes");
    // The raw UTF-16 units are in the machine's byte order, which the FF FE mark below declares as
    // little-endian.
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_ERROR(XmlDocument::Load("\xFF\xFE" + utf16), "more than 1000 attributes");
}

TEST(Xml, EscapesAndUnescapes)
{
    EXPECT_EQ(XmlEscape(R"(<a b="c">'&')"), "&lt;a b=&quot;c&quot;&gt;&apos;&amp;&apos;");
    // Unescaping is a single pass: "&amp;lt;" becomes "&lt;" and goes no further. Unknown
    // entities, a bare ampersand and the forbidden character 0 stay as written.
    EXPECT_EQ(XmlUnescape("&amp;lt; &#231;&#xE3;o &nbsp; & &#0;"), "&lt; ção &nbsp; & &#0;");
}

TEST(XmlSchema, ListsEveryViolation)
{
    const QString folder = TestPath("Esquemas de validação");
    const QString head = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">)";
    ForceDirectories(folder);
    // The include names its file relative to main.xsd, in a folder whose name has spaces and
    // accents.
    WriteTextFile(folder + "/main.xsd", head + R"(<xs:include schemaLocation="list.xsd"/></xs:schema>)");
    WriteTextFile(folder + "/list.xsd", head + R"(<xs:element name="list"><xs:complexType><xs:sequence>
        <xs:element name="n" type="xs:int" maxOccurs="9"/></xs:sequence></xs:complexType></xs:element></xs:schema>)");
    const XmlSchema schema = XmlSchema::Load(folder + "/main.xsd");

    const auto violations = schema.Validate(XmlDocument::Parse("<list><n>a</n>\n<n>1</n>\n<n>b</n></list>"));

    ASSERT_EQ(violations.size(), 2u);
    EXPECT_EQ(violations[1].line, 3);
    EXPECT_EQ(violations[1].element.Text(), "b");
    EXPECT_CONTAINS(violations[1].message, "xs:int");
    // Validation starts at the element given, so list is judged as a root although the schema
    // knows nothing of the x around it.
    EXPECT_TRUE(schema.Validate(XmlDocument::Parse("<x><list><n>1</n></list></x>").Find("list")).empty());
    EXPECT_ERROR(XmlSchema::Load(folder + "/absent.xsd"), "absent.xsd");
}

TEST(XmlSchema, JudgesANoteByTheAuthoritysSchema)
{
    REQUIRE_SHARED("fiscal");
    const XmlSchema schema = XmlSchema::Load(SharedPath("fiscal/schemas/nfe/procNFe_v4.00.xsd"));
    const XmlDocument note = XmlDocument::Load(ReadFile(SharedPath("fiscal/samples/nfe-3-items.xml")));
    EXPECT_TRUE(schema.Validate(note).empty());

    // The note was valid a moment ago, so what is found next comes from this edit of the tree, not
    // from the text that was loaded.
    note.Find("CFOP").SetText("61");
    const auto violations = schema.Validate(note);

    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(violations.front().element.Name(), "CFOP");
}

// Elsewhere the tests that need the published fiscal data skip without it; CI must not pass that way.
TEST(SharedData, ThePublishedFiscalDataIsAtHandUnderCI)
{
    if (qEnvironmentVariable("CI") == "true")
        EXPECT_TRUE(QFileInfo::exists(SharedPath("fiscal")))
            << SharedPath("fiscal") << " is absent, so every test of the tax authority's schemas and samples was "
            << "skipped. Set FISCAL_DATA_DIR to the folder of the published fiscal data.";
}

} // namespace

TEST(Xml, ATextKeepsAnInvisibleCharacterAtItsStart)
{
    // EF BB BF is U+FEFF in UTF-8, a mark only at the very start of a text and an ordinary
    // character here. The literal is split before the 1 because a hexadecimal escape would swallow
    // that digit.
    const XmlDocument documento = XmlDocument::Parse(QString::fromUtf8("<a><b>\xEF\xBB\xBF-</b><c a=\"\xEF\xBB\xBF"
                                                                       "1\"/></a>"));
    EXPECT_EQ(documento.Root().Child("b").Text(), QString(QChar(0xFEFF)) + "-");
    EXPECT_EQ(documento.Root().Child("c").Attribute("a"), QString(QChar(0xFEFF)) + "1");
}
