// Writes a table of values as a spreadsheet file.
#pragma once

#include "platform/core/Variant.h"

#include <functional>
#include <vector>

struct Sheet {
    struct Heading {
        QString title;
        int width = 12;    ///< in characters
        int decimals = -1; ///< shown for numbers; negative leaves it to the reader
    };

    std::vector<Heading> columns;
    int rowCount = 0;
    std::function<Variant(int row, int column)> value;
};

/// The extension, ".xlsx" or ".xls" in any case, chooses the format. Numbers and dates stay numbers and dates, and a
/// text is never taken for a formula. Raises when the table does not fit the format.
void WriteSpreadsheet(const QString& path, const Sheet& sheet);
