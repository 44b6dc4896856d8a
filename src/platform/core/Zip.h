// Zip archives, as office documents keep their parts.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct ZipEntry {
    QString Name; ///< with "/" between folders
    QByteArray Data;
};

/// The entries in the archive's order. Stored and deflated entries are read; anything else, or a damaged archive,
/// raises EConvertError.
std::vector<ZipEntry> ReadZip(const QByteArray& archive);

/// Deflated entries in the order given, except one named "mimetype", which goes first and stored, as OpenDocument
/// files need.
QByteArray WriteZip(const std::vector<ZipEntry>& entries);
