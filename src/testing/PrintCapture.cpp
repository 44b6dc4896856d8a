/*
 * Replaces the printing system in two ways. ForbidRealPrinting installs a lasting guard that fails
 * the test on unexpected printing, and a PrintCapture takes its place while it lives, then puts
 * back what it replaced. The capture answers dialogs from a queue and records jobs and previews in
 * Outputs, in the order they come. Its public switches steer refusals, cancelling and what happens
 * in a preview.
 */
#include "testing/PrintCapture.h"

#include "testing/Test.h"

namespace {

class ScriptedProgress : public PrintProgress {
public:
    explicit ScriptedProgress(int cancelAt) : cancelAt(cancelAt) {}
    // With cancelAt 3, pages 1 and 2 go on and page 3 stops; 0 never cancels.
    bool Continue(int page) override { return cancelAt == 0 || page < cancelAt; }

private:
    int cancelAt;
};

class NoPrinting : public PrintSystem {
public:
    QStringList Printers() override { return {}; }
    QString DefaultPrinter() override { return {}; }
    void Preview(const PreviewRequest& request) override { Unexpected(request.Caption); }
    std::unique_ptr<PrintProgress> StartProgress(const QString&) override { return nullptr; }

    void PrintText(const DotMatrixJob& job, const PrintOptions& options, const QString& port) override
    {
        // A port that is a path in the test's folder gets the base class's real output; any other
        // fails the test.
        port.startsWith(TestPath()) ? PrintSystem::PrintText(job, options, port) : Unexpected(job.Title);
    }

    void PrintRaw(const QByteArray&, const QString&, const QString& title) override { Unexpected(title); }

    bool Ask(PrintQuestion& question) override
    {
        Unexpected(question.Caption);
        // Counts as cancelled, so the caller goes on without a confirmed dialog.
        return false;
    }

private:
    static void Unexpected(const QString& what) { ADD_FAILURE() << "Printing needs a PrintCapture: " << what; }
};

} // namespace

QString PrintCapture::Output::Text() const
{
    QStringList lines;
    for (const PrintCanvas& page : Document.Pages)
        lines += page.Texts();
    // A dot-matrix job is read only when the document has no pages, so an output that holds both
    // does not give its text twice.
    if (Document.Pages.empty())
        for (const DotMatrixPage& page : Job.Pages)
            for (const PlacedText& text : page.Texts)
                lines += text.Text;
    return lines.join('\n');
}

void ForbidRealPrinting()
{
    // Static, because it stays installed after this function returns.
    static NoPrinting system;
    PrintSystem::Install(&system);
}

PrintCapture::PrintCapture() : replaced(Install(this)) {}

PrintCapture::~PrintCapture()
{
    // Puts back the system found at construction, so nested captures must end in the reverse order
    // of their making.
    Install(replaced);
    EXPECT_TRUE(answers.empty()) << "An expected print dialog never showed";
}

void PrintCapture::Confirm(std::function<void(PrintQuestion&)> change)
{
    answers.push_back([change = std::move(change)](PrintQuestion& question) {
        // Without a change, the dialog is confirmed just as it was proposed.
        if (change)
            change(question);
        return true;
    });
}

void PrintCapture::ConfirmWithPreview()
{
    Confirm([](PrintQuestion& question) { question.Preview = true; });
}

void PrintCapture::Cancel()
{
    answers.push_back([](PrintQuestion&) { return false; });
}

const PrintCapture::Output& PrintCapture::Last() const
{
    if (Outputs.empty())
        Raise("Nothing was printed or previewed");
    // The reference points into Outputs, so a later print or preview may leave it dangling.
    return Outputs.back();
}

void PrintCapture::Print(const PrintDocument& document, const PrintOptions& options)
{
    Accept({.Options = options, .Document = document});
}

void PrintCapture::PrintText(const DotMatrixJob& job, const PrintOptions& options, const QString& port)
{
    Accept({.Options = options, .Port = port, .Job = job});
}

void PrintCapture::PrintRaw(const QByteArray& bytes, const QString& printer, const QString& title)
{
    Accept({.Options = {.Printer = printer}, .Caption = title, .Raw = bytes});
}

void PrintCapture::Accept(Output output)
{
    // Thrown before anything is stored, so a refused job leaves no trace in Outputs. The three
    // print methods all pass here; a preview does not, and is recorded even when the printer
    // refuses.
    if (Refuses)
        throw EInOutError("A impressora recusou a impressão.");
    Outputs.push_back(std::move(output));
}

void PrintCapture::Preview(const PreviewRequest& request)
{
    // The buttons are judged by the request: a Print callback enables printing, and either that or
    // Saves enables saving.
    Outputs.push_back({.Previewed = true,
                       .Maximized = request.Maximized,
                       .Caption = request.Caption,
                       .CanPrint = static_cast<bool>(request.Print),
                       .CanSave = request.Print || request.Saves,
                       .NotPrinted = request.NotPrinted,
                       .Document = request.Document,
                       .Job = request.Job ? *request.Job : DotMatrixJob(),
                       .File = request.File,
                       .SavedName = ProposedPdfName(request)});
    // The preview is already recorded when its buttons are pressed, saving before printing.
    // Whatever the printing adds comes after it in Outputs, and Last then no longer returns the
    // preview.
    if (SavesFromPreview && Outputs.back().CanSave) {
        Outputs.back().Saved = true;
        if (request.Saved)
            request.Saved();
    }
    if (PrintsFromPreview && request.Print)
        PrintFromPreview(request);
}

bool PrintCapture::Ask(PrintQuestion& question)
{
    // Copied before any answer changes it, so Questions shows what the program proposed.
    Questions.push_back(question);
    // Queued answers come first, then AnswersEach, then ConfirmsAll. With none of them, the test
    // fails and the dialog counts as cancelled.
    if (answers.empty() && AnswersEach) {
        AnswersEach(question);
        return true;
    }
    if (answers.empty()) {
        EXPECT_TRUE(ConfirmsAll) << "Unexpected print dialog: " << question.Caption;
        return ConfirmsAll;
    }
    // Taken off the queue before it runs, so an answer may itself queue another.
    const auto answer = std::move(answers.front());
    answers.pop_front();
    return answer(question);
}

std::unique_ptr<PrintProgress> PrintCapture::StartProgress(const QString&)
{
    // The page is copied now; changing CancelAtPage later does not affect a progress window
    // already started.
    return std::make_unique<ScriptedProgress>(CancelAtPage);
}
