// The print and set-up dialog and the progress window. Only for the print layer itself.
#pragma once

#include "platform/print/PrintSystem.h"

bool RunPrintDialog(PrintQuestion& question, const QStringList& printers);
std::unique_ptr<PrintProgress> NewProgressWindow(const QString& title);
