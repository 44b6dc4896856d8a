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
    /// once, and the text put in is not searched again. A placeholder of no column stays as it is, and so does, byte
    /// for byte, every part that has none to replace. A placeholder that the editor cut into runs of one paragraph is
    /// found as well. Each part is read and written in the character set that it declares, and a value is written so
    /// that it reads as it is wherever its placeholder stands: in text, in an attribute, in a CDATA section (in a
    /// comment or an instruction it is only kept from ending them). Raises EConvertError for a part in a character
    /// set that it does not declare, and for a copy that would grow past LargestContent.
    QByteArray Mescla(const ValoresLinha& valores) const;

private:
    std::vector<ZipEntry> partes;
};

/// "OPENOFFICE" when a suite that converts documents is installed on this machine, else "NENHUM".
QString DetectaSoftware();

/// Converts the document to PDF beside it, with the suite run headless, and gives the PDF's path. Raises
/// EInOutError with the suite's own words when it fails.
QString ConverteParaPdf(const QString& documento);
