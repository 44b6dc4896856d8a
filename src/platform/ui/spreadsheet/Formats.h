// The bytes of a sheet in each file format.
#pragma once

#include "platform/ui/Spreadsheet.h"

QByteArray XlsxFile(const Sheet& sheet);
QByteArray XlsFile(const Sheet& sheet);

/// The number formats that the cells choose from.
const QStringList& CellFormats();

struct NumberCell {
    double number;
    int format; ///< an index into CellFormats()
};

/// Nothing for a value that is written as text.
std::optional<NumberCell> AsNumberCell(const Variant& value, const Sheet::Heading& column);
