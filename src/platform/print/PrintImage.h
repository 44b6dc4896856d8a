// A bitmap: a logo to print, or the picture of a printed page.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <memory>

class QImage;

class PrintImage {
public:
    PrintImage() = default;
    explicit PrintImage(const QImage& pixels);

    /// PNG, JPEG, BMP or GIF. Anything missing or unreadable gives an empty image, which prints nothing.
    static PrintImage FromBytes(const QByteArray& bytes);
    static PrintImage FromFile(const QString& path);
    /// Black and white bars in turn, black first, `widths` pixels wide.
    static PrintImage FromBars(const QList<int>& widths, int height);

    bool IsEmpty() const { return Width() == 0 || Height() == 0; }
    int Width() const;
    int Height() const;
    bool IsDark(int x, int y) const;

    PrintImage Cropped(const QRect& area) const;
    PrintImage Stretched(int width, int height) const;
    PrintImage Monochrome() const;

    QByteArray Png() const;
    const QImage& Pixels() const;

private:
    std::shared_ptr<const QImage> pixels;
};
