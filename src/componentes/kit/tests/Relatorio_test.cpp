/*
 * Checks that report data written as JSON is read back unchanged, and that two ways of getting a
 * value out of an XML text agree. Random cases are glued together from short lists of pieces in
 * which quoting characters and broken or nested tags are frequent; fixed cases pin down exact
 * results. For the XML the plain search, ExtrairValorTag, is the yardstick: LeituraXml, which
 * reads a text once and then answers by name, has to give the same values.
 */
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitTexto.h"
#include "platform/print/ReportSource.h"
#include "testing/Test.h"

#include <QRegularExpression>
#include <rapidcheck/gtest.h>

namespace {

/// A text of the letters that the report data and the markup treat apart, and of others.
rc::Gen<QString> Texto(std::vector<QString> pedacos)
{
    // The list drawn may be empty and then gives an empty text, so the properties below also meet
    // empty values.
    return rc::gen::map(rc::gen::container<std::vector<QString>>(rc::gen::elementOf(pedacos)),
                        [](const std::vector<QString>& partes) {
                            QString texto;
                            for (const QString& parte : partes)
                                texto += parte;
                            return texto;
                        });
}

// The zero character is built from a QChar because a literal would end at it. The entry of a
// backslash, u and four zeros looks like an escape but is six characters of data. The emoji takes
// two UTF-16 units, a surrogate pair that has to stay whole.
const std::vector<QString> Letras{
    "a", "\"", "\\", "/", QString(QChar(0)), "\r\n",      "\t", QString(QChar(0x1f)), "ç", "\u00e9", "{", "}", "[",
    "]", ",",  ":",  " ", "\\u0000",         "\U0001F600"};

RC_GTEST_PROP(RelatorioJson, ReadsBackWhatItWrites, ())
{
    const auto valores = *rc::gen::container<std::vector<QString>>(3, Texto(Letras));
    const QString nome = *Texto(Letras);
    TKitReportDataSet notas("Notas"), itens("Itens");
    notas.AddField("nNF");
    // An empty name is replaced by x. None of the letters can spell nNF, so the two fields never
    // share a name.
    notas.AddField(nome.isEmpty() ? "x" : nome);
    itens.AddField("nNF");
    itens.AddField("Valor", 1000);
    itens.LinkTo(notas, "nNF");
    notas.Append();
    notas.Set("nNF", "1");
    notas.Set(notas.FieldNames()[1], valores[0]);
    for (const QString& valor : {valores[1], valores[2]}) {
        itens.Append();
        itens.Set("Valor", valor);
    }

    const std::vector<ReportTable> tabelas = ReportTablesFromJson(SerializarDataSetsJSON({&notas, &itens}));
    // Two sets go in and one table comes out: the linked set comes back among the details of its
    // master's row.
    RC_ASSERT(tabelas.size() == 1u);
    RC_ASSERT(tabelas[0].Rows.size() == 1u);
    const ReportRow& nota = tabelas[0].Rows[0];
    RC_ASSERT(nota.Fields.size() == 2u);
    RC_ASSERT(nota.Fields[1].first == notas.FieldNames()[1]);
    RC_ASSERT(nota.Fields[1].second.AsString() == valores[0]);
    RC_ASSERT(nota.Details.size() == 1u);
    const ReportTable& detalhe = nota.Details[0];
    RC_ASSERT(detalhe.Name == QString("Itens"));
    // A detail row that holds nothing but its link stands for no row.
    std::vector<QString> lidos, esperados;
    // With one value empty and the other a, a single row is expected back, holding a. Position 1
    // is Valor, since nNF was added first.
    for (const ReportRow& item : detalhe.Rows)
        lidos.push_back(item.Fields.at(1).second.AsString());
    for (const QString& valor : {valores[1], valores[2]})
        if (!valor.isEmpty())
            esperados.push_back(valor);
    RC_ASSERT(lidos == esperados);
}

// The current row's value is found in any letter case, is null for a field the set does not have and empty before
// the first row.
TEST(RelatorioDataSet, TheCurrentValueOfAFieldOrNone)
{
    TKitReportDataSet set("S");
    set.AddField("ItemIIVBC");
    // The two names differ in the case of one letter. ASSERT is used because the next line reads
    // through the pointer.
    ASSERT_NE(set.Current("ItemIIvBC"), nullptr);
    EXPECT_TRUE(set.Current("ItemIIvBC")->isNull());
    EXPECT_EQ(set.Current("Outro"), nullptr);
    set.Append();
    set.Set("itemiivbc", "1,00");
    EXPECT_EQ(*set.Current("ItemIIvBC"), "1,00");
    // Pointers are compared here, not texts: both spellings must lead to the same stored value.
    EXPECT_EQ(set.Current("ItemIIvBC"), set.Current("ITEMIIVBC"));
}

TEST(RelatorioJson, ReadsAnyMemberOrderSpacesAndEscapesAndRefusesWhatIsNoJson)
{
    // Name comes first in some objects and last in others, and Outro has nested values that are to
    // be passed over. The two surrogate escapes must become one emoji.
    const std::vector<ReportTable> tabelas = ReportTablesFromJson(
        " [ { \"Name\" : \"Dados\", \"Outro\": {\"a\": [1, -2.5e3, true, null]}, \"Items\" : [ [ {\"Type\":\"string\","
        "\"Size\":10,\"Value\":\"a\\nb\\u00e7\\ud83d\\ude00\\t\",\"Name\":\"Campo\"}, {\"Value\":12.5,\"Name\":\"N\"},"
        "{\"Value\":null,\"Name\":\"Nulo\"}, {\"IndexFieldNames\":\"K\",\"MasterFields\":\"K\",\"Name\":\"Det\","
        "\"Items\":[[{\"Name\":\"K\",\"Value\":\"1\"}],[{\"Name\":\"K\",\"Value\":\"1\"},{\"Name\":\"V\",\"Value\":\"x\"}]"
        "],\"Type\":\"dataset\"} ] ] } ]\n");
    ASSERT_EQ(tabelas.size(), 1u);
    ASSERT_EQ(tabelas[0].Rows.size(), 1u);
    const ReportRow& linha = tabelas[0].Rows[0];
    // The row has four entries but three fields, as the one typed dataset goes to the details. A
    // number is read as its text and null as an empty one.
    ASSERT_EQ(linha.Fields.size(), 3u);
    EXPECT_EQ(linha.Fields[0].second.AsString(), QString("a\nbç\U0001F600\t"));
    EXPECT_EQ(linha.Fields[1].second.AsString(), "12.5");
    EXPECT_EQ(linha.Fields[2].second.AsString(), "");
    ASSERT_EQ(linha.Details.size(), 1u);
    EXPECT_EQ(linha.Details[0].Name, "Det");
    ASSERT_EQ(linha.Details[0].Rows.size(), 1u) << "the row of the link alone is left out";
    EXPECT_EQ(linha.Details[0].Rows[0].Fields[1].second.AsString(), "x");

    // Blank input is no error: it stands for no tables.
    EXPECT_TRUE(ReportTablesFromJson(" \r\n").empty());
    // Among the rules broken are closed brackets, known escapes, no leading zero, nothing after
    // the end, an array outermost, no trailing comma and objects as row entries. The case with the
    // plus sign catches a reader that hands the four characters to a number parser which accepts
    // signs.
    for (const char* errado : {"[", "[{\"Name\":\"a\"}", "[{\"Name\":\"a\\q\"}]", "[{\"Name\":01}]",
                               "[{\"Name\":\"a\"}] x", "{\"Name\":\"a\"}", "[{\"Name\":\"a\",}]", "[{\"Items\":[[1]]}]",
                               "[{\"Name\":\"\\u12\"}]", "[{\"Name\":\"\\u+123\"}]", "[{\"Name\":tru}]"})
        EXPECT_ERROR(ReportTablesFromJson(errado), "Conteúdo JSON inválido.") << errado;
}

// A text searched again and again is read once; what is found must be what a search of the whole text finds.
RC_GTEST_PROP(KitTexto, ASearchedTextGivesWhatAFreshSearchGives, ())
{
    const std::vector<QString> marcas{"<a>", "<a/>", "<ab>", "</a>", "</ab>", "<a x='1'>",       "<b>",    "</b>", "<",
                                      ">",   "/",    " ",    "x",    "<a",    "<![CDATA[<a>]]>", "\n<a\n>"};
    QString xml = *Texto(marcas);
    xml += QString(256, ' ');
    const auto tags =
        *rc::gen::container<std::vector<QString>>(rc::gen::elementOf(std::vector<QString>{"a", "ab", "b"}));
    // Three rounds ask for the same tags again, so that an answer given after an earlier search of
    // the same string is compared too.
    for (int vez = 0; vez < 3; ++vez)
        for (const QString& tag : tags) {
            // A new string over the same characters, without a copy, is made for each comparison.
            // It stays valid only while xml is neither changed nor destroyed.
            const QString inteiro = QString::fromRawData(xml.constData(), xml.size());
            RC_ASSERT(ExtrairValorTag(tag, xml) == ExtrairValorTag(tag, inteiro));
            RC_ASSERT(ExtrairElemento(tag, xml) == ExtrairElemento(tag, inteiro));
        }
}

namespace {

/// Every name that stands after a "<" of the text, as a search could be asked for it.
std::vector<QByteArray> NomesDoTexto(const QString& texto)
{
    std::vector<QByteArray> nomes;
    // Closing tags match as well, so a name often comes twice. The start of a CDATA section also
    // yields a name, up to the next blank, slash or angle bracket, and is searched for like the
    // others.
    static const QRegularExpression nome("</?([^<>/\\s]+)");
    for (const auto& achado : nome.globalMatch(texto))
        nomes.push_back(achado.captured(1).toLatin1());
    return nomes;
}

/// What a text read once gives for each name, in the whole and within each element, is what a search of that text or
/// of the element's content gives.
void LeituraComoBusca(const QString& texto)
{
    // The ASSERT macros leave only this function, so after a mismatch the caller still goes on to
    // its next item.
    const LeituraXml leitura(texto);
    const std::vector<QByteArray> nomes = NomesDoTexto(texto);
    for (const QByteArray& grupo : nomes) {
        const QString conteudo = ExtrairValorTag(grupo, texto);
        const LeituraXml::Conteudo dentro = leitura.Procurar(grupo);
        ASSERT_EQ(leitura.Valor(dentro), conteudo) << texto.toStdString() << " / " << grupo.toStdString();
        ASSERT_EQ(leitura.Valor(grupo), conteudo) << texto.toStdString() << " / " << grupo.toStdString();
        for (const QByteArray& tag : nomes)
            if (dentro)
                ASSERT_EQ(leitura.Valor(tag, dentro), ExtrairValorTag(tag, conteudo))
                    << texto.toStdString() << " / " << grupo.toStdString() << " / " << tag.toStdString();
    }
}

} // namespace

// Items of a note as they come: each optional group present or absent, vehicles, medicines, fuel, empty and
// self-closed tags, entities, CDATA, a namespace and a prefixed name.
TEST(KitTexto, AnItemReadOnceGivesWhatTheSearchOfEachTagGives)
{
    // The third item has names that only begin or end like CST, the fourth nests cProd in another
    // cProd and leaves tags unclosed, and the fifth has a vBC inside CDATA ahead of the real one.
    const char* const itens[] = {
        "<det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>CARNE &amp; OSSO</xProd><NCM>02013000"
        "</NCM><CFOP>5101</CFOP><uCom>KG</uCom><qCom>10.0000</qCom><vUnCom>2.50</vUnCom><vProd>25.00</vProd>"
        "</prod><imposto><vTotTrib>1.00</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
        "<vBC>25.00</vBC><pICMS>18.00</pICMS><vICMS>4.50</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib>"
        "<CST>50</CST><vBC>25.00</vBC><pIPI>5.00</pIPI><vIPI>1.25</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST>"
        "<vBC>25.00</vBC><pPIS>1.65</pPIS><vPIS>0.41</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
        "<vBC>25.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.90</vCOFINS></COFINSAliq></COFINS></imposto>"
        "<infAdProd>LOTE 12</infAdProd></det>",
        "<det nItem=\"2\"><prod><cProd>2</cProd><xProd><![CDATA[A <b> & C]]></xProd><veicProd><tpOp>1</tpOp>"
        "<chassi>9BWZZZ</chassi><cCor/><xCor></xCor><pot>100</pot></veicProd><med><cProdANVISA>1</cProdANVISA>"
        "<vPMC>9.99</vPMC></med><rastro><nLote>A1</nLote><qLote>1</qLote><dFab>2020-01-01</dFab></rastro>"
        "<rastro><nLote>A2</nLote></rastro><comb><cProdANP>210203001</cProdANP><UFCons>SP</UFCons></comb>"
        "<DI><nDI>1</nDI><adi><nAdicao>1</nAdicao></adi></DI></prod><imposto><ICMS><ICMS61><orig>0</orig>"
        "<CST>61</CST><qBCMonoRet>1</qBCMonoRet></ICMS61></ICMS><II><vBC>1</vBC><vII>0</vII></II><IPI/>"
        "</imposto></det>",
        "<det nItem=\"3\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><prod ><cProd\n>3</cProd><x:CST>1</x:CST>"
        "<CSTx>2</CSTx><CST/><CST>4</CST></prod><imposto><ICMS><ICMSSN102><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
        "<ISSQN><vBC>1</vBC></ISSQN></imposto><infAdProd>a&#xD;b &lt;c&gt;</infAdProd></det>",
        "<det nItem=\"4\"><prod><cProd>4<cProd>5</cProd></cProd><vazio></vazio><aberto>sem fim<a</prod></det>",
        "<det><![CDATA[<vBC>1</vBC>]]><vBC>2</vBC><ICMS><vBC>3</vBC></ICMS><vBC/></det>",
    };
    for (const char* item : itens)
        LeituraComoBusca(QString::fromUtf8(item));
}

// The same for any text of tags, values and the signs that a search treats apart.
RC_GTEST_PROP(KitTexto, ATextReadOnceGivesWhatASearchGives, ())
{
    const std::vector<QString> marcas{"<a>", "<a/>", "<ab>", "</a>", "</ab>", "<a x='1'>", "<b>",     "</b>",
                                      "<",   ">",    "/",    " ",    "x",     "<a",        "\n<a\n>", "</a"};
    const QString texto = *Texto(marcas);
    const LeituraXml leitura(texto);
    for (const char* grupo : {"a", "ab", "b"}) {
        const QString conteudo = ExtrairValorTag(grupo, texto);
        RC_ASSERT(leitura.Valor(grupo) == conteudo);
        if (const LeituraXml::Conteudo dentro = leitura.Procurar(grupo))
            for (const char* tag : {"a", "ab", "b"})
                RC_ASSERT(leitura.Valor(tag, dentro) == ExtrairValorTag(tag, conteudo));
    }
}

TEST(KitTexto, ASearchedTextThatChangesIsSearchedAgain)
{
    QString xml = "<r><a>1</a>" + QString(300, ' ') + "</r>";
    EXPECT_EQ(ExtrairValorTag("a", xml), "1");
    EXPECT_EQ(ExtrairValorTag("b", xml), "");
    // The tag b was asked for while it was absent, so the earlier empty answer must not survive
    // the change either.
    xml.replace("<a>1</a>", "<b>2</b><a>3</a>");
    EXPECT_EQ(ExtrairValorTag("a", xml), "3");
    EXPECT_EQ(ExtrairValorTag("b", xml), "2");
    // Overwrites the 2, three characters after the start of its tag. The length stays the same, so
    // a comparison of lengths alone would miss this change.
    xml.data()[xml.indexOf("<b>") + 3] = '4';
    EXPECT_EQ(ExtrairValorTag("b", xml), "4");
    EXPECT_EQ(ExtrairValorTag("b", xml), "4");
}

} // namespace
