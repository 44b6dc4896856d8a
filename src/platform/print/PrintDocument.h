// Finished pages, and the ways to get them out.
#pragma once

#include "platform/print/PrintCanvas.h"
#include "platform/print/Printer.h"

#include <deque>

class PrintDocument {
public:
    QString Title; ///< names the print job, and the PDF
    std::deque<PrintCanvas> Pages;
    bool FitsToPaper = false; ///< a printer keeps its own paper, and the pages are reduced to fit it

    /// The reference stays valid while more pages are added.
    PrintCanvas& AddPage(PaperSize paper = {}) { return Pages.emplace_back(paper); }
    int PageCount() const { return int(Pages.size()); }

    /// Vector drawing with real text.
    QByteArray Pdf() const;
    void SavePdf(const QString& path) const;
    /// Pages count from 1.
    PrintImage PageImage(int page, int dotsPerInch = 96) const;

    /// No dialog. An unknown printer, or one that refuses the job, raises an error. On a machine without printers the
    /// document is shown instead; true when it left, sent to a printer or printed or saved from that window.
    bool Print(const PrintOptions& options = {}) const;
    /// The print dialog first; false when the user cancels it.
    bool PrintWithDialog(const PrintOptions& proposal = {}) const;
    /// A modal window with zoom, paging, print and save; true when the document was printed or saved from it.
    bool Preview(const QString& caption = "Visualização", bool maximized = false) const;
};

/// The pages of a PDF file as pictures, for a machine whose desktop has no program for PDF.
PrintDocument PdfFileDocument(const QString& path, int dotsPerInch = 150);
/// The preview window over a PDF file: it prints the pages, and saves the file as it is, proposing the job's title or,
/// without one, the file's name.
void PreviewPdfFile(const QString& path, const QString& caption = "Visualização", const QString& title = {});
