/*
 * Holds a bitmap behind a shared pointer to constant pixels, so copies of a PrintImage share one
 * QImage and a change yields a new object. The methods read through Pixels(), which supplies an
 * empty image when there is none, so they need no null check.
 */
#include "platform/print/PrintImage.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QBuffer>
#include <QImage>

#include <numeric>

namespace {

// High enough to keep a hairline that smoothing has spread over two pixels.
constexpr int DarkBelow = 170;

} // namespace

PrintImage::PrintImage(const QImage& pixels) : pixels(std::make_shared<QImage>(pixels)) {}

PrintImage PrintImage::FromBytes(const QByteArray& bytes)
{
    return PrintImage(QImage::fromData(bytes));
}

PrintImage PrintImage::FromFile(const QString& path)
{
    try {
        return path.isEmpty() ? PrintImage() : FromBytes(ReadFile(path));
    } catch (const EInOutError&) {
        // Only a failed read is caught here; bytes that are no picture already end as an empty
        // image in FromBytes.
        return {};
    }
}

PrintImage PrintImage::FromBars(const QList<int>& widths, int height)
{
    QImage image(std::accumulate(widths.begin(), widths.end(), 0), height, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        // Widths 2, 1, 3 give a row of two black pixels, one white and three black. The image is
        // as wide as their sum, so the filling stops exactly at the end of the row.
        for (qsizetype i = 0; i < widths.size(); ++i)
            pixel = std::fill_n(pixel, widths[i], i % 2 == 0 ? 0 : 255);
    }
    return PrintImage(image);
}

int PrintImage::Width() const
{
    return Pixels().width();
}

int PrintImage::Height() const
{
    return Pixels().height();
}

bool PrintImage::IsDark(int x, int y) const
{
    // A point outside the image counts as light, and the check must come before pixel() is called.
    return Pixels().valid(x, y) && qGray(Pixels().pixel(x, y)) < DarkBelow;
}

PrintImage PrintImage::Cropped(const QRect& area) const
{
    return PrintImage(Pixels().copy(area & Pixels().rect()));
}

PrintImage PrintImage::Stretched(int width, int height) const
{
    return IsEmpty() ? *this : PrintImage(Pixels().scaled(width, height));
}

PrintImage PrintImage::Monochrome() const
{
    QImage gray = Pixels().convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y)
        for (uchar& pixel : std::span(gray.scanLine(y), gray.width()))
            pixel = pixel < DarkBelow ? 0 : 255;
    // The loop has left only 0 and 255 (169 turns black, 170 white), so this conversion has no
    // gray of its own to decide.
    return PrintImage(gray.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

QByteArray PrintImage::Png() const
{
    QBuffer buffer;
    Pixels().save(&buffer, "PNG");
    return buffer.data();
}

const QImage& PrintImage::Pixels() const
{
    static const QImage none;
    return pixels ? *pixels : none;
}
