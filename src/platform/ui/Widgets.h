// Small aids for the widgets behind the controls. For the platform only.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Look.h"

#include <QWidget>

/// A widget whose preferred size is given rather than guessed. It can shrink to a useful least.
template <class Base>
class Sized : public Base {
public:
    explicit Sized(QSize preferred = {}) : preferred(preferred) {}

    void Prefer(QSize size)
    {
        if (std::exchange(preferred, size) != size)
            this->updateGeometry();
    }

    QSize sizeHint() const override { return preferred; }
    QSize minimumSizeHint() const override
    {
        return preferred.boundedTo({Look::CharsWidth(20), 2 * Look::LineHeight()});
    }

private:
    QSize preferred;
};

/// A field of one line that keeps to its preferred width, unless it is told to stretch.
inline void SetLinePolicy(QWidget& widget, const ControlOptions& options)
{
    widget.setSizePolicy(options.stretch ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
}

/// A box that takes the spare room, except in the directions that `.chars` and `.lines` settle.
template <class Base>
Sized<Base>* NewBox(const ControlOptions& options)
{
    auto* box = new Sized<Base>;
    const int height = (options.lines ? options.lines : 4) * box->fontMetrics().lineSpacing() + 12;
    box->Prefer({Look::CharsWidth(options.chars ? options.chars : 30), height});
    box->setSizePolicy(options.chars && !options.stretch ? QSizePolicy::Maximum : QSizePolicy::Expanding,
                       options.lines ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    return box;
}

inline Qt::Alignment AlignmentOf(Align align, Align otherwise = Align::Left)
{
    const Align side = align == Align::Default ? otherwise : align;
    return (side == Align::Right    ? Qt::AlignRight
            : side == Align::Center ? Qt::AlignHCenter
                                    : Qt::AlignLeft) |
           Qt::AlignVCenter;
}

/// The letter that "&" marks in a caption, in upper case, or a null character.
inline QChar AcceleratorOf(QString caption)
{
    const qsizetype at = caption.remove("&&").indexOf('&') + 1;
    return at > 0 && at < caption.size() && caption[at].isLetterOrNumber() ? caption[at].toUpper() : QChar();
}

inline QString WithPlainBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}
