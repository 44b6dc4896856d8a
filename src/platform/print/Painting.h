// Puts recorded pages on Qt's paint devices. Only for the print layer itself.
#pragma once

#include "platform/print/PrintDocument.h"

class QFont;
class QPainter;
class QPrinter;

/// Painting is done in twentieths of a point, so that type sizes are whole pixel sizes.
constexpr int PaintUnitsPerInch = 1440;

/// Stand in a report's texts for the page number and the page count until those are known.
constexpr char16_t PageNumberMark = 0xFDD0;
constexpr char16_t PageCountMark = 0xFDD1;

/// Without hinting, kerning or ligatures: a line is as wide as its letters together, on every device.
QFont PaintFont(const PrintStyle& style);

/// One painter unit is taken as 1/`unitsPerInch` of an inch.
void PaintPage(QPainter& painter, const PrintCanvas& page, double unitsPerInch);

QByteArray PaintPdf(const PrintDocument& document);
void PaintOnPrinter(QPrinter& printer, const PrintDocument& document, const PrintOptions& options);
