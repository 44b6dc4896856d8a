// Stands in for the printers, the preview and the print dialogs for as long as it lives, and keeps what they were
// given.
//
//     PrintCapture prints;
//     prints.Confirm();                  // the set-up or print dialog that is about to show
//     ImprimeNota(...);
//     EXPECT_EQ(prints.Job().Pages[0].At(4, 128), "000123");
#pragma once

#include "platform/print/DotMatrixJob.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSystem.h"

class PrintCapture : public PrintSystem {
public:
    struct Output {
        bool Previewed = false; ///< shown on the screen, not sent to a printer
        bool Maximized = false; ///< the preview filled the screen
        PrintOptions Options = {};
        QString Port = {};
        QString Caption = {};        ///< of the preview
        bool CanPrint = false;       ///< from the preview
        bool CanSave = false;        ///< as PDF, from the preview
        QString NotPrinted = {};     ///< the hint that says why it cannot be printed from the preview
        bool Saved = false;          ///< as PDF, from the preview, by `SavesFromPreview`
        PrintDocument Document = {}; ///< empty for a dot-matrix job sent to a printer: use Job.Document()
        DotMatrixJob Job = {};       ///< empty for a report
        QByteArray Raw = {};         ///< bytes handed to the printer as they were, with the job's title in Caption
        QString File = {};           ///< the file that a preview shows, and saves as it is
        QString SavedName = {};      ///< what saving the preview as PDF proposes

        /// Every line of text on the pages, for a quick look without a PDF.
        QString Text() const;
    };

    PrintCapture();
    /// Fails the test when an answer was not asked for.
    ~PrintCapture() override;

    /// Answers for the next print or set-up dialogs, in order. A dialog without an answer fails the test.
    void Confirm(std::function<void(PrintQuestion&)> change = {});
    void ConfirmWithPreview();
    void Cancel();

    /// The last output; raises an error when there is none.
    const Output& Last() const;
    const DotMatrixJob& Job() const { return Last().Job; }
    const PrintDocument& Document() const { return Last().Document; }

    std::vector<Output> Outputs;
    std::vector<PrintQuestion> Questions; ///< as they were proposed

    QStringList Installed{"Epson LX-300", "Laser PCL"}; ///< the first is the default
    bool ConfirmsAll = false;                           ///< dialogs without an answer are confirmed as proposed
    /// Answers, and confirms, each dialog that no queued answer awaits (for a print whose number of dialogs varies).
    std::function<void(PrintQuestion&)> AnswersEach;
    bool PrintsFromPreview = false; ///< presses the preview's print button, when it is enabled
    bool SavesFromPreview = false;  ///< saves the preview as PDF, when it may be saved
    bool Refuses = false;           ///< the printer refuses every job
    int CancelAtPage = 0;           ///< cancels in the progress window when it reaches this page

    QStringList Printers() override { return Installed; }
    QString DefaultPrinter() override { return Installed.value(0); }
    void Print(const PrintDocument& document, const PrintOptions& options) override;
    void PrintText(const DotMatrixJob& job, const PrintOptions& options, const QString& port) override;
    void PrintRaw(const QByteArray& bytes, const QString& printer, const QString& title) override;
    void Preview(const PreviewRequest& request) override;
    bool Ask(PrintQuestion& question) override;
    std::unique_ptr<PrintProgress> StartProgress(const QString& title) override;

private:
    void Accept(Output output);

    PrintSystem* replaced;
    std::deque<std::function<bool(PrintQuestion&)>> answers;
};

/// From now on, outside a PrintCapture, there are no printers, and a print window or a job for anything but a file in
/// the test's folder fails the test.
void ForbidRealPrinting();
