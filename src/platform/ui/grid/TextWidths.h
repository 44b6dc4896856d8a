// The texts of one font, each shaped once. Measuring or drawing a text means shaping it, and a grid measures and draws
// the same cells again at every paint; what comes out is what QFontMetrics and QPainter give, to the pixel.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

class TextWidths {
public:
    explicit TextWidths(const QFont& font);
    ~TextWidths();

    const QFont& Font() const { return font; }
    /// As `QFontMetrics::horizontalAdvance` rounds it.
    int Advance(const QString& text);
    /// As `QFontMetrics::elidedText` cuts it on the right: the text itself when it fits.
    QString Elided(const QString& text, int width);
    /// As `QPainter::drawText` puts one line in a rectangle, with the painter's font set to this one.
    void Draw(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QString& text);

private:
    qreal Exact(const QString& text);
    const QTextLayout* Shaped(const QString& text);

    const QFont font;
    const QFontMetrics metrics;
    const QFontMetricsF exact;
    QHash<QString, qreal> known;
    /// Null for a text that the painter must lay out itself.
    QHash<QString, std::shared_ptr<const QTextLayout>> shaped;
};

/// The texts for each font that a control draws in.
class FontWidths {
public:
    TextWidths& In(const QFont& font);

private:
    std::vector<std::unique_ptr<TextWidths>> fonts;
};
