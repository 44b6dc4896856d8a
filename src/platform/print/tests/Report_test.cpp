/*
 * Checks the report engine through what it lays out: most tests fill a small table, describe bands
 * in code, call Prepare and compare the flow of texts over the pages. The fixture's paper is
 * small, 100 by 60 without margins, so that page breaks can be worked out by adding band heights.
 * The same Report is often prepared again after one change, which also shows that a run leaves
 * nothing behind for the next. The later tests feed nested ReportTable rows instead of a data set,
 * and the last one goes through Listing to a PDF on disk.
 */
#include "platform/core/Files.h"
#include "platform/data/MemoryTable.h"
#include "platform/print/Listing.h"
#include "testing/Pdf.h"
#include "testing/Test.h"

namespace {

// The texts in drawing order, with " / " between pages.
QString Flow(const PrintDocument& document)
{
    QStringList pages;
    for (const PrintCanvas& page : document.Pages)
        pages.append(page.Texts().join(' '));
    return pages.join(" / ");
}

class ReportTest : public testing::Test {
protected:
    ReportTest()
    {
        titles.Open();
        report.Paper = {100, 60};
        report.Margins = {0, 0, 0, 0};
    }

    // NUMERO is the count before the append plus one, so rows are numbered from 1, and from 1
    // again after EmptyTable. The due date is the same for all rows.
    void Add(const QString& client, double value, const QString& note = {})
    {
        titles.AppendRecord({{"NUMERO", titles.RecordCount() + 1},
                             {"CLIENTE", client},
                             {"VALOR", value},
                             {"VENCIMENTO", EncodeDate(2026, 3, 1)},
                             {"NOTA", note}});
    }

    // Must stay declared before report, which is constructed from it.
    TMemoryTable titles{nullptr,
                        {{"NUMERO", FieldType::Integer},
                         {"CLIENTE", FieldType::String},
                         {"VALOR", FieldType::Float},
                         {"VENCIMENTO", FieldType::DateTime},
                         {"NOTA", FieldType::Memo}}};
    Report report{"Títulos", titles};
};

// Page 1 takes header 5, title 10, columns 5 and group A with 5 + 10 + 10 + 5, which makes 50 of
// the 55 above the footer. Group B fills page 2 to 50 as well, so the summary of 30 needs a third
// page, where the column header is not repeated. Sums in the page footer run on from page to page:
// 3,3 and then 63,3.
TEST_F(ReportTest, BandsFlowOverPagesWithGroupsAndSums)
{
    for (const auto& [client, value] : {std::pair{"A", 1.1}, {"A", 2.2}, {"B", 10}, {"B", 20}, {"B", 30}})
        Add(client, value);
    // Moves off the first row: the report must still start at row 1 and, as checked below, put the
    // table back on row 2.
    titles.SetRecNo(2);
    report.PageHeader(5).Text({}, "{page}/{pages}");
    report.PageFooter(5).Text({}, "até:{sum(VALOR)}");
    // A Label prints its braces as they are; only Text fills in fields.
    report.Title(10).Label({}, "{título}");
    report.ColumnHeader(5).Label({}, "colunas");
    ReportGroup& client = report.Group("CLIENTE");
    client.RepeatsHeader = true;
    client.Header(5).Text({}, "[{CLIENTE}");
    client.Footer(5).Text({}, "{CLIENTE}={sum(VALOR):,0.00}]");
    report.Detail(10).Text({}, "{count()}:{VALOR}");
    report.Summary(30).Text({}, "total={sum(VALOR)}({count()})");

    // B's header would fit on page 1, but not with its first row.
    EXPECT_EQ(Flow(report.Prepare()), "1/3 {título} colunas [A 1:1,1 2:2,2 A=3,30] até:3,3 / "
                                      "2/3 colunas [B 1:10 2:20 3:30 B=60,00] até:63,3 / "
                                      "3/3 total=63,3(5) até:63,3");
    EXPECT_EQ(titles.RecNo(), 2);

    // Page 1 now reaches 51 after A's rows, so A's footer of 5 moves to page 2 under a repeated
    // header: 5 + 5 + 11 + 5 = 26. B's header and first row bring that to 47, and its second row
    // would end at 57, past 55, so it opens page 3 under another repeated header.
    client.Headers[0].Height = 11;
    EXPECT_CONTAINS(Flow(report.Prepare()), "1:10 até:13,3 / 3/4 colunas [B 2:20");
}

TEST_F(ReportTest, SubReportsFollowTheirMasterAndEventsSteerTheLayout)
{
    for (const char* client : {"A", "B", "C"})
        Add(client, 0);
    TMemoryTable items(nullptr, {{"PESO", FieldType::Integer}});
    items.Open();
    report.AddSource("Itens", items);

    ReportGroup& order = report.Group("NUMERO");
    ReportBand& header = order.Header(4);
    ReportItem& name = header.Label({});
    header.OnBeforePrint = [&] { name.Caption = titles["CLIENTE"].AsString().toLower(); };
    // Set after B's header, row 2, so it takes effect for C. It is false again after C, the last
    // row, and the second Prepare starts from that.
    header.OnAfterPrint = [&] { order.NewPage = titles.RecNo() % 2 == 0; }; // two to a page

    ReportSection& lines = report.SubReport(items);
    // Refills the detail table for each master row: none for A, one for B, two for C. The report's
    // own summary must therefore add up as the rows pass, since at the end the table holds only
    // C's rows.
    lines.OnStart = [&] {
        items.EmptyTable();
        for (int i = 1; i < titles.RecNo(); ++i)
            items.AppendRecord({{"PESO", i}});
    };
    ReportBand& line = lines.Detail(4);
    line.Text({}, "{CLIENTE}{PESO}");
    // Hides the row with PESO 2 without taking it out of the sums: C prints only C1 but totals 3,
    // and the summary counts 3 rows with a sum of 4.
    line.OnBeforePrint = [&] { line.Visible = items["PESO"].AsInteger() != 2; };
    lines.Summary(4).Sum({}, "PESO");
    report.Summary(4).Text({}, "{count(Itens)}:{sum(Itens.PESO)}");

    EXPECT_EQ(Flow(report.Prepare()), "a 0 b B1 1 / c C1 3 3:4");
    // Drops the whole sub-report for A, including its summary, which printed the 0 before.
    lines.SkipWhenEmpty = true;
    EXPECT_EQ(Flow(report.Prepare()), "a b B1 1 / c C1 3 3:4");
}

TEST_F(ReportTest, ABandKnowsHowOftenItIsAlreadyOnThePage)
{
    for (int i = 0; i < 5; ++i)
        Add("A", i);
    ReportBand& detail = report.Detail(20); // three to a page
    ReportItem& mark = detail.Label({});
    detail.OnBeforePrint = [&] { mark.Caption = QString::number(detail.PrintedOnPage); };
    // The fourth is told before it is found not to fit.
    EXPECT_EQ(Flow(report.Prepare()), "0 1 2 / 3 1");
    // The second run gives the same numbers only if the count starts at zero again; it stood at 2
    // when the first run ended.
    EXPECT_EQ(Flow(report.Prepare()), "0 1 2 / 3 1");
}

// Three lines in a field made for one push what lies below it down by two lines and stretch the
// frame by as much. The text of B is long enough to need several pages, and no word may be lost or
// printed twice at the breaks.
TEST_F(ReportTest, GrowingTextPushesDownAndBreaksOverPagesWithoutLoss)
{
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words.append(QString("linha%1").arg(i));
    Add("A", 0, "um\ndois\ntres");
    Add("B", 0, words.join(' '));
    report.PageFooter(10);
    ReportBand& band = report.Detail(10);
    band.Field({1, 0, 12, 0}, "NOTA").Grow();
    band.Text({1, 5}, "fim{CLIENTE}");
    band.Frame({0, 0, 50, 10}).Stretch();

    const PrintDocument document = report.Prepare();
    // Takes out the page separators, so the words must join up wherever the pages happen to break.
    EXPECT_EQ(Flow(document).remove("/ "), "um dois tres fimA " + words.join(' ') + " fimB");
    const double twoLines = 2 * report.Style.LineHeight();
    EXPECT_NEAR(PdfReader(document).Find("fimA").Y, 5 + twoLines, 0.5);
    EXPECT_NEAR(document.Pages[0].Marks().back().Box.Height, 10 + twoLines, 0.01);
    // The paper is 60 high and the footer takes 10, so nothing may reach below 50. The footer band
    // is left empty because its own marks would fail this check.
    for (const PrintCanvas& page : document.Pages)
        for (const PrintMark& mark : page.Marks())
            EXPECT_LE(mark.Box.Bottom(), 50.01);

    EXPECT_EQ(document.Pages[0].Texts().last(), "fimA");
    // Until now B's band waited for a new page, leaving fimA the last text of the first. When it
    // may split, it starts right below, with no page separator between the two words.
    band.Splits = true;
    EXPECT_CONTAINS(Flow(report.Prepare()), "fimA linha1");
}

TEST_F(ReportTest, TemplatesAndConditions)
{
    // The note looks like a template on purpose: a field's value must be printed as it is and not
    // filled in a second time.
    Add("12345678000195", -1234.5, "{NUMERO}");
    // Fixes the time that now() gives, so that the expected 08:05 holds on any day.
    Clock::Set(EncodeDate(2026, 1, 2) + EncodeTime(8, 5));
    report.SetParameter("Usuario", "ANA");
    ReportItem& item = report.Detail(5).Text({}, "");
    // Shown here are a second mask section for negative values, names in any case, "?" for a name
    // that may be missing, and "{{" for a plain brace. In time masks "nn" stands for minutes, as
    // "mm" is the month.
    for (const auto& [pattern, expected] : {
             std::pair{"{valor:#,0.00;(#,0.00)}", "(1.234,50)"},
             {"{CLIENTE:99.999.999/9999-99;0;_}", "12.345.678/0001-95"},
             {"{VENCIMENTO} {VENCIMENTO:mm/yy} {now():hh:nn}", "01/03/2026 03/26 08:05"},
             {"{USUARIO}{?NADA}{?Outra.X} {{x}", "ANA {x}"},
             {"{NOTA}", "{NUMERO}"},
         }) {
        item.Caption = pattern;
        EXPECT_EQ(Flow(report.Prepare()), expected);
    }

    // An item whose condition fails is not drawn at all. Empty text and a zero such as "0,00"
    // count as false, and "!" turns the result round.
    item.Caption = "sim";
    for (const auto& [condition, holds] : {std::pair{"{NUMERO}", true},
                                           {"{?NADA}", false},
                                           {"0,00", false},
                                           {"!False", true},
                                           {"{NUMERO} = 1", true},
                                           {"{USUARIO} <> ANA", false}}) {
        item.Condition = condition;
        EXPECT_EQ(Flow(report.Prepare()) == "sim", holds) << condition;
    }

    // Misspelt on purpose: without the "?" an unknown name is an error that names the field and
    // the report, not a blank.
    item.Condition = "{CLEINTE}";
    EXPECT_ERROR(report.Prepare(), "\"CLEINTE\" do relatório \"Títulos\"");
}

// The masks on either side of "|" are chosen by length: 14 digits take the first, 11 the second,
// and "X-99" fits neither and stays as it is. The time is expected as the XML writes it, 16:45:05,
// without its offset.
TEST_F(ReportTest, ADocumentTakesTheMaskOfItsLengthAndAnXmlTimeADateMask)
{
    report.Detail(5).Text({0, 0, 100, 0},
                          "{CLIENTE:99.999.999/9999-99;0;_|999.999.999-99;0;_} {NOTA:dd/mm/yyyy hh:mm:ss}");
    for (const auto& [documento, expected] :
         {std::pair{"12345678000195", "12.345.678/0001-95"}, {"12345678909", "123.456.789-09"}, {"X-99", "X-99"}}) {
        titles.EmptyTable();
        Add(documento, 0, "2018-08-16T16:45:05-03:00");
        EXPECT_EQ(Flow(report.Prepare()), QString(expected) + " 16/08/2018 16:45:05");
    }
}

TEST(ReportTable, ANumberMaskReadsAnXmlsNumbersWithTheirPointAndAnyOtherTextInTheBrazilianForm)
{
    for (const auto& [xml, value, expected] : {
             std::tuple{true, "13084.66", "13.084,66"},
             {true, "13.084", "13,08"}, // thirteen, as the XML means it
             {true, " 2512.3000 ", "2.512,30"},
             {true, "1250,5", "1.250,50"},
             {true, "-7", "-7,00"},
             {true, "", ""},
             {true, "ABC", "ABC"},
             {false, "1250,5", "1.250,50"},
             {false, "13084.66", "13084.66"},
         }) {
        ReportTable table{"Dados", {{{{"V", value}}, {{"Itens", {{{{"V", value}}, {}}}}}}}};
        // Set on the outer table only, yet the value in its Itens row is expected to be read in
        // the same way.
        table.XmlNumbers = xml;
        Report report;
        report.Paper = {100, 60};
        report.AddSource(table);
        report.Detail(5).Text({0, 0, 50, 0}, "{Dados.V:#,##0.00}");
        report.Detail(5).Text({50, 0, 50, 0}, "{Itens.V:#,##0.00}");
        const QString shown = Flow(report.Prepare());
        // The value is printed twice, once from the row and once from its detail. An empty one
        // draws no text at all, so nothing is expected then, not even the blank between the two.
        EXPECT_EQ(shown, expected[0] ? QString("%1 %1").arg(expected) : QString()) << value << " xml=" << xml;
    }
}

// The second row starts with C, so taking fields by their place in the first row would print c2
// for A. The fourth has no B and must show a blank, not the b3 of the row before.
TEST(ReportTable, EachRowGivesItsOwnFieldsWhateverTheirOrderAndItsOwnDetails)
{
    const auto linha = [](std::vector<std::pair<QString, Variant>> campos, const QString& item) {
        return ReportRow{std::move(campos), {ReportTable{"Itens", {ReportRow{{{"V", item}}, {}}}}}};
    };
    // The third row names a field twice: the first of the two counts.
    ReportTable table{"Dados",
                      {linha({{"A", "a1"}, {"B", "b1"}}, "i1"), linha({{"C", "c2"}, {"A", "a2"}, {"B", "b2"}}, "i2"),
                       linha({{"A", "a3"}, {"b", "b3"}, {"B", "x"}}, "i3"), linha({{"A", "a4"}}, "i4")}};
    Report report;
    report.Paper = {100, 80};
    report.AddSource(table);
    report.Source = report.FindSource("Dados");
    report.Detail(5).Text({0, 0, 100, 0}, "{Dados.A}-{Dados.B}-{Itens.V}");
    EXPECT_EQ(Flow(report.Prepare()), "a1-b1-i1 a2-b2-i2 a3-b3-i3 a4--i4");
}

// Without rows the group and the detail stay away, but the page header and the summary still
// print, with the field blank and the sum zero.
TEST_F(ReportTest, NoRowsGiveOnePageAndNoRoomAnError)
{
    report.PageHeader(5).Text({}, "{page}/{pages}{CLIENTE}");
    report.Group("CLIENTE").Header(5).Label({}, "grupo");
    report.Detail(5).Label({}, "linha");
    report.Summary(5).Sum({}, "VALOR", "0.00");
    EXPECT_EQ(Flow(report.Prepare()), "1/1 0,00");

    // With the header's 5 this takes all 60 of the page. No band could ever fit, so an error must
    // come instead of pages without end.
    report.PageFooter(55);
    EXPECT_ERROR(report.Prepare(), "ocupam a página inteira");
}

TEST_F(ReportTest, AListingIsTidy)
{
    // The rows come already in order of client, 30 and then 60. The values are multiples of
    // 1000.25, so the first subtotal is 1000.25 x 465 = 465.116,25 and the total 1000.25 x 4095 =
    // 4.096.023,75.
    for (int i = 0; i < 90; ++i)
        Add(i < 30 ? "Açougue São João Ltda" : "Mercado Boa Vista", 1000.25 * (i + 1),
            i == 3 ? QString("Entrega pela manhã. ").repeated(6) : "");
    std::vector<ListingColumn> columns{{"Número", "NUMERO"},
                                       {"Cliente", "CLIENTE"},
                                       {"Vencimento", "VENCIMENTO"},
                                       {"Observação", "NOTA"},
                                       {.Title = "Valor", .Field = "VALOR", .Mask = ",0.00", .Sum = true}};
    Listing listing("Títulos a Receber", titles, columns,
                    {PrintImage::FromBars({8, 4, 8}, 8), "Março de 2026", "Usuário: ANA", "Cliente: {CLIENTE}"});
    listing.SavePdf(TestPath("listing.pdf"));

    const PdfReader pdf = PdfReader::FromFile(TestPath("listing.pdf"));
    pdf.SavePictures("listing");
    EXPECT_CONTAINS(pdf.Text(1), "\n2 Açougue São João Ltda 01/03/2026 2.000,50\n");
    EXPECT_CONTAINS(pdf.Text(1), "Subtotal 465.116,25");
    EXPECT_EQ(pdf.Text(1).count("manhã."), 6);
    EXPECT_CONTAINS(pdf.Text(2), "Número Cliente Vencimento Observação Valor\nCliente: Mercado Boa Vista");
    EXPECT_CONTAINS(pdf.Text(2), "Total 4.096.023,75");
    EXPECT_CONTAINS(pdf.Text(2), "Página 2 de 2");
    EXPECT_NEAR(pdf.Find("2.000,50").Right(), pdf.Find("Valor").Right(), 0.1);

    // Keeps the five columns and adds eleven more of the client, which makes twelve with the one
    // already there. So many columns turn the paper to landscape.
    columns.resize(16, {"Cliente", "CLIENTE"});
    Listing wide("Larga", titles, columns);
    EXPECT_EQ(wide.Paper, PaperSize::A4Landscape());
    // Counts only texts equal to the whole name, so a name cut or wrapped in its narrow column
    // would be missed. All 30 rows of this client must also fit on the first page.
    EXPECT_EQ(wide.Prepare().Pages[0].Texts().count("Açougue São João Ltda"), 30 * 12);
}

} // namespace
