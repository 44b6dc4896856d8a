/*
 * Stands between the documents and the machine: it finds printers, sends jobs, opens the dialogs
 * and previews, and remembers the printer last chosen. Calls go through PrintSystem::Current(),
 * which is the built-in system unless Install has put another in its place. Three variables of
 * this file hold the state: the installed system, the chosen printer and the innermost open tally.
 * RawText collects text for a printer, and PrintRawOrShow sends it or, without a printer, previews
 * it.
 */
#include "platform/print/PrintSystem.h"

#include "platform/core/Desktop.h"
#include "platform/core/Encoding.h"
#include "platform/print/DotMatrixJob.h"
#include "platform/print/Painting.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Dialogs.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

PrintSystem* installed = nullptr;
QString chosenPrinter;
PrintTally* tally = nullptr;

} // namespace

// Open tallies form a chain from the innermost outwards. The destructor puts the outer one back,
// so they must end in the reverse order of their creation, as local objects do.
PrintTally::PrintTally() : outer(std::exchange(tally, this)) {}

PrintTally::~PrintTally()
{
    tally = outer;
}

// Each tally that is open counts the job, so that a step inside another is told of it as well as the outer one.
void PrintTally::CountPrinted()
{
    for (PrintTally* open = tally; open; open = open->outer)
        ++open->printed;
}

void PrintTally::CountShown()
{
    for (PrintTally* open = tally; open; open = open->outer)
        ++open->shown;
}

bool PrintFromPreview(const PreviewRequest& request)
{
    if (!request.Print)
        return false;
    // Asked before the callback runs, so the user gets an explanation instead of a print dialog
    // with nothing to choose.
    if (InstalledPrinters().isEmpty()) {
        Inform("Não há impressora instalada neste computador. Salve o documento em PDF para imprimi-lo.");
        return false;
    }
    return request.Print();
}

PrintSystem& PrintSystem::Current()
{
    static PrintSystem real;
    return installed ? *installed : real;
}

PrintSystem* PrintSystem::Install(PrintSystem* system)
{
    // A choice made under the old system may name a printer that the new one does not have.
    chosenPrinter.clear();
    // Hands back the system that was in place so that the caller can restore it; null brings back
    // the built-in one. The pointer is not owned here.
    return std::exchange(installed, system);
}

QStringList PrintSystem::Printers()
{
    return QPrinterInfo::availablePrinterNames();
}

QString PrintSystem::DefaultPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    // value(0) gives an empty name when the list is empty, which callers take to mean no printer.
    return name.isEmpty() ? Printers().value(0) : name;
}

void PrintSystem::Print(const PrintDocument& document, const PrintOptions& options)
{
    QPrinter printer(QPrinterInfo::printerInfo(options.Printer), QPrinter::HighResolution);
    PaintOnPrinter(printer, document, options);
}

void PrintSystem::PrintText(const DotMatrixJob& job, const PrintOptions& options, const QString& port)
{
    // Copies are made by repeating the whole byte stream: 3 copies of 500 bytes send 1500. A count
    // below 1 leaves no bytes, so callers have to settle it first.
    const QByteArray bytes = job.EscP().repeated(options.Copies);
    if (port.isEmpty())
        Desktop::Current->SpoolRaw(bytes, options.Printer, job.Title);
    else
        Desktop::Current->WriteToPort(bytes, port);
}

void PrintSystem::PrintRaw(const QByteArray& bytes, const QString& printer, const QString& title)
{
    Desktop::Current->SpoolRaw(bytes, printer, title);
}

void PrintSystem::Preview(const PreviewRequest& request)
{
    RunPreviewWindow(request);
}

bool PrintSystem::Ask(PrintQuestion& question)
{
    return RunPrintDialog(question, Printers());
}

std::unique_ptr<PrintProgress> PrintSystem::StartProgress(const QString& title)
{
    return NewProgressWindow(title);
}

QString ProposedPdfName(const PreviewRequest& request)
{
    // A job named after the text file it was printed from ("Cheque.txt") is saved as "Cheque.pdf".
    static const QRegularExpression TextExtension(R"(\.(txt|prn)$)", QRegularExpression::CaseInsensitiveOption);
    // Trimmed a second time because the extension may leave a blank behind: "Cheque .txt" becomes
    // "Cheque".
    QString name = request.Document.Title.trimmed().remove(TextExtension).trimmed();
    // Windows does not allow these characters in file names: "Pedido 7/8" is proposed as "Pedido
    // 7-8.pdf".
    name.replace(QRegularExpression(R"([\\/:*?"<>|])"), "-");
    return (name.isEmpty() ? "Documento" : name) + ".pdf";
}

RawText& RawText::Command(const QString& command)
{
    // Goes in unchanged, control codes included, whereas Text replaces them with blanks. Printer
    // commands therefore have to come through here.
    text += command;
    return *this;
}

RawText& RawText::Text(const QString& piece)
{
    // A blank in the place of each, as the dot-matrix forms have it: the columns after it stay where the layout put
    // them.
    for (QChar c : piece)
        text += c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                        c.category() == QChar::Separator_Paragraph
                    ? QChar(' ')
                    : c;
    return *this;
}

RawText& RawText::EndLine()
{
    text += "\r\n";
    return *this;
}

QByteArray RawText::Bytes() const
{
    return Encode(text, Encoding::Windows1252);
}

bool PrintRawOrShow(const RawText& text, const QString& title, int linesPerForm)
{
    const QByteArray bytes = text.Bytes();
    PrintSystem& system = PrintSystem::Current();
    // Serves both the direct way and the preview. The printer is looked up when this runs, so one
    // added while the preview is open is found.
    const auto print = [&] {
        system.PrintRaw(bytes, system.DefaultPrinter(), title);
        PrintTally::CountPrinted();
        return true;
    };
    if (!system.Printers().isEmpty())
        return print();
    // The form length matters only for the preview; a printer gets the bytes alone.
    const DotMatrixJob job = DotMatrixJob::FromPrinterText(bytes, title, linesPerForm);
    const PrintDocument document = job.Document();
    bool left = false;
    PrintTally::CountShown();
    // The request points to job, and its callbacks refer to other locals, so the preview must be
    // finished with them when this call returns.
    system.Preview({.Caption = title,
                    .Document = document,
                    .Job = &job,
                    .Print = [&] { return left = print(); },
                    .Saves = true,
                    .Saved = [&left] { left = true; }});
    return left;
}

bool AskHowToPrint(PrintQuestion& question)
{
    if (question.Options.Printer.isEmpty())
        question.Options.Printer = CurrentPrinter();
    if (!PrintSystem::Current().Ask(question))
        return false;
    // Remembered only after OK, so cancelling keeps the earlier choice.
    SetCurrentPrinter(question.Options.Printer);
    return true;
}

QStringList InstalledPrinters()
{
    return PrintSystem::Current().Printers();
}

QString CurrentPrinter()
{
    return chosenPrinter.isEmpty() ? PrintSystem::Current().DefaultPrinter() : chosenPrinter;
}

void SetCurrentPrinter(const QString& name)
{
    // The name is not checked here; PrintDocument::Print does that when it prints. An empty name
    // goes back to the default printer.
    chosenPrinter = name;
}

bool TPrintDialog::Execute()
{
    // Without any printer, what the user may still do is look at the job, and save it from there.
    PrintQuestion question{
        .Options = *this, .OffersPages = PageNumbers, .OffersPreview = InstalledPrinters().isEmpty()};
    // Replaces any printer name the object carried, so the dialog opens on the one last chosen.
    question.Options.Printer = CurrentPrinter();
    if (!AskHowToPrint(question))
        return false;
    // Assigns only the PrintOptions part and leaves the object's other fields, such as
    // PageNumbers, alone. After Cancel nothing in the object changes.
    static_cast<PrintOptions&>(*this) = question.Options;
    return true;
}
