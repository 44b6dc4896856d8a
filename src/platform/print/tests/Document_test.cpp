/*
 * Checks drawing, printing, PDF merging and previewing by what comes out at the end. Many of the
 * drawn pages are read back with PdfReader, so the expected places are millimetres on the paper.
 * The tests of printing and previewing use a PrintCapture, which is given the answers to coming
 * questions and is then asked for the last job. Where a test needs a machine without printers, it
 * empties the installed list only after the steps that print.
 */
#include "platform/core/Files.h"
#include "platform/print/Painting.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/RDprint.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Test.h"

#include <QPrinter>

namespace {

// One page for each text, in order, so the text read back shows which pages came out and how
// often.
PrintDocument Pages(const QStringList& texts, PaperSize paper = {})
{
    PrintDocument document;
    for (const QString& text : texts)
        document.AddPage(paper).Text({20, 20}, text);
    return document;
}

TEST(Canvas, TextsStandWhereTheyAreAligned)
{
    PrintDocument document;
    PrintCanvas& page = document.AddPage();
    // The origin is added to each box: {10, 10, 100, 20} covers 20 to 120 across and 15 to 35
    // down, with its centre at 70 and 25.
    page.SetOrigin(10, 5);
    page.Text({10, 10, 100, 20}, "Esquerda");
    page.Text({10, 10, 100, 20}, "Ação",
              {.Size = 12, .Bold = true, .Align = TextAlign::Center, .Anchor = TextAnchor::Middle});
    page.Text({10, 10, 100, 20}, "1.234,56", {.Align = TextAlign::Right, .Anchor = TextAnchor::Bottom});
    // The box runs from 20 to 50 across. The long last word goes to another line, so "um dois
    // tres" is not the end of the paragraph and is stretched until "tres" ends at 50.
    page.Text({10, 40, 30, 20}, "um dois tres interminavelmente", {.Align = TextAlign::Justify, .Fit = TextFit::Wrap});
    // Turned by 90 degrees, the text reads upwards and starts at the foot of its box, 5 + 10 + 80
    // = 95 down.
    page.Text({150, 10, 6, 80}, "Canhoto", {.Angle = 90});
    document.AddPage(PaperSize::A4Landscape());

    const PdfReader pdf(document);
    EXPECT_NEAR(pdf.Find("Esquerda").X, 20, 0.1);
    EXPECT_NEAR(pdf.Find("Esquerda").Y, 15, 0.5);
    const MmRect centred = pdf.Find("Ação");
    EXPECT_NEAR(centred.X + centred.Width / 2, 70, 0.1);
    EXPECT_NEAR(centred.Y + centred.Height / 2, 25, 0.5);
    EXPECT_NEAR(pdf.Find("1.234,56").Right(), 120, 0.1);
    EXPECT_NEAR(pdf.Find("1.234,56").Bottom(), 35, 0.5);
    EXPECT_NEAR(pdf.Find("tres").Right(), 50, 0.1);
    EXPECT_NEAR(pdf.Find("Canhoto").Bottom(), 95, 0.1);
    EXPECT_NEAR(pdf.Paper(1).Width, 210, 0.2);
    EXPECT_NEAR(pdf.Paper(2).Width, 297, 0.2);
}

TEST(Canvas, WhatDoesNotFitIsCutWrappedOrSqueezed)
{
    // At 12 points a fixed-width letter takes 2.54 mm, so the box holds two lines of eight.
    const struct {
        // Ten letters need 25.4 mm and fit into 20.5 at about 0.81 of their width. Sixteen would
        // need 0.50, which is too narrow; at 0.7 a letter takes 1.78 mm, so eleven stay. The
        // right-aligned amount of fourteen would need 0.58 and is still kept whole, as a cut
        // amount would read as another number.
        TextFit fit;
        TextAlign align;
        QString text, expected;
    } cases[] = {
        // A line a little too long keeps its end in narrower letters; one much too long loses what even seven
        // tenths of the letters' width cannot hold.
        {TextFit::Cut, TextAlign::Left, "0123456789", "0123456789"},
        {TextFit::Cut, TextAlign::Left, "0123456789ABCDEF", "0123456789A"},
        {TextFit::Cut, TextAlign::Right, "123.456.789,00", "123.456.789,00"},
        {TextFit::Cut, TextAlign::Left, "a\r\nb\r\nc", "a|b"},
        {TextFit::Wrap, TextAlign::Left, "one two three four five", "one two|three"},
        {TextFit::Wrap, TextAlign::Left, "0123456789", "01234567|89"},
        {TextFit::Squeeze, TextAlign::Left, "0123456789", "0123456789"},
    };
    for (const auto& test : cases) {
        PrintCanvas page;
        page.Text({0, 0, 20.5, 10}, test.text,
                  {.Size = 12, .Align = test.align, .Fit = test.fit, .Face = Typeface::Mono});
        EXPECT_EQ(page.Texts().join('|'), test.expected);
        const auto& line = std::get<PrintMark::TextLine>(page.Marks().at(0).What);
        // Measured in the style of the mark itself, so narrowed letters count as narrowed; the
        // extra 0.01 mm leaves room for rounding.
        EXPECT_LE(line.Style.WidthOf(line.Text), 20.51) << test.text;
    }
}

TEST(Canvas, AScannerReadsEverySymbology)
{
    const QString boleto = "00193373700000001000500940144816060680935031";
    const QString key = "35080599999090910270550010000000015180051273";
    const QString link = "https://example.com/qrcode?p=" + key + "|2|1";
    PrintDocument document;
    PrintCanvas& page = document.AddPage();
    page.Barcode({15, 20, 103, 13}, Symbology::Interleaved2of5, boleto);
    page.Barcode({15, 50, 75, 12}, Symbology::Code128, key);
    page.Barcode({15, 80, 60, 12}, Symbology::Code39, "LOTE-42");
    // Twelve digits are given and the thirteenth is worked out: with weights 1 and 3 in turn they
    // add up to 73, and 7 more make 80, hence the 7 that ends the expected code.
    page.Barcode({15, 110, 35, 20}, Symbology::Ean13, "789100031550");
    page.Barcode({15, 150, 60, 30}, Symbology::QrCode, link);

    EXPECT_EQ(PdfReader(document).Barcodes(), QStringList({boleto, key, "7891000315507", "LOTE-42", link}));
    EXPECT_EQ(ScanBarcodes(document.PageImage(1, 300)).size(), 5);
    // Interleaved 2 of 5 holds digits alone, so a letter is refused, and the error quotes the
    // text.
    EXPECT_ERROR(page.Barcode({}, Symbology::Interleaved2of5, "12A4"), "12A4");
}

TEST(Canvas, PicturesKeepTheirShapeAndPageImagesTheirHairlines)
{
    PrintDocument document;
    PrintCanvas& page = document.AddPage();
    // The picture is twice as wide as high, so in a square box of 200 pixels it takes 200 by 100,
    // centred from 150 to 250 down. Its left half is dark: (150, 200) hits it, (250, 200) the
    // light half, and (150, 120) the empty strip above.
    page.Image(PxRect(100, 100, 200, 200), PrintImage::FromBytes(PrintImage::FromBars({10, 10}, 10).Png()));
    // A missing file must not stop the rest of the page from being drawn.
    page.Image({0, 0, 10, 10}, PrintImage::FromFile(TestPath("missing.png")));
    page.Line(0, PxToMm(400), 100, PxToMm(400));

    for (const PrintImage& image : {document.PageImage(1).Monochrome(), PdfReader(document).Picture()}) {
        // A width of 210 mm at 96 dots per inch is 793.7 pixels, rounded to 794.
        EXPECT_EQ(image.Width(), 794);
        EXPECT_TRUE(image.IsDark(150, 200));
        EXPECT_FALSE(image.IsDark(250, 200));
        EXPECT_FALSE(image.IsDark(150, 120));
        // A line at 400 lies on the border between two rows of pixels, and either may take it.
        EXPECT_TRUE(image.IsDark(50, 399) || image.IsDark(50, 400));
    }
}

TEST(Document, GoesToTheChosenPrinterOrGivesAClearError)
{
    PrintCapture prints;
    const PrintDocument document = Pages({"A"});
    document.Print({.Copies = 2, .Sides = PrintSides::TwoLongEdge});
    EXPECT_EQ(prints.Last().Options.Printer, "Epson LX-300");
    EXPECT_EQ(prints.Last().Options.Sides, PrintSides::TwoLongEdge);

    TPrintDialog dialog;
    // The answers are used in order: the first Execute is confirmed, the second cancelled. The
    // cancelled one leaves the three copies as they were, and the printer chosen in the dialog is
    // used by the next print that names none.
    prints.Confirm([](PrintQuestion& question) { question.Options = {"Laser PCL", 3}; });
    prints.Cancel();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Copies, 3);
    document.Print();
    EXPECT_EQ(prints.Last().Options.Printer, "Laser PCL");

    EXPECT_ERROR(document.Print({.Printer = "Outra"}), "Impressora \"Outra\" não encontrada.");
    EXPECT_ERROR(document.Print({.FromPage = 2}), "não tem a página 2");
    // With no printer at all the document is shown, and a print dialog offers only that.
    prints.Installed.clear();
    SetCurrentPrinter({});
    document.Print();
    EXPECT_TRUE(prints.Last().Previewed);
    prints.Confirm();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(prints.Questions.back().OffersPreview);
    EXPECT_FALSE(prints.Questions.front().OffersPreview);
}

TEST(Document, TellsWhetherItLeftOrWasOnlyShown)
{
    PrintCapture prints;
    const PrintDocument document = Pages({"A"});
    EXPECT_TRUE(document.Print());
    // A preview alone does not count as printed. It gives true once a print from it is confirmed,
    // and the last job is then that print and not the preview.
    EXPECT_FALSE(document.Preview());
    prints.PrintsFromPreview = true;
    prints.Cancel();
    EXPECT_FALSE(document.Preview());
    prints.Confirm();
    EXPECT_TRUE(document.Preview());
    EXPECT_FALSE(prints.Last().Previewed);

    // A machine without printers shows what it was to print: it left only when saved from there.
    prints.PrintsFromPreview = false;
    prints.Installed.clear();
    SetCurrentPrinter({});
    EXPECT_FALSE(document.Print());
    EXPECT_TRUE(prints.Last().Previewed);
    prints.SavesFromPreview = true;
    EXPECT_TRUE(document.Print());
    EXPECT_TRUE(document.Preview());
}

TEST(Document, APrinterGetsTheRangeInCopiesAndFittedToItsPaper)
{
    // A QPrinter with an output file ending in ".pdf" writes a PDF, so what PaintOnPrinter draws
    // can be read back.
    const auto print = [](const PrintDocument& document, const PrintOptions& options, const QString& file) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(TestPath(file));
        printer.setPageSize(QPageSize::A4);
        PaintOnPrinter(printer, document, options);
        return PdfReader::FromFile(TestPath(file));
    };
    // The range is repeated as a whole, B C B C, and not page by page.
    EXPECT_EQ(print(Pages({"A", "B", "C", "D"}), {.Copies = 2, .FromPage = 2, .ToPage = 3}, "a.pdf").Text(),
              "B\nC\nB\nC");

    // The page is 400 mm wide and A4 is 210, so at full size the text would end far off the paper.
    // Scaled down, its right end comes to 205, which is 5 mm from the edge.
    PrintDocument wide{.FitsToPaper = true};
    wide.AddPage({400, 100}).Text({0, 0, 400, 0}, "Fim", {.Align = TextAlign::Right});
    EXPECT_NEAR(print(wide, {}, "b.pdf").Find("Fim").Right(), 205, 0.3);

    // The folder does not exist, so the printer cannot start, and the error names the printer from
    // the options.
    EXPECT_ERROR(print(wide, {.Printer = "Laser"}, "nowhere/c.pdf"), "A impressora \"Laser\" recusou");
}

TEST(MergePdf, KeepsOrderAndPaperEvenOntoAnInput)
{
    Pages({"A", "B"}).SavePdf(TestPath("a.pdf"));
    Pages({"C"}, {100, 150}).SavePdf(TestPath("c.pdf"));
    // The output is also the second input, so its pages have to be read before it is written over.
    // Page 4 of the result comes from the second use of the 150 mm high file.
    MergePdf({TestPath("c.pdf"), TestPath("a.pdf"), TestPath("c.pdf")}, TestPath("a.pdf"));

    const PdfReader merged = PdfReader::FromFile(TestPath("a.pdf"));
    EXPECT_EQ(merged.Text(), "C\nA\nB\nC");
    EXPECT_NEAR(merged.Paper(4).Height, 150, 0.3);
}

TEST(MergePdf, ABadInputIsNamedAndLeavesNoOutput)
{
    const QByteArray good = Pages({"A", "B"}).Pdf();
    WriteFile(TestPath("good.pdf"), good);
    WriteFile(TestPath("empty.pdf"), "");
    // This ends in the mark that closes a PDF, so a look at the end alone would let it pass.
    WriteFile(TestPath("foreign.pdf"), "<html>Erro 500</html>%%EOF");
    WriteFile(TestPath("cut.pdf"), good.left(good.size() * 3 / 4));
    // The replacement is as long as the original word, so the offsets in the file still hold and
    // only the stream's end is lost.
    WriteFile(TestPath("garbled.pdf"), QByteArray(good).replace("endstream", "xxxxxxxxx"));
    // Data compressed with zlib commonly begins with the byte "x"; changing it leaves the layout
    // whole but makes the data unreadable.
    WriteFile(TestPath("rotten.pdf"), QByteArray(good).replace("stream\nx", "stream\ny"));

    for (const char* bad : {"missing.pdf", "empty.pdf", "foreign.pdf", "cut.pdf", "garbled.pdf", "rotten.pdf"}) {
        // The good file stands first, so the failure comes after an input that could be used, and
        // still no file whose name starts with "all" may remain.
        EXPECT_ERROR(MergePdf({TestPath("good.pdf"), TestPath(bad)}, TestPath("all.pdf")), bad);
        EXPECT_EQ(ListFiles(TestPath(), "all*"), QStringList());
    }
    EXPECT_ERROR(MergePdf({}, TestPath("all.pdf")), "Nenhum arquivo");
}

// What saving a preview as PDF proposes names the job, not the file or component it came through.
TEST(Preview, ProposesTheJobsTitleAsTheNameOfItsPdf)
{
    PrintCapture prints;
    Pages({"Boleto"}).SavePdf(TempFolder() + "Merge.pdf");
    PreviewPdfFile(TempFolder() + "Merge.pdf", "Boletos", "Boletos nº 7");
    EXPECT_EQ(prints.Last().SavedName, "Boletos nº 7.pdf") << "a scratch file's name gives way to the job's title";
    EXPECT_EQ(prints.Last().File, TempFolder() + "Merge.pdf") << "and is saved as it is";
    Pages({"Nota"}).SavePdf(TestPath("Nota 12.pdf"));
    PreviewPdfFile(TestPath("Nota 12.pdf"), "Nota");
    EXPECT_EQ(prints.Last().SavedName, "Nota 12.pdf") << "a file that was given a name keeps it";

    prints.Installed.clear();
    PrintRawOrShow(RawText() << "Cheque", "Cheque.txt");
    EXPECT_EQ(prints.Last().SavedName, "Cheque.pdf");
    // The extension goes, and the slash, which a file name cannot hold, becomes a hyphen.
    PrintRawOrShow(RawText() << "Lista", "Lista 3/4.PRN");
    EXPECT_EQ(prints.Last().SavedName, "Lista 3-4.pdf");

    // The job's own title comes first, then the caption of the preview, then "Documento". A title
    // or caption still at its default counts as not given.
    const struct {
        QString title, caption, name;
    } jobs[] = {
        {TRDprint::TituloPadrao, TOpcoesPreview().CaptionPreview, "Documento.pdf"},
        {TRDprint::TituloPadrao, "Impressão de Romaneio", "Impressão de Romaneio.pdf"},
        {"Cheques", "Impressão de Romaneio", "Cheques.pdf"},
    };
    for (const auto& job : jobs) {
        TRDprint printer;
        printer.TitulodoRelatorio = job.title;
        printer.OpcoesPreview.Preview = true;
        printer.OpcoesPreview.CaptionPreview = job.caption;
        printer.Abrir();
        printer.Imp(1, 1, "Linha");
        printer.Fechar();
        EXPECT_EQ(prints.Last().SavedName, job.name) << job.title.toStdString() << " / " << job.caption.toStdString();
        EXPECT_EQ(prints.Last().Job.Title, job.title) << "the spooler still gets the job's own title";
    }
}

} // namespace
