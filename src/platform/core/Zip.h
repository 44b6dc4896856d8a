// Zip archives, as office documents keep their parts.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct ZipEntry {
    QString Name; ///< with "/" between folders
    QByteArray Data;
};

/// More entries than any office document holds.
inline constexpr int LargestEntryCount = 5000;

/// The entries in the archive's order. Stored and deflated entries are read; anything else, a damaged archive, one
/// of more than LargestEntryCount entries, of two records of one entry, or whose entries would expand past
/// LargestContent in total, raises EConvertError.
std::vector<ZipEntry> ReadZip(const QByteArray& archive);

/// Deflated entries in the order given, except one named "mimetype", which goes first and stored, as OpenDocument
/// files need.
QByteArray WriteZip(const std::vector<ZipEntry>& entries);
