/*
 * Checks the text language of report models: each test loads a model over a few made-up notes,
 * prepares the document and compares its texts, positions or refusals with what the model asked
 * for. Note builds the rows and Render runs a model over two of them; the tests that need other
 * rows or a model on disk build their own Report. Expected positions are in millimetres. PDF pages
 * count from 1, while the document's Pages counts from 0.
 */
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/Test.h"

namespace {

const QString Key = "35080599999090910270550010000000015180051273";

// The loops fill Details by position, 0 for Itens and 1 for Duplicatas, so the order of the two
// names in the initialiser must not change. Only note 1 has tpAmb "2", which lets a test see a
// condition hold on one note and fail on the next. A count of zero leaves the table there, but
// empty.
ReportRow Note(int number, int items, int instalments)
{
    ReportRow note{{{"nNF", number},
                    {"Emitente", "Frigorífico Serra Azul"},
                    {"tpAmb", number == 1 ? "2" : "1"},
                    {"Chave", Key},
                    {"Obs", QString("Observação da nota %1").arg(number)}},
                   {{"Itens", {}}, {"Duplicatas", {}}}};
    for (int i = 1; i <= items; ++i)
        note.Details[0].Rows.push_back(
            {{{"xProd", QString("Produto %1-%2").arg(number).arg(i)}, {"vProd", "10,00"}}, {}});
    for (int i = 1; i <= instalments; ++i)
        note.Details[1].Rows.push_back({{{"nDup", QString("Dup%1").arg(i)}, {"vDup", "5,00"}}, {}});
    return note;
}

// Runs a model over note 1, with 100 items and 6 instalments, and note 2, with one item and none.
// The sources go in before the model, which refers to them by name. The page counts and "Notas:2"
// expected below follow from these two notes.
PrintDocument Render(const QString& model)
{
    Report report;
    report.AddSource({"Dados", {Note(1, 100, 6), Note(2, 1, 0)}});
    report.SetParameter("LOGO", PrintImage::FromBars({10}, 5).Png());
    LoadReportModel(report, model);
    return report.Prepare();
}

TEST(ReportModel, TheDocumentedExamplePrints)
{
    // Takes what stands between the second and the third bare fence line of the guide, as section
    // counts from 0. A fence added above the example would make this test run some other text.
    const QString guide = ReadFile(SourcePath("../docs/report-models.md"));
    const PrintDocument document = Render(guide.section("```\n", 2, 2));
    const PdfReader pdf(document);
    pdf.SavePictures("model");

    // One list for each page. The 100 items spread note 1 over two sheets, and the sheet numbers
    // start again with note 2: 1/2, 2/2, 1/1.
    const QList<QStringList> present{
        {"FOLHA 1/2", "RECEBEMOS DE", "Produto 1-1", "Observação da nota 1", "SEM VALOR FISCAL"},
        {"FOLHA 2/2", "DESCRIÇÃO", "Produto 1-100"},
        {"FOLHA 1/1", "RECEBEMOS DE", "Produto 2-1", "Observação da nota 2"}};
    // Matched to the pages by position: the last item is not yet on the first, the receipt is not
    // repeated on the second, and note 2 has tpAmb "1" and so no warning.
    const QStringList absent{"Produto 1-100", "RECEBEMOS DE", "SEM VALOR FISCAL"};
    // Must stop the test, since the loop below indexes three pages.
    ASSERT_EQ(pdf.PageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        for (const QString& text : present[page])
            EXPECT_TRUE(document.Pages[page].Texts().contains(text)) << text;
        EXPECT_FALSE(document.Pages[page].Texts().contains(absent[page]));
    }
    EXPECT_EQ(pdf.Barcodes(2), QStringList{Key});
    EXPECT_TRUE(pdf.Picture(2).IsDark(60, 50)) << "the logo";
    // The fifth instalment stands 160 mm to the right of the first, and the sixth goes to a new
    // row 7 mm lower.
    EXPECT_NEAR(pdf.Find("Dup5").X - pdf.Find("Dup1").X, 160, 0.1);
    EXPECT_NEAR(pdf.Find("Dup6").Y - pdf.Find("Dup1").Y, 7, 0.1);
}

TEST(ReportModel, BlocksStylesAndOptionalSources)
{
    // The source is written "dados" but was added as "Dados", so names match in any case.
    // Pagamentos was never added, and "optional" is what keeps that from being an error.
    const PdfReader pdf(Render(R"(report "Vias" source=dados paper=100x200 landscape margins=10,0,10,0
style forte size=12 right
block via
  text  0 0 50 10 "V{nNF}" style=forte left
  check + = 4 4 "{tpAmb} = 2"
  text  0 + 50 10 "\"a\"\nb" # two lines
end
detail 40 new-page
  use via 0 0
  use via 90 0
sub Pagamentos optional
  detail 5
    text 0 0 0 0 "{tPag}"
end
summary 10 at-bottom
  text 0 0 * 0 "Notas:{count()}" style=forte)"));

    // The block is used twice side by side, at 0 and 90, so each line of the page reads across
    // both copies. Starting with V1 also shows that new-page puts no blank page before the first
    // row.
    EXPECT_EQ(pdf.Text(1), "V1 X V1 X\n\"a\" \"a\"\nb b");
    EXPECT_FALSE(pdf.Text(2).contains('X'));
    EXPECT_NEAR(pdf.Find("V1").X, 10, 0.1);
    // Landscape turns the paper to 200 wide and 100 high. The width "*" reaches the right margin,
    // 200 - 10 = 190, and the style aligns the text there; "left" overrode that same style for V1.
    EXPECT_NEAR(pdf.Find("Notas:2", 2).Right(), 190, 0.1);
    // A band of 10 at the bottom of a page 100 high starts at 90.
    EXPECT_NEAR(pdf.Find("Notas:2", 2).Y, 90, 0.7);
}

TEST(ReportModel, WhatIsPutBelowAOneLineTextStandsUnderAllItsLines)
{
    // Two items, each printed by the detail band given.
    const auto itens = [](const QString& detalhe) {
        Report report;
        report.AddSource({"Dados", {Note(1, 2, 0)}});
        LoadReportModel(report, "report \"Itens\" source=Dados size=8\nsub Itens\n" + detalhe + "\nend");
        return PdfReader(report.Prepare());
    };
    const PdfReader pdf = itens(R"(  detail 4
    text 0 0.5 30 0 "{xProd} de um texto comprido que desce" grow
    text 0 + 30 0 "nota {xProd}" grow size=6
    text 40 0.5 20 0 "{vProd}")");
    // "desce" and "nota" are printed for both items; the comparisons below are meant for those of
    // the first.
    const MmRect produto = pdf.Find("1-1"), ultima = pdf.Find("desce"), nota = pdf.Find("nota");
    EXPECT_GT(ultima.Y, produto.Y) << "the description wraps";
    EXPECT_GE(nota.Y, ultima.Bottom() - 0.2);
    // The value starts level with the description, not below it, so the wrapping must not push it
    // down.
    EXPECT_NEAR(pdf.Find("10,00").Y, produto.Y, 0.1);
    EXPECT_GE(pdf.Find("1-2").Y, nota.Bottom() - 0.2) << "the next item starts below the note";

    // A note of one line below a description of one line lies past the band as drawn: the band grows for it.
    const PdfReader curtos = itens(R"(  detail 3.4
    text 0 0.4 30 0 "{xProd}" grow
    text 0 + 30 0 "nota {xProd}" grow size=6)");
    EXPECT_GE(curtos.Find("1-2").Y, curtos.Find("nota").Bottom() - 0.2) << "the next item starts below the note";
}

TEST(ReportModel, AModelFileIsReadAgainWhenItOrTheSourcesItNamesChange)
{
    const QString path = TestPath("notas.rtm");
    const auto write = [&](const QString& title) {
        WriteTextFile(path,
                      "report Notas source=Dados\ntitle 10\n  text 0 0 80 0 \"" + title +
                          "\" bold\nsub Itens\n  detail 5\n    text 0 0 80 0 \"{xProd}\"\nend\n"
                          "sub Pagamentos optional\n  detail 5\n    text 0 0 80 0 \"Pago em {tPag}\"\nend\n",
                      Encoding::Utf8);
    };
    // Each call has a new Report, so whatever is kept of the model between calls must not hold on
    // to the rows of an earlier one.
    const auto render = [&](std::vector<ReportRow> notes, bool paid) {
        Report report;
        report.AddSource({"Dados", std::move(notes)});
        if (paid)
            report.AddSource({"Pagamentos", {{{{"tPag", "dinheiro"}}, {}}}});
        LoadReportModelFile(report, path);
        return report.Prepare();
    };
    const auto texts = [](const PrintDocument& document) {
        QStringList all;
        for (const PrintCanvas& page : document.Pages)
            all += page.Texts();
        return all;
    };

    write("Notas do dia");
    const PrintDocument first = render({Note(1, 3, 0)}, false);
    EXPECT_EQ(texts(first), (QStringList{"Notas do dia", "Produto 1-1", "Produto 1-2", "Produto 1-3"}));
    EXPECT_EQ(texts(render({Note(2, 1, 0)}, false)), (QStringList{"Notas do dia", "Produto 2-1"}))
        << "the next note on the model kept, with its own rows";
    // The file is unchanged here, but Pagamentos is now present. A model kept from the calls
    // without it would lack that section.
    EXPECT_EQ(texts(render({Note(3, 1, 0)}, true)), (QStringList{"Notas do dia", "Produto 3-1", "Pago em dinheiro"}))
        << "a source that the model takes when present";

    write("Notas da tarde");
    EXPECT_EQ(texts(render({Note(4, 1, 0)}, false)), (QStringList{"Notas da tarde", "Produto 4-1"}));
}

TEST(ReportModel, MistakesAreRefusedWithTheirLine)
{
    const QString start = "report R source=Dados\n";
    // Each message is only a part of the whole error. In the last case the block is used before
    // its own end, where its name is not yet known, so a block cannot contain itself.
    for (const auto& [model, message] : std::initializer_list<std::pair<QString, QString>>{
             {"# nothing", "está vazio"},
             {"object Report1: TReport", "linha 1 do modelo de relatório: o modelo deve começar"},
             {"report R source=Outra", "fonte de dados desconhecida: Outra"},
             {start + "text 0 0 1 1 a", "linha 2 do modelo de relatório: text fora de uma banda"},
             {start + "detail 5\ntext 0 0 1 1 a negrito",
              "linha 3 do modelo de relatório: opção desconhecida: negrito"},
             {start + "detail 5\ntext 0 0 1 1 \"a", "aspas"},
             {start + "detail 5\ntext 0 0 1", "falta a altura"},
             {start + "detail 1e9", "número inválido"},
             {start + "group-footer 5", "falta a linha group"},
             {start + "sub Itens", "falta end"},
             {start + "sub Dados\nend", "já em uso"},
             {start + "block b\nuse b 0 0\nend\nuse b 0 0", "bloco desconhecido"},
         })
        EXPECT_ERROR(Render(model), message);
}

} // namespace
