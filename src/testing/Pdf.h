// Reads a PDF back with outside tools, as whoever receives it would.
#pragma once

#include "platform/print/PrintDocument.h"

/// Pages count from 1. A file that is not a sound PDF raises an error.
class PdfReader {
public:
    explicit PdfReader(const QByteArray& content);
    explicit PdfReader(const PrintDocument& document) : PdfReader(document.Pdf()) {}
    static PdfReader FromFile(const QString& path);

    int PageCount() const;
    /// In millimetres.
    PaperSize Paper(int page = 1) const;

    /// Line by line as laid out, with each run of blanks made one and no empty lines. Page 0 is all pages.
    QString Text(int page = 0) const;
    /// Where a word first stands, in millimetres. A missing word raises an error.
    MmRect Find(const QString& word, int page = 1) const;
    /// Every place where the word stands, in the order the page is read.
    QList<MmRect> FindAll(const QString& word, int page = 1) const;
    /// The face of the first line of text that holds the words, as the PDF names it (without a subset's prefix). A
    /// missing text raises an error.
    QString FontOf(const QString& words, int page = 1) const;
    /// What a scanner reads from the page's bar and QR codes, sorted.
    QStringList Barcodes(int page = 1) const;

    PrintImage Picture(int page = 1, int dotsPerInch = 96) const;
    /// Leaves the pages in the build folder as prints/NAME-1.png and so on, and the text as prints/NAME.txt, for a
    /// person to look at.
    void SavePictures(const QString& name) const;

private:
    QByteArray content;
};

/// What a scanner reads from an image, sorted.
QStringList ScanBarcodes(const PrintImage& image);
