#include "platform/print/Barcode.h"

#include "platform/core/Errors.h"

#include <zint.h>

namespace {

int ZintCode(Symbology symbology)
{
    switch (symbology) {
    case Symbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Code39:
        return BARCODE_CODE39;
    case Symbology::Ean13:
        return BARCODE_EANX;
    case Symbology::QrCode:
        break;
    }
    return BARCODE_QRCODE;
}

} // namespace

BarPattern BarPattern::Encode(Symbology symbology, const QString& data)
{
    if (data.isEmpty())
        return {};

    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = ZintCode(symbology);
    symbol->input_mode = UNICODE_MODE;
    if (symbology == Symbology::QrCode)
        symbol->option_1 = 2; // error correction level M, which fiscal documents and PIX ask for

    // A shorter number would otherwise become an EAN-8.
    const QByteArray bytes = (symbology == Symbology::Ean13 ? data.rightJustified(12, '0') : data).toUtf8();
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (ZBarcode_Encode(symbol.get(), source, static_cast<int>(bytes.size())) >= ZINT_ERROR)
        Raise(QString("Valor inválido para o código de barras: \"%1\".").arg(data));

    BarPattern pattern{symbol->width, symbol->rows, {}};
    for (int row = 0; row < pattern.Rows; ++row)
        for (int column = 0; column < pattern.Columns; ++column)
            pattern.Dark.append((symbol->encoded_data[row][column / 8] >> (column % 8)) & 1);
    return pattern;
}

BarPattern BarPattern::FromWidths(const QList<int>& widths)
{
    BarPattern pattern{0, 1, {}};
    for (qsizetype i = 0; i < widths.size(); ++i)
        pattern.Dark.insert(pattern.Dark.size(), widths[i], i % 2 == 0);
    pattern.Columns = static_cast<int>(pattern.Dark.size());
    return pattern;
}
