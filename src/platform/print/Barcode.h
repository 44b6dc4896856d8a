// Bar and QR codes as grids of modules, ready for a canvas to draw.
#pragma once

#include <QList>
#include <QString>

enum class Symbology {
    Interleaved2of5, ///< digits; wide bars are three times the narrow ones
    Code128,
    Code39,
    Ean13,
    QrCode,
};

struct BarPattern {
    int Columns = 0;
    int Rows = 0;
    QList<bool> Dark; ///< row after row, without the quiet zone

    /// Raises an error for data that the symbology cannot hold. No data gives no bars.
    static BarPattern Encode(Symbology symbology, const QString& data);
    /// Bars and spaces in turn, a bar first, `widths` modules wide.
    static BarPattern FromWidths(const QList<int>& widths);
};
