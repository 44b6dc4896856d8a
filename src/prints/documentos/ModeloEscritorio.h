// An office document model: an OpenDocument or Office Open XML file whose placeholders "<<COLUMN>>" take the values
// of one row, and the suite that converts a merged copy for the printer.
#pragma once

#include "platform/core/Zip.h"

#include <QString>

#include <utility>
#include <vector>

using ValoresLinha = std::vector<std::pair<QString, QString>>;

class ModeloEscritorio {
public:
    /// Raises EConvertError for a model that is no zip of XML parts, such as one in the old binary Word format.
    explicit ModeloEscritorio(const QByteArray& modelo);

    /// A copy with each placeholder of these columns replaced, letter case ignored; every occurrence is replaced
    /// once, and the text put in is not searched again. A placeholder of no column stays as it is.
    QByteArray Mescla(const ValoresLinha& valores) const;

private:
    std::vector<ZipEntry> partes;
};

/// "OPENOFFICE" when a suite that converts documents is installed on this machine, else "NENHUM".
QString DetectaSoftware();

/// Converts the document to PDF beside it, with the suite run headless, and gives the PDF's path. Raises
/// EInOutError with the suite's own words when it fails.
QString ConverteParaPdf(const QString& documento);
