// A one-page PDF holding lines of text, as the loopback peers hand out for the files that the real services render.
#pragma once

#include <QByteArray>
#include <QStringList>

/// Each line in Helvetica, in Latin-1; its comment line has bytes above 127, as real PDFs do.
QByteArray PdfSimples(const QStringList& linhas);
