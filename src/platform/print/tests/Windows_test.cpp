/*
 * Opens the preview, print-choice and progress windows for real, works them through their widgets
 * and checks what comes back. A modal call blocks its caller, so the script for a window is queued
 * with InNextWindow first and runs inside that window's own event loop. Message and file dialogs
 * are answered by a replaced responder, and the printer list comes from a local PrintSystem. The
 * scripts and these replacements capture the test's locals by reference, so counters changed
 * inside a window are read after the blocking call returns.
 */
#include "platform/core/Files.h"
#include "platform/print/DotMatrixJob.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrintDialogs.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "testing/Pdf.h"
#include "testing/Test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Runs the script in the next modal window, and closes that if the script has not.
void InNextWindow(const QString& pictureName, std::function<void(QDialog&)> script)
{
    // The zero timer fires once an event loop runs, which is that of the window opened next, so
    // this must be called before the blocking call. The script and name are captured by value
    // because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto& window = *static_cast<QDialog*>(QApplication::activeModalWidget());
        window.grab().save(KeptPath("screens/" + pictureName + ".png"));
        script(window);
        // Without this the blocking call would not return when a script leaves its window open. A
        // failed ASSERT inside a script returns from the script alone, so this still runs.
        if (window.isVisible())
            window.reject();
    });
}

// Each page carries its own barcode, so a test can tell from a picture which page is on show. The
// slash in the title matters too: a file name cannot hold it, and the saved file is looked for as
// "Pedidos 1-2.pdf".
PrintDocument ThreePages()
{
    PrintDocument document{.Title = "Pedidos 1/2"};
    for (const char* code : {"PAGE-1", "PAGE-2", "PAGE-3"}) {
        PrintCanvas& page = document.AddPage();
        page.Barcode({20, 20, 120, 30}, Symbology::Code128, code);
        page.Text({20, 52}, QString("Página com o código %1").arg(code));
    }
    return document;
}

TEST(PreviewWindow, PagesZoomsPrintsAndSaves)
{
    const PrintDocument document = ThreePages();
    int printed = 0;
    int saved = 0;
    // While this is false the responder cancels each request, so one script can try both a
    // cancelled and a completed save.
    bool saves = false;
    QStringList said;
    const DialogResponder replaced = SetDialogResponder([&](const DialogRequest& request) {
        said << request.text;
        if (!saves)
            return DialogReply{Answer::Cancel};
        // Keeps the proposed name but moves the file into the test's own directory.
        return DialogReply{Answer::Ok, TestPath(ExtractFileName(request.proposal))};
    });
    struct : PrintSystem {
        QStringList printers;
        QStringList Printers() override { return printers; }
    } machine;
    // Installed by address, so the real one has to be put back before `machine` goes out of scope.
    PrintSystem* const real = PrintSystem::Install(&machine);

    InNextWindow("PrintPreview", [&](QDialog& window) {
        const auto action = [&](const char* name) { return window.findChild<QAction*>(name); };
        QWidget& paper = *window.findChild<QScrollArea*>()->widget();
        // Reads the barcode off the widget as painted, so the check covers what the user sees and
        // not just a page number.
        const auto shown = [&] { return ScanBarcodes(PrintImage(paper.grab().toImage())).join(""); };

        EXPECT_FALSE(action("prior")->isEnabled());
        // From page 1 of 3, last goes to page 3 and prior back to page 2.
        action("last")->trigger();
        action("prior")->trigger();
        EXPECT_EQ(shown(), "PAGE-2");

        const int fitted = paper.width();
        action("zoomIn")->trigger();
        EXPECT_GT(paper.width(), fitted);
        window.findChild<QComboBox*>("zoom")->setCurrentText("Página inteira");
        // The parent of a scroll area's widget is its viewport, so this says that the whole page
        // fits without scrolling.
        EXPECT_LE(paper.height(), paper.parentWidget()->height());

        // Every button is reached by Tab as well as by its key, which its hint names.
        for (const QToolButton* button : window.findChildren<QToolButton*>())
            if (button->defaultAction())
                EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus)
                    << button->defaultAction()->objectName().toStdString();
        EXPECT_EQ(action("save")->toolTip(),
                  "Salvar PDF (" + QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) + ")");

        // Tab reaches the print button, and its focus is seen.
        QWidget* printButton = window.findChild<QToolBar*>()->widgetForAction(action("print"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Thirty steps bound the search, so a Tab chain that misses the button fails the check
        // below instead of looping for good.
        for (int tab = 0; tab < 30 && window.focusWidget() && window.focusWidget() != printButton; ++tab)
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), printButton);
        window.grab().save(KeptPath("screens/PreviewWindow.png"));
        // Without a printer the button says so, and prints nothing.
        action("print")->trigger();
        EXPECT_EQ(printed, 0);
        // value(0) gives an empty string when nothing was said, so a missing message fails the
        // comparison instead of indexing past the end.
        EXPECT_EQ(said.value(0),
                  "Não há impressora instalada neste computador. Salve o documento em PDF para imprimi-lo.");
        // The printer appears while the window is open, so the list has to be asked for again at
        // each print.
        machine.printers = {"Laser"};
        action("print")->trigger();
        action("save")->trigger();
        EXPECT_EQ(saved, 0) << "the file dialog was cancelled";
        saves = true;
        action("save")->trigger();
    });
    RunPreviewWindow({.Caption = "Visualização",
                      .Document = document,
                      .Print = [&] { return ++printed > 0; },
                      .Saved = [&] { ++saved; }});
    // The replacement refers to `said` and `saves`, so it must not stay in force after this test
    // returns.
    SetDialogResponder(replaced);
    PrintSystem::Install(real);

    // The attempt without a printer did not reach the Print callback; the one with "Laser" did.
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(PdfReader::FromFile(TestPath("Pedidos 1-2.pdf")).PageCount(), 3);

    // The page has the keys as the preview opens, for scrolling and paging, and shows it by a frame.
    Look::Install();
    InNextWindow("PrintPreviewFocus", [](QDialog& window) {
        auto& view = *window.findChild<QScrollArea*>();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(view.hasFocus());
        // Counts the rows whose two leftmost pixels are both clearly blue, with blue above red by
        // more than 60, and wants more than half of them: for an image 401 pixels high, at least
        // 201. A picture that merely touches the edge in places does not pass.
        const auto framed = [&] {
            const QImage image = view.grab().toImage();
            int accented = 0;
            for (int y = 0; y < image.height(); ++y) {
                // Two pixels wide, to be seen.
                const QColor outer = image.pixelColor(0, y), inner = image.pixelColor(1, y);
                accented += outer.blue() > outer.red() + 60 && inner.blue() > inner.red() + 60 ? 1 : 0;
            }
            return accented > image.height() / 2;
        };
        EXPECT_TRUE(framed());
        window.findChild<QComboBox*>("zoom")->setFocus();
        ASSERT_FALSE(view.hasFocus());
        EXPECT_FALSE(framed());
    });
    RunPreviewWindow({.Document = document});

    // With no Print, Saved, Saves or Job in the request, both actions are disabled.
    InNextWindow("PrintPreviewLocked", [](QDialog& window) {
        EXPECT_FALSE(window.findChild<QAction*>("print")->isEnabled());
        EXPECT_FALSE(window.findChild<QAction*>("save")->isEnabled());
    });
    RunPreviewWindow({.Document = document});
}

TEST(PreviewWindow, ADocumentWithoutPagesIsNotShownButSaysSo)
{
    QStringList said;
    const DialogResponder replaced = SetDialogResponder([&](const DialogRequest& request) {
        said << request.text;
        return DialogReply{Answer::Ok};
    });
    // Printer text of control codes alone, such as a run of duplicates that found no title, makes no page.
    const DotMatrixJob job = DotMatrixJob::FromPrinterText(QByteArray("\x1b\x0f\r\n\x1b\x12"), "Duplicata", 36);
    const PrintDocument document = job.Document();
    // No script is queued here, so the call has to return by itself: a window opened for this
    // document would wait for a user.
    RunPreviewWindow({.Caption = "Duplicata", .Document = document, .Job = &job, .Saves = true});
    EXPECT_EQ(said, QStringList{"O documento não tem páginas para visualizar."});
}

TEST(PrintDialog, GivesTheChoicesAndWithoutAPrinterOnlyThePreview)
{
    // The same question serves both dialogs below, because the dialog writes the choices back into
    // it.
    PrintQuestion setup{.Caption = "Configurar impressão", .OffersPages = true, .OffersPreview = true};
    InNextWindow("PrintSetupWithoutPrinter", [](QDialog& window) {
        auto& preview = *window.findChild<QCheckBox*>("preview");
        auto& ok = *window.findChild<QPushButton*>("ok");
        EXPECT_TRUE(preview.isChecked());
        // With neither a printer nor the preview there is nothing to do, so OK is disabled until
        // the preview is ticked again.
        preview.click();
        EXPECT_FALSE(ok.isEnabled());
        preview.click();
        ok.click();
    });
    EXPECT_TRUE(RunPrintDialog(setup, {}));
    EXPECT_TRUE(setup.Preview);
    setup.Preview = false;

    // "B" is not the first printer of the list, so finding it unchanged shows that the dialog
    // selected it and did not fall back on "A".
    setup.Options.Printer = "B";
    InNextWindow("PrintSetup", [](QDialog& window) {
        window.findChild<QSpinBox*>("copies")->setValue(2);
        window.findChild<QSpinBox*>("from")->setValue(3);
        window.findChild<QPushButton*>("ok")->click();
    });
    EXPECT_TRUE(RunPrintDialog(setup, {"A", "B"}));
    EXPECT_EQ(setup.Options.Printer, "B");
    EXPECT_EQ(setup.Options.Copies, 2);
    // From page 3 with no last page set, page 2 is left out and page 9 is in.
    EXPECT_FALSE(setup.Options.Includes(2));
    EXPECT_TRUE(setup.Options.Includes(9));
}

TEST(PrintDialog, WithoutAPrinterOrAPreviewChoiceStillGoesOn)
{
    // No preview is offered here, so unlike in the setup dialog an empty printer list must leave
    // OK enabled.
    PrintQuestion question{.Caption = "Imprimir"};
    InNextWindow("PrintDialogWithoutPrinter", [](QDialog& window) {
        auto& ok = *window.findChild<QPushButton*>("ok");
        EXPECT_TRUE(ok.isEnabled()) << "the job shows itself as its preview, or says that there is no printer";
        ok.click();
    });
    EXPECT_TRUE(RunPrintDialog(question, {}));
}

TEST(ProgressWindow, CancelsAndNeverOutstaysTheLayout)
{
    const auto progress = NewProgressWindow("Notas", 0);
    EXPECT_TRUE(progress->Continue(1));
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_TRUE(window);
    // Waiting runs the event loop, and the window has to hide there by itself, since no further
    // Continue comes. It is hidden and not destroyed: the same pointer is used below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));

    EXPECT_TRUE(progress->Continue(2));
    window->findChild<QPushButton*>()->click();
    // The cancel is remembered: the next Continue answers false and leaves the window hidden.
    EXPECT_FALSE(progress->Continue(3));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
