#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Test.h"

namespace {

// Follows ESC/P commands as a printer would, and notes where each run of letters lands:
// "line:position in 120ths of an inch:letter width:faces:text", the lines counted from the first form's top.
class Paper {
public:
    explicit Paper(const QByteArray& bytes)
    {
        for (const char* next = bytes.begin(); next != bytes.end(); ++next) {
            if (*next > ' ') {
                Strike(*next);
                continue;
            }
            inWord = false;
            *next == '\033' ? Escape(next) : Control(*next);
        }
    }

    QStringList words;
    int line = 1;
    int linesPerInch = 0;

private:
    int Width() const { return (condensed ? (pitch == 12 ? 7 : 6) : pitch) * (expanded ? 2 : 1); }

    void Strike(char letter)
    {
        if (!std::exchange(inWord, true))
            words.append(QString("%1:%2:%3:%4:").arg(line).arg(head).arg(Width()).arg(faces));
        words.last() += letter;
        head += Width();
    }

    void Control(char code)
    {
        switch (code) {
        case ' ':
            head += Width();
            break;
        case '\r':
            head = 0;
            break;
        case '\n':
            ++line;
            break;
        case '\f':
            line += formLines - (line - 1) % formLines;
            break;
        case 18:
            condensed = false;
            break;
        case 20:
            expanded = false;
            break;
        default:
            ADD_FAILURE() << "control " << int(code);
        }
    }

    void Escape(const char*& next)
    {
        switch (*++next) {
        case '@':
            break;
        case '0':
            linesPerInch = 8;
            break;
        case '2':
            linesPerInch = 6;
            break;
        case 'C':
            formLines = *++next;
            break;
        case 'P':
            pitch = 12;
            break;
        case 'M':
            pitch = 10;
            break;
        case 'g':
            pitch = 8;
            break;
        case 14:
            expanded = true;
            break;
        case 15:
            condensed = true;
            break;
        case 'E':
            faces += 'B';
            break;
        case 'F':
            faces.remove('B');
            break;
        case '4':
            faces += 'I';
            break;
        case '5':
            faces.remove('I');
            break;
        case '-':
            *++next == '1' ? faces.append('U') : faces.remove('U');
            break;
        default:
            ADD_FAILURE() << "command " << int(*next);
        }
    }

    int head = 0;
    int formLines = 66;
    int pitch = 12;
    bool condensed = false;
    bool expanded = false;
    bool inWord = false;
    QString faces;
};

QByteArray PrintedBytes(TRDprint& printer, const std::function<void()>& layout)
{
    printer.UsaGerenciadorImpr = false;
    printer.PortaComunicacao = TestPath("port.prn");
    printer.Abrir();
    layout();
    printer.Fechar();
    return ReadFile(printer.PortaComunicacao);
}

void PrintPages(TRDprint& printer, int count)
{
    for (int page = 1; page <= count; ++page) {
        printer.Imp(1, 1, QString("P%1").arg(page));
        printer.Novapagina();
    }
}

TEST(EscP, TextsLandWhereTheyWerePlacedInAnyOrderAndPitch)
{
    TRDprint printer(nullptr, 48, 80, Oito, S20cpp);
    const Paper paper(PrintedBytes(printer, [&] {
        printer.Imp(9, 52, "CFOP");
        printer.ImpF(9, 1, "VENDA", comp17);
        printer.ImpF(4, 133, "000123", expandido);
        printer.Imp(4, 96, "XX");
        printer.ImpF(10, 2, "A\r\n\r\nB\r", {negrito, italico, sublinhado, normal});
        printer.Imp(13, 1, "ab    cd");
        printer.ImpF(13, 3, "over", comp15);
        printer.ImpD(14, 80, "1,00", comp12);
        printer.Imp(15, 1, "Ação\033@\fNº");
    }));

    EXPECT_EQ(paper.words.join(' '),
              "4:570:6::XX 4:792:12::000123 9:0:7::VENDA 9:306:6::CFOP 10:6:12:BIU:A 12:6:12:BIU:B "
              "13:0:6::ab 13:36:6::cd 13:12:8::over 14:438:10::1,00 15:0:6::Acao 15:30:6::@ 15:42:6::No");
    EXPECT_EQ(paper.linesPerInch, 8);
    EXPECT_EQ(paper.line, 49);
}

TEST(EscP, LinesAtEightAnInchKeepTheFormsLengthOnPaperAndOnScreen)
{
    TRDprint printer(nullptr, 48, 100, Seis, S10cpp);
    const QByteArray bytes = PrintedBytes(printer, [&] {
        printer.Imp(0, 1, "T");
        printer.Imp(39, 1, "A");
        printer.OitoLinhasPorPolegada(40, 46);
        printer.Imp(40, 1, "B");
        printer.Imp(46, 1, "C");
        printer.Imp(47, 1, "D");
    });
    // The form is set at six lines an inch; the feeds that leave lines 40 to 46 are an eighth of an inch, and the
    // spacing goes back to six only for a feed from line 47.
    EXPECT_TRUE(bytes.contains(QByteArray("\0332\033C") + char(48)));
    EXPECT_TRUE(bytes.contains("A\r\nB\0330\r\n"));
    EXPECT_TRUE(bytes.contains("C\r\nD"));
    EXPECT_EQ(bytes.count("\0330"), 1);
    EXPECT_EQ(printer.Job().Pages.at(0).At(1, 1), "T");

    const PdfReader preview(printer.Job().Document());
    const double linha = preview.Find("D").Y - preview.Find("T").Y;
    EXPECT_NEAR(linha, (39.0 / 6 + 7.0 / 8) * 25.4, 1.0);
    EXPECT_NEAR(preview.Find("C").Y - preview.Find("B").Y, 6.0 / 8 * 25.4, 1.0);
}

TEST(EscP, ColumnsFollowEachDefaultPitch)
{
    for (const auto& [pitch, width] :
         {std::pair{S05cpp, 24}, {S10cpp, 12}, {S12cpp, 10}, {S15cpp, 8}, {S17cpp, 7}, {S20cpp, 6}}) {
        TRDprint printer;
        const Paper paper(PrintedBytes(printer, [&, pitch = pitch] {
            printer.Imp(1, 11, "X");
            printer.FonteTamanhoPadrao = pitch;
        }));
        EXPECT_EQ(paper.words.join(' '), QString("1:%1:%2::X").arg(10 * width).arg(width));
    }
}

TEST(EscP, EachPageStartsAtTheTopOfAForm)
{
    const struct {
        int formLines, lastLine, nextFirstLine, expectedLine, endLine;
    } cases[] = {
        {48, 48, 1, 49, 97},    // a full page feeds no blank form
        {48, 49, 3, 51, 97},    // one line too many wastes none either
        {48, 52, 3, 99, 145},   // but the next page is not printed over it
        {132, 10, 2, 134, 265}, // longer than the printer can be told
    };
    for (const auto& test : cases) {
        TRDprint printer(nullptr, test.formLines);
        const Paper paper(PrintedBytes(printer, [&] {
            printer.Imp(test.lastLine, 1, "A");
            printer.Novapagina();
            printer.Imp(test.nextFirstLine, 1, "B");
            printer.Novapagina();
        }));
        EXPECT_EQ(paper.words.join(' '), QString("%1:0:12::A %2:0:12::B").arg(test.lastLine).arg(test.expectedLine));
        EXPECT_EQ(paper.line, test.endLine);
    }
}

TEST(DotMatrix, PdfIsTrueToPitchAndSpacingAndClipsNothing)
{
    TRDprint printer(nullptr, 48, 80, Oito, S12cpp);
    printer.Abrir();
    printer.Imp(1, 1, "ORIGEM");
    printer.ImpF(9, 25, "CONDENSADO", {comp20, negrito});
    printer.ImpF(9, 49, "LARGO", expandido);
    printer.Imp(49, 133, "Além");
    PrintCapture prints;
    printer.Fechar();

    const PdfReader pdf(prints.Job().Document());
    pdf.SavePictures("dot-matrix");
    const MmRect origin = pdf.Find("ORIGEM");
    const auto expectInches = [&](const QString& word, double x, double y, double width) {
        const MmRect box = pdf.Find(word);
        EXPECT_NEAR(box.X - origin.X, x * 25.4, 0.2) << word;
        EXPECT_NEAR(box.Y - origin.Y, y * 25.4, 0.3) << word;
        EXPECT_NEAR(box.Width, width * 25.4, 0.2) << word;
    };
    expectInches("CONDENSADO", 2, 1, 10 / 20.0);
    expectInches("LARGO", 4, 1, 5 / 6.0);
    expectInches("Além", 11, 6, 4 / 12.0);
}

TEST(DotMatrix, PlacementsCanBeQueriedAndBlanksEraseNothing)
{
    PrintCapture prints;
    TRDprint printer;
    printer.Abrir();
    printer.ImpF(2, 4, "TOTAL", negrito);
    printer.Imp(2, 1, "ab        10,00");
    printer.Fechar();

    const DotMatrixPage& page = prints.Job().Pages.at(0);
    EXPECT_EQ(page.At(2, 4), "TOTAL");
    EXPECT_EQ(page.FontAt(2, 4), negrito);
    EXPECT_EQ(page.Text(), "\nab TOTAL  10,00");
}

TEST(DotMatrix, SetupChoosesPrinterCopiesAndPages)
{
    PrintCapture prints;
    prints.Installed << "Epson FX-2170";
    prints.Confirm([](PrintQuestion& setup) { setup.Options = {"Epson FX-2170", 2, PrintSides::One, 2, 3}; });
    TRDprint printer;
    printer.Abrir();
    EXPECT_TRUE(printer.Setup());
    PrintPages(printer, 4);
    printer.Fechar();
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(prints.Job().Pages[0].At(1, 1), "P2");

    // The printer and the copies last; the page range does not. A cancelled set-up leaves the job to the layout.
    prints.Cancel();
    printer.Abrir();
    EXPECT_FALSE(printer.Setup());
    PrintPages(printer, 4);
    printer.Fechar();
    EXPECT_EQ(prints.Job().Pages.size(), 4u);
    EXPECT_EQ(prints.Last().Options.Printer, "Epson FX-2170");
    EXPECT_EQ(prints.Last().Options.Copies, 2);
}

// A hidden print button would leave a job that is only previewed with no way out; an inactive one stands for a print
// that records what it prints, which is made elsewhere, and the hint says so.
TEST(DotMatrix, PreviewPrintsAndSavesUnlessItsButtonIsInactive)
{
    for (TEstadoBotao button : {Ativo, Inativo, Invisivel}) {
        PrintCapture prints;
        prints.PrintsFromPreview = prints.ConfirmsAll = true;
        prints.ConfirmWithPreview();
        TRDprint printer;
        printer.Abrir();
        printer.Setup();
        printer.OpcoesPreview.BotaoImprimir = button;
        PrintPages(printer, 1);
        printer.Fechar();

        EXPECT_TRUE(printer.OpcoesPreview.Preview);
        EXPECT_TRUE(prints.Outputs.at(0).Previewed);
        EXPECT_EQ(prints.Outputs.at(0).CanSave, button != Inativo);
        EXPECT_EQ(prints.Outputs.size(), button == Inativo ? 1u : 2u);
        if (button == Inativo)
            EXPECT_CONTAINS(prints.Outputs.at(0).NotPrinted, "só a visualização");
    }
}

// The preview's print button on a machine without a printer says that there is none, rather than show the job again in
// a second window; and what was only shown is told apart from what was printed.
TEST(DotMatrix, WithoutAPrinterThePreviewsPrintSaysThereIsNone)
{
    PrintCapture prints;
    prints.Installed.clear();
    prints.PrintsFromPreview = true;
    QStringList said;
    const DialogResponder replaced = SetDialogResponder([&](const DialogRequest& request) {
        said << request.text;
        return DialogReply{Answer::Ok};
    });
    const PrintTally tally;
    TRDprint printer;
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(said,
              QStringList{"Não há impressora instalada neste computador. Salve o documento em PDF para imprimi-lo."});
    EXPECT_EQ(tally.Printed(), 0);
    EXPECT_EQ(tally.Shown(), 1);

    prints.Installed = {"Laser PCL"};
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_EQ(tally.Printed(), 1);
    EXPECT_EQ(tally.Shown(), 1);
}

TEST(DotMatrix, WithoutAPrinterTheJobIsShownAndCanBeSaved)
{
    PrintCapture prints;
    prints.Installed.clear();
    TRDprint printer;
    printer.Abrir();
    PrintPages(printer, 2);
    printer.Fechar();
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint);
    EXPECT_EQ(prints.Job().Pages.size(), 2u);

    // A port needs no printer, but it must be there.
    struct SemPortas : Desktop {
        bool HasPort(const QString& port) override { return !PortDevice(port).startsWith("/dev/"); }
    } semPortas;
    const Temporarily swap{Desktop::Current, &semPortas};
    printer.UsaGerenciadorImpr = false;
    printer.PortaComunicacao = TestPath("lpt1.prn");
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_EQ(prints.Outputs.size(), 2u);

    printer.PortaComunicacao = "LPT1";
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    ASSERT_EQ(prints.Outputs.size(), 3u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanSave);

    // With a printer installed, the port is written as it is, and its absence is the port's error.
    prints.Installed = {"Epson LX-300"};
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_FALSE(prints.Last().Previewed);
}

// What a job records when it is printed must follow what became of it: a job shown for want of a printer left the
// program only when it was printed or saved from its window.
TEST(DotMatrix, AJobLeavesOnlyWhenPrintedOrSaved)
{
    PrintCapture prints;
    prints.Installed.clear();
    TRDprint printer;
    const auto fecha = [&printer] {
        printer.Abrir();
        PrintPages(printer, 1);
        printer.Fechar();
        return printer.Saiu();
    };
    EXPECT_TRUE(printer.SemImpressora());
    EXPECT_FALSE(fecha()) << "looked at and closed";
    EXPECT_TRUE(prints.Last().Previewed);

    prints.SavesFromPreview = true;
    EXPECT_TRUE(fecha()) << "saved as PDF";
    EXPECT_TRUE(prints.Last().Saved);
    prints.SavesFromPreview = false;

    // Without a printer the preview's print button only says so.
    prints.PrintsFromPreview = true;
    const DialogResponder replaced = SetDialogResponder([](const DialogRequest&) { return DialogReply{Answer::Ok}; });
    EXPECT_FALSE(fecha()) << "nothing to print on";
    SetDialogResponder(replaced);

    // A preview asked for on a machine with printers prints from there.
    prints.Installed = {"Laser PCL"};
    printer.OpcoesPreview.Preview = true;
    prints.Confirm();
    EXPECT_TRUE(fecha()) << "printed from the preview";
    EXPECT_FALSE(prints.Last().Previewed);

    prints.Cancel();
    EXPECT_FALSE(fecha()) << "the preview's print dialog cancelled";
    prints.PrintsFromPreview = false;
    printer.OpcoesPreview.Preview = false;
    prints.Installed.clear();
    SetCurrentPrinter({});

    // The set-up proposes the preview where the job can only be shown; it is shown then as for want of a printer.
    prints.ConfirmWithPreview();
    printer.Abrir();
    ASSERT_TRUE(printer.Setup());
    EXPECT_FALSE(printer.OpcoesPreview.Preview);
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_TRUE(prints.Last().CanSave);

    // A preview that must not print can be neither printed nor saved.
    printer.OpcoesPreview = {.Preview = true, .BotaoImprimir = Inativo};
    prints.SavesFromPreview = true;
    EXPECT_FALSE(fecha());
    EXPECT_FALSE(prints.Last().Saved);

    prints.Installed = {"Epson LX-300"};
    printer.OpcoesPreview = {};
    EXPECT_FALSE(printer.SemImpressora());
    EXPECT_TRUE(fecha()) << "sent to the printer";
    EXPECT_FALSE(prints.Last().Previewed);

    prints.Refuses = true;
    EXPECT_THROW(fecha(), EInOutError);
    EXPECT_FALSE(printer.Saiu()) << "refused by the printer";
}

TEST(DotMatrix, CancelledAbortedAndEmptyJobsPrintNothing)
{
    PrintCapture prints;
    TRDprint printer;
    EXPECT_ERROR(printer.Imp(1, 1, "A"), "não foi iniciada");

    printer.Abrir();
    printer.Fechar();

    printer.Abrir();
    PrintPages(printer, 1);
    printer.Abortar();
    printer.Fechar();

    prints.CancelAtPage = 3;
    printer.OnCancel = Abort;
    printer.Abrir();
    EXPECT_THROW(PrintPages(printer, 5), EAbort);
    printer.Fechar();
    EXPECT_TRUE(prints.Outputs.empty());

    prints.CancelAtPage = 0;
    printer.Abrir();
    PrintPages(printer, 2); // left open
    printer.Abrir();
    PrintPages(printer, 1);
    printer.Fechar();
    EXPECT_EQ(prints.Job().Pages.size(), 1u);
}

TEST(DotMatrix, ALaserPrinterGetsDrawnPages)
{
    PrintCapture prints;
    SetCurrentPrinter("Laser PCL");
    TRDprint printer;
    printer.Abrir();
    PrintPages(printer, 2);
    printer.Fechar();
    EXPECT_EQ(prints.Document().PageCount(), 2);
}

TEST(DotMatrix, CopiesGoRawToTheSpoolerAndARefusalIsAnError)
{
    struct Spooler : Desktop {
        void SpoolRaw(const QByteArray& bytes, const QString& printer, const QString& title) override
        {
            job = QString("%1|%2|%3").arg(printer, title).arg(bytes.count("P1"));
        }
        QString job;
    } spooler;
    const Temporarily swap{Desktop::Current, &spooler};
    const DotMatrixJob job{"Notas", {{.Texts = {{1, 1, "P1", {}}}}}};
    PrintSystem().PrintText(job, {.Printer = "LX-300", .Copies = 3}, {});
    EXPECT_EQ(spooler.job, "LX-300|Notas|3");

    TRDprint printer;
    printer.UsaGerenciadorImpr = false;
    printer.PortaComunicacao = TestPath("nowhere/port.prn");
    printer.Abrir();
    PrintPages(printer, 1);
    EXPECT_ERROR(printer.Fechar(), "port.prn");
    EXPECT_FALSE(printer.Aberto());
}

} // namespace

TEST(DotMatrix, ADocumentDroppedFromItsMarkLeavesTheOthersToPrint)
{
    PrintCapture prints;
    TRDprint printer;
    printer.Abrir();
    printer.Marcar();
    printer.Imp(1, 1, "NOTA 1");
    printer.Novapagina();
    printer.Marcar();
    printer.Imp(1, 1, "NOTA 2 FOLHA 1");
    printer.Novapagina();
    printer.Imp(1, 1, "NOTA 2 FOLHA 2");
    printer.DescartarDesdeMarca();
    printer.Fechar();
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(prints.Job().Pages[0].At(1, 1), "NOTA 1");

    // The only document dropped: nothing goes out.
    printer.Abrir();
    printer.Marcar();
    printer.Imp(1, 1, "NOTA 3");
    printer.DescartarDesdeMarca();
    printer.Fechar();
    EXPECT_EQ(prints.Outputs.size(), 1u);
}

TEST(DotMatrix, RawBytesGoToTheSpoolerUnchanged)
{
    struct Spooler : Desktop {
        void SpoolRaw(const QByteArray& bytes, const QString& printer, const QString& title) override
        {
            got = bytes;
            job = printer + "|" + title;
        }
        QByteArray got;
        QString job;
    } spooler;
    const Temporarily swap{Desktop::Current, &spooler};
    const QByteArray bytes("\x1B\x40\xC7\xC3O\r\n\x0C", 8);
    PrintSystem().PrintRaw(bytes, "LX-300", "Nota.txt");
    EXPECT_EQ(spooler.got, bytes);
    EXPECT_EQ(spooler.job, "LX-300|Nota.txt");

    PrintCapture prints;
    PrintSystem::Current().PrintRaw(bytes, "LX-300", "Nota.txt");
    EXPECT_EQ(prints.Last().Raw, bytes);
    prints.Refuses = true;
    EXPECT_ERROR(PrintSystem::Current().PrintRaw(bytes, "LX-300", "Nota.txt"), "recusou");
}

// A value reaches the printer without the characters that would move the form's lines or command the printer: line
// ends, form feeds, escapes, a NUL and the C1 controls each become a blank, so that the columns after them stay; the
// layout's own commands and line ends pass.
TEST(DotMatrix, RawTextTakesTheLayoutsCommandsAndNoneFromItsValues)
{
    const struct {
        const char16_t* valor;
        const char* escrito;
    } casos[] = {
        {u"Ana\nSouza", "Ana Souza"},
        {u"Ana\r\nSouza", "Ana  Souza"},
        {u"Ana\fSouza", "Ana Souza"},
        {u"\x1B@Ana \x1B"
         "E"
         "Souza",
         " @Ana  ESouza"},
        {u"Ana\tSouza\x7F\x85\x9B"
         "1m",
         "Ana Souza   1m"},
        {u"Jo\u00E3o\u2028Souza", "Jo\xE3o Souza"},
    };
    for (const auto& caso : casos) {
        const QString valor = QString::fromUtf16(caso.valor);
        RawText texto;
        texto.Command("\x1B"
                      "E")
            << valor;
        EXPECT_EQ(texto.Bytes(), QByteArray("\x1B"
                                            "E") +
                                     caso.escrito + "\r\n")
            << valor;
    }
    RawText comNulo;
    comNulo << QString("Ana") + QChar(0) + "Souza";
    EXPECT_EQ(comNulo.Bytes(), "Ana Souza\r\n");
}

TEST(DotMatrix, RawTextIsShownWhenThereIsNoPrinter)
{
    PrintCapture prints;
    // Condensed on, two lines of a form, a form feed, a line whose bold switch is no text, and condensed off.
    const char texto[] = "\x1B\x0F"
                         "Duplicata 7-01\r\n\r\n   Tr\xEAs Irm\xE3os\r\n\x0C\x1B"
                         "E"
                         "Segunda\r\n\x1B\x12";
    const QByteArray bytes(texto, sizeof texto - 1);
    RawText raw;
    raw.Command("\x1B\x0F") << "Duplicata 7-01"
                            << ""
                            << "   Três Irmãos";
    raw.Command("\x0C\x1B"
                "E")
        << "Segunda";
    raw.Command("\x1B\x12");
    ASSERT_EQ(raw.Bytes(), bytes);
    EXPECT_TRUE(PrintRawOrShow(raw, "Dup.txt"));
    EXPECT_EQ(prints.Last().Raw, bytes) << "a printer gets the bytes as they are";
    EXPECT_FALSE(prints.Last().Previewed);

    prints.Installed.clear();
    EXPECT_FALSE(PrintRawOrShow(raw, "Dup.txt")) << "only looked at";
    prints.SavesFromPreview = true;
    EXPECT_TRUE(PrintRawOrShow(raw, "Dup.txt")) << "saved as PDF";
    prints.SavesFromPreview = false;
    const PrintCapture::Output& shown = prints.Last();
    EXPECT_TRUE(shown.Previewed);
    EXPECT_TRUE(shown.CanPrint) << "its button says that there is no printer";
    EXPECT_TRUE(shown.CanSave) << "without a printer, a PDF is the way to paper";
    EXPECT_EQ(shown.Caption, "Dup.txt");
    ASSERT_EQ(shown.Job.Pages.size(), 2u);
    EXPECT_EQ(shown.Job.Pages[0].At(1, 1), "Duplicata 7-01");
    EXPECT_EQ(shown.Job.Pages[0].At(3, 1), "   Três Irmãos");
    EXPECT_TRUE(shown.Job.Pages[0].FontAt(1, 1).Has(comp17));
    EXPECT_EQ(shown.Job.Pages[1].At(1, 1), "Segunda");
    EXPECT_EQ(PdfReader(shown.Document).Text(2), "Segunda");
    EXPECT_TRUE(PdfReader(shown.Document).Text(1).contains("Três Irmãos"));

    // A long text without form feeds is cut into forms of the continuous paper's length.
    RawText longo;
    for (int line = 1; line <= 70; ++line)
        longo << "Linha " + QString::number(line);
    PrintRawOrShow(longo, "Longo.txt");
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(prints.Job().Pages[1].At(1, 1), "Linha 67");
}
