/*
 * Asks the user how to print and shows progress while pages are made. RunPrintDialog fills a modal
 * dialog from a PrintQuestion and writes the answers back into the same object only on OK.
 * Progress comes in two layers: NewProgressWindow returns an object that merely keeps time, and
 * this one creates the real window once the delay has passed. Whoever makes the pages drives it by
 * calling Continue with a page number, and a false result says that the user cancelled.
 */
#include "platform/print/PrintDialogs.h"

#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// The fields are members, not heap objects. The form makes the offered ones children of the
// dialog, and they are destroyed, and so detach themselves, before the QDialog base deletes the
// children it still has.
class PrintDialog : public QDialog {
public:
    PrintDialog(const PrintQuestion& question, const QStringList& printers) : QDialog(QApplication::activeWindow())
    {
        setWindowTitle(Translated(question.Caption));
        setMinimumWidth(380);
        printer.addItems(printers);
        printer.setPlaceholderText(Translated("Nenhuma impressora instalada"));
        // A name that is not in the list leaves the selection as it was; with an empty list
        // currentText() stays empty.
        printer.setCurrentText(question.Options.Printer);
        // A proposal outside the range is clamped, so 0 copies comes back as 1.
        copies.setRange(1, 99);
        copies.setValue(question.Options.Copies);
        SetUpPage(from, "Primeira", question.Options.FromPage);
        SetUpPage(to, "Última", question.Options.ToPage);
        sides.addItems({Translated("Só frente"), Translated("Frente e verso, borda longa"),
                        Translated("Frente e verso, borda curta")});
        // The index is cast from PrintSides here and back to it in Answer, so the items must keep
        // the order of the enum's values.
        sides.setCurrentIndex(static_cast<int>(question.Options.Sides));
        // With nothing to print on, what is left is to see the job, so that is what the dialog proposes.
        const bool canPrint = !printers.isEmpty() || !question.Port.isEmpty();
        preview.setChecked(question.Preview || (!canPrint && question.OffersPreview));
        // Arrange creates the OK button that update() uses, so it has to run first.
        Arrange(question);

        // A dialog without that choice still goes on: the job then shows itself as its preview where it can (a
        // dot-matrix job for the spooler) or says that there is no printer, rather than leaving only Cancel.
        const bool goesOn = canPrint || !question.OffersPreview;
        const auto update = [this, goesOn] {
            // 0 stands for an open end: 5 to 0 runs from page 5 to the last and is accepted, while
            // 5 to 3 disables OK.
            const bool inOrder = to.value() == 0 || from.value() <= to.value();
            ok->setEnabled(inOrder && (goesOn || preview.isChecked()));
        };
        connect(&preview, &QCheckBox::toggled, update);
        connect(&from, &QSpinBox::valueChanged, update);
        connect(&to, &QSpinBox::valueChanged, update);
        update();
    }

    // Reads the fields whether or not they were offered. One that was left out still holds what
    // the constructor gave it, so the caller gets its own proposal back, within the field's range.
    void Answer(PrintQuestion& question) const
    {
        question.Options = {printer.currentText(), copies.value(), static_cast<PrintSides>(sides.currentIndex()),
                            from.value(), to.value()};
        question.Preview = preview.isChecked();
    }

private:
    static void SetUpPage(QSpinBox& box, const QString& whenOpen, int page)
    {
        // 0 is the lowest value, and there the spin box shows its special text instead of the
        // number.
        box.setRange(0, 9999);
        box.setSpecialValueText(Translated(whenOpen));
        box.setValue(page);
    }

    void Arrange(const PrintQuestion& question)
    {
        auto* form = new QFormLayout(this);
        // Only an offered field joins the layout and gets a parent; the others are never shown.
        const auto add = [form](bool offered, const QString& label, QWidget& field, const char* name) {
            field.setObjectName(name);
            if (offered)
                form->addRow(Translated(label), &field);
        };
        add(question.Port.isEmpty(), "&Impressora", printer, "printer");
        // A job for a port has no printer to choose, so the port appears as plain text in place of
        // the list.
        if (!question.Port.isEmpty())
            form->addRow(Translated("Porta"), new QLabel(question.Port));
        add(true, "Có&pias", copies, "copies");
        add(question.OffersPages, "&Da página", from, "from");
        add(question.OffersPages, "&Até a página", to, "to");
        add(question.OffersSides, "&Lados", sides, "sides");
        add(question.OffersPreview, "", preview, "preview");

        auto* buttons = new QDialogButtonBox;
        ok = buttons->addButton(Translated("&OK"), QDialogButtonBox::AcceptRole);
        ok->setObjectName("ok");
        ok->setDefault(true);
        buttons->addButton(Translated("&Cancelar"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    QComboBox printer;
    QSpinBox copies;
    QSpinBox from;
    QSpinBox to;
    QComboBox sides;
    QCheckBox preview{Translated("&Visualizar em vídeo")};
    QPushButton* ok = nullptr;
};

class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(const QString& title)
    {
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        setMinimumWidth(300);
        auto* bar = new QProgressBar;
        // An empty range turns the bar into a busy indicator, as the number of pages is not known
        // here.
        bar->setRange(0, 0);
        auto* cancel = new QPushButton(Translated("&Cancelar"));
        auto* column = new QVBoxLayout(this);
        column->addWidget(&status);
        column->addWidget(bar);
        column->addWidget(cancel, 0, Qt::AlignRight);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // Escape and closing the window also end in reject(), so they cancel just as the button
        // does. The flag is never reset.
        connect(this, &QDialog::rejected, [this] { cancelled = true; });

        // A layout may stop with its job still open, or show a dialog of its own. Either way an event loop takes over,
        // and this modal window must get out of the way.
        leave.setSingleShot(true);
        connect(&leave, &QTimer::timeout, this, &QWidget::hide);
    }

    bool Continue(int page)
    {
        // A hide still pending from the page before would otherwise run inside processEvents and
        // take away the window just shown.
        leave.stop();
        status.setText(Translated("Gerando a página %1...").arg(page));
        if (!cancelled)
            show();
        // The caller is busy making pages, so this is where the window is painted and a click on
        // Cancel arrives. That is why the flag is read for the result only afterwards.
        QApplication::processEvents();
        // The timer fires when events are next processed. If the next page comes first, it is
        // stopped above and the window stays.
        leave.start(0);
        return !cancelled;
    }

private:
    QLabel status;
    QTimer leave;
    bool cancelled = false;
};

class DelayedProgress : public PrintProgress {
public:
    DelayedProgress(const QString& title, int delay) : title(title), delay(delay) {}

    bool Continue(int page) override
    {
        // Time runs from the first page, not from construction, so any work before that page does
        // not count.
        if (!sinceFirstPage.isValid())
            sinceFirstPage.start();
        // The delay is checked only when a page is reported: with 400 ms and pages at 0, 150 and
        // 420 ms, the window opens at the third. Until then there is nothing to cancel with and
        // the result is true.
        if (!window && sinceFirstPage.elapsed() >= delay)
            window = std::make_unique<ProgressWindow>(title);
        return !window || window->Continue(page);
    }

private:
    QString title;
    int delay;
    QElapsedTimer sinceFirstPage;
    std::unique_ptr<ProgressWindow> window;
};

} // namespace

bool RunPrintDialog(PrintQuestion& question, const QStringList& printers)
{
    Look::Install();
    // This guard and the next last until the function returns; being declared before the dialog,
    // they are destroyed after it.
    const Look::ArrowCursor cursor;
    const Look::KeyboardComesBack keyboard;
    PrintDialog dialog(question, printers);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Answer(question);
    return true;
}

std::unique_ptr<PrintProgress> NewProgressWindow(const QString& title, int delayMilliseconds)
{
    return std::make_unique<DelayedProgress>(title, delayMilliseconds);
}
