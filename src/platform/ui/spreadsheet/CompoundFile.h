// The container of ".xls" files: a small file system, here holding a single stream.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

/// Appends numbers in little-endian order, each in the size of its type.
template <typename... Numbers>
QByteArray Packed(Numbers... numbers)
{
    QByteArray bytes;
    const auto append = [&bytes](auto number) {
        const auto stored = qToLittleEndian(number);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    };
    (append(numbers), ...);
    return bytes;
}

QByteArray Utf16Bytes(const QString& text);

QByteArray CompoundFile(const QString& streamName, QByteArray stream);
