#include "testing/Geometry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

QRect PlaceOnForm(const TControl& control)
{
    const QWidget& widget = *control.Widget();
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

bool ShowsWholeCaption(const TControl& control)
{
    const QWidget& widget = *control.Widget();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    // A check box wants room for its box and its text.
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.width() >= widget.sizeHint().width();
    return true;
}
