/*
 * Turns recorded pages into a PDF, a picture, a print job or a preview, and reads a PDF file back
 * as pages made of pictures. Printing and previewing lead to each other: Print shows the preview
 * when there is no printer, and the preview's Print callback goes through PrintWithDialog to Print
 * again. The output itself is left to PrintSystem::Current(), while this code checks pages and
 * printers beforehand and reports to PrintTally what was printed or shown.
 */
#include "platform/print/PrintDocument.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/print/Painting.h"
#include "platform/print/PrintSystem.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <poppler-qt6.h>

namespace {

// Asking for page 1 is also how callers turn away a document without pages.
void RequirePage(const PrintDocument& document, int page)
{
    if (page < 1 || page > document.PageCount())
        Raise(QString("O documento não tem a página %1.").arg(page));
}

} // namespace

QByteArray PrintDocument::Pdf() const
{
    RequirePage(*this, 1);
    return PaintPdf(*this);
}

void PrintDocument::SavePdf(const QString& path) const
{
    // Pdf() runs before the file is written, so a document without pages raises its error with the
    // file untouched.
    WriteFile(path, Pdf());
}

PrintImage PrintDocument::PageImage(int page, int dotsPerInch) const
{
    RequirePage(*this, page);
    const PrintCanvas& canvas = Pages[page - 1];
    const QSizeF inches = QSizeF(canvas.Paper().Width, canvas.Paper().Height) / 25.4;
    // The size is rounded to whole pixels: A4 at 96 dots per inch is 793.7 by 1122.5, which gives
    // 794 by 1123.
    QImage image((inches * dotsPerInch).toSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, and the marks need not cover the whole page.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, canvas, dotsPerInch);
    painter.end();
    return PrintImage(image);
}

bool PrintDocument::Print(const PrintOptions& options) const
{
    // FromPage 0 means from the start and is checked as page 1. ToPage is not checked here.
    RequirePage(*this, std::max(1, options.FromPage));
    PrintOptions settled = options;
    settled.Copies = std::max(1, options.Copies);
    if (settled.Printer.isEmpty())
        settled.Printer = CurrentPrinter();
    // With no printer at all the document is shown, from where it can be saved; a printer named is required.
    if (settled.Printer.isEmpty() && InstalledPrinters().isEmpty())
        return Preview(Title);
    if (settled.Printer.isEmpty())
        throw EInOutError("Nenhuma impressora instalada.");
    // The comparison is exact, capitals included. It also catches a named printer on a machine
    // that has none.
    if (!InstalledPrinters().contains(settled.Printer))
        throw EInOutError(QString("Impressora \"%1\" não encontrada.").arg(settled.Printer));
    PrintSystem::Current().Print(*this, settled);
    // Counted only once the print system has returned; an error on the way counts nothing.
    PrintTally::CountPrinted();
    return true;
}

bool PrintDocument::PrintWithDialog(const PrintOptions& proposal) const
{
    PrintQuestion question{.Options = proposal, .OffersPages = true, .OffersSides = true};
    if (!AskHowToPrint(question))
        return false;
    return Print(question.Options);
}

bool PrintDocument::Preview(const QString& caption, bool maximized) const
{
    RequirePage(*this, 1);
    // The callbacks hold this local by reference, which works because the window is modal and is
    // closed before the function returns.
    bool saiu = false;
    PrintTally::CountShown();
    PrintSystem::Current().Preview({.Caption = caption,
                                    .Document = *this,
                                    .Print =
                                        [this, &saiu] {
                                            const bool imprimiu = PrintWithDialog();
                                            // One success is enough: cancelling a second print
                                            // does not undo the first. The callback itself reports
                                            // just the latest attempt.
                                            saiu = saiu || imprimiu;
                                            return imprimiu;
                                        },
                                    .Saved = [&saiu] { saiu = true; },
                                    .Maximized = maximized});
    return saiu;
}

PrintDocument PdfFileDocument(const QString& path, int dotsPerInch)
{
    const QString resolved = ResolvePath(path);
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(resolved);
    // A file that needs a password loads but stays locked, so it is refused like an unreadable
    // one.
    if (!pdf || pdf->isLocked() || pdf->numPages() == 0)
        throw EInOutError(QString("Não foi possível ler o documento \"%1\".").arg(path));
    pdf->setRenderHint(Poppler::Document::Antialiasing);
    pdf->setRenderHint(Poppler::Document::TextAntialiasing);

    constexpr double MmPerPoint = 25.4 / 72;
    PrintDocument document{.Title = QFileInfo(resolved).completeBaseName()};
    for (int number = 0; number < pdf->numPages(); ++number) {
        const std::unique_ptr<Poppler::Page> page = pdf->page(number);
        // At 150 dots per inch a page of 595 by 842 points becomes about 1240 by 1754 pixels, and
        // the pictures stay in memory as long as the document does.
        const QImage picture = page ? page->renderToImage(dotsPerInch, dotsPerInch) : QImage();
        if (picture.isNull())
            throw EInOutError(QString("Não foi possível ler a página %1 de \"%2\".").arg(number + 1).arg(path));
        const QSizeF size = page->pageSizeF() * MmPerPoint;
        // The paper takes the PDF page's own size, 209.9 mm for 595 points, and the picture covers
        // all of it.
        document.AddPage({size.width(), size.height()}).Image({0, 0, size.width(), size.height()}, PrintImage(picture));
    }
    return document;
}

void PreviewPdfFile(const QString& path, const QString& caption, const QString& title)
{
    PrintDocument document = PdfFileDocument(path);
    // Without a title the one set by PdfFileDocument stays: "nota.v2.pdf" gives "nota.v2".
    if (!title.isEmpty())
        document.Title = title;
    PrintTally::CountShown();
    PrintSystem::Current().Preview({.Caption = caption,
                                    .Document = document,
                                    .Print = [&] { return document.PrintWithDialog(); },
                                    .File = ResolvePath(path)});
}
