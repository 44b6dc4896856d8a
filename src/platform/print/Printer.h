// The installed printers, and the dialog in which the user picks one.
#pragma once

#include <QStringList>

enum class PrintSides { One, TwoLongEdge, TwoShortEdge };

struct PrintOptions {
    QString Printer; ///< empty: the current printer
    int Copies = 1;
    PrintSides Sides = PrintSides::One;
    int FromPage = 0; ///< 0: from the first
    int ToPage = 0;   ///< 0: to the last

    bool Includes(int page) const { return page >= FromPage && (ToPage == 0 || page <= ToPage); }
};

QStringList InstalledPrinters();
/// The one last confirmed in a print dialog, else the system's default; empty when there is none.
QString CurrentPrinter();
void SetCurrentPrinter(const QString& name);

class TPrintDialog : public PrintOptions {
public:
    bool PageNumbers = false; ///< offers a page range

    /// True when the user confirms; the chosen printer is then the current one.
    bool Execute();
};
