// The print and set-up dialog and the progress window. Only for the print layer itself.
#pragma once

#include "platform/print/PrintSystem.h"

bool RunPrintDialog(PrintQuestion& question, const QStringList& printers);
/// Most jobs end before a window would be worth showing, so it waits that long after the first page.
std::unique_ptr<PrintProgress> NewProgressWindow(const QString& title, int delayMilliseconds = 400);
