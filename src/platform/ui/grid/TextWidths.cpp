/*
 * Remembers the width and the shaped layout of each text for one font, and keeps one such store
 * per font. Advance and Elided read widths through Exact; Draw takes a layout from Shaped and
 * falls back to QPainter::drawText where there is none. A full store is emptied whole, so a layout
 * pointer or a TextWidths reference may not outlive a later call that adds an entry.
 */
#include "platform/ui/grid/TextWidths.h"

#include <QPainter>
#include <QTextLayout>

namespace {

/// Beyond these, the oldest texts are rarely drawn again: they are forgotten rather than kept for ever.
constexpr qsizetype MostTexts = 20'000;
// A layout takes far more memory than a number, so fewer are kept.
constexpr qsizetype MostShapes = 4'000;
constexpr std::size_t MostFonts = 16;
/// Wide enough that a line never wraps, as the painter lays out a line that is not to wrap.
constexpr qreal Unbounded = 0x01000000;

} // namespace

TextWidths::TextWidths(const QFont& font) : font(font), metrics(font), exact(font) {}

TextWidths::~TextWidths() = default;

qreal TextWidths::Exact(const QString& text)
{
    if (const auto found = known.constFind(text); found != known.constEnd())
        return *found;
    // Reached only for an unknown text, so a full store still answers for those it holds.
    if (known.size() >= MostTexts)
        known.clear();
    return *known.insert(text, exact.horizontalAdvance(text));
}

int TextWidths::Advance(const QString& text)
{
    return qRound(Exact(text));
}

QString TextWidths::Elided(const QString& text, int width)
{
    // Compares the unrounded width: a text of 50.3 is cut at 50, although Advance gives 50 for it.
    return Exact(text) <= width ? text : metrics.elidedText(text, Qt::ElideRight, width);
}

const QTextLayout* TextWidths::Shaped(const QString& text)
{
    // Null results are stored too, so a text left to the painter is examined once and not at every
    // paint.
    if (const auto found = shaped.constFind(text); found != shaped.constEnd())
        return found->get();
    if (shaped.size() >= MostShapes)
        shaped.clear();
    std::shared_ptr<QTextLayout> layout;
    // Tabs, breaks and right-to-left text are rare in a cell, and the painter treats each in its own way.
    const bool plain = !text.isEmpty() && std::ranges::none_of(text, [](QChar letter) {
        // A low surrogate marks a character stored as two UTF-16 units, which also goes to the
        // painter.
        return letter == '\t' || letter == QChar::LineSeparator || letter.isLowSurrogate() ||
               letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    });
    if (plain) {
        layout = std::make_shared<QTextLayout>(text, font);
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(Unbounded);
        line.setPosition({0, 0});
        layout->endLayout();
        if (layout->lineCount() != 1 || line.textLength() != text.size())
            layout.reset();
    }
    return shaped.insert(text, layout)->get();
}

void TextWidths::Draw(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QString& text)
{
    const QTextLayout* layout = painter.layoutDirection() == Qt::LeftToRight ? Shaped(text) : nullptr;
    const int flags = int(alignment) | Qt::TextSingleLine;
    if (!layout)
        return text.isEmpty() ? void() : painter.drawText(room, flags, text);

    const QTextLine line = layout->lineAt(0);
    // The painter centres the line's own height, which QTextLine::height() gives rounded up.
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth(), advance = line.horizontalAdvance();
    const qreal top = alignment & Qt::AlignBottom    ? room.height() - height
                      : alignment & Qt::AlignVCenter ? (room.height() - height) / 2
                                                     : 0;
    // An extent wider than the room gives a negative offset: 60 in a room of 40 starts at -20 when
    // right aligned and at -10 when centred.
    const auto left = [&](qreal extent) {
        return alignment & Qt::AlignRight     ? room.width() - extent
               : alignment & Qt::AlignHCenter ? (room.width() - extent) / 2
                                              : 0;
    };
    // The painter's state is saved and clipped only for a text that sticks out of the room.
    const bool overflows = !QRectF(room).contains(QRectF(room.x() + left(width), room.y() + top, width, height));
    if (overflows) {
        painter.save();
        painter.setClipRect(room, Qt::IntersectClip);
    }
    layout->draw(&painter, QPointF(room.x() + left(advance), room.y() + top));
    if (overflows)
        painter.restore();
}

TextWidths& FontWidths::In(const QFont& font)
{
    for (const auto& widths : fonts)
        if (widths->Font() == font)
            return *widths;
    // Destroys every TextWidths handed out so far. Short of that, references stay valid as the
    // vector grows, because it holds pointers.
    if (fonts.size() >= MostFonts)
        fonts.clear();
    return *fonts.emplace_back(std::make_unique<TextWidths>(font));
}
