// Everything through which printing meets the user or a device. Tests put their own in its place.
#pragma once

#include "platform/print/Printer.h"

#include <functional>
#include <memory>

class PrintDocument;
struct DotMatrixJob;

struct PreviewRequest {
    QString Caption;
    const PrintDocument& Document;
    const DotMatrixJob* Job = nullptr; ///< what the document shows, when it is a dot-matrix job
    /// The print button, which is disabled without it; true when it printed.
    std::function<bool()> Print;
    /// Why a document without a print button is not printed from here: the hint of that button.
    QString NotPrinted;
    /// It may be saved as PDF without a print button.
    bool Saves = false;
    QString File;                ///< the file that the document shows, which is saved as it is
    std::function<void()> Saved; ///< told each time the document has been saved as PDF
    bool Maximized = false;      ///< the window fills the screen
};

/// The preview's print button: the request's print, or on a machine without printers the word that there is none, in
/// place of a second preview over the first.
bool PrintFromPreview(const PreviewRequest& request);

/// Counts, while it lives, the jobs that went to a printer and those that a machine without one showed in its place,
/// so that a step can say truly whether it printed.
class PrintTally {
public:
    PrintTally();
    ~PrintTally();
    PrintTally(const PrintTally&) = delete;
    PrintTally& operator=(const PrintTally&) = delete;

    int Printed() const { return printed; }
    int Shown() const { return shown; }

    /// For the print layer: told of each job.
    static void CountPrinted();
    static void CountShown();

private:
    PrintTally* outer;
    int printed = 0, shown = 0;
};

/// The name that saving the preview as PDF proposes: the document's title, without a text file's extension, and
/// "Documento" for a document without one.
QString ProposedPdfName(const PreviewRequest& request);

struct PrintQuestion {
    QString Caption = "Imprimir";
    PrintOptions Options;
    bool OffersPages = false;
    bool OffersSides = false;
    bool OffersPreview = false; ///< only in the dot-matrix set-up
    QString Port;               ///< shown in place of the printers when the job goes straight to a port
    bool Preview = false;
};

class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    /// False once the user has cancelled.
    virtual bool Continue(int page) = 0;
};

class PrintSystem {
public:
    /// The real windows and printers, unless another system is installed.
    static PrintSystem& Current();
    /// Null is the real one. Forgets the current printer, and returns the system that it replaces.
    static PrintSystem* Install(PrintSystem* system);

    virtual ~PrintSystem() = default;

    virtual QStringList Printers();
    virtual QString DefaultPrinter();
    /// `options` name the printer.
    virtual void Print(const PrintDocument& document, const PrintOptions& options);
    /// As printer commands, to the printer that `options` name or else to `port`. The page range is already applied.
    virtual void PrintText(const DotMatrixJob& job, const PrintOptions& options, const QString& port);
    /// Bytes that already hold the printer's own commands, to the printer unchanged. A refusal is an error.
    virtual void PrintRaw(const QByteArray& bytes, const QString& printer, const QString& title);

    virtual void Preview(const PreviewRequest& request);
    /// The answers replace the proposals; false when the user cancels.
    virtual bool Ask(PrintQuestion& question);
    virtual std::unique_ptr<PrintProgress> StartProgress(const QString& title);
};

/// Text for a printer that takes it raw, a line at a time. The layout's own commands pass as they are; in every text a
/// control character becomes a blank, so that a value (a name, an address) can neither move the form's lines nor send
/// the printer a command.
class RawText {
public:
    /// A printer command of the layout's own, such as ESC "E".
    RawText& Command(const QString& command);
    /// Text on the current line, its control characters blanked.
    RawText& Text(const QString& text);
    /// Ends the line with CR LF.
    RawText& EndLine();
    /// Text and its line end.
    RawText& operator<<(const QString& line) { return Text(line).EndLine(); }

    bool IsEmpty() const { return text.isEmpty(); }
    /// In the code page of the printers' text, Windows-1252.
    QByteArray Bytes() const;

private:
    QString text;
};

/// The text, with the printer's own commands, to the default printer as it is. On a machine without any printer it is
/// shown instead, on forms of that many lines, from where it can be saved as a PDF. True when it left the program: sent
/// to the printer, or saved from where it was shown.
bool PrintRawOrShow(const RawText& text, const QString& title, int linesPerForm = 66);

/// Asks the current system, proposing the current printer; the one confirmed becomes current.
bool AskHowToPrint(PrintQuestion& question);
