// Character sets, digests and other byte transformations.
#pragma once

#include <QByteArray>
#include <QString>

enum class Encoding {
    Windows1252,
    Utf8,
    /// Reading: UTF-8 when the bytes are valid UTF-8, else Windows-1252. Writing: Windows-1252.
    Detect,
};

/// In Windows-1252 each QChar gives exactly one byte ("?" when it has none), so widths survive.
QByteArray Encode(const QString& text, Encoding encoding = Encoding::Windows1252);
/// A UTF-8 byte-order mark is dropped.
QString Decode(const QByteArray& bytes, Encoding encoding = Encoding::Windows1252);

QString ToBase64(const QByteArray& bytes);
/// White space is skipped; anything else that is not Base64 raises EConvertError.
QByteArray FromBase64(const QString& text);

QByteArray Md5(const QByteArray& bytes);
QByteArray Sha1(const QByteArray& bytes);
QByteArray Sha256(const QByteArray& bytes);
QByteArray RandomBytes(int count);

/// The most bytes that the platform takes in as one content: an unpacked file, an XML document.
inline constexpr qsizetype LargestContent = 256 << 20;

QByteArray Gzip(const QByteArray& bytes);
/// Deflate without any header, as zip archives keep their entries.
QByteArray Deflate(const QByteArray& bytes);
/// Raises EConvertError for damaged data, and for data that would grow beyond `limit` bytes.
QByteArray Inflate(const QByteArray& bytes, qsizetype limit = LargestContent);
/// Raises EConvertError for damaged data, and for data that would grow beyond `limit` bytes.
QByteArray Gunzip(const QByteArray& bytes, qsizetype limit = LargestContent);
